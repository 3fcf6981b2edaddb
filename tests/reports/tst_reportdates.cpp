/*
 * Drives the range date dialog, frmReportDateRange, and the single-date dialog, frmReportDate,
 * from their opening through to the report viewer. Each test opens a dialog as the menu does and
 * acts inside its modal loop. Tests that press OK first arm a second watch for the frmReportView
 * it opens, which notes the caption, group tree, parameter values and text before closing it. The
 * Fixture records the statements sent and the messages shown; each opening sends one refresh of
 * the server date, which comes first in every expected statement list. Assertions cover captions,
 * procedure calls, and that the dialog, viewer and CurrentReport are all gone afterwards.
 */
#include "app/frmVelmora.h"
#include "controls/DatePicker.h"
#include "globals/Globals.h"
#include "controls/Form.h"
#include "login/clsCurrentUser.h"
#include "reportengine/Report.h"
#include "reportengine/Viewer.h"
#include "reports/frmReportDate.h"
#include "reports/frmReportDateRange.h"
#include "reports/frmReportView.h"
#include "support/Fixture.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTreeWidget>

using testsupport::control;
using testsupport::Fixture;

namespace {

// The statement each dialog sends as it opens to fetch the server date; tests expect it once for
// each opening.
const QString refresh = QStringLiteral("Select GetDate() As CurDate from patient_Data..tbHospitalInfo");

// What the viewer showed, noted just before the test closed it.
struct Shown
{
    bool viewer = false;
    QString caption;
    bool groupTree = false;
    QStringList values;
    QString text;
    // Starts true, so it reads false only once noteAndClose has found that the dialog no longer
    // exists.
    bool dialogStillLoaded = true;
};

// Runs while the viewer is modal. Dialog names the dialog type checked for, telling whether it was
// unloaded before the viewer appeared. Only fields with a current value are listed, so the list's
// length shows how many were filled.
template<class Dialog>
void noteAndClose(Shown &shown, frmReportView &view)
{
    shown.viewer = true;
    shown.caption = view.windowTitle();
    shown.dialogStillLoaded = platform::Forms::exists<Dialog>();
    shown.groupTree = view.CRViewer1->groupTree()->isVisible();
    shown.text = view.CRViewer1->preview()->toPlainText();
    // The report may already be gone; the value list then stays empty.
    if (Globals::CurrentReport) {
        for (const auto &p : Globals::CurrentReport->parameterFields()) {
            if (p.hasCurrentValue())
                shown.values << p.currentValue();
        }
    }
    // Closing ends the viewer's modal loop, so the dialog's OK handling can finish.
    view.close();
}

// Notes what the viewer shows and closes it; its window must appear.
template<class Dialog>
void closeViewerNoting(const std::shared_ptr<Shown> &shown)
{
    // The shared pointer is captured by value, so the record outlives the caller's scope until the
    // viewer appears.
    testsupport::inModal<frmReportView>([shown](frmReportView &view) { noteAndClose<Dialog>(*shown, view); });
}

// Opens the dialog as the menu does and runs action inside it.
template<class Dialog>
void openDialog(const QString &type, const std::function<void(Dialog &)> &action)
{
    // The report type is set before showModal, so the caption and options are in place when the
    // dialog appears.
    Dialog &dialog = platform::Forms::instance<Dialog>();
    dialog.setReportType(type);
    // Armed before showModal, which blocks until the action closes the dialog.
    testsupport::inModal<Dialog>(action);
    dialog.showModal();
    testsupport::settle();
}

// Whether the dialog is wide enough for its caption beside the title bar's buttons.
bool captionFits(const QWidget &dialog)
{
    // The title is measured in the bold application font, plus 60 pixels for the title bar's
    // buttons; a caption 140 pixels wide needs a dialog at least 200 wide.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    return dialog.width() >= QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + 60;
}

} // namespace

// Each private slot is one test; a _data slot supplies the rows that QFETCH reads in its namesake.
class TestReportDates : public QObject
{
    Q_OBJECT
private slots:
    void rangeCaptionsAndOptions_data();
    void rangeCaptionsAndOptions();
    void dateCaptions_data();
    void dateCaptions();
    void pickersStartAtTheServerDate();
    void unreachableServerGivesTheWorkstationDate();
    void rangeOkPreparesAndShows_data();
    void rangeOkPreparesAndShows();
    void inpatientSendsI();
    void typedDatesAreTakenAsTyped_data();
    void typedDatesAreTakenAsTyped();
    void dateOkPreparesAndShows_data();
    void dateOkPreparesAndShows();
    void cancelSendsNothingButTheRefresh_data();
    void cancelSendsNothingButTheRefresh();
    void unknownTypeDoesNothing();
    void mainMenuReachesTheReport_data();
    void mainMenuReachesTheReport();
};

