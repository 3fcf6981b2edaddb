/*
 * Tests the client examination sheets, their result-entry dialogs and the medical-history and
 * report windows they open, against a recording fixture. Most tests load the Dorvel sheet through
 * dorvelSheet, which hands a person over. They then drive the result entry and the Save or
 * Save-and-Print buttons, checking the recorded statements, stored rows, messages and whether
 * forms stay loaded. Globals::ResultEntryViewed is shared state: it reads 1 after a result entry
 * and 0 after the sheet closes, and the save refuses while no result entry has been made.
 * Data-driven tests pass form loaders as std::function columns, so each row builds its window
 * inside its own fixture. Further tests check layout on a small screen, Esc handling, field order
 * and captions.
 */
#include "tst_clientsheet_support.h"

#include "codesearch/PickList.h"
#include "codesearch/clsCodeSearch.h"
#include "controls/MsgBox.h"
#include "exam/ToothChart.h"
#include "exam/client/frmExamBrask.h"
#include "exam/client/frmExamDorvel.h"
#include "exam/client/frmExamSelvan.h"
#include "exam/client/frmMedHistBrask.h"
#include "exam/client/frmMedHistSelvan.h"
#include "exam/client/frmPEBrask.h"
#include "exam/client/frmPEDorvel.h"
#include "exam/client/frmPESelvan.h"
#include "exam/client/frmPETorvelDoctors.h"
#include "exam/older/frmExamination.h"
#include "exam/older/frmMedHist.h"
#include "exam/older/frmPhyExam.h"
#include "exam/overseas/frmExamOtherCountry.h"
#include "exam/overseas/frmExamTaiwan.h"
#include "exam/overseas/frmMedHistOtherCountry.h"
#include "exam/overseas/frmMedHistTaiwan.h"
#include "exam/overseas/frmPEOtherCountry.h"
#include "exam/overseas/frmPETaiwan.h"
#include "reportengine/Report.h"
#include "reportengine/Viewer.h"
#include "reports/frmReportView.h"
#include "support/Desk.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>

using platform::Forms;
using SheetLoader = std::function<exam::ExamSheet &()>;
// Registering the loader type lets QTest data columns carry it through QFETCH.
Q_DECLARE_METATYPE(SheetLoader)
using WindowLoader = std::function<QWidget &()>;
Q_DECLARE_METATYPE(WindowLoader)

namespace {
// The returned lambda defers Forms::load until the test row calls it, after that row's fixture has
// been created.
template<class T> SheetLoader sheetOf()
{
    return []() -> exam::ExamSheet & { return Forms::load<T>(); };
}
template<class T> WindowLoader windowOf()
{
    return []() -> QWidget & { return Forms::load<T>(); };
}
} // namespace
using testsupport::Fixture;

namespace {

// The refusal shown when Save or Save and Print is pressed before any result entry.
const QString NotViewed = QStringLiteral("You must enter or view first result entry option to save complete data.");
const QString Saved = QStringLiteral("Data successfully saved.");

// Only the result-save procedure is counted, so the search and lookup statements the sheets also
// send do not interfere.
QStringList savesSent(const Fixture &f)
{
    return f.statements().filter(QStringLiteral("spQns_SavePE"));
}

// Counts stored results for one Kind and ID number directly in the result table, independently of
// what the sheet reports.
int savedRows(Fixture &f, const QString &kind, const QString &idNum)
{
    return f.query(QStringLiteral("SELECT * FROM QUINSET.tbQuinsetClientResult WHERE Kind = ? AND IDNum = ?"),
                   {kind, idNum})
        .recordCount();
}

// The default ID number is the one the other tests query for, and the handed-over surname is what
// saveAndPrintRefuseBeforeResultEntry reads back.
frmPEDorvel &dorvelSheet(const QString &idNum = QStringLiteral("0000000001B"))
{
    auto &sheet = Forms::load<frmPEDorvel>();
    clientsheet::handOver(sheet, idNum);
    return sheet;
}

} // namespace

class TestClientSheet : public QObject
{
    Q_OBJECT
private slots:

