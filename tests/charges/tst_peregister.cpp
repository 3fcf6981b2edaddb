/*
 * Exercises the package posting window and its registration editing counterpart against a fixture
 * database. It covers what opening reads, how a walk-in unlocks its account, how package lines are
 * entered by hand through the grid's floating editor, what Save sends and stores, and what it
 * refuses. It also covers the duplicate control number check, the charge slip, and how the windows
 * fit and place themselves on a small screen. A patient is written in with handOver as the search
 * window would, then inWindow shows the window, runs the test's actions and cancels it if it is
 * still open. The fixture records statements and message boxes; tests clear it just before the
 * step under test and queue answers for any question a save asks.
 */
#include "ChargeTestSupport.h"

#include "charges/ChargeGrid.h"
#include "charges/ChargeSlip.h"
#include "charges/ChargeStatements.h"
#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "charges/frmOtherRequest.h"
#include "codesearch/PickList.h"
#include "lookup/frmHelpSearch.h"
#include "common/ModFunc.h"
#include "controls/FlexGrid.h"
#include "controls/Maximize.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using testsupport::Fixture;
using namespace platform;
using charges::ChargeGrid;

namespace {

// A row of the patient-posting list, as the search window hands it over.
struct Patient
{
    // Fields in the order handOver writes them. status is a 1-based option number and sex is a
    // letter.
    QString sname, fname, mname, control, hosp, status, sex, birth, work, sss, code, company, adm;
};

const Patient nunez{"NUÑEZ", "RICARDO", "LIM", "99999", "00000005", "4", "M", "05/09/1969", "CHIEF ENGINEER",
                    "03-4567890-5", "P19", "BRASK MARINE SERVICES", "0000000005B"};
// No control number, account code or company, so nothing is linked on opening; the walk-in tests
// change only its admission number. The apostrophe in the last name checks quoting.
const Patient dangelo{"D'ANGELO", "PAOLO", "CRUZ", "", "00000008", "1", "M", "04/25/1992", "CHEF", "", "", "", "0000000008B"};
// Patient 00000001 already has a request with control number 00001 and examiner 1002, which the
// editing tests read back.
const Patient delaCruz{"DELA CRUZ", "JUAN", "SANTOS", "77777", "00000001", "1", "M", "03/14/1985", "SEAMAN",
                       "03-1234567-1", "C2", "DORVEL SHIPPING CORPORATION", "0000000001B"};

// Writes the patient into the window as the search window does; the first write loads it.
template<class Window>
Window &handOver(const Patient &p)
{
    auto &f = Forms::load<Window>();
    f.txtSname->setText(p.sname);
    f.txtFname->setText(p.fname);
    f.txtMname->setText(p.mname);
    f.txtControlNo->setText(p.control);
    f.txtHospNo->setText(p.hosp);
    // The status text is 1-based and the options are 0-based: "4" checks option 3.
    f.optStatus->setChecked(p.status.toInt() - 1);
    // Anything but "F" checks option 0, so an empty sex picks the first option as well.
    f.optSex->setChecked(p.sex == QLatin1String("F") ? 1 : 0);
    f.txtBirth->setText(p.birth);
    f.txtWork->setText(p.work);
    f.txtSSS->setText(p.sss);
    f.txtCode->setText(p.code);
    f.txtCompany->setText(p.company);
    f.txtAdmNo->setText(p.adm);
    return f;
}

// Shows the window, runs action inside it and, unless it closed, cancels it.
template<class Window>
void inWindow(Window &f, std::function<void(Window &)> action)
{
    chargetest::inWindow<Window>(f, action, [](Window &w) { w.cmdCancel->click(); });
}

void type(QWidget *box, const QString &keys)
{
    // Keys, then Return: the window's Return handling is what looks a code up or moves the editor
    // on.
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

QString cells(platform::FlexGrid *grid, int row)
{
    QStringList texts;
    // Columns 1 to 4 hold revenue code, item, description and amount, joined with '|', for example
    // "XR|X001|CHEST PA|250.00".
    for (int c = 1; c <= 4; ++c)
        texts << grid->TextMatrix(row, c);
    return texts.join(QLatin1Char('|'));
}

db::Recordset chargesOf(Fixture &fx, const QString &idNum)
{
    // Ordered by ChargeID so records come back in the order the lines were saved.
    return fx.query(QStringLiteral("SELECT RevenueID, ItemID, Amount, RequestNum, RefNum, PackageID, DoctorID FROM "
                                   "QUINSET.tbQuinsetCharges WHERE IDNum = ? ORDER BY ChargeID"),
                    {idNum});
}

QString describe(const QRect &r)
{
    // Renders a rectangle as "x,y wxh" for failure messages.
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestPERegister : public QObject
{
    Q_OBJECT
private slots:
    void opensWithProposedNumberExaminerAndLinkedPackage();
    void walkInUnlocksTheAccountOnlyWhenExact_data();
    void walkInUnlocksTheAccountOnlyWhenExact();
    void examinerFromThePickListEnablesSave();
    void walkInLooksUpItsAccount_data();
    void walkInLooksUpItsAccount();
    void savesPackageLinesAndRequestThenPrintsTheSlip();
    void handEnteredPackageTakesLinesThroughTheEditor();
    void aRefusedLineSavesNothing();
    void handEnteredAmountOverflowingIsRefused();
    void blankPackageOrControlNumber();
    void savesOnlyThePackageWhoseLinesAreShown_data();
    void savesOnlyThePackageWhoseLinesAreShown();
    void duplicateControlNumber_data();
    void duplicateControlNumber();
    void cancelLeavesWithoutTheCheck();
    void chargeSlipShowsThePosting();
    void otherRequestChecksThenHandsThePatientOver_data();
    void otherRequestChecksThenHandsThePatientOver();
    void editingReadsTheRequestAndSavesTheCorrection();
    void editingTakesTheStoredCaseType_data();
    void editingTakesTheStoredCaseType();
    void packageWindowKeepsTotalAndButtonsOnASmallScreen();
    void editingWindowOpensCentredOnItsScreen();
    void movedWindowReopensWithRoomForItsFrameOnASmallScreen();
    void handEnteredLineBeingTypedIsInView();
    void escInALineTakesBackOnlyThatCell();
    void escKeepsTheWindowAndWhatWasTyped_data();
    void escKeepsTheWindowAndWhatWasTyped();
};

void TestPERegister::opensWithProposedNumberExaminerAndLinkedPackage()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(nunez);
    // Statements sent while loading and filling are dropped, so the list compared below holds only
    // what the window sends once shown.
    fx.clearStatements();
    QString control, doctor, examiner, package, name, firstLine, lastLine, total, age;
    int rows = 0;
    bool saveEnabled = false;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        control = w.txtControlNo->text();
        doctor = w.txtDoctorID->text();
        examiner = w.txtExaminer->text();
        package = w.txtPackageCode->text();
        name = w.txtPackageName->text();
        rows = w.grdDetails->Rows();
        firstLine = cells(w.grdDetails, 1);
        lastLine = cells(w.grdDetails, rows - 1);
        total = w.lblTotal->text();
        age = w.txtAge->text();
        saveEnabled = w.cmdSave->isEnabled();
    });
    // The proposed number comes from fn_GetLastControlNum, the first statement in the list below.
    QCOMPARE(control, QStringLiteral("00008"));
    QCOMPARE(doctor, QStringLiteral("1012"));
    QCOMPARE(examiner, QStringLiteral("IBAÑEZ, ROSARIO VALDEZ"));
    QCOMPARE(package, QStringLiteral("04"));
    QCOMPARE(name, QStringLiteral("SEAFARER'S MEDICAL EXAMINATION"));
    // Twelve grid rows are a heading and eleven lines, matching the eleven charge statements Save
    // sends for this package.
    QCOMPARE(rows, 12);
    QCOMPARE(firstLine, QStringLiteral("XR|X001|CHEST PA|250.00"));
    QCOMPARE(lastLine, QStringLiteral("MD|D001|PHYSICAL EXAMINATION FEE|790.00"));
    // The total label keeps a blank before the grouped amount.
    QCOMPARE(total, QStringLiteral(" 2,860.00"));
    QCOMPARE(age, QString::number(ModFunc::AgeInYears(nunez.birth)));
    QVERIFY(saveEnabled);
    // The reads run in this order: last control number, linked examiner, linked package, package
    // lookup by code, its lines, its total.
    QCOMPARE(fx.statements(), (QStringList{"Select Quinset.dbo.fn_GetLastControlNum(GetDate()) CtrlNum",
                                           "Quinset..spQns_GetDoctorName '0000000005B'",
                                           "Quinset..spQns_GetPackage '0000000005B'",
                                           "Build_file.dbo.Help_SearchAdmPackage '1', '04','M'",
                                           "QuinSet..spQns_SearchPackageDetails '04'",
                                           "Quinset..getTotalPAckageAmount '04'"}));
}

