/*
 * Drives frmRegistration through the desk helpers on a Fixture database and checks the statements
 * sent, the message boxes shown and the rows stored. SearchPatient first asks about a visit of the
 * same patient today, which the clerk may open for editing, and it refuses to edit a visit older
 * than yesterday. A save by Register, Update or Print draws a hospital number for a new patient,
 * then an OPD number for a new visit, then writes the master and visit rows in one transaction. An
 * edit draws neither number. A successful save closes and deletes the window, which the tests see
 * through a QPointer that turns null. A failed draw or write leaves the window open with its
 * entries. Answers to a question box are set on the fixture before the call that asks it.
 */
#include "RegistrationDesk.h"

#include "controls/DatePicker.h"
#include "controls/MaskedBox.h"
#include "registration/RegistrationData.h"
#include "reports/frmReportView.h"
#include "reportengine/Viewer.h"
#include "support/Windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBrowser>

using namespace registrationtest;
using testsupport::Fixture;

namespace {

// The OPD number passed for a new visit, before any number has been drawn.
const QString kToBeGenerated = QStringLiteral("(TO BE GENERATED)");

// The entries of a new patient that pass every check.
void fillNewPatient(frmRegistration &f)
{
    f.txtLastName->setText("dela paz");
    f.txtFirstName->setText("ana");
    f.txtMiddleName->setText("reyes");
    f.txtHousestreet->setText("5 rizal st.");
    f.txtBarangay->setText("poblacion");
    f.txtZipcode->setText("1000");
    f.txtTelNum->setText("0917");
    // The birth date and the typed age agree, and "Married" is stored as civil status "2".
    f.txtBirthDate->setText("03/14/1990");
    f.txtAge->setText("34");
    f.optFemale->setChecked(true);
    f.cboCivilStatus->setCurrentText("Married");
    (*f.txtGuarantor)[0]->setText("G NAME");
    (*f.txtGuarantor)[2]->setText("G TEL");
    (*f.txtGuarantor)[3]->setText("G EMPLOYER");
    (*f.txtInformant)[3]->setText("MOTHER");
    (*f.txtService)[0]->setText("04");
    (*f.txtDoctor)[0]->setText("1001");
    f.txtWeight->setText("55");
    f.txtRemarks->setText("pre-employment");
    f.txtPackageCode->setText("03");
}

// Returns the first field of the first row as an int, which suits count(*) queries.
int count(Fixture &fx, const QString &sql, const QVariantList &values = {})
{
    return fx.query(sql, values).field(0).toInt();
}

// Sorting descending makes the first row, and so the returned ID, the highest visit ID of the
// patient.
QString visitIdOf(Fixture &fx, const QString &hospNum)
{
    return fx.query("SELECT IDNum FROM Patient_Data.tbOutpatient WHERE HospNum = ? ORDER BY IDNum DESC", {hospNum})
        .text("IDNum");
}

} // namespace

class TestRegistrationSave : public QObject
{
    Q_OBJECT
private slots:
    void visitOfTodayAnsweredNoOpensNothing();
    void visitOfTodayOpensForEditingOnce();
    void editAge_data();
    void editAge();
    void visitNeverRegistered();
    void knownPatientIsLoaded();
    void validateData_data();
    void validateData();
    void newPatientEndToEnd();
    void newVisitOfKnownPatient();
    void editingTodaysVisitDrawsNoNumber();
    void failedWriteKeepsNeitherRowAndTheWindow();
    void failedDrawStopsTheSave();
    void saveAndPrintShowsTheDataSheet();
};

// A visit added with 0 days ago belongs to today. Answering No leaves the form unloaded, and the
// visit check is the only statement sent.
void TestRegistrationSave::visitOfTodayAnsweredNoOpensNothing()
{
    Fixture fx;
    Desk desk(fx);
    addVisit(fx, "0000009001B", "00000004", 0);
    auto &f = prepareRegistration("New", "00000004", kToBeGenerated);
    fx.answer(platform::vbNo);
    QVERIFY(!f.SearchPatient());
    // The message has two blanks after the middle name and a CR-LF line break before the question.
    QCOMPARE(fx.messageTexts(),
             QStringList{"Patient SANTOS, ANA GARCIA  has current OPD Registration record with OPD # 0000009001B.\r\n"
                         "Do you want to Edit his/her record?"});
    QCOMPARE(fx.messages.first().icon, int(platform::vbExclamation));
    // The second button, No, is the default.
    QCOMPARE(fx.messages.first().defaultButton, 2);
    QCOMPARE(fx.messages.first().title, QStringLiteral("Verification"));
    // The check is sent with today's date in MM/dd/yyyy form.
    QCOMPARE(fx.statements(), QStringList{registration::visitCheckStatement(
                                  "00000004", QDate::currentDate().toString("MM/dd/yyyy"))});
    QVERIFY(!f.isLoaded());
}