    void saveAndPrintRefuseBeforeResultEntry_data();
    void saveAndPrintRefuseBeforeResultEntry();
    void resultEntryLeftByCancelLetsTheSaveRun();
    void closingTheSheetClearsTheFlagAndTheResultEntry();
    void resultEntryCloseBoxKeepsTheEntries();
    void emptyKeysAreRefused_data();
    void emptyKeysAreRefused();
    void failedSaveKeepsTheSheetOpenWithItsEntries_data();
    void failedSaveKeepsTheSheetOpenWithItsEntries();
    void saveAndPrintShowsTheFormAfterTheSave();
    void doctorLookUpsFillCodeAndName();
    void viewMedicalHistoryHandsThePersonOver();
    void sheetsShownForRealAsAClerkUsesThem();
    void sheetKeepsItsButtonsOnTheScreen_data();
    void sheetKeepsItsButtonsOnTheScreen();
    void escKeepsTheDialogAndWhatWasEntered_data();
    void escKeepsTheDialogAndWhatWasEntered();
    void hospitalInformationInTheSheetsOrder_data();
    void hospitalInformationInTheSheetsOrder();
    void captionsAndLegendsAsDesigned();
};

void TestClientSheet::saveAndPrintRefuseBeforeResultEntry_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("save") << "cmdSave";
    QTest::newRow("save and print") << "cmdPrint";
}

void TestClientSheet::saveAndPrintRefuseBeforeResultEntry()
{
    QFETCH(QString, button);
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    auto &sheet = dorvelSheet();
    // The same refusal applies to both buttons, which the data rows select by object name.
    testsupport::control<QPushButton>(&sheet, button.toLatin1().constData())->click();
    QCOMPARE(f.messageTexts(), QStringList{NotViewed});
    QCOMPARE(f.messages.at(0).icon, int(platform::vbInformation));
    QCOMPARE(f.messages.at(0).title, QStringLiteral("Message"));
    QVERIFY(savesSent(f).isEmpty());
    QVERIFY(Forms::exists<frmPEDorvel>());
    // The refusal leaves the handed-over person in place.
    QCOMPARE(sheet.txtSname->text(), QStringLiteral("DELA CRUZ"));
}

void TestClientSheet::resultEntryLeftByCancelLetsTheSaveRun()
{
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    auto &sheet = dorvelSheet();
    clientsheet::resultEntry<frmExamDorvel>(
        sheet, [](frmExamDorvel &d) { QTest::keyClicks(d.txtEars, QStringLiteral("CLEAR")); }, true);
    // The flag is set by the result entry, and the result-entry form remains loaded so its entries
    // can still be saved.
    QCOMPARE(Globals::ResultEntryViewed, 1);
    QVERIFY(Forms::exists<frmExamDorvel>());

    sheet.cmdSave->click();
    QCOMPARE(f.messageTexts(), QStringList{Saved});
    QCOMPARE(f.messages.at(0).icon, int(platform::vbInformation));
    QCOMPARE(f.messages.at(0).title, QStringLiteral("Message"));
    QCOMPARE(savesSent(f).size(), 1);
    testsupport::settle();
    // After settle, a successful save has unloaded both the sheet and its result entry and cleared
    // the flag, so the next sheet starts from scratch.
    QVERIFY(!Forms::exists<frmPEDorvel>());
    QVERIFY(!Forms::exists<frmExamDorvel>());
    QCOMPARE(Globals::ResultEntryViewed, 0);
    // The text typed in the result entry reaches the stored row, showing that the save reads the
    // still-loaded result-entry form.
    const db::Recordset row = f.query(QStringLiteral("SELECT Ears FROM QUINSET.tbQuinsetClientResult WHERE IDNum = '0000000001B'"));
    QCOMPARE(row.text(QStringLiteral("Ears")), QStringLiteral("CLEAR"));
}

void TestClientSheet::closingTheSheetClearsTheFlagAndTheResultEntry()
{
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    {
        auto &sheet = dorvelSheet();
        clientsheet::resultEntry<frmExamDorvel>(sheet, [](frmExamDorvel &d) { d.txtEars->setText(QStringLiteral("OLD")); });
        // Closing without saving must still clear the flag and unload the result entry. Otherwise
        // the next person's sheet would inherit these entries and skip the refusal.
        sheet.close();
    }
    testsupport::settle();
    QCOMPARE(Globals::ResultEntryViewed, 0);
    QVERIFY(!Forms::exists<frmPEDorvel>());
    QVERIFY(!Forms::exists<frmExamDorvel>());

    // The next sheet starts empty and refuses its save until its own result entry.
    auto &next = dorvelSheet(QStringLiteral("0000000010B"));
    next.cmdSave->click();
    QCOMPARE(f.messageTexts(), QStringList{NotViewed});
    // Forms::load here builds a fresh instance because the old one was unloaded. Its Ears box is
    // empty and its rating letter is the default "A".
    QCOMPARE(Forms::load<frmExamDorvel>().txtEars->text(), QString());
    QCOMPARE(Forms::load<frmExamDorvel>().RatingLetter(), QStringLiteral("A"));
    QVERIFY(savesSent(f).isEmpty());
}