void TestPERegister::walkInUnlocksTheAccountOnlyWhenExact_data()
{
    QTest::addColumn<QString>("admission");
    QTest::addColumn<bool>("unlocked");
    // Only the exact text WALKIN unlocks the account box and shows its search button: the
    // comparison neither trims nor ignores case.
    QTest::newRow("exact") << "WALKIN" << true;
    QTest::newRow("trailing blank") << "WALKIN " << false;
    QTest::newRow("small letters") << "walkin" << false;
}

void TestPERegister::walkInUnlocksTheAccountOnlyWhenExact()
{
    QFETCH(QString, admission);
    QFETCH(bool, unlocked);
    Fixture fx;
    testsupport::startComponents(fx);
    Patient walkIn = dangelo;
    walkIn.adm = admission;
    auto &f = handOver<frmPERegister>(walkIn);
    bool editable = false, buttonShown = false, saveEnabled = true;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        editable = !w.txtCode->isReadOnly();
        buttonShown = w.cmdSearchAccount->isVisible();
        saveEnabled = w.cmdSave->isEnabled();
    });
    QCOMPARE(editable, unlocked);
    QCOMPARE(buttonShown, unlocked);
    // No examiner is linked to a walk-in: Save waits for one.
    QVERIFY(!saveEnabled);
}

void TestPERegister::examinerFromThePickListEnablesSave()
{
    Fixture fx;
    testsupport::startComponents(fx);
    Patient walkIn = dangelo;
    walkIn.adm = QStringLiteral("WALKIN");
    auto &f = handOver<frmPERegister>(walkIn);
    QStringList shown;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        // Set up before the click that opens the list. Typing VILL and Return chooses the examiner
        // that comes back.
        testsupport::inModal<codesearch::PickList>([](codesearch::PickList &list) {
            QTest::keyClicks(list.txtSearch, QStringLiteral("VILL"));
            QTest::keyClick(list.txtSearch, Qt::Key_Return);
        });
        w.cmdExaminer->click();
        // The examiner fills both the ID and the name box, and enables Save, which the walk-in
        // opened without.
        shown << w.txtDoctorID->text() << w.txtExaminer->text() << (w.cmdSave->isEnabled() ? "save" : "no save");
    });
    QCOMPARE(shown, (QStringList{"1006", "VILLANUEVA, LOURDES TAN", "save"}));
}

void TestPERegister::walkInLooksUpItsAccount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("account");
    QTest::newRow("a company") << "C2" << "" << "C2 DORVEL SHIPPING CORPORATION";
    QTest::newRow("class S warns and is taken") << "A0010" << "Invalid Account Code..." << "A0010 LUZON STEEL FABRICATORS";
    // An unknown code leaves the company box empty, so the shown text ends with the blank that
    // joins code and company.
    QTest::newRow("unknown") << "NOPE" << "Account Code does not exist..." << "NOPE ";
}