void TestReportDates::rangeCaptionsAndOptions_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("options");
    QTest::newRow("A") << "A" << "Daily Transaction" << true;
    QTest::newRow("B") << "B" << "Census Report (per Company)" << false;
    QTest::newRow("C") << "C" << "Census Report (Walkin)" << false;
    QTest::newRow("D") << "D" << "Census Report (Company)" << false;
    // The lowercase "a" gets the generic caption and shows the options, so the type letters are
    // matched case-sensitively.
    QTest::newRow("other") << "a" << "Report Date Entry" << true;
}

void TestReportDates::rangeCaptionsAndOptions()
{
    QFETCH(QString, type);
    QFETCH(QString, caption);
    QFETCH(bool, options);
    Fixture f;
    QString seenCaption;
    bool inVisible = false, outVisible = false, outChosen = false;
    QStringList buttons;
    bool fits = false;
    openDialog<frmReportDateRange>(type, [&](frmReportDateRange &d) {
        seenCaption = d.windowTitle();
        fits = captionFits(d);
        inVisible = control<QRadioButton>(&d, "optIn")->isVisible();
        outVisible = control<QRadioButton>(&d, "optOut")->isVisible();
        // Out is expected to be checked for every type, whether or not the options are visible.
        outChosen = d.optOut->isChecked();
        for (const char *name : {"cmdOptions_0", "cmdOptions_1"})
            buttons << control<QPushButton>(&d, name)->text();
        // OK, the first button, is the default, which is why Enter in the dialog acts as OK.
        QVERIFY(d.cmdOptions.at(0)->isDefault());
        // Cancel closes the dialog so that showModal returns.
        d.cmdOptions.at(1)->click();
    });
    QCOMPARE(seenCaption, caption);
    QVERIFY(fits);
    QCOMPARE(inVisible, options);
    QCOMPARE(outVisible, options);
    QVERIFY(outChosen);
    QCOMPARE(buttons, QStringList({"&OK", "&Cancel"}));
}

void TestReportDates::dateCaptions_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("caption");
    QTest::newRow("A") << "A" << "Daily Census Report";
    // For the single-date dialog, B keeps the generic caption, although its viewer is titled
    // "Daily Transaction Report".
    QTest::newRow("B") << "B" << "Report Date Entry";
}

void TestReportDates::dateCaptions()
{
    QFETCH(QString, type);
    QFETCH(QString, caption);
    Fixture f;
    QString seen;
    bool fits = false;
    openDialog<frmReportDate>(type, [&](frmReportDate &d) {
        seen = d.windowTitle();
        fits = captionFits(d);
        d.cmdOptions.at(1)->click();
    });
    QCOMPARE(seen, caption);
    QVERIFY(fits);
}

void TestReportDates::pickersStartAtTheServerDate()
{
    Fixture f;
    // A stale date from earlier in the day is replaced by the server's.
    Globals::ServerDate = QDateTime(QDate(2001, 2, 3), QTime(9, 0));
    QDate begin, end, single;
    QString format;
    openDialog<frmReportDateRange>(QStringLiteral("B"), [&](frmReportDateRange &d) {
        begin = control<platform::DatePicker>(&d, "dtpReportDate")->date();
        end = control<platform::DatePicker>(&d, "dtpEndDate")->date();
        format = d.dtpReportDate->displayFormat();
        d.cmdOptions.at(1)->click();
    });
    QCOMPARE(begin, QDate::currentDate());
    QCOMPARE(end, QDate::currentDate());
    // This format matches the mm/dd/yyyy strings the procedures receive.
    QCOMPARE(format, QStringLiteral("MM/dd/yyyy"));
    QCOMPARE(Globals::ServerDate.date(), QDate::currentDate());

    Globals::ServerDate = QDateTime(QDate(2001, 2, 3), QTime(9, 0));
    openDialog<frmReportDate>(QStringLiteral("A"), [&](frmReportDate &d) {
        single = d.dtpReportDate->date();
        d.cmdOptions.at(1)->click();
    });
    QCOMPARE(single, QDate::currentDate());
    // Two openings, both cancelled: two refreshes and nothing else.
    QCOMPARE(f.statements(), QStringList({refresh, refresh}));
}