void TestClientSheet::resultEntryCloseBoxKeepsTheEntries()
{
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    auto &sheet = dorvelSheet();
    // The examiner code is set on the result-entry form before it is shown, and it is expected in
    // the saved row.
    Forms::load<frmExamDorvel>().txtECode->setText(QStringLiteral("1002"));
    testsupport::inModal<frmExamDorvel>([](frmExamDorvel &d) {
        QTest::keyClicks(d.txtNose, QStringLiteral("PATENT"));
        // Leaving through the close box instead of OK or Cancel.
        d.close();
    });
    // cmdNext shows the result entry, where the queued action runs. Even though the entry was
    // closed by its close box, this counts as viewed, since the save that follows succeeds.
    sheet.cmdNext->click();
    QVERIFY(Forms::exists<frmExamDorvel>());
    QCOMPARE(Forms::load<frmExamDorvel>().txtNose->text(), QStringLiteral("PATENT"));
    sheet.cmdSave->click();
    QCOMPARE(f.messageTexts(), QStringList{Saved});
    const db::Recordset row = f.query(QStringLiteral("SELECT Nose, ExaminerCode FROM QUINSET.tbQuinsetClientResult"));
    QCOMPARE(row.text(QStringLiteral("Nose")), QStringLiteral("PATENT"));
    QCOMPARE(row.text(QStringLiteral("ExaminerCode")), QStringLiteral("1002"));
}

void TestClientSheet::emptyKeysAreRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    const char *noKeys = "This result has no hospital number or ID number, so it cannot be saved. "
                         "Open the patient's request again from the search window.";
    QTest::newRow("ID number") << "txtIDNum" << noKeys;
    QTest::newRow("hospital number") << "txtHospNo" << noKeys;
}

void TestClientSheet::emptyKeysAreRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, message);
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    auto &sheet = dorvelSheet();
    // A value of spaces only counts as empty. Both rows expect the same message, and the flag
    // stays 1 because the result entry was made.
    testsupport::control<QLineEdit>(&sheet, box.toLatin1().constData())->setText(QStringLiteral("   "));
    clientsheet::resultEntry<frmExamDorvel>(sheet);
    sheet.cmdPrint->click();
    QCOMPARE(f.messageTexts(), QStringList{message});
    QVERIFY(savesSent(f).isEmpty());
    QVERIFY(Forms::exists<frmPEDorvel>());
    QCOMPARE(Globals::ResultEntryViewed, 1);
}

void TestClientSheet::failedSaveKeepsTheSheetOpenWithItsEntries_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("save") << "cmdSave";
    QTest::newRow("save and print") << "cmdPrint";
}

void TestClientSheet::failedSaveKeepsTheSheetOpenWithItsEntries()
{
    QFETCH(QString, button);
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    auto &sheet = dorvelSheet();
    sheet.txtPosition->setText(QStringLiteral("SEAMAN"));
    clientsheet::resultEntry<frmExamDorvel>(sheet, [](frmExamDorvel &d) { d.txtEyes->setText(QStringLiteral("CLEAR")); });
    // The table is dropped after the result entry, so the failure comes from the save statement
    // itself.
    f.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetClientResult"));

    bool viewerShown = false;
    // Registered only in case the viewer appears, so that a wrongly shown viewer is closed instead
    // of blocking the test. viewerShown records whether it appeared.
    testsupport::inModalIfShown<frmReportView>([&](frmReportView &v) {
        viewerShown = true;
        v.close();
    });
    testsupport::control<QPushButton>(&sheet, button.toLatin1().constData())->click();
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.at(0).text.contains(QStringLiteral("tbQuinsetClientResult")));
    QCOMPARE(f.messages.at(0).icon, int(platform::vbCritical));
    QVERIFY(!viewerShown);
    testsupport::settle();
    // A failed save unloads nothing: the sheet, its typed position, the result entry and the flag
    // all survive for a retry.
    QVERIFY(Forms::exists<frmPEDorvel>());
    QCOMPARE(sheet.txtPosition->text(), QStringLiteral("SEAMAN"));
    QCOMPARE(Forms::load<frmExamDorvel>().txtEyes->text(), QStringLiteral("CLEAR"));
    QCOMPARE(Globals::ResultEntryViewed, 1);
    // No wait cursor may be left behind after the error path.
    QVERIFY(!QApplication::overrideCursor());
}