void TestPERegister::walkInLooksUpItsAccount()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, account);
    Fixture fx;
    testsupport::startComponents(fx);
    Patient walkIn = dangelo;
    walkIn.adm = QStringLiteral("WALKIN");
    auto &f = handOver<frmPERegister>(walkIn);
    QString shown;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        w.txtCode->setText(typed);
        w.cmdSearchAccount->click();
        shown = w.txtCode->text() + QLatin1Char(' ') + w.txtCompany->text();
    });
    QCOMPARE(fx.messageTexts().join(QString()), message);
    // Both warnings are critical boxes.
    if (!message.isEmpty())
        QCOMPARE(fx.messages.first().icon, int(vbCritical));
    QCOMPARE(shown, account);
}

void TestPERegister::savesPackageLinesAndRequestThenPrintsTheSlip()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(nunez);
    std::shared_ptr<chargetest::Slip> slip;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        // Case option 1 is sent in the request as 'A', the letter caseTypeCode gives for 1.
        w.optCase->setChecked(1);
        fx.clearStatements();
        // Queued for the print question Save asks; Yes prints the slip.
        fx.answer(vbYes);
        // Captures the charge slip and closes its viewer when it appears, so the test can read the
        // slip after the window is gone.
        slip = chargetest::closeViewer();
        w.cmdSave->click();
    });
    QVERIFY(!Forms::exists<frmPERegister>());
    const QStringList lines =
        chargetest::statementsStartingWith(fx, "QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster");
    // One charge statement for each of package 04's eleven lines.
    QCOMPARE(lines.size(), 11);
    // The grid amount 250.00 goes out as '250'. The new request number 00000009 appears twice, as
    // the third and the eighth value, and the package code ends the line.
    QCOMPARE(lines.first(), QStringLiteral("QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster  '00000005', "
                                           "'0000000005B', '00000009', 'X001', '250', '1012', 'ADMIN', '00000009', "
                                           "'P19', 'XR', '04'"));
    // The request carries the control number 00008 proposed on opening and the same request
    // number, 00000009, as its last value.
    QCOMPARE(chargetest::statementsStartingWith(fx, "QUINSET..spQns_SaveRequest_New"),
             QStringList{"QUINSET..spQns_SaveRequest_New '00000005', '0000000005B', '00008','NUÑEZ','RICARDO','LIM',"
                         "'P19','1012','A','','04', '00000009'"});
    QCOMPARE(fx.messageTexts(), QStringList{"Data successfully saved. Do you want to print chargeslips?"});
    const db::Recordset request = fx.query(
        "SELECT RequestNum, ControlNum, CaseType, PackageID, RefNum FROM QUINSET.tbQuinsetRequest WHERE IDNum = '0000000005B'");
    QCOMPARE(request.recordCount(), 1);
    QCOMPARE(request.text("RequestNum"), QStringLiteral("00000009"));
    QCOMPARE(request.text("CaseType"), QStringLiteral("A"));
    // The eleven charges are stored as well as sent.
    QCOMPARE(chargesOf(fx, "0000000005B").recordCount(), 11);
    QVERIFY(slip->shown);
    QCOMPARE(slip->caption, QStringLiteral("Chargelip Printing..."));
    // The slip shows the request number and the package total.
    QVERIFY(slip->text.contains(QStringLiteral("00000009")));
    QVERIFY(slip->text.contains(QStringLiteral("2,860.00")));
}

void TestPERegister::handEnteredPackageTakesLinesThroughTheEditor()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(dangelo);
    QStringList seen;
    QStringList lookUps;
    bool entryOverDescription = true;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        w.txtExaminer->setText(QStringLiteral("SANTOS, MARIA ELENA REYES"));
        w.txtDoctorID->setText(QStringLiteral("1001"));
        // Package 67 has no lines of its own: the grid shows one empty line and a zero total.
        type(w.txtPackageCode, QStringLiteral("67"));
        seen << QStringLiteral("rows %1, total%2").arg(w.grdDetails->Rows()).arg(w.lblTotal->text());
        // A grid click opens the floating editor on the current cell.
        emit w.grdDetails->Click();
        // A revenue code fills column 1 and moves the editor to column 2 for the item, with the
        // other cells still empty.
        type(w.txtEntry, QStringLiteral("XR"));
        seen << cells(w.grdDetails, 1) + QStringLiteral(" at %1").arg(w.grdDetails->Col());
        // The item fills its description and its rate 300, in the cell and in the editor, and the
        // editor moves to the amount.
        type(w.txtEntry, QStringLiteral("X001"));
        seen << cells(w.grdDetails, 1) + QStringLiteral(" editor ") + w.txtEntry->text() + QStringLiteral(", total")
                    + w.lblTotal->text();
        w.txtEntry->clear();
        // Typing a grouped amount over the rate stores 1500. The editor moves to column 1 of a new
        // third row, and the total follows.
        type(w.txtEntry, QStringLiteral("1,500.00"));
        seen << cells(w.grdDetails, 1) + QStringLiteral(" now %1,%2 of %3").arg(w.grdDetails->Row()).arg(w.grdDetails->Col()).arg(w.grdDetails->Rows())
                    + QStringLiteral(", total") + w.lblTotal->text();
        // The same item on a second line is refused with "Examination already selected.": the item
        // cell is left empty and the editor stays on column 2.
        type(w.txtEntry, QStringLiteral("XR"));
        type(w.txtEntry, QStringLiteral("X001"));
        seen << cells(w.grdDetails, 2) + QStringLiteral(" at %1").arg(w.grdDetails->Col());
        w.txtEntry->clear();
        // A different item is taken, and Return on the editor's amount keeps its rate, 480, as the
        // saved statement later shows.
        type(w.txtEntry, QStringLiteral("X002"));
        type(w.txtEntry, QString());
        // Moving to the description column hides the editor: descriptions come only from the item
        // looked up.
        w.grdDetails->setCol(3);
        entryOverDescription = w.txtEntry->isVisible();
        // An amount typed on a line without an item is not posted, nor counted.
        w.grdDetails->setCol(4);
        type(w.txtEntry, QStringLiteral("99"));
        seen << QStringLiteral("total") + w.lblTotal->text() + QStringLiteral(", line 3 ") + cells(w.grdDetails, 3);
        // Taken before the save so the lookups survive the clear below.
        lookUps = fx.statements();
        fx.clearStatements();
        // No to the print question: no slip is made.
        fx.answer(vbNo);
        w.cmdSave->click();
    });
    QCOMPARE(seen, (QStringList{"rows 2, total 0.00", "XR||| at 2", "XR|X001|CHEST PA|300 editor 300, total 300.00",
                                "XR|X001|CHEST PA|1500 now 2,1 of 3, total 1,500.00", "XR||| at 2",
                                "total 1,980.00, line 3 |||99"}));
    QVERIFY(!entryOverDescription);
    // Typing XR in the first column looked the revenue code up by the typed text.
    QCOMPARE(lookUps.filter(QStringLiteral("Help_SearchRevenueCode")).value(0),
             QStringLiteral("Build_file.dbo.Help_SearchRevenueCode '7', 'XR'"));
    QVERIFY(fx.messageTexts().contains(QStringLiteral("Examination already selected.")));
    // Only two statements: the line with no item is skipped, the examiner 1001 typed by hand is
    // sent, and the ninth value is empty because the walk-in has no account code.
    QCOMPARE(chargetest::statementsStartingWith(fx, "QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster"),
             (QStringList{"QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster  '00000008', '0000000008B', "
                          "'00000009', 'X001', '1500', '1001', 'ADMIN', '00000009', '', 'XR', '67'",
                          "QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster  '00000008', '0000000008B', "
                          "'00000009', 'X002', '480', '1001', 'ADMIN', '00000009', '', 'XR', '67'"}));
    // Case P is sent with no option chosen, and the apostrophe in the last name is doubled.
    QCOMPARE(chargetest::statementsStartingWith(fx, "QUINSET..spQns_SaveRequest_New"),
             QStringList{"QUINSET..spQns_SaveRequest_New '00000008', '0000000008B', '00008','D''ANGELO','PAOLO','CRUZ',"
                         "'','1001','P','','67', '00000009'"});
    const db::Recordset saved = chargesOf(fx, "0000000008B");
    QCOMPARE(saved.recordCount(), 2);
    QCOMPARE(saved.field("Amount").toDouble(), 1500.0);
}