void TestReportDates::unreachableServerGivesTheWorkstationDate()
{
    Fixture f;
    // A user without an open connection: every statement fails.
    delete Globals::CurrentUser;
    // A freshly built user has no open connection, so the refresh cannot reach the server.
    Globals::CurrentUser = new login::clsCurrentUser;
    Globals::ServerDate = QDateTime(QDate(2001, 2, 3), QTime(9, 0));
    QDate begin;
    openDialog<frmReportDateRange>(QStringLiteral("A"), [&](frmReportDateRange &d) {
        begin = d.dtpReportDate->date();
        d.cmdOptions.at(1)->click();
    });
    // The dialog falls back to the workstation's date, and as the next check shows it raises no
    // message.
    QCOMPARE(begin, QDate::currentDate());
    QVERIFY(f.messages.isEmpty());
}

void TestReportDates::rangeOkPreparesAndShows_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("groupTree");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("shown");
    // A sends two calls, the patient type and then the daily transaction with both dates and 'O';
    // its viewer caption differs from the dialog caption.
    QTest::newRow("A daily transaction")
        << "A" << "Daily Census Report" << false
        << QStringList{"Quinset.dbo.spQns_ReportPatientType 'O'",
                       "Quinset.dbo.spQns_ReportDailyTransaction '05/06/2024', '05/10/2024', 'O'"}
        << "DAILY TRANSACTION REPORT - OUT-PATIENTS";
    QTest::newRow("B census per company (All)")
        << "B" << "Census Report (per Company)" << false
        << QStringList{"Quinset.dbo.spQns_ReportCensusPerCompany '05/06/2024', '05/10/2024'"}
        << "CENSUS REPORT PER COMPANY";
    QTest::newRow("C walk-in")
        << "C" << "Census Report (WalkIn)" << false
        << QStringList{"Quinset.dbo.spQns_ReportCensusWalkIn '05/06/2024', '05/10/2024'"}
        << "CENSUS REPORT - WALK-IN PATIENTS";
    // D shows the group tree and calls the ...All procedure, while B, titled alike in the viewer,
    // calls spQns_ReportCensusPerCompany.
    QTest::newRow("D census per company (Company)")
        << "D" << "Census Report (per Company)" << true
        << QStringList{"Quinset.dbo.spQns_ReportCensusPerCompanyAll '05/06/2024', '05/10/2024'"}
        << "CENSUS REPORT PER COMPANY - PATIENTS";
}

void TestReportDates::rangeOkPreparesAndShows()
{
    QFETCH(QString, type);
    QFETCH(QString, caption);
    QFETCH(bool, groupTree);
    QFETCH(QStringList, calls);
    QFETCH(QString, shown);
    Fixture f;
    auto seen = std::make_shared<Shown>();
    openDialog<frmReportDateRange>(type, [&](frmReportDateRange &d) {
        d.dtpReportDate->setDate(QDate(2024, 5, 6));
        d.dtpEndDate->setDate(QDate(2024, 5, 10));
        // The viewer watch is armed inside the dialog's action, because the viewer opens during
        // the OK handling, before showModal returns.
        closeViewerNoting<frmReportDateRange>(seen);
        // Enter in a date box is OK.
        d.dtpEndDate->setFocus();
        // Return in the end date box acts as OK.
        QTest::keyClick(d.dtpEndDate, Qt::Key_Return);
    });
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messageTexts().join(QLatin1Char('\n'))));
    QVERIFY(seen->viewer);
    QCOMPARE(seen->caption, caption);
    QCOMPARE(seen->groupTree, groupTree);
    // The dialog was already unloaded when the viewer appeared.
    QVERIFY(!seen->dialogStillLoaded);

    // Name, address, begin and end date, plus the patient type only for A; it is "O" because Out
    // is checked by default.
    QStringList values{Globals::HospitalName, Globals::HospitalAddress, "05/06/2024", "05/10/2024"};
    if (type == QLatin1String("A"))
        values << "O";
    QCOMPARE(seen->values, values);
    // The refresh first, then the row's calls in order.
    QCOMPARE(f.statements(), QStringList{refresh} + calls);
    QVERIFY2(seen->text.contains(shown), qPrintable(seen->text));
    QVERIFY(seen->text.contains(QStringLiteral("From 05/06/2024 to 05/10/2024")));
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!Globals::CurrentReport);
    QVERIFY(!platform::Forms::exists<frmReportDateRange>());
}