// Answering Yes loads today's visit into the form as an edit.
void TestRegistrationSave::visitOfTodayOpensForEditingOnce()
{
    Fixture fx;
    Desk desk(fx);
    addVisit(fx, "0000009001B", "00000004", 0);
    auto &f = prepareRegistration("New", "00000004", kToBeGenerated);
    fx.answer(platform::vbYes);
    QVERIFY(f.SearchPatient());
    QVERIFY(f.isLoaded());
    const QStringList sent = fx.statements();
    // Each of the two load statements is sent exactly once, so the search does not load the visit
    // a second time.
    QCOMPARE(sent.count("QuinSet..spQns_LoadOutPatient '0000009001B'"), 1);
    QCOMPARE(sent.count("Patient_Data..sp_aopd_Load_TbMaster '00000004'"), 1);
    // An edit shows the Update caption, makes the names read-only and disables both number boxes.
    QCOMPARE(f.cmdSave->text(), QStringLiteral("&Update"));
    QVERIFY(f.txtLastName->isReadOnly() && f.txtFirstName->isReadOnly() && f.txtMiddleName->isReadOnly());
    QVERIFY(!f.txtHospNum->isEnabled() && !f.txtOPDNum->isEnabled());
    QCOMPARE(f.txtOPDNum->text(), QStringLiteral("0000009001B"));
    QCOMPARE(f.txtLastName->text(), QStringLiteral("SANTOS"));
    QCOMPARE((*f.txtAccount)[0]->text(), QStringLiteral("C2"));
    QCOMPARE((*f.txtAccount)[1]->text(), QStringLiteral("DORVEL SHIPPING CORPORATION"));
    QVERIFY((*f.optHospPlan)[1]->isChecked());
    QVERIFY((*f.optConsType)[1]->isChecked());
    QCOMPARE((*f.txtService)[0]->text(), QStringLiteral("04"));
    QCOMPARE((*f.txtService)[1]->text(), QStringLiteral("RADIOLOGY"));
    QCOMPARE((*f.txtService)[2]->text(), QString());  // a stored code the look-up does not know
    QCOMPARE((*f.txtDoctor)[1]->text(), QStringLiteral("SANTOS, MARIA ELENA, REYES"));
    QCOMPARE((*f.txtDoctor)[3]->text(), QStringLiteral("O'NEIL, PATRICK, SY"));
    QCOMPARE((*f.txtGuarantor)[3]->text(), QStringLiteral("EMPLOYER BOX"));  // GuarantorTelnum
    QCOMPARE((*f.txtGuarantor)[2]->text(), QStringLiteral("TEL BOX"));       // GuarantorEmployer
    QCOMPARE((*f.txtInformant)[3]->text(), QStringLiteral("FATHER"));
    QCOMPARE((*f.txtInformant)[2]->text(), QStringLiteral("0917"));
    QCOMPARE(f.txtBloodType->text(), QStringLiteral("O+"));
    QCOMPARE(f.txtPackageName->text(), QStringLiteral("ANNUAL PHYSICAL EXAMINATION"));
    QCOMPARE(f.dtpAdmDate->Value().date(), QDate::currentDate());
    // A visit that has not been revoked offers Revoke and hides the restore button.
    QVERIFY(f.cmdRevoke->isVisibleTo(&f));
    QVERIFY(!f.cmdUnRevoke->isVisibleTo(&f));
}

// The visit is added as revoked ("R"). A visit from one day ago can still be edited, and one from
// two days ago cannot.
void TestRegistrationSave::editAge_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("editable");
    QTest::newRow("yesterday") << 1 << true;
    QTest::newRow("the day before yesterday") << 2 << false;
}