void TestPERegister::aRefusedLineSavesNothing()
{
    Fixture fx;
    testsupport::startComponents(fx);
    // The trigger aborts the insert of item L002, one of package 04's lines, so one of the line
    // inserts fails with the given text.
    fx.query("CREATE TRIGGER QUINSET.trRefuseUrinalysis BEFORE INSERT ON tbQuinsetCharges WHEN NEW.ItemID = 'L002' "
             "BEGIN SELECT RAISE(ABORT, 'urinalysis refused'); END");
    auto &f = handOver<frmPERegister>(nunez);
    bool stillOpen = false;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        w.cmdSave->click();
        stillOpen = w.isVisible();
    });
    // The window stays open, and the database error shows in one critical box.
    QVERIFY(stillOpen);
    QCOMPARE(fx.messages.size(), 1);
    QVERIFY(fx.messages.first().text.contains(QStringLiteral("urinalysis refused")));
    QCOMPARE(fx.messages.first().icon, int(vbCritical));
    // Lines inserted before L002, such as the first line X001, are gone too, and no request was
    // written.
    QCOMPARE(chargesOf(fx, "0000000005B").recordCount(), 0);
    QCOMPARE(fx.query("SELECT * FROM QUINSET.tbQuinsetRequest WHERE IDNum = '0000000005B'").recordCount(), 0);
}

void TestPERegister::handEnteredAmountOverflowingIsRefused()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(dangelo);
    QString cell, editor;
    int row = 0;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        type(w.txtPackageCode, QStringLiteral("67"));
        emit w.grdDetails->Click();
        type(w.txtEntry, QStringLiteral("XR"));
        type(w.txtEntry, QStringLiteral("X001"));
        w.txtEntry->clear();
        // 1e309 is larger than the largest finite double, about 1.8e308, so it cannot be taken as
        // an amount and is refused.
        type(w.txtEntry, QStringLiteral("1e309"));
        cell = w.grdDetails->TextMatrix(1, 4);
        editor = w.txtEntry->isVisible() ? w.txtEntry->text() : QString();
        row = w.grdDetails->Row();
    });
    QCOMPARE(fx.messageTexts(), QStringList{"Invalid Amount..."});
    QCOMPARE(fx.messages.first().icon, int(vbCritical));
    // The amount stays in the editor to be mended; the cell keeps the item's rate.
    QCOMPARE(editor, QStringLiteral("1e309"));
    QCOMPARE(cell, QStringLiteral("300"));
    QCOMPARE(row, 1);
}

void TestPERegister::blankPackageOrControlNumber()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(dangelo);
    QStringList draws;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        w.txtExaminer->setText(QStringLiteral("SANTOS, MARIA ELENA REYES"));
        fx.clearStatements();
        // Save with no package is refused before any new number is drawn, so no GetNew statement
        // is sent.
        w.cmdSave->click();
        draws << QString::number(chargetest::statementsStartingWith(fx, "Patient_Data..sp_Velmora_GetNew").size());
        w.txtPackageCode->setText(QStringLiteral("01"));
        w.cmdSearch->click();
        w.txtControlNo->clear();
        // With package 01 looked up but the control number cleared, both new numbers are drawn
        // before the control number check refuses the save.
        w.cmdSave->click();
        draws << chargetest::statementsStartingWith(fx, "Patient_Data..sp_Velmora_GetNew");
    });
    // The first entry is a count; the two after it are the statements drawn on the second save.
    QCOMPARE(draws, (QStringList{"0", "Patient_Data..sp_Velmora_GetNewRequestNum", "Patient_Data..sp_Velmora_GetNewRefNum"}));
    QCOMPARE(fx.messageTexts(), (QStringList{"Please enter Charge Slip Number", "Cannot proceed if CONTROL No. is blank"}));
    QCOMPARE(fx.messages.at(0).icon, int(vbInformation));
    QCOMPARE(fx.messages.at(1).title, QStringLiteral("Message"));
    // Nothing is written although numbers were drawn.
    QCOMPARE(fx.query("SELECT * FROM QUINSET.tbQuinsetCharges WHERE IDNum = '0000000008B'").recordCount(), 0);
}