void TestReportDates::inpatientSendsI()
{
    Fixture f;
    auto seen = std::make_shared<Shown>();
    openDialog<frmReportDateRange>(QStringLiteral("A"), [&](frmReportDateRange &d) {
        d.dtpReportDate->setDate(QDate(2024, 5, 6));
        d.dtpEndDate->setDate(QDate(2024, 5, 6));
        // Clicking In replaces the default Out, so the fifth value and the procedure's last
        // argument become I.
        QTest::mouseClick(d.optIn, Qt::LeftButton);
        closeViewerNoting<frmReportDateRange>(seen);
        QTest::mouseClick(d.cmdOptions.at(0), Qt::LeftButton);
    });
    QVERIFY(seen->viewer);
    QCOMPARE(seen->values.value(4), QStringLiteral("I"));
    QVERIFY(f.statements().contains("Quinset.dbo.spQns_ReportDailyTransaction '05/06/2024', '05/06/2024', 'I'"));
    QVERIFY2(seen->text.contains(QStringLiteral("DAILY TRANSACTION REPORT - IN-PATIENTS")), qPrintable(seen->text));
}

void TestReportDates::typedDatesAreTakenAsTyped_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::newRow("with slashes") << "01/01/2023" << "12/31/2024";
    QTest::newRow("without slashes") << "01012023" << "12312024";
    // One-digit month and day are accepted: "1/1/2023" reaches the procedure as '01/01/2023', the
    // same as the other rows.
    QTest::newRow("short parts") << "1/1/2023" << "12/31/2024";
}

void TestReportDates::typedDatesAreTakenAsTyped()
{
    QFETCH(QString, begin);
    QFETCH(QString, end);
    Fixture f;
    auto seen = std::make_shared<Shown>();
    openDialog<frmReportDateRange>(QStringLiteral("B"), [&](frmReportDateRange &d) {
        // The clerk tabs into each box, types the date and presses Enter.
        d.dtpReportDate->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d.dtpReportDate, begin);
        // Tab moves from the begin box to the end box, which the next line checks.
        QTest::keyClick(d.dtpReportDate, Qt::Key_Tab);
        QVERIFY(d.dtpEndDate->hasFocus());
        QTest::keyClicks(d.dtpEndDate, end);
        closeViewerNoting<frmReportDateRange>(seen);
        QTest::keyClick(d.dtpEndDate, Qt::Key_Return);
    });
    QVERIFY(seen->viewer);
    // The statement right after the refresh.
    QCOMPARE(f.statements().value(1),
             QStringLiteral("Quinset.dbo.spQns_ReportCensusPerCompany '01/01/2023', '12/31/2024'"));
}

void TestReportDates::dateOkPreparesAndShows_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("call");
    QTest::newRow("A daily registration census")
        << "A" << "Daily Census Report" << QStringList{"05/06/2024", "05/06/2024"}
        << "Patient_Data.dbo.sp_Velmora_DailyRegistrationReport '05/06/2024', '05/06/2024'";
    QTest::newRow("B daily transaction report")
        << "B" << "Daily Transaction Report" << QStringList{"05/06/2024", "%name", "%address"}
        << "Patient_Data.dbo.sp_Velmora_DailyTransactionReport '05/06/2024'";
}

void TestReportDates::dateOkPreparesAndShows()
{
    QFETCH(QString, type);
    QFETCH(QString, caption);
    QFETCH(QStringList, values);
    QFETCH(QString, call);
    Fixture f;
    values.replaceInStrings(QStringLiteral("%name"), Globals::HospitalName);
    values.replaceInStrings(QStringLiteral("%address"), Globals::HospitalAddress);
    auto seen = std::make_shared<Shown>();
    openDialog<frmReportDate>(type, [&](frmReportDate &d) {
        d.dtpReportDate->setDate(QDate(2024, 5, 6));
        closeViewerNoting<frmReportDate>(seen);
        // The keypad Enter key also acts as OK, like Return elsewhere.
        QTest::keyClick(d.dtpReportDate, Qt::Key_Enter);
    });
    QVERIFY(seen->viewer);
    QCOMPARE(seen->caption, caption);
    QVERIFY(!seen->groupTree);
    QCOMPARE(seen->values, values);
    QCOMPARE(f.statements(), QStringList({refresh, call}));
    QVERIFY(!seen->dialogStillLoaded);
    QVERIFY(f.messages.isEmpty());
}

