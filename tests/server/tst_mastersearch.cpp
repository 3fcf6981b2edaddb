/*
 * Checks the master patient searches and the outpatient visit update by sending statement text
 * through the fixture's recorder, as the client does, and reading tables back with direct queries.
 * The name search takes last, first and middle prefixes and lists patients in name order; the
 * number search also accepts a hospital number without its leading zeros. The visit update must
 * add a row, correct the same visit number in place, and refuse unknown patients, other patients'
 * visit numbers and values that do not fit.
 */
#include "db/Error.h"
#include "db/Quote.h"
#include "support/Fixture.h"

using testsupport::Fixture;

class TestMasterSearch : public QObject
{
    Q_OBJECT
private slots:
    void columnsOfBothSearches();
    void searchByName_data();
    void searchByName();
    void searchIsInNameOrder();
    void searchByHospitalNumber_data();
    void searchByHospitalNumber();
    void visitIsRegisteredThenCorrected();
    void visitOfUnknownPatientIsRefused();
    void visitWithOverlongValueNamesIt();
};

namespace {

// Rewinds to the first row and collects column 3, the "Hospital #" column of both searches, until
// eof, so the list is complete even if the cursor had moved; an empty recordset gives an empty
// list.
QStringList hospitalNumbers(db::Recordset rs)
{
    QStringList numbers;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        numbers << rs.field(3).toString();
    return numbers;
}

// Wraps each part in single quotes without escaping it, so a caller with an apostrophe in a name
// must escape it first, as searchByName does.
QString nameSearch(const QString &last, const QString &first, const QString &middle)
{
    return QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch '") + last + QStringLiteral("','") + first
           + QStringLiteral("','") + middle + QStringLiteral("'");
}

// The visit statement as the registration sends it.
QString visitStatement(const QStringList &values)
{
    // One separator follows each value, twenty in all: the spacing varies to match the text the
    // registration sends, and the last one only closes the final value's quote. values may hold at
    // most twenty entries, or separators.at fails.
    static const QStringList separators = {"', '", "','", "','", "', '", "', '", "', '", "', '", "', '", "', '", "', '",
                                           "', '", "', '", "', '", "', '", "', '", "', '", "', '", "', '", "', '", "'"};
    QString text = QStringLiteral("Patient_Data..sp_Velmora_Update_tbOutpatient '");
    for (int i = 0; i < values.size(); ++i)
        text += values.at(i) + separators.at(i);
    return text;
}

// The order the update expects: hospital number, then visit number, remarks at index 3, patient
// type at index 16 and admission date and time at index 18, which visitWithOverlongValueNamesIt
// overwrites by position.
QStringList visitValues(const QString &hospNum, const QString &id, const QString &patientType, const QString &remarks)
{
    return {hospNum, id, "C2", remarks, "02", "", "", "", "", "1002", "", "C", "W", "68", "36.5", "120/80",
            patientType, "ADMIN", "05/06/2024 02:05 PM", "04"};
}

} // namespace

void TestMasterSearch::columnsOfBothSearches()
{
    Fixture f;
    const db::Recordset byName = f.recorder().open(nameSearch("DELA CRUZ", "", ""));
    const db::Recordset byNumber = f.recorder().open(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum '00000001'"));
    QCOMPARE(byName.fieldCount(), 8);
    QCOMPARE(byName.fieldName(3), QStringLiteral("Hospital #"));
    // Both searches must give the same eight columns in the same order; the number search finds
    // exactly one patient, with dates as month/day/year.
    QCOMPARE(byNumber.fieldNames(), byName.fieldNames());
    QCOMPARE(byNumber.recordCount(), 1);
    QCOMPARE(byNumber.field(0).toString(), QStringLiteral("DELA CRUZ"));
    QCOMPARE(byNumber.field(3).toString(), QStringLiteral("00000001"));
    QCOMPARE(byNumber.field(QStringLiteral("Birth Date")).toString(), QStringLiteral("03/14/1985"));
    QCOMPARE(byNumber.field(QStringLiteral("Last Visit")).toString(), QStringLiteral("05/06/2024"));
}

void TestMasterSearch::searchByName_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QStringList>("expected");
    // Expected numbers are in the order the search returns them, name order rather than number
    // order, so a prefix matching several surnames also checks the sorting.
    QTest::newRow("last name prefix") << "SANT" << "" << "" << QStringList{"00000028", "00000004", "00000050", "00000010"};
    QTest::newRow("apostrophe") << "O'" << "" << "" << QStringList{"00000002", "00000012", "00000035"};
    QTest::newRow("Ñ is not N") << "PEÑ" << "" << "" << QStringList{"00000003", "00000029"};
    QTest::newRow("N is not Ñ") << "PEN" << "" << "" << QStringList{};
    QTest::newRow("first name narrows") << "SANTOS" << "RO" << "" << QStringList{"00000010"};
    QTest::newRow("middle name narrows") << "SANTOS" << "" << "DELA" << QStringList{"00000050"};
    QTest::newRow("whole name") << "DELA CRUZ" << "JUAN" << "SANTOS" << QStringList{"00000001"};
    QTest::newRow("no last name: first name") << "" << "CARMEN" << "" << QStringList{"00000011"};
    QTest::newRow("nobody") << "ZZZ" << "" << "" << QStringList{};
    // A percent sign matches only names that contain it literally; none do, so it must list nobody
    // rather than everybody.
    QTest::newRow("a quote is a letter, not a pattern") << "%" << "" << "" << QStringList{};
}

