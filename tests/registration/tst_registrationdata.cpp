/*
 * Checks the registration statement builders, the two-number save and the service and doctor
 * look-ups against a fresh Fixture database. Statement texts are compared as exact strings built
 * from one record that holds a distinct value in every field. Save tests read back both the
 * statements the recorder logged and the stored rows. The number draws come before BEGIN
 * TRANSACTION, so only the master and visit writes share the transaction that a failing visit
 * write rolls back. Two threads, each with its own embedded server on the same folder, draw
 * numbers at once, and every number drawn must differ. The look-up classes are judged by how many
 * load statements they send and by any message they show.
 */
#include "db/Error.h"
#include "globals/Globals.h"
#include "registration/RegistrationData.h"
#include "registration/clsDoctor.h"
#include "registration/clsService.h"
#include "server/EmbeddedServer.h"
#include "support/Fixture.h"

#include <QThread>
#include <atomic>

using testsupport::Fixture;
using registration::RegistrationEntries;

namespace {

// A distinct value in every field, small letters where the statement puts capitals.
RegistrationEntries everyField()
{
    // Blanks around some values and small letters elsewhere make the expected texts show which
    // fields a statement trims, upper-cases or passes through unchanged.
    RegistrationEntries e;
    e.hospNum = "00000001";
    // The statements upper-case this number and append "B", so "00000077ab" is sent as
    // '00000077ABB'.
    e.opdNum = "00000077ab";
    e.lastName = "dela cruz";
    e.firstName = "juan";
    e.middleName = "santos";
    e.houseStreet = "12 mabini st.";
    e.barangay = "brgy 1";
    e.zipCode = " 1000 ";
    e.telNum = "tel-1";
    e.age = " 39 ";
    e.sex = " M ";
    e.birthDate = " 03/14/1985 ";
    e.civilStatus = "1";
    e.employer = {" emp name", "emp addr", "emp tel"};
    // The master statement sends guarantor[3] before guarantor[2] and informant[3] before
    // informant[2], so the boxes do not follow array order in the text.
    e.guarantor = {"g name", "g addr", "g tel box", "g employer box", "g emp add"};
    e.informant = {"i name", "i addr", "i tel box", "i relation box"};
    e.account = " c2 ";
    e.remarks = "fever";
    // Empty service slots are still sent, as '' each, and ' 02' keeps its blank.
    e.services = {"01", " 02", "", "", "05"};
    e.doctors = {"1001", " 1002"};
    e.planCode = "C";
    e.consultationType = "W";
    e.weight = " 68 ";
    e.temperature = "36.5";
    e.bloodPressure = "120/80";
    e.patientType = "O";
    e.userCode = " NURSE1 ";
    e.admDateTime = "05/06/2024 08:15 AM";
    e.packageCode = " 03 ";
    return e;
}

} // namespace

class TestRegistrationData : public QObject
{
    Q_OBJECT
private slots:
    void statementTexts_data();
    void statementTexts();
    void saveWritesBothRows();
    void guarantorRoundTrip();
    void failingVisitWriteKeepsNeitherRow();
    void racingDrawsGetDistinctNumbers_data();
    void racingDrawsGetDistinctNumbers();
    void serviceClass_data();
    void serviceClass();
    void doctorNames_data();
    void doctorNames();
    void lookUpErrorIsShownAndKeepsTheNames();
};