void TestPERegister::savesOnlyThePackageWhoseLinesAreShown_data()
{
    // Typed into the code box over the linked package 04, whose lines stay shown.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("lookUp");
    // Enter finds no package "043" and the clerk cancels the pick list.
    QTest::newRow("a digit after the code, list cancelled") << "3" << true;
    // Another package's code, never looked up.
    QTest::newRow("another code not looked up") << "\b\b03" << false;
}

// A code typed after the package was looked up is not that package: Save
// refuses it rather than store the lines under a code they are not of.
void TestPERegister::savesOnlyThePackageWhoseLinesAreShown()
{
    QFETCH(QString, typed);
    QFETCH(bool, lookUp);
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(nunez);
    QString box, name;
    bool focusInCode = false, stayedOpen = false;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        QCOMPARE(w.txtPackageCode->text(), QStringLiteral("04"));
        w.txtPackageCode->setFocus();
        // Puts the cursor at the end without selecting, so typed characters are added after 04.
        w.txtPackageCode->end(false);
        // A '\b' in the data stands for a Backspace key, so "\b\b03" erases 04 and types 03.
        for (const QChar c : typed) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(w.txtPackageCode, Qt::Key_Backspace);
            else
                QTest::keyClicks(w.txtPackageCode, QString(c));
        }
        if (lookUp) {
            // Return on 043 finds no package and opens the package list. This handler cancels the
            // list, leaving 04's lines shown.
            testsupport::inModal<frmHelpSearch>([](frmHelpSearch &list) {
                QCOMPARE(list.lblCaption->text(), QStringLiteral("List Of Packages "));
                list.cmdCancel->click();
            });
            QTest::keyClick(w.txtPackageCode, Qt::Key_Return);
        }
        fx.clearStatements();
        fx.messages.clear();
        // A real mouse click, so focus leaves the code box first, as it would for a clerk.
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        box = w.txtPackageCode->text();
        name = w.txtPackageName->text();
        // The window's focus, which it has again once the list has closed.
        focusInCode = w.focusWidget() == w.txtPackageCode;
        stayedOpen = w.isVisible();
    });
    const QString code = lookUp ? QStringLiteral("043") : QStringLiteral("03");
    QCOMPARE(box, code);
    QCOMPARE(name, QStringLiteral("SEAFARER'S MEDICAL EXAMINATION"));
    QVERIFY(stayedOpen);
    // The refusal names the code in the box, 043 or 03, not the 04 whose lines are shown.
    QCOMPARE(fx.messageTexts(), QStringList{charges::packageNotShownMessage(code)});
    QCOMPARE(fx.messages.value(0).icon, int(vbExclamation));
    QVERIFY(focusInCode);
    // Nothing drawn, nothing written.
    QVERIFY2(fx.statements().isEmpty(), qPrintable(fx.statements().join('|')));
    QCOMPARE(chargesOf(fx, "0000000005B").recordCount(), 0);
    QCOMPARE(fx.query("SELECT count(*) AS n FROM QUINSET.tbQuinsetRequest WHERE IDNum = '0000000005B'").field("n").toInt(), 0);
}

void TestPERegister::duplicateControlNumber_data()
{
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("left");
    QTest::newRow("another patient's number")
        << "00000005" << "00001" << "You have entered a duplicate Control No.\n(DELA CRUZ, JUAN)" << "";
    // 00001 is held by patient 00000001's own request, so the editing window accepts it for that
    // patient, unlike the consultation window.
    QTest::newRow("the patient's own number") << "00000001" << "00001" << "" << "00001";
    QTest::newRow("a cancelled posting's number is free") << "00000005" << "00003" << "" << "00003";
}

void TestPERegister::duplicateControlNumber()
{
    QFETCH(QString, hospNum);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, left);
    Fixture fx;
    testsupport::startComponents(fx);
    Patient patient = nunez;
    patient.hosp = hospNum;
    // The editing window runs the same check on Return in the control number box.
    auto &f = handOver<frmPERegisterEditing>(patient);
    QString box;
    bool focusBack = false;
    inWindow<frmPERegisterEditing>(f, [&](frmPERegisterEditing &w) {
        w.txtControlNo->setFocus();
        w.txtControlNo->selectAll();
        fx.clearStatements();
        QTest::keyClicks(w.txtControlNo, typed);
        QTest::keyClick(w.txtControlNo, Qt::Key_Return);
        box = w.txtControlNo->text();
        focusBack = w.txtControlNo->hasFocus();
    });
    // The check is the first statement sent after Return, with the typed number quoted.
    QCOMPARE(fx.statements().value(0), QStringLiteral("QUINSET..spQns_DuplicateControlNo '%1'").arg(typed));
    QCOMPARE(fx.messageTexts().join(QString()), message);
    QCOMPARE(box, left);
    // A refused number empties the box and keeps focus there; an accepted one keeps its text and
    // focus moves on.
    QCOMPARE(focusBack, left.isEmpty());
}

void TestPERegister::cancelLeavesWithoutTheCheck()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(nunez);
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        w.txtControlNo->setFocus();
        w.txtControlNo->selectAll();
        QTest::keyClicks(w.txtControlNo, QStringLiteral("00001"));
        fx.clearStatements();
        // A mouse click takes focus from the control number box, yet no check runs and the window
        // unloads without a message.
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    });
    QVERIFY(!Forms::exists<frmPERegister>());
    QVERIFY2(fx.statements().isEmpty(), qPrintable(fx.statements().join('|')));
    QVERIFY(fx.messages.isEmpty());
}

