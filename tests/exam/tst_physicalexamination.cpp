/*
 * Tests the general physical examination entry: the sheet frmPhysicalExamination and its result
 * entry dialog frmResultEntry, which together feed one 66-value save statement, together with
 * loading a saved result back, the code look-ups and the search windows that lead into the sheet.
 * The helpers hand over a sample request, fill every saved field and take a snapshot of each
 * restorable control, so that a save followed by a load can be compared control by control.
 * Windows are driven through inModal, whose action is set up before the click that opens the
 * window. CannedConnection serves a saved row with one column altered, so each load decoder can be
 * checked on its own.
 */
#include "tst_exam_support.h"

#include "codesearch/PickList.h"
#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "controls/TabControl.h"
#include "controls/TypingLimit.h"
#include "db/Error.h"
#include "exam/general/GeneralResult.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/general/frmResultEntry.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"
#include "search/frmSearchResult.h"
#include "search/frmSearcher.h"
#include "support/Desk.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>

using examtest::CannedConnection;
using examtest::CodeSearch;
using platform::Forms;
using testsupport::Fixture;
using testsupport::inModal;

namespace {

// Exact texts of the success message and of the refusal given when the result entry dialog has not
// been entered; tests compare message texts against them.
const QString kSaved = QStringLiteral("Data successfully saved.");
const QString kViewFirst = QStringLiteral("You must enter or view first result entry option to save complete data.");

// The sample pending request of DELA CRUZ, JUAN, as the search window hands
// it over: the cells as they stand, then the date and time of now.
frmPhysicalExamination &handOverSampleRequest()
{
    auto &s = Forms::load<frmPhysicalExamination>();
    s.txtSname->setText(QStringLiteral("DELA CRUZ"));
    s.txtFname->setText(QStringLiteral("JUAN"));
    s.txtMname->setText(QStringLiteral("SANTOS"));
    s.txtContNo->setText(QStringLiteral("00001"));
    s.txtHospNo->setText(QStringLiteral("00000001"));
    s.txtIDNum->setText(QStringLiteral("0000000001B"));
    s.txtCode->setText(QStringLiteral("C2"));
    s.txtCompany->setText(QStringLiteral("DORVEL SHIPPING CORPORATION"));
    s.txtTransNo->setText(QStringLiteral("00000001"));
    // A fixed date and time, so a save from this sheet sends 12/14/2026 and the stored Examdate
    // can be compared; only the date part is sent.
    s.dtExamDate->setValue(QDateTime(QDate(2026, 12, 14), QTime(9, 41)));
    return s;
}

// Presses "&Result Entry" and acts inside the dialog it shows.
void inResultEntry(frmPhysicalExamination &s, std::function<void(frmResultEntry &)> action)
{
    // The action is registered before the click because the click on cmdNext is what opens the
    // dialog.
    inModal<frmResultEntry>(action);
    QTest::mouseClick(s.cmdNext, Qt::LeftButton);
}

// A distinct value in every field that the save sends; a few with blanks
// around them, one with apostrophes.
void fillEveryField(frmPhysicalExamination &s, frmResultEntry &d)
{
    // The blanks around the hospital number and the complaints are trimmed in the save, while the
    // double blank inside the complaints is kept.
    s.txtHospNo->setText(QStringLiteral(" H0001 "));
    s.txtIDNum->setText(QStringLiteral("ID0001"));
    s.txtContNo->setText(QStringLiteral("CN01"));
    s.txtSname->setText(QStringLiteral("O'BRIEN"));
    s.txtFname->setText(QStringLiteral("MARY ANNE"));
    s.txtMname->setText(QStringLiteral("REYES"));
    s.txtComplaints->setText(QStringLiteral("  cough's  three days "));
    s.txtPast->setText(QStringLiteral("past"));
    s.txtFamily->setText(QStringLiteral("family"));
    s.txtPersonal->setText(QStringLiteral("personal"));
    s.txtLMP->setText(QStringLiteral("lmp"));
    s.txtOB->setText(QStringLiteral("ob"));
    s.txtOthers->setText(QStringLiteral("history others"));
    s.txtHt->setText(QStringLiteral("170 cm"));
    s.txtWt->setText(QStringLiteral("65 kg"));
    s.txtBP->setText(QStringLiteral("120/80"));
    s.txtTemperature->setText(QStringLiteral("36.8"));
    s.txtPulse->setText(QStringLiteral("72"));
    s.txtVisualOD->setText(QStringLiteral("20/20"));
    s.txtVisualOS->setText(QStringLiteral("20/25"));
    s.txtRefOD->setText(QStringLiteral("refOD"));
    s.txtRefOS->setText(QStringLiteral("refOS"));
    s.txtRefPD->setText(QStringLiteral("62"));
    s.txtRefAdds->setText(QStringLiteral("+1.00"));
    s.txtAD->setText(QStringLiteral("ad"));
    s.txtAS->setText(QStringLiteral("as"));
    // Type element 1 is sent as P, element 0 as A.
    s.optType->setChecked(1);
    // Sent as 03/07/2025: month first, with the time of day dropped.
    s.dtExamDate->setValue(QDateTime(QDate(2025, 3, 7), QTime(23, 59)));

    // Yes/no groups send the opposite of their element: element 1 goes out as 0 and element 0 as
    // 1, so these settings alternate in the save.
    d.optChestPA->setChecked(1);
    d.txtChestPA->setText(QStringLiteral("chest"));
    d.optCBC->setChecked(0);
    d.txtCBC->setText(QStringLiteral("cbc"));
    d.optUrine->setChecked(1);
    d.txtUrine->setText(QStringLiteral("urine"));
    d.optStool->setChecked(0);
    d.txtStool->setText(QStringLiteral("stool"));
    d.optPregnant->setChecked(1);
    d.optDrug->setChecked(0);
    d.optHB->setChecked(1);
    d.optECG->setChecked(1);
    d.txtECG->setText(QStringLiteral("ecg"));
    d.txtOthers->setText(QStringLiteral("report others"));
    d.optClass->setChecked(6);
    // Boxes 0, 3 and 7 of the eight set 1 in the first, fourth and eighth treatment positions; the
    // others go out as 0.
    for (int i : {0, 3, 7})
        d.chkTreatment->at(i)->setChecked(true);
    d.txtTreatment->setText(QStringLiteral("optional"));
    d.txtNoTreatment->setText(QStringLiteral("none needed"));
    d.txtConsider->setText(QStringLiteral("consider"));
    for (int i : {1, 3})
        d.chkPending->at(i)->setChecked(true);
    d.txtPendingOther->setText(QStringLiteral("thyroid panel"));
    d.txtUnfit->setText(QStringLiteral("unfit"));
    // The leading and trailing blanks of this text are trimmed in the save, and the line break
    // inside it is kept.
    d.txtPreImpression->setPlainText(QStringLiteral(" line one\nline two "));
    d.txtPrePlan->setPlainText(QStringLiteral("pre plan"));
    d.txtAPEImpression->setPlainText(QStringLiteral("ape impression"));
    d.txtAPEPlan->setPlainText(QStringLiteral("ape plan"));
    // The examiner code is among the saved values; the examiner's name is not.
    d.txtECode->setText(QStringLiteral("1002"));
    d.txtExaminer->setText(QStringLiteral("DELA CRUZ, JOSE MANALO"));
}

QString saveText(const QStringList &values)
{
    // Builds the exact statement the save sends, so a test can compare it whole; quoting is
    // whatever quotedList does.
    return QStringLiteral("QUINSET..spQns_SavePhysicalExamination ") + examtest::quotedList(values);
}

// What every control that a saved result restores shows, by name.
QMap<QString, QString> snapshot()
{
    // Boxes kept out of the snapshot; every other txt box of either window is compared.
    static const QStringList laboratory{
        QStringLiteral("txtHemo"), QStringLiteral("txtHema"), QStringLiteral("txtWBC"), QStringLiteral("txtRBC"),
        QStringLiteral("txtPlatelet"), QStringLiteral("txtSegment"), QStringLiteral("txtLympho"),
        QStringLiteral("txtEosino"), QStringLiteral("txtMono"), QStringLiteral("txtHBSAG"), QStringLiteral("txtBT"),
        QStringLiteral("txtUrineColor"), QStringLiteral("txtTransparency"), QStringLiteral("txtPH"),
        QStringLiteral("txtGravity"), QStringLiteral("txtAlbumin"), QStringLiteral("txtSugar"),
        QStringLiteral("txtUrineWBC"), QStringLiteral("txtUrineRBC"), QStringLiteral("txtUrineBacteria"),
        QStringLiteral("txtCells"), QStringLiteral("txtMucus"), QStringLiteral("txtUrates"),
        QStringLiteral("txtCrystals"), QStringLiteral("txtStoolColor"), QStringLiteral("txtConsistency"),
        QStringLiteral("txtAscaris"), QStringLiteral("txtTrichuris"), QStringLiteral("txtHook"),
        QStringLiteral("txtCyst"), QStringLiteral("txtTrophozite"), QStringLiteral("txtStoolWBC"),
        QStringLiteral("txtStoolRBC"), QStringLiteral("txtStoolBacteria"), QStringLiteral("txtFats"),
        QStringLiteral("txtStoolOthers"), QStringLiteral("txtXrayResult"), QStringLiteral("txtTransNo")};
    QMap<QString, QString> shown;
    for (QWidget *window : {static_cast<QWidget *>(&Forms::load<frmPhysicalExamination>()),
                            static_cast<QWidget *>(&Forms::load<frmResultEntry>())}) {
        // Keys carry the window's name, so controls with the same name in the two windows stay
        // apart.
        const QString prefix = window->objectName() + QLatin1Char('.');
        for (auto *box : window->findChildren<QLineEdit *>()) {
            // Only line edits whose names begin with txt are taken, less the laboratory list.
            if (!box->objectName().startsWith(QLatin1String("txt")) || laboratory.contains(box->objectName()))
                continue;
            shown.insert(prefix + box->objectName(), box->text());
        }
        for (auto *box : window->findChildren<QPlainTextEdit *>()) {
            if (!laboratory.contains(box->objectName()))
                shown.insert(prefix + box->objectName(), box->toPlainText());
        }
        // Radio and check boxes are recorded as on or off, so a chosen element that moved shows up
        // as two changed keys.
        for (auto *option : window->findChildren<QRadioButton *>())
            shown.insert(prefix + option->objectName(), option->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
        for (auto *check : window->findChildren<QCheckBox *>())
            shown.insert(prefix + check->objectName(), check->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    // Only the picker's date is taken, as ISO text, since the save drops the time.
    shown.insert(QStringLiteral("dtExamDate"),
                 Forms::load<frmPhysicalExamination>().dtExamDate->Value().date().toString(Qt::ISODate));
    return shown;
}

// The saved row of key as the server answers it, with one column changed.
db::Recordset savedRowWith(Fixture &fx, const QString &key, const QString &column, const QVariant &value)
{
    // The row comes from the same view procedure the load calls, with the same arguments.
    const db::Recordset saved = fx.server().execute(QStringLiteral("QUINSET..spQns_ViewResult '0','%1'").arg(key));
    auto rows = saved.rows();
    const int index = saved.fieldIndex(column);
    // A column the row lacks leaves the row unchanged. rows[0] needs the key to have a saved
    // result, so callers save one first.
    if (index >= 0)
        rows[0][index] = value;
    return db::Recordset(saved.fieldNames(), rows);
}

// The state a decoder test reads: an option group's chosen element, a check
// box as 1/0, or the picker's date ("today" for the current date).
QString stateOf(const QString &name)
{
    auto &s = Forms::load<frmPhysicalExamination>();
    auto &d = Forms::load<frmResultEntry>();
    if (name == QLatin1String("dtExamDate")) {
        const QDate date = s.dtExamDate->Value().date();
        // A null Examdate loads as the day of the load, so the current date reads as today, not as
        // a changing ISO date.
        return date == QDate::currentDate() ? QStringLiteral("today") : date.toString(Qt::ISODate);
    }
    if (name == QLatin1String("optType"))
        return QString::number(s.optType->checkedIndex());
    // Groups other than optType are looked up by object name in the result entry dialog, and check
    // boxes likewise after them.
    if (auto *options = d.findChild<platform::ControlArrayBase *>(name))
        return QString::number(options->checkedIndex());
    if (auto *check = d.findChild<QCheckBox *>(name))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // An unknown name yields a text that fails the comparison and names the control, rather than a
    // null pointer.
    return QStringLiteral("no control ") + name;
}

} // namespace

// QtTest runs each private slot as one test; each _data slot supplies the rows for the slot of the
// same name.
class TestPhysicalExamination : public QObject
{
    Q_OBJECT
private slots:
    void designState();
    void newEntryRoadFromHandOverToTheSavedRow();
    void saveSendsSixtySixValuesInOrder();
    void dialogOpenedAndLeftAsDesignedSendsItsDesignState();
    void refusals_data();
    void refusals();
    void failedSaveClaimsNothingAndKeepsBothWindows();
    void saveThenLoadRestoresEveryControl();
    void resavingALoadedResultKeepsTemperatureAndPendingOther();
    void loadDecoders_data();
    void loadDecoders();
    void noSavedResultShowsTheSheetAsDesigned();
    void cancelledSheetTakesItsDialogAlong();
    void dialogFramesFollowTheTypeAtEachPress();
    void dialogCancelDropsOnlyThisOpeningsChanges();
    void correctingALoadedResultAfterACancelKeepsIt();
    void failedLoadLeavesNoWindowBehind();
    void examinerLookUp();
    void hiddenCompanyLookUp();
    void generalResultsListColumns();
    void saveAndPrintDoesNothing();
    void serverKeepsNoResultWithoutItsKeys();
    void roadFromTheSearchWindowToTheSavedRow();
    void inquiryOpensTheSavedResultAndListsItAgain();
};

void TestPhysicalExamination::designState()
{
    Fixture fx;
    auto &s = Forms::load<frmPhysicalExamination>();
    QCOMPARE(s.windowTitle(), QStringLiteral("Pre-Employement / Annual Physical Examination Entry"));
    QCOMPARE(s.optType->checkedIndex(), 0);
    // The picker starts on a fixed design date, the same one a sheet shows when opened for an
    // unknown key.
    QCOMPARE(s.dtExamDate->Value().date(), QDate(2003, 9, 16));
    QVERIFY(s.txtSname->isReadOnly() && s.txtIDNum->isReadOnly() && s.txtCompany->isReadOnly());
    // A handed-over name longer than the box was designed for arrives whole.
    s.txtSname->setText(QString(40, QLatin1Char('X')));
    QCOMPARE(s.txtSname->text().size(), 40);
    // The typing limits apply to keystrokes only; text set by code, as above, is not cut.
    QCOMPARE(platform::typingLimit(s.txtHt), 8);
    QCOMPARE(platform::typingLimit(s.txtWt), 5);
    QCOMPARE(platform::typingLimit(s.txtTemperature), 6);
    QVERIFY(s.txtTransNo->isHidden() && s.txtCode->isHidden() && s.cmdCompany->isHidden());
    auto *hospital = qobject_cast<QFormLayout *>(s.fraHospital->layout());
    QStringList order;
    // Field order in the hospital frame's form layout, row by row.
    for (int row = 0; row < hospital->rowCount(); ++row)
        order << hospital->itemAt(row, QFormLayout::FieldRole)->widget()->objectName();
    QCOMPARE(order, (QStringList{"txtHospNo", "txtContNo", "txtIDNum", "txtTransNo", "dtExamDate"}));
    QCOMPARE(s.cmdNext->text(), QStringLiteral("&Result Entry"));
    QCOMPARE(s.cmdSave->text(), QStringLiteral("&Save and Exit"));

    auto &d = Forms::load<frmResultEntry>();
    QCOMPARE(d.windowTitle(), QStringLiteral("Result Entry"));
    // All eight yes/no groups start on element 0, which the save sends as 1.
    for (auto *row : {d.optChestPA, d.optCBC, d.optUrine, d.optStool, d.optPregnant, d.optDrug, d.optHB, d.optECG})
        QCOMPARE(row->checkedIndex(), 0);
    QCOMPARE(d.optPregnant->at(0)->text(), QStringLiteral("Negative"));
    QCOMPARE(d.optClass->count(), 8);
    // No class element is chosen at first, so a save sends an empty class.
    QCOMPARE(d.optClass->checkedIndex(), -1);
    QCOMPARE(d.chkTreatment->count(), 8);
    QCOMPARE(d.chkPending->count(), 5);
    // The first tab is shown at first; the third is captioned Remarks.
    QCOMPARE(d.SSTab1->Tab(), 0);
    QCOMPARE(d.SSTab1->TabCaption(2), QStringLiteral("Remarks"));
    QVERIFY(d.txtHemo->isReadOnly() && d.txtECode->isReadOnly() && d.txtExaminer->isReadOnly());
}

void TestPhysicalExamination::newEntryRoadFromHandOverToTheSavedRow()
{
    Fixture fx;
    CodeSearch cs(fx);
    // The sheet is loaded and filled first; the action below runs only once showModal shows it.
    auto &sheet = handOverSampleRequest();
    inModal<frmPhysicalExamination>([&](frmPhysicalExamination &s) {
        // Type element 1 stores P and shows the preemployment frame in the dialog.
        s.optType->at(1)->click();
        QTest::keyClicks(s.txtComplaints, QStringLiteral("HEADACHE"));
        QTest::keyClicks(s.txtTemperature, QStringLiteral("37.2"));
        inResultEntry(s, [&](frmResultEntry &d) {
            QVERIFY(!d.fraPreemployment->isHidden() && d.fraAnnualPE->isHidden());
            // CBC element 1 is stored as 0, and class element 2 as 2.
            d.optCBC->at(1)->click();
            QTest::keyClicks(d.txtCBC, QStringLiteral("LOW HEMOGLOBIN"));
            d.optClass->at(2)->click();
            // Check box 2 is the third treatment, stored in Treatment3.
            d.chkTreatment->at(2)->click();
            // The pick list action is set up before the examiner button that opens it. Typing the
            // code and pressing Return picks that doctor and fills both examiner boxes.
            inModal<codesearch::PickList>([](codesearch::PickList &list) {
                QTest::keyClicks(list.txtSearch, QStringLiteral("1002"));
                QTest::keyClick(list.txtSearch, Qt::Key_Return);
            });
            QTest::mouseClick(d.cmdExaminer, Qt::LeftButton);
            QCOMPARE(d.txtExaminer->text(), QStringLiteral("DELA CRUZ, JOSE MANALO"));
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    });
    // Runs the sheet's action; by the time it returns, the saved sheet and its dialog are
    // unloaded.
    sheet.showModal();
    testsupport::settle();

    QCOMPARE(fx.messageTexts(), QStringList{kSaved});
    QCOMPARE(fx.messages.first().icon, int(platform::vbInformation));
    QCOMPARE(fx.messages.first().title, QStringLiteral("Message"));
    QVERIFY(!Forms::exists<frmPhysicalExamination>());
    QVERIFY(!Forms::exists<frmResultEntry>());

    const db::Recordset row = fx.query(QStringLiteral(
        "SELECT HospNum, LastName, Complaints, Temperature, CBC, CBCFinding, Class, Treatment3, MedicalExaminer, "
        "Examdate, Type FROM QUINSET.tbQuinsetPhysicalExam WHERE IDNum = '0000000001B'"));
    QVERIFY(!row.eof());
    QCOMPARE(row.text(QStringLiteral("HospNum")), QStringLiteral("00000001"));
    QCOMPARE(row.text(QStringLiteral("LastName")), QStringLiteral("DELA CRUZ"));
    QCOMPARE(row.text(QStringLiteral("Complaints")), QStringLiteral("HEADACHE"));
    QCOMPARE(row.text(QStringLiteral("Temperature")), QStringLiteral("37.2"));
    QCOMPARE(row.field(QStringLiteral("CBC")).toInt(), 0);
    QCOMPARE(row.text(QStringLiteral("CBCFinding")), QStringLiteral("LOW HEMOGLOBIN"));
    QCOMPARE(row.field(QStringLiteral("Class")).toInt(), 2);
    QCOMPARE(row.field(QStringLiteral("Treatment3")).toInt(), 1);
    QCOMPARE(row.text(QStringLiteral("MedicalExaminer")), QStringLiteral("1002"));
    // Examdate is the handed-over date, not the day the test runs.
    QCOMPARE(row.field(QStringLiteral("Examdate")).toDateTime().date(), QDate(2026, 12, 14));
    QCOMPARE(row.text(QStringLiteral("Type")), QStringLiteral("P"));
    // The request now has its result.
    QCOMPARE(fx.query(QStringLiteral("SELECT Status FROM QUINSET.tbQuinsetRequest WHERE IDNum = '0000000001B'"))
                 .text(QStringLiteral("Status")),
             QStringLiteral("R"));
}

void TestPhysicalExamination::saveSendsSixtySixValuesInOrder()
{
    Fixture fx;
    auto &s = Forms::load<frmPhysicalExamination>();
    auto &d = Forms::load<frmResultEntry>();
    fillEveryField(s, d);
    // Traced from the fill: ChestPA element 1 sends 0 and CBC element 0 sends 1. Class element 6
    // sends 6. Treatment checks 0, 3 and 7 give 1 in positions 42, 45 and 49, and pending checks 1
    // and 3 give 1 in positions 54 and 56. The date goes out as 03/07/2025 and type element 1 as
    // P.
    const QStringList values{
        "H0001", "ID0001", "CN01", "O'BRIEN", "MARY ANNE", "REYES",                            // 1-6
        "cough's  three days", "past", "family", "personal", "lmp", "ob", "history others",   // 7-13
        "170 cm", "65 kg", "120/80", "36.8", "72",                                             // 14-18
        "20/20", "20/25", "refOD", "refOS", "62", "+1.00", "ad", "as",                         // 19-26
        "0", "chest", "1", "cbc", "0", "urine", "1", "stool",                                  // 27-34
        "0", "1", "0", "0", "ecg", "report others",                                            // 35-40
        "6", "1", "0", "0", "1", "0", "0", "0", "1",                                           // 41-49
        "optional", "none needed", "consider",                                                 // 50-52
        "0", "1", "0", "1", "0", "thyroid panel", "unfit",                                     // 53-59
        "line one\nline two", "pre plan", "ape impression", "ape plan", "1002",                // 60-64
        "03/07/2025", "P"};                                                                    // 65-66
    QCOMPARE(values.size(), 66);
    // The statement is built without being sent; the Save click must then send exactly this text
    // as its last statement.
    const QString text = exam::general::savePhysicalExaminationText(s, d);
    QCOMPARE(text, saveText(values));

    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    QCOMPARE(fx.statements().last(), text);
    QCOMPARE(fx.messageTexts(), QStringList{kSaved});
    // The apostrophes arrived as typed.
    const db::Recordset row = fx.query(
        QStringLiteral("SELECT LastName, Complaints FROM QUINSET.tbQuinsetPhysicalExam WHERE IDNum = 'ID0001'"));
    QCOMPARE(row.text(QStringLiteral("LastName")), QStringLiteral("O'BRIEN"));
    QCOMPARE(row.text(QStringLiteral("Complaints")), QStringLiteral("cough's  three days"));
}

void TestPhysicalExamination::dialogOpenedAndLeftAsDesignedSendsItsDesignState()
{
    Fixture fx;
    auto &s = handOverSampleRequest();
    // The dialog is opened and left with OK, untouched, which lets the save pass the dialog check.
    inResultEntry(s, [](frmResultEntry &d) { QTest::mouseClick(d.cmdOK, Qt::LeftButton); });
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    // Expected: 6 keys and names, 20 empty boxes for positions 7 to 26, 14 flag and finding
    // values, an empty class, 8 treatments, 3 texts, 5 pending checks, 7 empty texts, then the
    // date and type A, making 6+20+14+1+8+3+5+7+2 = 66.
    QStringList values{"00000001", "0000000001B", "00001", "DELA CRUZ", "JUAN", "SANTOS"};
    for (int i = 7; i <= 26; ++i)
        values << QString();
    // Each yes/no group left on element 0 sends 1, and each finding box beside it sends an empty
    // string.
    values << "1" << "" << "1" << "" << "1" << "" << "1" << "" << "1" << "1" << "1" << "1" << "" << "";
    values << ""; // no class chosen
    for (int i = 0; i < 8; ++i)
        values << "0";
    values << "" << "" << "";
    for (int i = 0; i < 5; ++i)
        values << "0";
    // Design type element 0 sends A; the date is the handed-over 12/14/2026.
    values << "" << "" << "" << "" << "" << "" << "" << "12/14/2026" << "A";
    QCOMPARE(values.size(), 66);
    QCOMPARE(fx.statements().last(), saveText(values));
    // No class chosen reads back as none, not as "CLASS A".
    QVERIFY(fx.query(QStringLiteral("SELECT Class FROM QUINSET.tbQuinsetPhysicalExam WHERE IDNum = '0000000001B'"))
                .isNull(QStringLiteral("Class")));
}

void TestPhysicalExamination::refusals_data()
{
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("dialog"); // "none", "ok", "cancel"
    QTest::addColumn<QString>("message");
    const QString noKey = QStringLiteral("no key");
    // An emptied key is refused with an exclamation box about the hospital or ID number. A dialog
    // never opened, or cancelled on its first opening, is refused with the information box asking
    // to view the result entry first.
    QTest::newRow("empty ID number") << "txtIDNum" << "ok" << noKey;
    QTest::newRow("blank hospital number") << "txtHospNo" << "ok" << noKey;
    QTest::newRow("dialog never opened") << "" << "none" << kViewFirst;
    QTest::newRow("dialog cancelled") << "" << "cancel" << kViewFirst;
}

void TestPhysicalExamination::refusals()
{
    QFETCH(QString, emptied);
    QFETCH(QString, dialog);
    QFETCH(QString, message);
    Fixture fx;
    auto &s = handOverSampleRequest();
    if (!emptied.isEmpty())
        testsupport::control<QLineEdit>(&s, emptied.toUtf8().constData())->setText(QStringLiteral("  "));
    if (dialog != QLatin1String("none")) {
        inResultEntry(s, [&](frmResultEntry &d) {
            d.txtCBC->setText(QStringLiteral("typed"));
            // Cancelling a first opening drops the dialog with its typed text, so the save refuses
            // just as if the dialog had never been opened.
            QTest::mouseClick(dialog == QLatin1String("ok") ? d.cmdOK : d.cmdCancel, Qt::LeftButton);
        });
    }
    testsupport::settle();
    // Only statements from the Save click are checked, and there must be none.
    fx.clearStatements();
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    testsupport::settle();

    QVERIFY(fx.statements().isEmpty());
    QCOMPARE(fx.messages.size(), 1);
    if (message == QLatin1String("no key")) {
        QVERIFY(fx.messages.first().text.contains(QStringLiteral("hospital number or ID number")));
        QCOMPARE(fx.messages.first().icon, int(platform::vbExclamation));
    } else {
        QCOMPARE(fx.messages.first().text, message);
        QCOMPARE(fx.messages.first().icon, int(platform::vbInformation));
    }
    QVERIFY(Forms::exists<frmPhysicalExamination>());
    // The sample's own saved result aside.
    QCOMPARE(fx.query(QStringLiteral("SELECT count(*) AS n FROM QUINSET.tbQuinsetPhysicalExam"
                                     " WHERE IDNum <> '0000000007B'")).field(0).toInt(), 0);
}

void TestPhysicalExamination::failedSaveClaimsNothingAndKeepsBothWindows()
{
    Fixture fx;
    auto &s = handOverSampleRequest();
    inResultEntry(s, [](frmResultEntry &d) {
        d.txtECG->setText(QStringLiteral("keep me"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    // Dropped after the dialog was filled, so only the save fails.
    fx.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetPhysicalExam"));
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    testsupport::settle();

    QCOMPARE(fx.messages.size(), 1);
    // One critical box and no success text; both windows stay loaded with their entries, so
    // nothing typed is lost.
    QCOMPARE(fx.messages.first().icon, int(platform::vbCritical));
    QVERIFY(!fx.messageTexts().contains(kSaved));
    QVERIFY(Forms::exists<frmPhysicalExamination>());
    QVERIFY(Forms::exists<frmResultEntry>());
    QCOMPARE(Forms::load<frmResultEntry>().txtECG->text(), QStringLiteral("keep me"));
    QCOMPARE(s.txtSname->text(), QStringLiteral("DELA CRUZ"));
}

void TestPhysicalExamination::saveThenLoadRestoresEveryControl()
{
    Fixture fx;
    auto &s = Forms::load<frmPhysicalExamination>();
    auto &d = Forms::load<frmResultEntry>();
    fillEveryField(s, d);
    // The save does not send code or company; the load takes them from its arguments, so they are
    // set here to match.
    s.txtCode->setText(QStringLiteral("C2"));
    s.txtCompany->setText(QStringLiteral("DORVEL SHIPPING CORPORATION"));
    // What was saved is what the boxes hold, trimmed.
    for (auto *box : s.findChildren<QLineEdit *>()) {
        if (box->objectName().startsWith(QLatin1String("txt")))
            box->setText(vb::Trim(box->text()));
    }
    d.txtPreImpression->setPlainText(vb::Trim(d.txtPreImpression->toPlainText()));
    const QMap<QString, QString> before = snapshot();
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    testsupport::settle();
    QVERIFY(!Forms::exists<frmPhysicalExamination>());

    fx.clearStatements();
    // The key is passed with blanks around it; the view statement shows it trimmed.
    QVERIFY(exam::general::loadSavedResult(
        fx.recorder(), {QStringLiteral(" ID0001 "), QStringLiteral("DELA CRUZ, JOSE MANALO"), QStringLiteral("C2"),
                        QStringLiteral("DORVEL SHIPPING CORPORATION")}));
    QCOMPARE(fx.statements(), QStringList{QStringLiteral("QUINSET..spQns_ViewResult '0','ID0001'")});
    const QMap<QString, QString> after = snapshot();
    // Each entry is compared as name=value, so a failure names the control that differs.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(it.key() + QLatin1Char('=') + after.value(it.key()), it.key() + QLatin1Char('=') + it.value());
    // Equal sizes show that the load neither left a control out nor added one.
    QCOMPARE(after.size(), before.size());
}

void TestPhysicalExamination::resavingALoadedResultKeepsTemperatureAndPendingOther()
{
    Fixture fx;
    auto &s = Forms::load<frmPhysicalExamination>();
    fillEveryField(s, Forms::load<frmResultEntry>());
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    testsupport::settle();

    // Loaded, corrected on the sheet alone, saved again without opening the dialog.
    QVERIFY(exam::general::loadSavedResult(fx.recorder(), {QStringLiteral("ID0001"), {}, {}, {}}));
    auto &again = Forms::load<frmPhysicalExamination>();
    again.txtBP->setText(QStringLiteral("130/85"));
    QTest::mouseClick(again.cmdSave, Qt::LeftButton);
    testsupport::settle();
    QCOMPARE(fx.messageTexts(), (QStringList{kSaved, kSaved}));
    const db::Recordset row = fx.query(QStringLiteral(
        "SELECT BP, Temperature, PendingOther, Class FROM QUINSET.tbQuinsetPhysicalExam WHERE IDNum = 'ID0001'"));
    QCOMPARE(row.text(QStringLiteral("BP")), QStringLiteral("130/85"));
    QCOMPARE(row.text(QStringLiteral("Temperature")), QStringLiteral("36.8"));
    QCOMPARE(row.text(QStringLiteral("PendingOther")), QStringLiteral("thyroid panel"));
    QCOMPARE(row.field(QStringLiteral("Class")).toInt(), 6);
}

void TestPhysicalExamination::loadDecoders_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    const QVariant null;
    // Only type A gives element 0; a lowercase a and a null both give element 1.
    QTest::newRow("Type A") << "Type" << QVariant("A") << "optType" << "0";
    QTest::newRow("Type P") << "Type" << QVariant("P") << "optType" << "1";
    QTest::newRow("Type a") << "Type" << QVariant("a") << "optType" << "1";
    QTest::newRow("Type Null") << "Type" << null << "optType" << "1";
    // Flags decode opposite to their stored value: true or 1 selects element 0, false or 0 selects
    // element 1, and so does a null. For the pregnancy group that is Positive, since element 0 is
    // Negative.
    QTest::newRow("flag true") << "ChestPA" << QVariant(true) << "optChestPA" << "0";
    QTest::newRow("flag 1") << "ChestPA" << QVariant(qint64(1)) << "optChestPA" << "0";
    QTest::newRow("flag 0") << "ChestPA" << QVariant(qint64(0)) << "optChestPA" << "1";
    QTest::newRow("flag false") << "Drug" << QVariant(false) << "optDrug" << "1";
    QTest::newRow("flag Null: Positive") << "Pregnancy" << null << "optPregnant" << "1";
    // A stored TreatmentN or PendingN ticks check box N - 1, so Treatment3 ticks chkTreatment_2; a
    // null leaves the box clear.
    QTest::newRow("check true") << "Treatment3" << QVariant(true) << "chkTreatment_2" << "1";
    QTest::newRow("check 1") << "Pending5" << QVariant(qint64(1)) << "chkPending_4" << "1";
    QTest::newRow("check Null") << "Treatment1" << null << "chkTreatment_0" << "0";
    // Class values 0 to 7 select that element; a null, 9 or -1 leaves none chosen.
    for (int c = 0; c <= 7; ++c)
        QTest::addRow("Class %d", c) << "Class" << QVariant(qint64(c)) << "optClass" << QString::number(c);
    QTest::newRow("Class Null") << "Class" << null << "optClass" << "-1";
    QTest::newRow("Class 9") << "Class" << QVariant(qint64(9)) << "optClass" << "-1";
    QTest::newRow("Class -1") << "Class" << QVariant(qint64(-1)) << "optClass" << "-1";
    QTest::newRow("Examdate") << "Examdate" << QVariant(QDateTime(QDate(2024, 5, 6), QTime(0, 0))) << "dtExamDate"
                              << "2024-05-06";
    QTest::newRow("Examdate Null") << "Examdate" << null << "dtExamDate" << "today";
}

void TestPhysicalExamination::loadDecoders()
{
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    Fixture fx;
    // A saved result whose other columns are ordinary, with one column as stored.
    auto &s = Forms::load<frmPhysicalExamination>();
    fillEveryField(s, Forms::load<frmResultEntry>());
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    testsupport::settle();
    // The canned connection answers the load with the saved row, one column replaced by this row's
    // stored value.
    CannedConnection canned(savedRowWith(fx, QStringLiteral("ID0001"), column, stored));

    QVERIFY(exam::general::loadSavedResult(canned, {QStringLiteral("ID0001"), {}, {}, {}}));
    QCOMPARE(stateOf(control), shown);
}

void TestPhysicalExamination::noSavedResultShowsTheSheetAsDesigned()
{
    Fixture fx;
    bool shownAsDesigned = false;
    // The sheet's action is registered first, because ViewPhysicalExamResult shows the sheet even
    // when no result exists.
    inModal<frmPhysicalExamination>([&](frmPhysicalExamination &s) {
        shownAsDesigned = s.txtIDNum->text().isEmpty() && s.optType->checkedIndex() == 0
                          && s.dtExamDate->Value().date() == QDate(2003, 9, 16);
        QTest::mouseClick(s.cmdCancel, Qt::LeftButton);
    });
    exam::general::ViewPhysicalExamResult(fx.recorder(), {QStringLiteral("NO SUCH"), QStringLiteral("X"), {}, {}});
    testsupport::settle();
    QVERIFY(shownAsDesigned);
    // One view statement with the key as given; with no saved row, nothing else is sent.
    QCOMPARE(fx.statements(), QStringList{QStringLiteral("QUINSET..spQns_ViewResult '0','NO SUCH'")});
    QVERIFY(!Forms::exists<frmResultEntry>());
    QVERIFY(!Forms::exists<frmPhysicalExamination>());
}

void TestPhysicalExamination::cancelledSheetTakesItsDialogAlong()
{
    Fixture fx;
    auto &first = handOverSampleRequest();
    inResultEntry(first, [](frmResultEntry &d) {
        d.txtECG->setText(QStringLiteral("first patient's finding"));
        d.optClass->setChecked(7);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    // Cancel on the sheet unloads the dialog as well and sends nothing, so the next patient's
    // dialog starts from its design.
    QTest::mouseClick(first.cmdCancel, Qt::LeftButton);
    testsupport::settle();
    QVERIFY(!Forms::exists<frmPhysicalExamination>());
    QVERIFY(!Forms::exists<frmResultEntry>());
    QVERIFY(fx.statements().isEmpty());

    auto &second = handOverSampleRequest();
    QString finding = QStringLiteral("unset");
    int chosenClass = 0;
    inResultEntry(second, [&](frmResultEntry &d) {
        finding = d.txtECG->text();
        chosenClass = d.optClass->checkedIndex();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    // Neither the finding nor the class entered for the first patient reaches the second.
    QCOMPARE(finding, QString());
    QCOMPARE(chosenClass, -1);
}

void TestPhysicalExamination::dialogFramesFollowTheTypeAtEachPress()
{
    Fixture fx;
    auto &s = handOverSampleRequest();
    QList<bool> seen;
    const auto look = [&](frmResultEntry &d) {
        // Read at each opening, in the order annual frame, preemployment frame, remarks frame.
        seen << !d.fraAnnualPE->isHidden() << !d.fraPreemployment->isHidden() << !d.fraRemarks->isHidden();
        d.txtAPEPlan->setPlainText(d.txtAPEPlan->toPlainText() + QLatin1Char('x'));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    };
    inResultEntry(s, look);
    s.optType->at(1)->click();
    inResultEntry(s, look);
    // Type A shows only the annual frame. After the switch to P, the annual frame is hidden and
    // the other two are shown.
    QCOMPARE(seen, (QList<bool>{true, false, false, false, true, true}));
    // The hidden annual plan is kept and sent all the same.
    QCOMPARE(Forms::load<frmResultEntry>().txtAPEPlan->toPlainText(), QStringLiteral("xx"));
}

void TestPhysicalExamination::dialogCancelDropsOnlyThisOpeningsChanges()
{
    Fixture fx;
    auto &s = handOverSampleRequest();
    // Nothing entered yet: Cancel drops the dialog, and the next use starts from the design.
    inResultEntry(s, [](frmResultEntry &d) {
        d.txtUnfit->setText(QStringLiteral("dropped"));
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    testsupport::settle();
    QVERIFY(!Forms::exists<frmResultEntry>());

    inResultEntry(s, [](frmResultEntry &d) {
        // Tab, text and class set here and kept with OK are what the later Cancels restore.
        d.SSTab1->setTab(2);
        d.txtUnfit->setText(QStringLiteral("kept"));
        d.optClass->setChecked(2);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QString unfit;
    int tab = -1;
    int chosenClass = -2;
    // A Cancel, then the close box: each puts back what the opening found.
    for (const bool closeBox : {false, true}) {
        inResultEntry(s, [&](frmResultEntry &d) {
            unfit = d.txtUnfit->text();
            tab = d.SSTab1->Tab();
            d.txtUnfit->setText(QStringLiteral("dropped"));
            d.optClass->setChecked(-1);
            d.chkPending->at(1)->setChecked(true);
            if (closeBox)
                d.close();
            else
                QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        // Each round's opening finds the kept text and tab, whatever the previous round dropped.
        QCOMPARE(unfit, QStringLiteral("kept"));
        QCOMPARE(tab, 2);
        testsupport::settle();
        // Once the dialog has been kept with OK, Cancel or the close box leaves it loaded and puts
        // its values back instead of unloading it.
        QVERIFY(Forms::exists<frmResultEntry>());
        auto &d = Forms::load<frmResultEntry>();
        QCOMPARE(d.txtUnfit->text(), QStringLiteral("kept"));
        QCOMPARE(d.optClass->checkedIndex(), 2);
        QVERIFY(!d.chkPending->at(1)->isChecked());
    }
    inResultEntry(s, [&](frmResultEntry &d) {
        unfit = d.txtUnfit->text();
        chosenClass = d.optClass->checkedIndex();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QCOMPARE(unfit, QStringLiteral("kept"));
    QCOMPARE(chosenClass, 2);
}

void TestPhysicalExamination::correctingALoadedResultAfterACancelKeepsIt()
{
    Fixture fx;
    auto &first = Forms::load<frmPhysicalExamination>();
    fillEveryField(first, Forms::load<frmResultEntry>());
    QTest::mouseClick(first.cmdSave, Qt::LeftButton);
    testsupport::settle();

    QVERIFY(exam::general::loadSavedResult(fx.recorder(), {QStringLiteral("ID0001"), {}, {}, {}}));
    auto &s = Forms::load<frmPhysicalExamination>();
    // A dialog whose values came from a load counts as entered, so Cancel restores the loaded
    // values instead of dropping them.
    inResultEntry(s, [](frmResultEntry &d) {
        d.txtECG->clear();
        d.optClass->setChecked(-1);
        d.txtPreImpression->clear();
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    QString ecg;
    int chosenClass = -1;
    inResultEntry(s, [&](frmResultEntry &d) {
        ecg = d.txtECG->text();
        chosenClass = d.optClass->checkedIndex();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QCOMPARE(ecg, QStringLiteral("ecg"));
    QCOMPARE(chosenClass, 6);
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    testsupport::settle();
    QCOMPARE(fx.messageTexts(), (QStringList{kSaved, kSaved}));
    const db::Recordset row = fx.query(QStringLiteral(
        "SELECT Class, ECGFinding, ChestFinding, MedicalExaminer, PreImpression FROM QUINSET.tbQuinsetPhysicalExam "
        "WHERE IDNum = 'ID0001'"));
    QCOMPARE(row.field(QStringLiteral("Class")).toInt(), 6);
    QCOMPARE(row.text(QStringLiteral("ECGFinding")), QStringLiteral("ecg"));
    QCOMPARE(row.text(QStringLiteral("ChestFinding")), QStringLiteral("chest"));
    QCOMPARE(row.text(QStringLiteral("MedicalExaminer")), QStringLiteral("1002"));
    // Values the cancelled opening cleared go out in the resave as they were loaded.
    QCOMPARE(row.text(QStringLiteral("PreImpression")), QStringLiteral("line one\nline two"));
}

void TestPhysicalExamination::failedLoadLeavesNoWindowBehind()
{
    Fixture fx;
    auto &s = Forms::load<frmPhysicalExamination>();
    fillEveryField(s, Forms::load<frmResultEntry>());
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    testsupport::settle();

    // A row without a column the dialog reads: the sheet is filled by then.
    CannedConnection canned(examtest::withoutColumn(
        fx.server().execute(QStringLiteral("QUINSET..spQns_ViewResult '0','ID0001'")), QStringLiteral("Unfit")));
    QVERIFY_THROWS_EXCEPTION(db::Error,
                             exam::general::loadSavedResult(canned, {QStringLiteral("ID0001"), {}, {}, {}}));
    testsupport::settle();
    // Even after the exception, neither window stays loaded.
    QVERIFY(!Forms::exists<frmPhysicalExamination>());
    QVERIFY(!Forms::exists<frmResultEntry>());
}

void TestPhysicalExamination::examinerLookUp()
{
    Fixture fx;
    CodeSearch cs(fx);
    // A doctor whose last and first names carry blanks and whose middle name is empty.
    fx.query(QStringLiteral("INSERT INTO Patient_Data.tbDoctor (DoctorID, LastName, FirstName, MiddleName) "
                            "VALUES ('2001', 'LIM ', ' ANA', '')"));
    auto &d = Forms::load<frmResultEntry>();
    // Nothing chosen: both boxes stay.
    d.txtECode->setText(QStringLiteral("OLD"));
    d.txtExaminer->setText(QStringLiteral("OLD NAME"));
    // Cancel in the pick list leaves both examiner boxes as they were.
    inModal<codesearch::PickList>([](codesearch::PickList &list) { QTest::mouseClick(list.cmdCancel, Qt::LeftButton); });
    QTest::mouseClick(d.cmdExaminer, Qt::LeftButton);
    QCOMPARE(d.txtECode->text(), QStringLiteral("OLD"));
    QCOMPARE(d.txtExaminer->text(), QStringLiteral("OLD NAME"));
    // A doctor without a middle name: trimmed parts, the name ends in a blank.
    inModal<codesearch::PickList>([](codesearch::PickList &list) {
        QTest::keyClicks(list.txtSearch, QStringLiteral("2001"));
        QTest::keyClick(list.txtSearch, Qt::Key_Return);
    });
    QTest::mouseClick(d.cmdExaminer, Qt::LeftButton);
    QCOMPARE(d.txtECode->text(), QStringLiteral("2001"));
    QCOMPARE(d.txtExaminer->text(), QStringLiteral("LIM, ANA "));
}

void TestPhysicalExamination::hiddenCompanyLookUp()
{
    Fixture fx;
    CodeSearch cs(fx);
    auto &s = handOverSampleRequest();
    // The company button is hidden, yet a click still opens the look-up; Cancel keeps the
    // handed-over code.
    inModal<codesearch::PickList>([](codesearch::PickList &list) { QTest::mouseClick(list.cmdCancel, Qt::LeftButton); });
    s.cmdCompany->click();
    QCOMPARE(s.txtCode->text(), QStringLiteral("C2"));
    // pickCode picks C002 through the same button, which then fills both the code and the company
    // name.
    testsupport::pickCode(QStringLiteral("C002"), s.cmdCompany);
    QCOMPARE(s.txtCode->text(), QStringLiteral("C002"));
    QCOMPARE(s.txtCompany->text(), QStringLiteral("TORVEL ELECTRONICS PHILIPPINES"));
}

void TestPhysicalExamination::generalResultsListColumns()
{
    Fixture fx;
    auto &s = handOverSampleRequest();
    inResultEntry(s, [](frmResultEntry &d) {
        // Only the examiner code is typed; the list row shows the examiner's name for that code.
        d.txtECode->setText(QStringLiteral("1002"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    // The same search text the inquiry window sends last, here with this hospital number.
    db::Recordset list = fx.recorder().open(QStringLiteral("QUINSET..spQns_SearchResult ('4','','','00000001','','')"));
    QCOMPARE(list.recordCount(), 1);
    // Grid column n is field n - 1 (column 0 is the row header).
    QCOMPARE(list.field(0).toString(), QStringLiteral("0000000001B"));
    // The exam date comes back month first.
    QCOMPARE(list.field(1).toString(), QStringLiteral("12/14/2026"));
    QCOMPARE(list.field(3).toString(), QStringLiteral("DELA CRUZ, JOSE MANALO"));
    QCOMPARE(list.field(5).toString(), QStringLiteral("C2"));
    QCOMPARE(list.field(6).toString(), QStringLiteral("DORVEL SHIPPING CORPORATION"));
    // Another hospital number lists nothing.
    QCOMPARE(fx.recorder().open(QStringLiteral("QUINSET..spQns_SearchResult ('4','','','00000002','','')")).recordCount(), 0);
}

void TestPhysicalExamination::saveAndPrintDoesNothing()
{
    Fixture fx;
    auto &s = handOverSampleRequest();
    // The print button sends nothing and shows nothing; it neither closes the sheet nor loads the
    // dialog.
    QTest::mouseClick(s.cmdPrint, Qt::LeftButton);
    testsupport::settle();
    QVERIFY(fx.statements().isEmpty());
    QVERIFY(fx.messages.isEmpty());
    QVERIFY(Forms::exists<frmPhysicalExamination>());
    QVERIFY(!Forms::exists<frmResultEntry>());
}

void TestPhysicalExamination::serverKeepsNoResultWithoutItsKeys()
{
    Fixture fx;
    auto &s = Forms::load<frmPhysicalExamination>();
    auto &d = Forms::load<frmResultEntry>();
    fillEveryField(s, d);
    s.txtIDNum->clear();
    // Even a statement that bypasses the sheet's check stores nothing under an empty key.
    QVERIFY_THROWS_EXCEPTION(db::Error, fx.recorder().execute(exam::general::savePhysicalExaminationText(s, d)));
    // The sample's own saved result aside.
    QCOMPARE(fx.query(QStringLiteral("SELECT count(*) AS n FROM QUINSET.tbQuinsetPhysicalExam"
                                     " WHERE IDNum <> '0000000007B'")).field(0).toInt(), 0);
}

namespace {

// A new entry for the sample request, saved through the real search window.
void enterSampleResultThroughSearch(const QString &complaint)
{
    // The search mode key is set before the searcher is shown; the inquiry test sets SearchResult
    // the same way for the results window.
    Globals::SearchModeKey = QStringLiteral("SearchRequest");
    inModal<frmSearcher>([&](frmSearcher &searcher) {
        // One request of that patient: it opens at once.
        inModal<frmPhysicalExamination>([&](frmPhysicalExamination &s) {
            QTest::keyClicks(s.txtComplaints, complaint);
            inResultEntry(s, [](frmResultEntry &d) {
                d.optUrine->at(1)->click();
                d.txtUrine->setText(QStringLiteral("PUS CELLS 5-8"));
                QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(s.cmdSave, Qt::LeftButton);
        });
        // The hospital number and Enter find the request and open the sheet, whose registered
        // action saves; the searcher is closed after that.
        testsupport::typeAndEnter(searcher.txtHospNo, QStringLiteral("00000001"));
        searcher.close();
    });
    // Shows the searcher and so runs every nested action. No date is handed over, so the request
    // opens with the current date.
    Forms::instance<frmSearcher>().showModal();
    testsupport::settle();
}

} // namespace

void TestPhysicalExamination::roadFromTheSearchWindowToTheSavedRow()
{
    Fixture fx;
    enterSampleResultThroughSearch(QStringLiteral("BACK PAIN"));
    QCOMPARE(fx.messageTexts(), QStringList{kSaved});
    const db::Recordset row = fx.query(QStringLiteral(
        "SELECT LastName, FirstName, ControlNum, HospNum, Complaints, Urine, UrineFinding, Examdate "
        "FROM QUINSET.tbQuinsetPhysicalExam WHERE IDNum = '0000000001B'"));
    QVERIFY(!row.eof());
    QCOMPARE(row.text(QStringLiteral("LastName")), QStringLiteral("DELA CRUZ"));
    QCOMPARE(row.text(QStringLiteral("FirstName")), QStringLiteral("JUAN"));
    QCOMPARE(row.text(QStringLiteral("ControlNum")), QStringLiteral("00001"));
    QCOMPARE(row.text(QStringLiteral("Complaints")), QStringLiteral("BACK PAIN"));
    // Urine element 1 is stored as 0.
    QCOMPARE(row.field(QStringLiteral("Urine")).toInt(), 0);
    QCOMPARE(row.text(QStringLiteral("UrineFinding")), QStringLiteral("PUS CELLS 5-8"));
    // The examination date is the day the request was opened.
    QCOMPARE(row.field(QStringLiteral("Examdate")).toDateTime().date(), QDate::currentDate());
}

void TestPhysicalExamination::inquiryOpensTheSavedResultAndListsItAgain()
{
    Fixture fx;
    enterSampleResultThroughSearch(QStringLiteral("BACK PAIN"));
    // Only statements from the inquiry onward are checked.
    fx.clearStatements();
    QString complaint, urine;
    int resultsListed = 0;
    Globals::SearchModeKey = QStringLiteral("SearchResult");
    inModal<frmSearchResult>([&](frmSearchResult &inquiry) {
        testsupport::typeAndEnter(inquiry.txtHospNo, QStringLiteral("00000001"));
        // Choosing patient row 1 and emitting Click fills the results grid; its column 1 holds
        // field 0, the ID number.
        inquiry.grdPatient->setRow(1);
        emit inquiry.grdPatient->Click();
        QCOMPARE(inquiry.grdResults->TextMatrix(1, 1), QStringLiteral("0000000001B"));
        inquiry.grdResults->setRow(1);
        // The sheet's action is set up before DblClick, which opens the saved result in the sheet
        // and the dialog.
        inModal<frmPhysicalExamination>([&](frmPhysicalExamination &s) {
            complaint = s.txtComplaints->text();
            auto &d = Forms::load<frmResultEntry>();
            urine = d.txtUrine->text();
            s.txtBP->setText(QStringLiteral("110/70"));
            QTest::mouseClick(s.cmdSave, Qt::LeftButton);
        });
        emit inquiry.grdResults->DblClick();
        // After the save, the results grid is listed again and holds the one saved result below
        // its header row.
        resultsListed = inquiry.grdResults->Rows() - 1;
        inquiry.close();
    });
    Forms::instance<frmSearchResult>().showModal();
    testsupport::settle();

    QCOMPARE(complaint, QStringLiteral("BACK PAIN"));
    QCOMPARE(urine, QStringLiteral("PUS CELLS 5-8"));
    QCOMPARE(resultsListed, 1);
    const QStringList sent = fx.statements();
    // indexOf returns qsizetype; -1 means the view statement was never sent.
    const int view = int(sent.indexOf(QStringLiteral("QUINSET..spQns_ViewResult '0','0000000001B'")));
    QVERIFY(view >= 0);
    // Exactly one save follows the view, and the last statement is the search that relists the
    // results.
    QVERIFY(sent.mid(view).filter(QStringLiteral("spQns_SavePhysicalExamination")).size() == 1);
    QCOMPARE(sent.last(), QStringLiteral("QUINSET..spQns_SearchResult ('4','','','00000001','','')"));
    const db::Recordset saved = fx.query(
        QStringLiteral("SELECT BP, UrineFinding FROM QUINSET.tbQuinsetPhysicalExam WHERE IDNum = '0000000001B'"));
    QCOMPARE(saved.text(QStringLiteral("BP")), QStringLiteral("110/70"));
    QCOMPARE(saved.text(QStringLiteral("UrineFinding")), QStringLiteral("PUS CELLS 5-8"));
}

VELMORA_TEST_MAIN(TestPhysicalExamination)
#include "tst_physicalexamination.moc"