void TestRegistrationSave::editAge()
{
    QFETCH(int, daysAgo);
    QFETCH(bool, editable);
    Fixture fx;
    Desk desk(fx);
    addVisit(fx, "0000009001B", "00000004", daysAgo, "R");
    auto &f = prepareRegistration("EDIT", "00000004", "0000009001B");
    // A refused edit returns false and shows only the refusal message.
    QCOMPARE(f.SearchPatient(), editable);
    QCOMPARE(fx.messageTexts(), editable ? QStringList()
                                         : QStringList{"You are not allowed to edit previous OPD consultation."});
    if (editable) {
        // Revoked on another day: the status shows, restoring does not.
        QVERIFY(f.lblAdmissionStatus->isVisibleTo(&f));
        QVERIFY(!f.cmdUnRevoke->isVisibleTo(&f));
    }
}

// Asks for a visit ID that was never stored.
void TestRegistrationSave::visitNeverRegistered()
{
    Fixture fx;
    Desk desk(fx);
    auto &f = prepareRegistration("EDIT", "00000004", "9999999999B");
    QVERIFY(!f.SearchPatient());
    QCOMPARE(fx.messageTexts(), QStringList{"Hosp. # (00000004) was never an out-patient."});
    QCOMPARE(fx.messages.first().title, QStringLiteral("Notification"));
}

void TestRegistrationSave::knownPatientIsLoaded()
{
    Fixture fx;
    Desk desk(fx);
    // Sets a civil status the combo box does not know, an empty sex and no stored age.
    fx.query("UPDATE Patient_Data.tbMaster SET CivilStatus = '9', Sex = '', Age = NULL WHERE HospNum = '00000002'");
    frmRegistration &f = openRegistration("New", "00000002");
    QCOMPARE(f.txtLastName->text(), QStringLiteral("O'BRIEN"));
    QCOMPARE(f.txtHospNum->text(), QStringLiteral("00000002"));
    QCOMPARE(f.txtZipCodeName->text(), QStringLiteral("PASIG, METRO VELMORA"));
    QCOMPARE(f.txtBirthDate->Text(), QStringLiteral("07/02/1990"));
    // The age is computed from the birth date, not read from the null column. Before 2 July of
    // year Y it is Y − 1991, and from that day on it is Y − 1990.
    QCOMPARE(f.txtAge->text(), QString::number(QDate::currentDate() < QDate(QDate::currentDate().year(), 7, 2)
                                                   ? QDate::currentDate().year() - 1991
                                                   : QDate::currentDate().year() - 1990));
    // An unknown civil status and sex leave the boxes as they were.
    QCOMPARE(f.cboCivilStatus->currentIndex(), -1);
    QVERIFY(!f.optMale->isChecked() && !f.optFemale->isChecked());
    // A known patient without a visit today gets a new visit, so the caption stays Register.
    QCOMPARE(f.cmdSave->text(), QStringLiteral("&Register"));
    QCOMPARE((*f.txtEmployer)[0]->text(), QStringLiteral("TORVEL ELECTRONICS PHILIPPINES"));
}

// Each row names one change applied to a fully valid form, with the message and title expected. An
// empty message means validation passes.
void TestRegistrationSave::validateData_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    QTest::newRow("all entries good") << "" << "" << "";
    QTest::newRow("company plan without account") << "company" << "Please enter Account Code" << "Warning";
    QTest::newRow("insurance plan without account") << "insurance" << "Please enter Account Code" << "Warning";
    QTest::newRow("no last name") << "last" << "Invalid Patient Name" << "Warning";
    QTest::newRow("last name of blanks only") << "blank last" << "Invalid Patient Name" << "Warning";
    QTest::newRow("no first name") << "first" << "Invalid Patient Name" << "Warning";
    QTest::newRow("zip code of blanks") << "zip" << "Please enter patient's zip code!" << "Warning";
    QTest::newRow("no sex") << "sex" << "You must specify the out-patient's sex." << "Notification";
    QTest::newRow("no birth date") << "birth" << "Please enter the patient's Birthdate" << "Notification";
    QTest::newRow("no calendar date") << "february 30" << "Invalid Birthdate" << "Notification";
    QTest::newRow("no package") << "package" << "Please enter package to proceed." << "Notification";
}