void TestClientSheet::saveAndPrintShowsTheFormAfterTheSave()
{
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    // The padded ID checks that the report parameter is trimmed.
    auto &sheet = dorvelSheet(QStringLiteral(" 0000000001B "));
    clientsheet::resultEntry<frmExamDorvel>(sheet);
    QString caption;
    QStringList parameters;
    int rowsWhenShown = -1;
    bool sheetOpenWhileShown = false;
    // Everything is read while the viewer is modal. The row is already stored, the sheet is still
    // loaded and the wait cursor has been removed, so the form is shown only after the save has
    // finished.
    testsupport::inModal<frmReportView>([&](frmReportView &v) {
        caption = v.windowTitle();
        for (const auto &p : Globals::CurrentReport->parameterFields())
            parameters << p.currentValue();
        rowsWhenShown = savedRows(f, QStringLiteral("1"), QStringLiteral("0000000001B"));
        sheetOpenWhileShown = Forms::exists<frmPEDorvel>();
        QVERIFY(!QApplication::overrideCursor());
        v.close();
    });
    sheet.cmdPrint->click();
    QCOMPARE(caption, QStringLiteral("Report Generation"));
    // The report receives the Kind the row is stored under, "1", and the trimmed ID number.
    QCOMPARE(parameters, (QStringList{QStringLiteral("1"), QStringLiteral("0000000001B")}));
    QCOMPARE(rowsWhenShown, 1);
    QVERIFY(sheetOpenWhileShown);
    QVERIFY(f.messages.isEmpty());
    testsupport::settle();
    // Closing the viewer ends the flow like a plain save, unloading the sheet and clearing the
    // flag.
    QVERIFY(!Forms::exists<frmPEDorvel>());
    QCOMPARE(Globals::ResultEntryViewed, 0);
}

void TestClientSheet::doctorLookUpsFillCodeAndName()
{
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    // The names are padded and the middle name is empty, to check how the displayed name is built.
    f.query(QStringLiteral("INSERT INTO Patient_Data.tbDoctor (DoctorID, LastName, FirstName, MiddleName) "
                           "VALUES ('7001', ' UY ', ' ANA ', '')"));
    codesearch::clsCodeSearch search;
    // The lookup must query the fixture's connection so that it finds both 1002, already in the
    // fixture, and the doctor inserted above.
    search.setConnection(&f.recorder());
    Globals::CodeSearch = &search;
    auto &dialog = Forms::load<frmExamBrask>();

    testsupport::pickCode(QStringLiteral("1002"), dialog.cmdExaminer);
    QCOMPARE(dialog.txtECode->text(), QStringLiteral("1002"));
    QCOMPARE(dialog.txtExaminer->text(), QStringLiteral("DELA CRUZ, JOSE MANALO"));

    testsupport::pickCode(QStringLiteral("7001"), dialog.cmdDeptHead);
    QCOMPARE(dialog.txtHCode->text(), QStringLiteral("7001"));
    // Each part is trimmed and the result is joined as "last, first middle". An empty middle name
    // leaves the trailing space: "UY, ANA ".
    QCOMPARE(dialog.txtDeptHead->text(), QStringLiteral("UY, ANA "));

    // Closing the pick list without a choice leaves both pairs as they were.
    testsupport::inModal<codesearch::PickList>([](codesearch::PickList &list) { list.cmdCancel->click(); });
    dialog.cmdExaminer->click();
    QCOMPARE(dialog.txtECode->text(), QStringLiteral("1002"));
    QCOMPARE(dialog.txtExaminer->text(), QStringLiteral("DELA CRUZ, JOSE MANALO"));
    QVERIFY(dialog.txtECode->isReadOnly() && dialog.txtExaminer->isReadOnly() && dialog.txtHCode->isReadOnly()
            && dialog.txtDeptHead->isReadOnly());
    // search is a local object, so the global pointer is cleared before it is destroyed.
    Globals::CodeSearch = nullptr;
}