void TestPERegister::chargeSlipShowsThePosting()
{
    Fixture fx;
    // The angle brackets must appear as typed in the slip text.
    Globals::HospitalName = QStringLiteral("VELMORA <MEDICAL> CENTER");
    const auto slip = chargetest::closeViewer();
    // The blanks around the admission number do not stop the slip from finding that posting's
    // lines.
    charges::PrintChargeSlip(QStringLiteral("00000005"), QStringLiteral(" 0000000001B "), charges::ItemSlip);
    testsupport::settle();
    QVERIFY(slip->shown);
    QCOMPARE(slip->caption, QStringLiteral("Chargelip Printing..."));
    // 980.00 is the total: 480 + 500, with the cancelled line adding 0.00.
    for (const QString &part : {QStringLiteral("VELMORA <MEDICAL> CENTER"), QStringLiteral("CHARGE SLIP"),
                                QStringLiteral("00000005"), QStringLiteral("0000000001B"),
                                QStringLiteral("DELA CRUZ, JUAN SANTOS"), QStringLiteral("CHEST PA AND LATERAL"),
                                QStringLiteral("DELA CRUZ, JOSE MANALO"), QStringLiteral("CANCELLED"),
                                QStringLiteral("980.00")})
        QVERIFY2(slip->text.contains(part), qPrintable(part + QStringLiteral(" missing from:\n") + slip->text));
    // ItemSlip gives the plain charge slip, without the package heading.
    QVERIFY(!slip->text.contains(QStringLiteral("PACKAGE CHARGE SLIP")));
    // One cell per line: the amount follows the description straight away,
    // with the remark of a cancelled line beside its description.
    QStringList lines;
    for (const QString &line : slip->text.split(QLatin1Char('\n')))
        lines << line.trimmed();
    // The table starts at the lone '#' heading. Its 21 lines are five headings, three lines of
    // five cells each, and TOTAL.
    const qsizetype table = lines.indexOf(QStringLiteral("#"));
    QCOMPARE(lines.mid(table, 21),
             (QStringList{"#", "Revenue Center", "Code", "Description", "Amount",
                          "1", "XR", "X002", "CHEST PA AND LATERAL", "480.00",
                          "2", "MD", "1002", "DELA CRUZ, JOSE MANALO", "500.00",
                          "3", "LB", "L007", "FASTING BLOOD SUGAR CANCELLED", "0.00",
                          "TOTAL"}));
}

void TestPERegister::otherRequestChecksThenHandsThePatientOver_data()
{
    QTest::addColumn<QString>("blank"); // the box emptied before the click
    QTest::addColumn<QString>("message");
    QTest::newRow("control number") << "txtControlNo" << "Cannot proceed if CONTROL NO. is blank.";
    QTest::newRow("examiner") << "txtExaminer" << "Cannot proceed if MEDICAL EXAMINER is blank";
    QTest::newRow("both given") << "" << "";
}

void TestPERegister::otherRequestChecksThenHandsThePatientOver()
{
    QFETCH(QString, blank);
    QFETCH(QString, message);
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(nunez);
    QStringList handed;
    QString focused;
    bool postingStaysOpen = false;
    if (blank.isEmpty()) {
        // The other-request window's handler is set up only when no refusal is expected; it reads
        // what was handed over, then cancels.
        testsupport::inModal<frmOtherRequest>([&](frmOtherRequest &r) {
            handed = QStringList{r.txtHospNo->text(), r.txtControlNo->text(), r.txtSname->text(), r.txtFname->text(),
                                 r.txtMname->text(), r.RequestDoctor};
            r.cmdCancel->click();
        });
    }
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        // Handed over as the boxes stand, blanks included.
        w.txtMname->setText(QStringLiteral("LIM "));
        if (!blank.isEmpty())
            testsupport::control<QLineEdit>(&w, qPrintable(blank))->clear();
        fx.clearStatements();
        w.cmdOther->click();
        if (QWidget *focus = QApplication::focusWidget())
            focused = focus->objectName();
        postingStaysOpen = w.isVisible();
    });
    QVERIFY(postingStaysOpen);
    if (blank.isEmpty()) {
        QVERIFY(fx.messages.isEmpty());
        // "LIM " arrives with its trailing blank, and the examiner ID 1012 is handed over as
        // RequestDoctor.
        QCOMPARE(handed, (QStringList{"00000005", "00008", "NUÑEZ", "RICARDO", "LIM ", "1012"}));
    } else {
        QCOMPARE(fx.messageTexts(), QStringList{message});
        QCOMPARE(fx.messages.first().icon, int(vbExclamation));
        QCOMPARE(fx.messages.first().title, QStringLiteral("Message"));
        QCOMPARE(focused, blank);
        // A refusal never opens the other-request window.
        QVERIFY(!Forms::exists<frmOtherRequest>());
    }
}