// Each row pairs a text produced by a builder with the exact text expected, and statementTexts
// compares them.
void TestRegistrationData::statementTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const RegistrationEntries e = everyField();
    // Names, address, barangay, telephone and the visit number are upper-cased, while age, sex and
    // birth date are trimmed. The zip code, the employer fields and the guarantor and informant
    // entries pass unchanged, and three empty strings close the list.
    QTest::newRow("master record") << registration::masterRecordStatement(e)
        << "Patient_Data..sp_Velmora_Update_TbMaster  '00000001',  'DELA CRUZ', 'JUAN', 'SANTOS', '12 MABINI ST.', "
           "'BRGY 1', ' 1000 ',  'M',  '03/14/1985',  'TEL-1', '39', ' emp name', 'emp addr', 'emp tel', "
           "'00000077ABB', 'g name', 'g addr', 'g employer box',   'g tel box', 'i name', 'i addr', 'i relation box', "
           "'i tel box', '1', 'g emp add','', '', ''";
    // Only the visit number and the remarks are upper-cased here. The account, services, doctors,
    // weight and user code keep their blanks, and the package code alone is trimmed to '03'.
    QTest::newRow("visit") << registration::visitStatement(e)
        << "Patient_Data..sp_Velmora_Update_tbOutpatient '00000001', '00000077ABB',' c2 ','FEVER', '01', ' 02', '', "
           "'', '05', '1001', ' 1002', 'C', 'W', ' 68 ', '36.5', '120/80', 'O', ' NURSE1 ', '05/06/2024 08:15 AM', '03'";
    RegistrationEntries quoted = e;
    quoted.lastName = "o'brien";
    quoted.remarks = "patient's own";
    // section(',', 0, 2) keeps the text up to the third comma-separated piece, so only the number
    // and the first two names are compared.
    QTest::newRow("apostrophe in a name is doubled")
        << registration::masterRecordStatement(quoted).section(QLatin1Char(','), 0, 2)
        << "Patient_Data..sp_Velmora_Update_TbMaster  '00000001',  'O''BRIEN', 'JUAN'";
    // Piece 3 of the visit statement is the remarks.
    QTest::newRow("apostrophe in the remarks is doubled")
        << registration::visitStatement(quoted).section(QLatin1Char(','), 3, 3) << "'PATIENT''S OWN'";
    // The hospital number keeps its trailing blank, and the date is passed through as given.
    QTest::newRow("visit check") << registration::visitCheckStatement("00000004 ", "12/14/2026")
                                 << "Patient_Data..sp_aopd_Check_if_admitted_today '00000004 ', '12/14/2026'";
    QTest::newRow("visit load") << registration::visitLoadStatement("0000000004B")
                                << "QuinSet..spQns_LoadOutPatient '0000000004B'";
    QTest::newRow("master load") << registration::masterLoadStatement("00000004")
                                 << "Patient_Data..sp_aopd_Load_TbMaster '00000004'";
    // This builder leaves the small "b" as given, while revoke and restore below upper-case it to
    // "B".
    QTest::newRow("pending bill, no blank before the quote")
        << registration::pendingBillStatement("0000000004b") << "billing..sp_OPD_ComputeHospitalBill'0000000004b'";
    QTest::newRow("revoke") << registration::revokeStatement("0000000004b")
                            << "update Patient_Data..tbOutpatient set opdstatus = 'R' where idnum = '0000000004B'";
    QTest::newRow("restore") << registration::restoreStatement("0000000004b")
                             << "update Patient_Data..tboutpatient set opdstatus = '' where idnum = '0000000004B'";
}

void TestRegistrationData::statementTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Draws real numbers through the recorder and saves. It then checks the order of the logged
// statements and that the stored rows hold the converted values.
void TestRegistrationData::saveWritesBothRows()
{
    Fixture fx;
    RegistrationEntries e = everyField();
    e.hospNum = registration::drawHospNum(fx.recorder());
    e.opdNum = registration::drawOPDNum(fx.recorder());
    // A drawn hospital number has 8 characters and an OPD number 10. The stored visit ID adds "B"
    // to reach 11.
    QCOMPARE(e.hospNum.size(), 8);
    QCOMPARE(e.opdNum.size(), 10);
    e.lastName = "o'brien";
    registration::writeRegistration(fx.recorder(), e);

    // Both draws are logged before BEGIN TRANSACTION, so they are not inside the transaction that
    // writes the rows.
    QCOMPARE(fx.statements().first(), QStringLiteral("Patient_Data..sp_adm_GetNewHospNum"));
    QCOMPARE(fx.statements().at(1), QStringLiteral("Patient_Data..sp_aopd_GetNewOPDID"));
    QCOMPARE(fx.statements().mid(2), (QStringList{"BEGIN TRANSACTION", registration::masterRecordStatement(e),
                                                  registration::visitStatement(e), "COMMIT TRANSACTION"}));

    const db::Recordset master = fx.query("SELECT * FROM Patient_Data.tbMaster WHERE HospNum = ?", {e.hospNum});
    QCOMPARE(master.text("LastName"), QStringLiteral("O'BRIEN"));
    QCOMPARE(master.text("ZipCode"), QStringLiteral(" 1000 "));
    // The birth-date text " 03/14/1985 " is stored as a date, and " 39 " as the number 39.
    QCOMPARE(master.field("Birthdate").toDate(), QDate(1985, 3, 14));
    QCOMPARE(master.field("Age").toInt(), 39);
    QCOMPARE(master.text("LastIDNum"), e.opdNum.toUpper() + "B");
    const db::Recordset visit = fx.query("SELECT * FROM Patient_Data.tbOutpatient WHERE IDNum = ?", {e.opdNum.toUpper() + "B"});
    QCOMPARE(visit.recordCount(), 1);
    QCOMPARE(visit.text("HospNum"), e.hospNum);
    // "05/06/2024 08:15 AM" is read as month, day and 12-hour time.
    QCOMPARE(visit.field("AdmDate").toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(8, 15)));
    QCOMPARE(visit.text("Remarks"), QStringLiteral("FEVER"));
    QCOMPARE(visit.text("PackageID"), QStringLiteral("03"));
    QCOMPARE(visit.text("VisitType"), QStringLiteral("O"));
    // The fourth informant box lands in InformantRelation.
    QCOMPARE(visit.text("InformantRelation"), QStringLiteral("i relation box"));
}