void TestClientSheet::viewMedicalHistoryHandsThePersonOver()
{
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    auto &sheet = Forms::load<frmPEBrask>();
    clientsheet::handOver(sheet);
    sheet.txtHospNo->setText(QStringLiteral(" 00000001 "));
    sheet.txtMname->setText(QStringLiteral("SANTOS "));
    QStringList handed;
    testsupport::inModal<frmMedHistBrask>([&](frmMedHistBrask &h) {
        // The history dialog receives the boxes as they stand, without trimming. Only the search
        // statement uses the trimmed hospital number.
        handed << h.txtHospNum->text() << h.txtSname->text() << h.txtFname->text() << h.txtMname->text();
        QVERIFY(!h.txtHospNum->isVisible());
        h.cmdCancel->click();
    });
    sheet.cmdView->click();
    QCOMPARE(handed, (QStringList{QStringLiteral(" 00000001 "), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"),
                                  QStringLiteral("SANTOS ")}));
    // Opening the history is not a result entry, so the flag stays 0.
    QCOMPARE(Globals::ResultEntryViewed, 0);
    QVERIFY(f.statements().contains(QStringLiteral("QUINSET..spQns_SearchMedicalHistory '4','00000001'")));
    // Only some sheets have a history button, and the Dorvel sheet has none.
    QVERIFY(Forms::load<frmPEDorvel>().findChild<QPushButton *>(QStringLiteral("cmdView")) == nullptr);
}