void TestPERegister::editingReadsTheRequestAndSavesTheCorrection()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegisterEditing>(delaCruz);
    QString control, examiner;
    int caseType = -1;
    bool saveEnabled = false;
    std::shared_ptr<chargetest::Slip> slip;
    QStringList reads;
    inWindow<frmPERegisterEditing>(f, [&](frmPERegisterEditing &w) {
        // The statements sent while the window opened, checked below for the examiner read and the
        // request read.
        reads = fx.statements();
        control = w.txtControlNo->text();
        examiner = w.txtDoctorID->text() + QLatin1Char(' ') + w.txtExaminer->text();
        caseType = w.optCase->checkedIndex();
        saveEnabled = w.cmdSave->isEnabled();
        // Option 5 is saved as 'U', the letter caseTypeCode gives for 5.
        w.optCase->setChecked(5);
        fx.clearStatements();
        fx.answer(vbYes);
        slip = chargetest::closeViewer();
        w.cmdSave->click();
    });
    QVERIFY(reads.contains(QStringLiteral("Quinset..spQns_GetDoctorName '0000000001B'")));
    // The latest request that is not cancelled is read, ordered by time and then by RequestID, so
    // two saved in the same second resolve to the newer.
    QVERIFY(reads.contains(
        QStringLiteral("Select Top 1 ControlNum, CaseType from Quinset..tbQuinsetrequest where idnum = '0000000001B' "
                       "and isnull(Status,'') <> 'C' order by TransDate desc, RequestID desc")));
    QCOMPARE(control, QStringLiteral("00001"));
    QCOMPARE(examiner, QStringLiteral("1002 DELA CRUZ, JOSE MANALO"));
    // This patient's stored request checks option 0.
    QCOMPARE(caseType, 0);
    QVERIFY(saveEnabled);
    QCOMPARE(chargetest::statementsStartingWith(fx, "Quinset..spQns_SaveEditedRegistration"),
             QStringList{"Quinset..spQns_SaveEditedRegistration '0000000001B', '00000001','00001', 'U', '1002', 'ADMIN'"});
    QCOMPARE(fx.query("SELECT CaseType FROM QUINSET.tbQuinsetRequest WHERE IDNum = '0000000001B'").text("CaseType"),
             QStringLiteral("U"));
    QVERIFY2(slip->shown, qPrintable(fx.messageTexts().join('|')));
    QVERIFY2(slip->text.contains(QStringLiteral("00000001")) && slip->text.contains(QStringLiteral("CHEST PA")),
             qPrintable(slip->text));
}

void TestPERegister::editingTakesTheStoredCaseType_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("chosen");
    // Each stored letter checks the option whose index caseTypeCode maps to that letter: U to 5, C
    // to 3.
    QTest::newRow("U is ECU") << "U" << 5;
    QTest::newRow("C is Consultation") << "C" << 3;
    // An empty stored case type matches no letter, so option 0 stays checked.
    QTest::newRow("none keeps Pre-employment") << "" << 0;
}

void TestPERegister::editingTakesTheStoredCaseType()
{
    QFETCH(QString, stored);
    QFETCH(int, chosen);
    Fixture fx;
    testsupport::startComponents(fx);
    fx.query("UPDATE QUINSET.tbQuinsetRequest SET CaseType = ? WHERE IDNum = '0000000001B'", {stored});
    auto &f = handOver<frmPERegisterEditing>(delaCruz);
    int caseType = -1;
    inWindow<frmPERegisterEditing>(f, [&](frmPERegisterEditing &w) { caseType = w.optCase->checkedIndex(); });
    QCOMPARE(caseType, chosen);
}

void TestPERegister::packageWindowKeepsTotalAndButtonsOnASmallScreen()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(nunez);
    // Opens the window on a screen shorter than the window wants; the check below confirms this
    // first, so the fitting is actually tried.
    testsupport::openOnSmallScreen(f);
    QScreen *screen = testsupport::smallScreen();
    const QRect free = screen->availableGeometry();
    // The size the window takes where no screen holds it back.
    const QSize own = f.size().expandedTo(f.minimumSizeHint());
    QVERIFY2(own.height() > free.height(),
             qPrintable(QStringLiteral("the window (%1 px high) fits the screen (%2 px high)")
                            .arg(own.height())
                            .arg(free.height())));

    QRect frame;
    QMap<QString, QRect> kept;
    bool scrolls = false, keptOutsideTheFields = true, editorScrollsWithTheGrid = false;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        frame = w.frameGeometry();
        for (QWidget *c : std::initializer_list<QWidget *>{w.lblTotal, w.cmdSave, w.cmdCancel})
            kept.insert(c->objectName(), testsupport::onScreen(c));
        QScrollArea *fields = nullptr;
        // Walks up from the grid to the nearest scroll area inside the window. Without one the
        // lambda returns early and the scroll check below fails.
        for (QWidget *p = w.grdDetails->parentWidget(); p && p != &w && !fields; p = p->parentWidget())
            fields = qobject_cast<QScrollArea *>(p);
        if (!fields)
            return;
        // A positive scroll maximum means the fields are taller than their view.
        scrolls = fields->verticalScrollBar()->maximum() > 0;
        // The total and both buttons must lie outside the scroll area, so scrolling never hides
        // them.
        for (QWidget *c : std::initializer_list<QWidget *>{w.lblTotal, w.cmdSave, w.cmdCancel})
            keptOutsideTheFields = keptOutsideTheFields && !fields->isAncestorOf(c);
        // The grid's floating editor moves with the grid and never covers the total.
        editorScrollsWithTheGrid = fields->widget()->isAncestorOf(w.txtEntry);
    });
    // The whole frame, title bar included, must lie within the screen's free area.
    QVERIFY2(free.contains(frame), qPrintable(describe(frame) + QStringLiteral(" on ") + describe(free)));
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        QVERIFY2(free.contains(it.value()), qPrintable(it.key() + QLatin1Char(' ') + describe(it.value())));
    QVERIFY2(scrolls, "the fields do not scroll");
    QVERIFY(keptOutsideTheFields);
    QVERIFY(editorScrollsWithTheGrid);
}

void TestPERegister::editingWindowOpensCentredOnItsScreen()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegisterEditing>(delaCruz);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect free = screen->availableGeometry();
    QRect frame;
    inWindow<frmPERegisterEditing>(f, [&](frmPERegisterEditing &w) { frame = w.frameGeometry(); });
    QVERIFY2(free.contains(frame), qPrintable(describe(frame) + QStringLiteral(" on ") + describe(free)));
    // Centred as any dialog, to the pixel the halving rounds.
    const QPoint off = frame.center() - free.center();
    QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2, qPrintable(describe(frame) + QStringLiteral(" on ") + describe(free)));
}