void TestReportDates::cancelSendsNothingButTheRefresh_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
}

void TestReportDates::cancelSendsNothingButTheRefresh()
{
    QFETCH(bool, escape);
    Fixture f;
    auto seen = std::make_shared<Shown>();
    // Had a report been shown, its window would have opened before the dialog's show returned.
    testsupport::inModalIfShown<frmReportView>([seen](frmReportView &view) { noteAndClose<ReportDateForm>(*seen, view); });
    // Presses Esc in the given box, or clicks Cancel, the second button.
    auto press = [escape](ReportDateForm &d, QWidget *focus) {
        if (escape)
            QTest::keyClick(focus, Qt::Key_Escape);
        else
            QTest::mouseClick(d.cmdOptions.at(1), Qt::LeftButton);
    };
    openDialog<frmReportDateRange>(QStringLiteral("A"), [&](frmReportDateRange &d) { press(d, d.dtpReportDate); });
    openDialog<frmReportDate>(QStringLiteral("A"), [&](frmReportDate &d) { press(d, d.dtpReportDate); });
    QVERIFY(!seen->viewer);
    QCOMPARE(f.statements(), QStringList({refresh, refresh}));
    QVERIFY(!Globals::CurrentReport);
    QVERIFY(!platform::Forms::exists<frmReportDateRange>());
    QVERIFY(!platform::Forms::exists<frmReportDate>());
}

void TestReportDates::unknownTypeDoesNothing()
{
    Fixture f;
    bool stillOpen = false;
    // C is not a type this dialog handles: OK leaves it open and sends nothing, and Cancel then
    // ends it.
    openDialog<frmReportDate>(QStringLiteral("C"), [&](frmReportDate &d) {
        d.cmdOptions.at(0)->click();
        stillOpen = d.isVisible();
        d.cmdOptions.at(1)->click();
    });
    QVERIFY(stillOpen);
    // Only the refresh sent on opening.
    QCOMPARE(f.statements(), QStringList{refresh});
}

void TestReportDates::mainMenuReachesTheReport_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialogCaption");
    QTest::addColumn<QString>("viewerCaption");
    QTest::addColumn<bool>("groupTree");
    QTest::newRow("daily transaction") << "mnuDaily" << "Daily Transaction" << "Daily Census Report" << false;
    QTest::newRow("daily census") << "mnuDailyCensus" << "Daily Census Report" << "Daily Census Report" << false;
    // The command opens the dialog captioned "Census Report (Company)" and shows the group tree in
    // the viewer.
    QTest::newRow("company") << "mnuCompany" << "Census Report (Company)" << "Census Report (per Company)" << true;
    QTest::newRow("all") << "mnuAll" << "Census Report (per Company)" << "Census Report (per Company)" << false;
    QTest::newRow("walk-in") << "mniCensusWalkIn" << "Census Report (Walkin)" << "Census Report (WalkIn)" << false;
}

void TestReportDates::mainMenuReachesTheReport()
{
    QFETCH(QString, command);
    QFETCH(QString, dialogCaption);
    QFETCH(QString, viewerCaption);
    QFETCH(bool, groupTree);
    Fixture f;
    // The main window is built so that its menu actions exist to be triggered.
    frmVelmora main;
    QString seenDialog;
    auto seen = std::make_shared<Shown>();
    // Watches the common ReportDateForm, since the command decides which dialog opens; Return on
    // the dialog chooses the default OK.
    testsupport::inModal<ReportDateForm>([&](ReportDateForm &d) {
        seenDialog = d.windowTitle();
        closeViewerNoting<ReportDateForm>(seen);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    // Triggers the action as though its menu item had been chosen; control takes the object name
    // as a char pointer.
    control<QAction>(&main, qPrintable(command))->trigger();
    testsupport::settle();
    QCOMPARE(seenDialog, dialogCaption);
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messageTexts().join('\n')));
    QVERIFY(seen->viewer);
    QCOMPARE(seen->caption, viewerCaption);
    QCOMPARE(seen->groupTree, groupTree);
    QVERIFY(!Globals::CurrentReport);
}

VELMORA_TEST_MAIN(TestReportDates)
#include "tst_reportdates.moc"