void TestClientSheet::sheetsShownForRealAsAClerkUsesThem()
{
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    auto &sheet = dorvelSheet();
    // The action runs once the sheet itself is modal. The result-entry action nested inside it is
    // registered before cmdNext opens that dialog.
    testsupport::inModal<frmPEDorvel>([](frmPEDorvel &s) {
        QCOMPARE(s.windowTitle(), QStringLiteral("Annual Medical Examination ( Dorvel Company )"));
        QVERIFY(s.txtSname->isReadOnly());
        QTest::keyClicks(s.txtPosition, QStringLiteral("  COOK  "));
        testsupport::inModal<frmExamDorvel>([](frmExamDorvel &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Result Entry ( Dorvel Company )"));
            // Option index 2 of the rating array is stored as "C".
            QTest::mouseClick(testsupport::control<QRadioButton>(&d, "optRating_2"), Qt::LeftButton);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(s.cmdNext, Qt::LeftButton);
        QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    });
    sheet.showModal();
    testsupport::settle();
    QCOMPARE(f.messageTexts(), QStringList{Saved});
    const db::Recordset row = f.query(QStringLiteral("SELECT Position, Rating FROM QUINSET.tbQuinsetClientResult"));
    // The position typed with surrounding spaces is stored trimmed.
    QCOMPARE(row.text(QStringLiteral("Position")), QStringLiteral("COOK"));
    QCOMPARE(row.text(QStringLiteral("Rating")), QStringLiteral("C"));
    QVERIFY(!Forms::exists<frmPEDorvel>());
}

void TestClientSheet::sheetKeepsItsButtonsOnTheScreen_data()
{
    QTest::addColumn<WindowLoader>("window");
    QTest::newRow("Selvan") << windowOf<frmPESelvan>();
    QTest::newRow("Torvel") << windowOf<frmPETorvelDoctors>();
    QTest::newRow("Brask") << windowOf<frmPEBrask>();
    QTest::newRow("Dorvel") << windowOf<frmPEDorvel>();
    QTest::newRow("Other Country") << windowOf<frmPEOtherCountry>();
    QTest::newRow("Taiwan") << windowOf<frmPETaiwan>();
    QTest::newRow("older form") << windowOf<frmPhyExam>();
    QTest::newRow("Taiwan result entry") << windowOf<frmExamTaiwan>();
}

void TestClientSheet::sheetKeepsItsButtonsOnTheScreen()
{
    QFETCH(WindowLoader, window);
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    QWidget &shown = window();
    // This must run before show, so the window opens on the small screen checked below.
    testsupport::openOnSmallScreen(shown);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QCOMPARE(shown.screen(), testsupport::smallScreen());
    const QRect screen = shown.screen()->availableGeometry();
    auto *area = shown.findChild<QScrollArea *>();
    QVERIFY(area);
    // The window's own fields are taller than the screen, whatever the fonts.
    QVERIFY2(area->widget()->sizeHint().height() > screen.height(),
             qPrintable(QStringLiteral("fields %1 px high, screen %2 px")
                            .arg(area->widget()->sizeHint().height())
                            .arg(screen.height())));
    QVERIFY2(shown.frameGeometry().height() <= screen.height(),
             qPrintable(QStringLiteral("%1 px high").arg(shown.frameGeometry().height())));
    int buttons = 0;
    // Only the action buttons are checked. Each must lie on the visible screen, and at least two
    // must be present, so the loop cannot pass with none found.
    for (auto *button : shown.findChildren<QPushButton *>()) {
        if (!QStringList{"cmdSave", "cmdPrint", "cmdCancel", "cmdOK"}.contains(button->objectName()))
            continue;
        ++buttons;
        QVERIFY2(screen.contains(testsupport::onScreen(button)),
                 qPrintable(button->objectName()));
    }
    QVERIFY(buttons >= 2);
    // The fields below the fold are reached by scrolling; the window takes
    // the screen's height and, where they fit, the fields' whole width.
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY2(shown.frameGeometry().height() >= screen.height() - 80,
             qPrintable(QStringLiteral("%1 px high").arg(shown.frameGeometry().height())));
    // No horizontal scrolling is required only when the fields are narrow enough for the screen.
    if (area->widget()->width() + 60 <= screen.width())
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    shown.hide();
}

namespace {

// What a control holds as a clerk sees it: a box's text, whether an option is chosen.
QString entryOf(const QWidget *control)
{
    // Text boxes and memos give their text, and options give "chosen" or "not chosen". Any other
    // control gives an empty string, which would make the change check below fail.
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (auto *option = qobject_cast<const QAbstractButton *>(control))
        return option->isChecked() ? QStringLiteral("chosen") : QStringLiteral("not chosen");
    return {};
}

} // namespace

void TestClientSheet::escKeepsTheDialogAndWhatWasEntered_data()
{
    QTest::addColumn<WindowLoader>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("Brask result entry") << windowOf<frmExamBrask>() << "txtRemarks";
    QTest::newRow("Dorvel result entry") << windowOf<frmExamDorvel>() << "txtEars";
    QTest::newRow("Selvan result entry") << windowOf<frmExamSelvan>() << "txtDetails";
    QTest::newRow("older form's result entry") << windowOf<frmExamination>() << "txtRemarks";
    QTest::newRow("Other Country result entry") << windowOf<frmExamOtherCountry>() << "txtRemarks";
    QTest::newRow("Taiwan result entry") << windowOf<frmExamTaiwan>() << "txtRemarks";
    QTest::newRow("Brask history") << windowOf<frmMedHistBrask>() << "txtEyes";
    QTest::newRow("Selvan history") << windowOf<frmMedHistSelvan>() << "optNose_0";
    QTest::newRow("general history") << windowOf<frmMedHist>() << "optAst_0";
    QTest::newRow("Other Country history") << windowOf<frmMedHistOtherCountry>() << "txtVirusType";
    QTest::newRow("Taiwan history") << windowOf<frmMedHistTaiwan>() << "txtOthers";
}

void TestClientSheet::escKeepsTheDialogAndWhatWasEntered()
{
    QFETCH(WindowLoader, window);
    QFETCH(QString, control);
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    QWidget &shown = window();
    shown.show();
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    auto *target = testsupport::control<QWidget>(&shown, qPrintable(control));
    const QString before = entryOf(target);
    testsupport::focus(target);
    // Options are changed by a click and boxes by typing, so every row first proves that an entry
    // has been made.
    if (auto *option = qobject_cast<QAbstractButton *>(target))
        option->click();
    else
        QTest::keyClicks(target, QStringLiteral("ESC"));
    const QString entered = entryOf(target);
    QVERIFY2(entered != before, qPrintable(entered));
    // Esc must neither close the dialog nor discard the entry just made.
    testsupport::escapeLeavesTheWindowOpen(target);
    QCOMPARE(entryOf(target), entered);
    shown.hide();
}

void TestClientSheet::hospitalInformationInTheSheetsOrder_data()
{
    QTest::addColumn<SheetLoader>("sheet");
    QTest::addColumn<QStringList>("order");
    const QStringList client{"txtHospNo", "txtTransNo", "txtIDNum", "txtContNo", "dtExamDate"};
    QTest::newRow("Selvan") << sheetOf<frmPESelvan>() << client;
    QTest::newRow("Brask") << sheetOf<frmPEBrask>() << client;
    QTest::newRow("Other Country") << sheetOf<frmPEOtherCountry>() << client;
    QTest::newRow("Torvel") << sheetOf<frmPETorvelDoctors>()
                            << QStringList{"txtTransNo", "txtHospNo", "txtContNo", "txtIDNum", "dtExamDate"};
    QTest::newRow("Taiwan") << sheetOf<frmPETaiwan>()
                            << QStringList{"txtHospNo", "txtIDNum", "txtTransNo", "txtContNo", "dtExamDate"};
    QTest::newRow("older form") << sheetOf<frmPhyExam>()
                                << QStringList{"txtHospNo", "txtContNo", "txtIDNum", "txtTransNo", "dtExamDate"};
}

void TestClientSheet::hospitalInformationInTheSheetsOrder()
{
    QFETCH(SheetLoader, sheet);
    QFETCH(QStringList, order);
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    exam::ExamSheet &window = sheet();
    // The rows of the hospital frame's form layout give the on-screen order of its fields. Any
    // other layout fails the test.
    auto *form = qobject_cast<QFormLayout *>(window.fraHospital->layout());
    QVERIFY(form);
    QStringList shown;
    for (int row = 0; row < form->rowCount(); ++row)
        shown << form->itemAt(row, QFormLayout::FieldRole)->widget()->objectName();
    QCOMPARE(shown, order);
    // Only the older form hides the transaction number.
    QCOMPARE(window.txtTransNo->isHidden(), window.objectName() == QLatin1String("frmPhyExam"));
}

void TestClientSheet::captionsAndLegendsAsDesigned()
{
    clientsheet::ClientFixture f(QStringLiteral("C2"));
    // The caption contains two spaces before the parenthesis, unlike the Dorvel result entry.
    QCOMPARE(Forms::load<frmExamSelvan>().windowTitle(), QStringLiteral("Result Entry  ( Selvan Company )"));
    const auto labelsOf = [](QWidget &window) {
        QStringList texts;
        for (auto *label : window.findChildren<QLabel *>())
            texts << label->text();
        return texts;
    };
    const QStringList torvel = labelsOf(Forms::load<frmPETorvelDoctors>());
    for (const char *text : {"Legend :", "Denture - d", "Capped - c", "Filled - f", "Root Fragmented - r",
                             "Carious - v", "Missing - x", "Visual Acuity", "Far Vision", "Near Vision"})
        QVERIFY2(torvel.contains(QLatin1String(text)), text);
    // The tooth numbers head the chart, above the upper row.
    auto &older = Forms::load<frmPhyExam>();
    auto *chart = qobject_cast<QGridLayout *>(older.teeth->layout());
    QVERIFY(chart);
    // Returns the grid row of a widget in the tooth chart, so that label positions can be
    // compared.
    const auto rowOf = [chart](QWidget *widget) {
        int row = -1, column = -1, rows = 0, columns = 0;
        chart->getItemPosition(chart->indexOf(widget), &row, &column, &rows, &columns);
        return row;
    };
    QLabel *number = nullptr;
    // The first label reading "8" is taken as the tooth number heading the column.
    for (auto *label : older.teeth->findChildren<QLabel *>())
        if (label->text() == QLatin1String("8") && !number)
            number = label;
    QVERIFY(number);
    // Its grid row must be above the row holding upperL[7].
    QVERIFY(rowOf(number) < rowOf(older.teeth->upperL[7]));
    const QStringList olderLabels = labelsOf(older);
    for (const char *text : {"Legend :", "Carious - v", "Root Fragmented - r", "Missing - x"})
        QVERIFY2(olderLabels.contains(QLatin1String(text)), text);
}

VELMORA_TEST_MAIN(TestClientSheet)
#include "tst_clientsheet.moc"