void TestRegistrationSave::validateData()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    QFETCH(QString, title);
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    fillNewPatient(f);
    // Index 1 of the plan group is the company plan and index 2 the insurance plan. Either one
    // requires an account code, which fillNewPatient leaves empty.
    if (change == "company" || change == "insurance")
        f.optHospPlan->setChecked(change == "company" ? 1 : 2);
    else if (change == "last")
        f.txtLastName->clear();
    else if (change == "blank last")
        f.txtLastName->setText("   ");
    else if (change == "first")
        f.txtFirstName->clear();
    else if (change == "zip")
        f.txtZipcode->setText("  ");
    else if (change == "sex") {
        // A checked auto-exclusive radio button cannot be cleared by setChecked(false), so
        // exclusivity is turned off first to leave no sex chosen.
        f.optFemale->setAutoExclusive(false);
        f.optFemale->setChecked(false);
    } else if (change == "birth")
        f.txtBirthDate->setText("  /  /    ");
    else if (change == "february 30")
        f.txtBirthDate->setText("02/30/2000");
    else if (change == "package")
        f.txtPackageCode->setText(" ");
    // The focused widget is captured before validation so the test can check afterwards that no
    // failed check moves the focus.
    QWidget *focused = QApplication::focusWidget();
    QCOMPARE(f.ValidateData(), message.isEmpty());
    QCOMPARE(fx.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(fx.messages.first().title, title);
    QCOMPARE(QApplication::focusWidget(), focused);  // no check moves the focus
    // Opening and validating together send no more than one statement, so validation itself draws
    // no number and writes nothing.
    QVERIFY(fx.statements().size() <= 1);
}

// Saves a new patient through the button and checks each statement in order, the closing message
// and both stored rows.
void TestRegistrationSave::newPatientEndToEnd()
{
    Fixture fx("NURSE1", "MARIA SANTOS");
    Desk desk(fx);
    QPointer<frmRegistration> f = &openRegistration("NEW", "NEW");
    f->txtLastName->setFocus();
    // Typing through key events exercises the box's input handling. The text is then set again, so
    // the saved name does not depend on that handling.
    QTest::keyClicks(f->txtLastName, "dela paz");
    fillNewPatient(*f);
    f->txtLastName->setText("dela paz");
    // Clearing here limits the checked statements to those of the save.
    fx.clearStatements();
    f->cmdSave->click();
    testsupport::settle();

    QVERIFY(!f);  // closed after the save
    const QStringList sent = fx.statements();
    QCOMPARE(sent.at(0), QStringLiteral("Patient_Data..sp_adm_GetNewHospNum"));
    QCOMPARE(sent.at(1), QStringLiteral("Patient_Data..sp_aopd_GetNewOPDID"));
    QCOMPARE(sent.at(2), QStringLiteral("BEGIN TRANSACTION"));
    // The fixture's counters yield 00000051 as the hospital number and 0000000059B as the visit ID
    // for the first save.
    QVERIFY(sent.at(3).startsWith("Patient_Data..sp_Velmora_Update_TbMaster  '00000051',  'DELA PAZ', 'ANA', 'REYES'"));
    QVERIFY(sent.at(4).startsWith("Patient_Data..sp_Velmora_Update_tbOutpatient '00000051', '0000000059B','','PRE-EMPLOYMENT', '04'"));
    // The visit statement must end with weight '55', patient type 'N' for a new patient, the
    // logged-in user, today's date with a 12-hour hh:mm AM/PM time, and package '03'.
    const QRegularExpression ending("'P', '', '55', '', '', 'N', 'NURSE1', '" + QDate::currentDate().toString("MM/dd/yyyy")
                                    + " [01]\\d:[0-5]\\d [AP]M', '03'$");
    QVERIFY2(ending.match(sent.at(4)).hasMatch(), qPrintable(sent.at(4)));
    QCOMPARE(sent.at(5), QStringLiteral("COMMIT TRANSACTION"));
    QCOMPARE(fx.messageTexts(), QStringList{"DELA PAZ, ANA REYES was admitted as Hosp. # (00000051) and Case # (0000000059B)."});
    QCOMPARE(fx.messages.first().icon, int(platform::vbInformation));

    const db::Recordset master = fx.query("SELECT * FROM Patient_Data.tbMaster WHERE HospNum = '00000051'");
    QCOMPARE(master.text("LastName"), QStringLiteral("DELA PAZ"));
    QCOMPARE(master.text("Sex"), QStringLiteral("F"));
    // The female option is stored as "F", and "Married" as "2".
    QCOMPARE(master.text("CivilStatus"), QStringLiteral("2"));
    const db::Recordset visit = fx.query("SELECT * FROM Patient_Data.tbOutpatient WHERE IDNum = '0000000059B'");
    QCOMPARE(visit.text("HospNum"), QStringLiteral("00000051"));
    QCOMPARE(visit.text("VisitType"), QStringLiteral("N"));
    QCOMPARE(visit.text("UserID"), QStringLiteral("NURSE1"));
    // The employer typed into guarantor box 3 is stored in GuarantorTelNum.
    QCOMPARE(visit.text("GuarantorTelNum"), QStringLiteral("G EMPLOYER"));
    QCOMPARE(visit.field("AdmDate").toDateTime().date(), QDate::currentDate());
}