void TestRegistrationData::guarantorRoundTrip()
{
    // What the clerk typed in each guarantor and informant box comes back
    // into the same box through the visit load, for a new visit and an edit.
    Fixture fx;
    RegistrationEntries e = everyField();
    // Only the OPD number is drawn, and the hospital number stays the one from everyField.
    e.opdNum = registration::drawOPDNum(fx.recorder());
    registration::writeRegistration(fx.recorder(), e);
    const auto check = [&](const RegistrationEntries &typed) {
        const db::Recordset visit = fx.recorder().open(registration::visitLoadStatement(typed.opdNum + "B"));
        QCOMPARE(visit.recordCount(), 1);
        QCOMPARE(visit.text("GuarantorName"), typed.guarantor[0]);
        QCOMPARE(visit.text("GuarantorAddress"), typed.guarantor[1]);
        QCOMPARE(visit.text("GuarantorEmployer"), typed.guarantor[2]);  // loaded into txtGuarantor(2)
        QCOMPARE(visit.text("GuarantorTelnum"), typed.guarantor[3]);    // loaded into txtGuarantor(3)
        QCOMPARE(visit.text("GuarantorEmployerAddress"), typed.guarantor[4]);
        QCOMPARE(visit.text("InformantName"), typed.informant[0]);
        QCOMPARE(visit.text("InformantAddress"), typed.informant[1]);
        QCOMPARE(visit.text("InformantTelNum"), typed.informant[2]);
        QCOMPARE(visit.text("InformantRelation"), typed.informant[3]);
    };
    check(e);
    // Saving again under the same OPD number changes the existing visit, so the next check must
    // see the second set of boxes.
    e.guarantor = {"g2 name", "g2 addr", "g2 tel box", "g2 employer box", "g2 emp add"};
    e.informant = {"i2 name", "i2 addr", "i2 tel box", "i2 relation box"};
    // With no patient type given, the stored VisitType keeps the "O" written by the first save.
    e.patientType.clear();
    registration::writeRegistration(fx.recorder(), e);
    check(e);
    QCOMPARE(fx.query("SELECT VisitType FROM Patient_Data.tbOutpatient WHERE IDNum = ?", {e.opdNum + "B"}).text("VisitType"),
             QStringLiteral("O"));
}

void TestRegistrationData::failingVisitWriteKeepsNeitherRow()
{
    Fixture fx;
    RegistrationEntries e = everyField();
    e.hospNum = registration::drawHospNum(fx.recorder());
    e.opdNum = registration::drawOPDNum(fx.recorder());
    e.weight = "more than ten characters";  // the visit procedure refuses it
    QVERIFY_THROWS_EXCEPTION(db::Error, registration::writeRegistration(fx.recorder(), e));
    // The master statement ran before the failing visit statement, so only the rollback explains
    // why the master row is missing as well.
    QCOMPARE(fx.statements().last(), QStringLiteral("ROLLBACK TRANSACTION"));
    QCOMPARE(fx.query("SELECT count(*) FROM Patient_Data.tbMaster WHERE HospNum = ?", {e.hospNum}).field(0).toInt(), 0);
    QCOMPARE(fx.query("SELECT count(*) FROM Patient_Data.tbOutpatient WHERE HospNum = ?", {e.hospNum}).field(0).toInt(), 0);
    // The connection is usable again.
    e.weight = "68";
    // The same drawn numbers succeed after the rollback, which shows that the failure left no
    // partial rows or open transaction behind.
    registration::writeRegistration(fx.recorder(), e);
    QCOMPARE(fx.query("SELECT count(*) FROM Patient_Data.tbOutpatient WHERE HospNum = ?", {e.hospNum}).field(0).toInt(), 1);
}

void TestRegistrationData::racingDrawsGetDistinctNumbers_data()
{
    QTest::addColumn<bool>("hospital");
    QTest::newRow("hospital numbers") << true;
    QTest::newRow("OPD numbers") << false;
}