void TestMasterSearch::searchByName()
{
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QStringList, expected);
    Fixture f;
    // Without escaping, the O' row would end its quoted argument early.
    const db::Recordset rs = f.recorder().open(nameSearch(db::escaped(last), db::escaped(first), db::escaped(middle)));
    QCOMPARE(hospitalNumbers(rs), expected);
}

void TestMasterSearch::searchIsInNameOrder()
{
    Fixture f;
    db::Recordset rs = f.recorder().open(nameSearch("", "", ""));
    // With every part empty the search lists every master record, checked against a direct count.
    QCOMPARE(rs.recordCount(), f.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster")).field(0).toInt());
    rs = f.recorder().open(nameSearch("D", "", ""));
    QStringList names;
    for (; !rs.eof(); rs.moveNext())
        names << rs.field(0).toString() + QLatin1Char(',') + rs.field(1).toString();
    // At least four names are needed for the sort comparison to prove an order; "last,first"
    // strings make ties on last name fall to first name.
    QVERIFY(names.size() >= 4);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
}

void TestMasterSearch::searchByHospitalNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("as drawn") << "00000007" << QStringList{"00000007"};
    // 7 is padded to 00000007 before matching; non-digit or empty input is not padded and finds no
    // one.
    QTest::newRow("without leading zeros") << "7" << QStringList{"00000007"};
    QTest::newRow("unknown") << "99999999" << QStringList{};
    QTest::newRow("not a number") << "ABC" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestMasterSearch::searchByHospitalNumber()
{
    QFETCH(QString, number);
    QFETCH(QStringList, expected);
    Fixture f;
    const db::Recordset rs =
        f.recorder().open(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum '") + number + QStringLiteral("'"));
    QCOMPARE(hospitalNumbers(rs), expected);
}

void TestMasterSearch::visitIsRegisteredThenCorrected()
{
    Fixture f;
    f.recorder().execute(visitStatement(visitValues("00000004", "0000009001B", "N", "FIRST VISIT")));
    const QString read = QStringLiteral(
        "SELECT AdmDate, VisitType, Remarks, ServiceID1, DoctorID1, HospPlan, PackageID, PatientType FROM Patient_Data.tbOutpatient WHERE IDNum = ?");
    db::Recordset rs = f.query(read, {"0000009001B"});
    // 05/06/2024 02:05 PM is read as month/day/year on a 12-hour clock: 6 May 2024, 14:05.
    QCOMPARE(rs.field(0).toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(14, 5)));
    QCOMPARE(rs.field(1).toString(), QStringLiteral("N"));
    QCOMPARE(rs.field(3).toString(), QStringLiteral("02"));
    // The type sent, N, reads back as VisitType, while the PatientType column reads O.
    QCOMPARE(rs.field(7).toString(), QStringLiteral("O"));

    // A correction sends an empty patient type: the visit keeps its own.
    f.recorder().execute(visitStatement(visitValues("00000004", "0000009001B", "", "CORRECTED")));
    rs = f.query(read, {"0000009001B"});
    QCOMPARE(rs.field(1).toString(), QStringLiteral("N"));
    QCOMPARE(rs.field(2).toString(), QStringLiteral("CORRECTED"));
    // Sending the same visit number again updated that row rather than adding a second.
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbOutpatient WHERE IDNum = '0000009001B'")).field(0).toInt(), 1);
}

void TestMasterSearch::visitOfUnknownPatientIsRefused()
{
    Fixture f;
    QVERIFY_THROWS_EXCEPTION(db::Error, f.recorder().execute(visitStatement(visitValues("99999999", "0000009002B", "N", ""))));
    // Nor may a visit number of one patient be written for another.
    try {
        f.recorder().execute(visitStatement(visitValues("00000002", "0000000001B", "", "")));
        QFAIL("no error");
    } catch (const db::Error &e) {
        QVERIFY2(e.description().contains(QLatin1String("belongs to another patient")), qPrintable(e.description()));
    }
    // The refused write left the visit with its own patient.
    QCOMPARE(f.query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutpatient WHERE IDNum = '0000000001B'")).field(0).toString(),
             QStringLiteral("00000001"));
}

void TestMasterSearch::visitWithOverlongValueNamesIt()
{
    Fixture f;
    // A 101-character remark must be refused with an error naming @Remarks.
    QStringList values = visitValues("00000004", "0000009003B", "N", QString(101, QLatin1Char('R')));
    try {
        f.recorder().execute(visitStatement(values));
        QFAIL("no error");
    } catch (const db::Error &e) {
        QVERIFY2(e.description().contains(QLatin1String("@Remarks")), qPrintable(e.description()));
    }
    values = visitValues("00000004", "0000009003B", "N", "");
    // Month 13, day 45 is no date; the refusal must name AdmDate.
    values[18] = QStringLiteral("13/45/2024 02:05 PM");
    try {
        f.recorder().execute(visitStatement(values));
        QFAIL("no error");
    } catch (const db::Error &e) {
        QVERIFY2(e.description().contains(QLatin1String("AdmDate")), qPrintable(e.description()));
    }
}

VELMORA_TEST_MAIN(TestMasterSearch)
#include "tst_mastersearch.moc"