// A known patient without a visit today draws only an OPD number and adds no master row.
void TestRegistrationSave::newVisitOfKnownPatient()
{
    Fixture fx;
    Desk desk(fx);
    QPointer<frmRegistration> f = &openRegistration("New", "00000004");
    f->txtPackageCode->setText("03");
    const int masters = count(fx, "SELECT count(*) FROM Patient_Data.tbMaster");
    fx.clearStatements();
    f->cmdSave->click();
    testsupport::settle();
    QVERIFY(!f);
    QCOMPARE(fx.statements().first(), QStringLiteral("Patient_Data..sp_aopd_GetNewOPDID"));
    QVERIFY(!fx.statements().contains("Patient_Data..sp_adm_GetNewHospNum"));
    QCOMPARE(count(fx, "SELECT count(*) FROM Patient_Data.tbMaster"), masters);
    // The new visit gets the first OPD number the fixture issues, 0000000059B, and it is the
    // patient's highest visit ID.
    QCOMPARE(visitIdOf(fx, "00000004"), QStringLiteral("0000000059B"));
    QCOMPARE(fx.query("SELECT VisitType FROM Patient_Data.tbOutpatient WHERE IDNum = '0000000059B'").text("VisitType"),
             QStringLiteral("O"));
    QCOMPARE(fx.messageTexts(),
             QStringList{"SANTOS, ANA GARCIA was admitted as Hosp. # (00000004) and Case # (0000000059B)."});
}

// Updating today's visit starts straight with the transaction, because the visit already has its
// numbers.
void TestRegistrationSave::editingTodaysVisitDrawsNoNumber()
{
    Fixture fx;
    Desk desk(fx);
    addVisit(fx, "0000009001B", "00000004", 0);
    QPointer<frmRegistration> f = &openRegistration("EDIT", "00000004", "0000009001B");
    f->txtRemarks->setText("corrected");
    (*f->txtGuarantor)[3]->setText("NEW EMPLOYER");
    fx.clearStatements();
    f->cmdSave->click();
    testsupport::settle();
    QVERIFY(!f);
    QCOMPARE(fx.statements().first(), QStringLiteral("BEGIN TRANSACTION"));
    // The master statement is sent with the existing visit ID and the stored first name.
    QVERIFY(fx.statements().at(1).contains("'0000009001B', 'ROSA'"));
    QVERIFY(fx.statements().at(2).contains("'0000009001B','C2','CORRECTED'"));
    QVERIFY(fx.statements().at(2).contains("'110/70', '', 'ADMIN'"));  // no patient type for an edit
    // The closing message ends with the existing case number, not a new one.
    QCOMPARE(fx.messageTexts().first().right(21), QStringLiteral("Case # (0000009001B)."));
    const db::Recordset visit = fx.query("SELECT * FROM Patient_Data.tbOutpatient WHERE IDNum = '0000009001B'");
    QCOMPARE(visit.text("Remarks"), QStringLiteral("CORRECTED"));
    QCOMPARE(visit.text("VisitType"), QStringLiteral("O"));
    QCOMPARE(visit.text("GuarantorTelNum"), QStringLiteral("NEW EMPLOYER"));
    // The edit leaves two visit rows for the patient, the visit added above and one more, so it
    // changed the visit in place.
    QCOMPARE(count(fx, "SELECT count(*) FROM Patient_Data.tbOutpatient WHERE HospNum = '00000004'"), 2);
}