void TestPERegister::movedWindowReopensWithRoomForItsFrameOnASmallScreen()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(nunez);
    testsupport::openOnSmallScreen(f);
    const QRect free = testsupport::smallScreen()->availableGeometry();
    // What a window manager's title bar and frame take beside the window itself.
    const QSize frame = free.size() - platform::largestWindowSize(&f);
    // Both sides must be positive, or the window would leave no room for its own frame.
    QVERIFY2(frame.height() > 0 && frame.width() > 0, qPrintable(describe(QRect(QPoint(), frame))));
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        // Dragged down and right, half off the screen, then hidden: it keeps its place.
        w.move(free.right() - w.width() / 2, free.bottom() - 60);
        // Hidden, not unloaded, so the same instance reopens from where it was left.
        w.hide();
    });
    QVERIFY(Forms::exists<frmPERegister>());
    QRect reopened;
    QMap<QString, QRect> buttons;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        // The frame size measured above is added back to the window's size at its position, to get
        // the extent the window and its frame take.
        reopened = QRect(w.pos(), w.size() + frame);
        for (QWidget *c : std::initializer_list<QWidget *>{w.cmdSave, w.cmdCancel})
            buttons.insert(c->objectName(), testsupport::onScreen(c));
    });
    QVERIFY2(free.contains(reopened), qPrintable(describe(reopened) + QStringLiteral(" on ") + describe(free)));
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        QVERIFY2(free.contains(it.value()), qPrintable(it.key() + QLatin1Char(' ') + describe(it.value())));
}

void TestPERegister::handEnteredLineBeingTypedIsInView()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(dangelo);
    // On the small screen the grid lies among fields that scroll, and shows few lines.
    testsupport::openOnSmallScreen(f);
    // Past the lines any screen shows: every one goes on to a line of its own.
    const QStringList &items = chargetest::twentyCatalogueLines;
    QStringList notInView;
    QStringList entered;
    bool enteredBelowTheView = false;
    int line = 0;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        type(w.txtPackageCode, QStringLiteral("67"));
        emit w.grdDetails->Click();
        for (const QString &item : items) {
            // Each item is a revenue code, a blank, then an item code; section splits the two.
            type(w.txtEntry, item.section(' ', 0, 0));
            type(w.txtEntry, item.section(' ', 1));
            // Notes whether any line was entered with no room below it in the grid's view, so
            // scrolling the new line into view is really exercised.
            enteredBelowTheView = enteredBelowTheView || !chargetest::roomBelow(w.grdDetails, w.grdDetails->Row());
            // Enter on the amount takes the rate and moves to the next line.
            testsupport::enter(w.txtEntry);
            line = w.grdDetails->Row();
            // After each Enter, the editor's new cell must be in view and the editor itself wholly
            // visible.
            if (!chargetest::cellInView(w.grdDetails, line, w.grdDetails->Col()) || !chargetest::seenWhole(w.txtEntry))
                notInView << QStringLiteral("line %1").arg(line);
        }
        for (int row = 1; row <= items.size(); ++row)
            entered << w.grdDetails->TextMatrix(row, 1) + QLatin1Char(' ') + w.grdDetails->TextMatrix(row, 2);
    });
    QVERIFY2(enteredBelowTheView, "every line entered had room below it: the test tries nothing");
    QCOMPARE(line, 21);
    QCOMPARE(entered, items);
    QVERIFY2(notInView.isEmpty(), qPrintable(notInView.join(QStringLiteral(", "))));
}

void TestPERegister::escInALineTakesBackOnlyThatCell()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &f = handOver<frmPERegister>(dangelo);
    QStringList seen;
    inWindow<frmPERegister>(f, [&](frmPERegister &w) {
        type(w.txtPackageCode, QStringLiteral("67"));
        emit w.grdDetails->Click();
        type(w.txtEntry, QStringLiteral("XR"));
        type(w.txtEntry, QStringLiteral("X001"));
        type(w.txtEntry, QString());
        type(w.txtEntry, QStringLiteral("LB"));
        type(w.txtEntry, QStringLiteral("L001"));
        // The amount shows the rate; the clerk types over it and thinks better of it.
        QTest::keyClicks(w.txtEntry, QStringLiteral("999"));
        // Esc brings the rate 180 back into the editor, keeps cell 2,4 and focus, and leaves the
        // window open.
        testsupport::escapeLeavesTheWindowOpen(w.txtEntry);
        seen << w.txtEntry->text() << QStringLiteral("%1,%2").arg(w.grdDetails->Row()).arg(w.grdDetails->Col())
             << (w.txtEntry->hasFocus() ? "editor has the focus" : "editor lost the focus");
        testsupport::enter(w.txtEntry);
        seen << cells(w.grdDetails, 1) << cells(w.grdDetails, 2);
    });
    QCOMPARE(seen, (QStringList{"180", "2,4", "editor has the focus", "XR|X001|CHEST PA|300",
                                "LB|L001|COMPLETE BLOOD COUNT|180"}));
}

void TestPERegister::escKeepsTheWindowAndWhatWasTyped_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("package posting") << false;
    QTest::newRow("registration editing") << true;
}

void TestPERegister::escKeepsTheWindowAndWhatWasTyped()
{
    QFETCH(bool, editing);
    Fixture fx;
    testsupport::startComponents(fx);
    QString kept;
    // Both windows convert to PERegisterForm, so one lambda serves either of them.
    const auto typeThenEsc = [&](PERegisterForm &w) {
        w.txtControlNo->clear();
        testsupport::type(w.txtControlNo, QStringLiteral("12345"));
        testsupport::escapeLeavesTheWindowOpen(w.txtControlNo);
        kept = w.txtControlNo->text();
    };
    if (editing)
        inWindow<frmPERegisterEditing>(handOver<frmPERegisterEditing>(delaCruz), typeThenEsc);
    else
        inWindow<frmPERegister>(handOver<frmPERegister>(nunez), typeThenEsc);
    QCOMPARE(kept, QStringLiteral("12345"));
}

VELMORA_TEST_MAIN(TestPERegister)
#include "tst_peregister.moc"