// Two worker threads draw 40 numbers each through separate connections to one folder. Any
// exception in a thread only sets the flag, which is checked after both threads end.
void TestRegistrationData::racingDrawsGetDistinctNumbers()
{
    QFETCH(bool, hospital);
    Fixture fx;
    const int perWorkstation = 40;
    // Each thread appends only to its own list, so the lists need no lock.
    QStringList drawn[2];
    std::atomic<bool> failed{false};
    QList<QThread *> threads;
    for (int w = 0; w < 2; ++w) {
        threads << QThread::create([&, w] {
            try {
                server::EmbeddedServer workstation(fx.folder());
                for (int i = 0; i < perWorkstation; ++i)
                    drawn[w] << (hospital ? registration::drawHospNum(workstation) : registration::drawOPDNum(workstation));
            } catch (...) {
                failed = true;
            }
        });
    }
    for (QThread *t : threads)
        t->start();
    // Waiting for each thread before deleting it keeps the lambdas from outliving fx and drawn,
    // which they capture by reference.
    for (QThread *t : threads) {
        t->wait();
        delete t;
    }
    QVERIFY(!failed);
    const QStringList all = drawn[0] + drawn[1];
    // A set of all 80 numbers has fewer than 80 members if any number was drawn twice.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 2 * perWorkstation);
}

// Codes are set in order, and the last four columns give the resulting code, the name and the
// number of load statements sent.
void TestRegistrationData::serviceClass_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lookUps");
    QTest::newRow("new object") << QStringList{} << "" << "" << 0;
    QTest::newRow("known code") << QStringList{"04"} << "04" << "RADIOLOGY" << 1;
    // Setting the same code twice sends no second look-up.
    QTest::newRow("same code twice, one look-up") << QStringList{"04", "04"} << "04" << "RADIOLOGY" << 1;
    QTest::newRow("another code") << QStringList{"04", "05"} << "05" << "LABORATORY" << 2;
    // An unknown code clears both the code and the name left by "04".
    QTest::newRow("unknown code") << QStringList{"04", "99"} << "" << "" << 2;
    // A code of blanks only clears both fields without sending a look-up.
    QTest::newRow("blanks only, no look-up") << QStringList{"04", "   "} << "" << "" << 1;
    // " 04" is sent with its blank, the look-up finds nothing, and the result is empty.
    QTest::newRow("untrimmed code is sent untrimmed") << QStringList{" 04"} << "" << "" << 1;
}

void TestRegistrationData::serviceClass()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(int, lookUps);
    Fixture fx;
    clsService service;
    for (const QString &c : codes)
        service.setCode(c);
    QCOMPARE(service.code(), code);
    QCOMPARE(service.ServiceName(), name);
    QCOMPARE(fx.statements().size(), lookUps);
    if (lookUps > 0)
        QCOMPARE(fx.statements().first(), "Patient_Data..sp_Adm_LoadService '" + codes.first() + "'");
    // An unknown code shows no message.
    QVERIFY(fx.messages.isEmpty());
}

// The stored last name has blanks around it, yet every complete name starts with "SANTOS". A
// middle name of blanks only is dropped, while any other middle name is appended after ", " with
// its blanks, giving ",  REYES ".
void TestRegistrationData::doctorNames_data()
{
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("complete");
    QTest::newRow("middle name") << "REYES" << "SANTOS, MARIA ELENA, REYES";
    QTest::newRow("no middle name") << "" << "SANTOS, MARIA ELENA";
    QTest::newRow("blank middle name counts as none") << "   " << "SANTOS, MARIA ELENA";
    QTest::newRow("middle name kept with its blanks") << " REYES " << "SANTOS, MARIA ELENA,  REYES ";
}

void TestRegistrationData::doctorNames()
{
    QFETCH(QString, middle);
    QFETCH(QString, complete);
    Fixture fx;
    fx.query("UPDATE Patient_Data.tbDoctor SET LastName = ' SANTOS ', MiddleName = ? WHERE DoctorID = '1001'", {middle});
    clsDoctor doctor;
    doctor.setCode("1001");
    QCOMPARE(doctor.code(), QStringLiteral("1001"));
    QCOMPARE(doctor.CompleteName(), complete);
    QCOMPARE(fx.statements(), QStringList{"Patient_Data..sp_Adm_LoadDoctor '1001'"});
    // An unknown doctor code clears the code, and the name shrinks to the ", " between an empty
    // last name and an empty first name.
    doctor.setCode("9999");
    QCOMPARE(doctor.code(), QString());
    QCOMPARE(doctor.CompleteName(), QStringLiteral(", "));
}

// Dropping the table makes the second look-up fail. One message is shown, the new code is kept,
// and the name stays the one from the earlier look-up.
void TestRegistrationData::lookUpErrorIsShownAndKeepsTheNames()
{
    Fixture fx;
    clsService service;
    service.setCode("04");
    fx.query("DROP TABLE Patient_Data.tbService");
    service.setCode("05");
    QCOMPARE(fx.messages.size(), 1);
    QCOMPARE(fx.messages.first().icon, 0);
    QCOMPARE(service.code(), QStringLiteral("05"));
    QCOMPARE(service.ServiceName(), QStringLiteral("RADIOLOGY"));
}

VELMORA_TEST_MAIN(TestRegistrationData)
#include "tst_registrationdata.moc"