void TestRegistrationSave::failedWriteKeepsNeitherRowAndTheWindow()
{
    Fixture fx;
    Desk desk(fx);
    // The trigger refuses a visit whose remarks are "REFUSE". The form sends remarks upper-cased,
    // so typing "refuse" triggers it.
    fx.query("CREATE TRIGGER Patient_Data.trRefuse BEFORE INSERT ON tbOutpatient WHEN NEW.Remarks = 'REFUSE' "
             "BEGIN SELECT RAISE(ABORT, 'the visit was refused'); END");
    QPointer<frmRegistration> f = &openRegistration("NEW", "NEW");
    fillNewPatient(*f);
    f->txtRemarks->setText("refuse");
    const int masters = count(fx, "SELECT count(*) FROM Patient_Data.tbMaster");
    f->cmdSave->click();
    testsupport::settle();
    // After the refused write the window stays open, keeping every entry for another try.
    QVERIFY(f);
    QCOMPARE(fx.messages.size(), 1);
    QVERIFY(fx.messages.first().text.contains("the visit was refused"));
    QCOMPARE(fx.statements().last(), QStringLiteral("ROLLBACK TRANSACTION"));
    // The master row was written first in the same transaction, and the rollback removes it too.
    QCOMPARE(count(fx, "SELECT count(*) FROM Patient_Data.tbMaster"), masters);
    QCOMPARE(f->txtLastName->text(), QStringLiteral("dela paz"));
    QCOMPARE(f->txtRemarks->text(), QStringLiteral("refuse"));
    // Corrected, the next try draws again and saves.
    f->txtRemarks->setText("accepted");
    fx.messages.clear();
    f->cmdSave->click();
    testsupport::settle();
    QVERIFY(!f);
    QCOMPARE(count(fx, "SELECT count(*) FROM Patient_Data.tbMaster"), masters + 1);
    // The refused try had already drawn 00000051, so the second try draws again and saves under
    // 00000052.
    QVERIFY(fx.messageTexts().first().contains("Hosp. # (00000052)"));
}

// Without the HospNum counter row the first draw fails. The save stops before any OPD draw or
// write and shows an error, and the window stays open.
void TestRegistrationSave::failedDrawStopsTheSave()
{
    Fixture fx;
    Desk desk(fx);
    fx.query("DELETE FROM Patient_Data.tbNumberCounter WHERE Name = 'HospNum'");
    QPointer<frmRegistration> f = &openRegistration("NEW", "NEW");
    fillNewPatient(*f);
    fx.clearStatements();
    f->cmdSave->click();
    testsupport::settle();
    QVERIFY(f);
    QCOMPARE(fx.messageTexts(), QStringList{"Unable to assign a new hospnum"});
    QCOMPARE(fx.messages.first().title, QStringLiteral("Error"));
    QCOMPARE(fx.statements(), QStringList{"Patient_Data..sp_adm_GetNewHospNum"});
}

// Print saves the patient and then shows the data sheet in a modal viewer.
void TestRegistrationSave::saveAndPrintShowsTheDataSheet()
{
    Fixture fx;
    Desk desk(fx);
    QPointer<frmRegistration> f = &openRegistration("NEW", "NEW");
    fillNewPatient(*f);
    QString shown;
    QString caption;
    // The handler is registered before the click so it runs inside the modal loop. It copies the
    // caption and the preview text, then closes the viewer so the click can return.
    testsupport::inModal<frmReportView>([&](frmReportView &viewer) {
        caption = viewer.windowTitle();
        shown = viewer.CRViewer1->preview()->toPlainText();
        viewer.close();
    });
    f->cmdPrint->click();
    testsupport::settle();
    QVERIFY(!f);
    QCOMPARE(caption, QStringLiteral("Quinset Record"));
    // The sheet must show the new visit ID, the name, the zip code's place name, the civil status,
    // and the service, doctor and package names found by look-up. It must also show the
    // guarantor's employer and telephone under their own labels and the hospital address.
    for (const QString &expected : {QStringLiteral("PATIENT DATA SHEET"), QStringLiteral("0000000059B"),
                                    QStringLiteral("DELA PAZ, ANA REYES"), QStringLiteral("ERMITA, METRO VELMORA"),
                                    QStringLiteral("03/14/1990"), QStringLiteral("Married"), QStringLiteral("RADIOLOGY"),
                                    QStringLiteral("SANTOS, MARIA ELENA"), QStringLiteral("ANNUAL PHYSICAL EXAMINATION"),
                                    QStringLiteral("Employer: G EMPLOYER"), QStringLiteral("Tel. #: G TEL"),
                                    Globals::HospitalAddress})
        QVERIFY2(shown.contains(expected), qPrintable(expected + " not in:\n" + shown));
}

VELMORA_TEST_MAIN(TestRegistrationSave)
#include "tst_registrationsave.moc"
