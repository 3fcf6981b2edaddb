/*
 * Exercises ModFunc::PrepareReport and ModFunc::ShowReport against an embedded server whose stored
 * procedures are replaced by functions returning fixed recordsets. Each test writes a report
 * definition into a temporary folder and prepares it for a database name and a list of parameter
 * values. It then checks the table locations, parameter fields, rendered document or the messages
 * raised. Viewer tests arm a modal watch before calling ShowReport, because the viewer runs
 * modally and ShowReport returns only after it closes; the watch notes what the window held and
 * closes it. Globals::CurrentReport is the shared state: preparing sets it, a failure clears it
 * and closing the viewer releases it.
 */
#include "globals/Globals.h"
#include "controls/Form.h"
#include "login/clsCurrentUser.h"
#include "reportengine/Report.h"
#include "reportengine/Viewer.h"
#include "reports/ModFuncReports.h"
#include "reports/frmReportView.h"
#include "server/EmbeddedServer.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using testsupport::Fixture;

namespace {

// Stands in for spTest_PrepareCharges with three rows across two companies. The third row's
// patient name echoes the first argument, or is empty when none came. The amounts sum to 751 (500
// + 250 + 1), the total the viewer test expects.
db::Recordset chargeRows(server::EmbeddedServer &, const QStringList &arguments)
{
    return db::Recordset({"Company", "PatientName", "Amount"},
                         {{"ACME", "DELA CRUZ, JUAN", 500.0}, {"ZETA", "SANTOS, ANA", 250.0}, {"ZETA", arguments.value(0), 1.0}});
}

// Enough rows for several pages.
db::Recordset manyRows(server::EmbeddedServer &, const QStringList &)
{
    // 400 one-column rows, so the preview scrolls far enough that one PageDown from the top stops
    // short of the end.
    QVector<QVector<QVariant>> rows;
    for (int i = 1; i <= 400; ++i)
        rows.append({QStringLiteral("PATIENT NUMBER %1").arg(i)});
    return db::Recordset({"PatientName"}, rows);
}

// Five parameter fields, two tables stored against a database of another server.
const char *const fiveFieldReport = R"([Parameters]
HospitalName
HospitalAddress
BeginDate = date
EndDate = date
PatientType

[Table Charges]
Location = OLDSERVERDB.dbo.spTest_PrepareCharges
Arguments = PatientType
GroupBy = Company
Sum = Amount
Amounts = Amount

[Table Hospital]
Location = OLDSERVERDB..tbHospitalInfo
Kind = Table

[Layout]
<h2>{{ReportTitle}}</h2><p>{{HospitalAddress}} {{BeginDate}}-{{EndDate}} type {{PatientType}}</p>
{{#Charges_Group}}<p><a name="{{GroupAnchor}}"></a>{{GroupName}}</p>
{{#Charges}}<p>{{PatientName}} {{Amount}}</p>{{/Charges}}{{/Charges_Group}}
<p>Total {{Charges_Amount_Total}}</p>{{#Hospital}}<p>Row of {{Company}}</p>{{/Hospital}}
)";

// Pairs the shared test fixture with a temporary folder that is removed when the fixture goes out
// of scope; every report file a test writes goes there.
struct PrepareFixture
{
    Fixture f;
    QTemporaryDir dir;

    // Writes the text as UTF-8, replacing any earlier file of that name, and returns the path with
    // the forward slashes QTemporaryDir gives.
    QString write(const QString &name, const QString &text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
        return path;
    }
    // As callers write it: the folder, a backslash and the file name.
    QString fivePath() { write(QStringLiteral("Five.rpt"), QString::fromUtf8(fiveFieldReport)); return dir.path() + QStringLiteral("\\Five.rpt"); }
};

QStringList valuesOfFields()
{
    QStringList shown;
    for (const auto &p : Globals::CurrentReport->parameterFields())
        shown << (p.hasCurrentValue() ? p.currentValue() : QStringLiteral("<none>"));
    return shown;
}

// What a viewer showed before the test closed it.
struct Seen
{
    bool shown = false;
    QString className;
    QString caption;
    bool maximized = false;
    bool treeVisible = false;
    // Starts at -1, which no tree can report, so a window without a CRViewer1 child stays
    // distinguishable from an empty tree.
    int groups = -1;
    QString text;
    // Whether Globals::CurrentReport was still set while the viewer was open, read before it was
    // closed.
    bool reportHeld = false;
};

// Closes the next viewer once it appears within timeoutMs, noting what it showed.
std::shared_ptr<Seen> closeViewer(int timeoutMs = 5000)
{
    // Shared with the watch's lambda so the caller can still read it after ShowReport returns,
    // although the lambda itself runs inside the modal loop.
    auto noted = std::make_shared<Seen>();
    testsupport::whenModal([noted](QWidget *w) {
        Seen &seen = *noted;
        seen.shown = true;
        seen.className = QString::fromLatin1(w->metaObject()->className());
        seen.caption = w->windowTitle();
        seen.maximized = w->windowState().testFlag(Qt::WindowMaximized);
        // Tree and text are read only when the CRViewer1 child is found; otherwise they keep their
        // defaults.
        if (auto *viewer = w->findChild<reportengine::Viewer *>(QStringLiteral("CRViewer1"))) {
            seen.treeVisible = viewer->groupTree()->isVisible();
            seen.groups = viewer->groupTree()->topLevelItemCount();
            seen.text = viewer->preview()->toPlainText();
        }
        // Read before close(), because closing the viewer releases the report.
        seen.reportHeld = Globals::CurrentReport != nullptr;
        // Closing ends the viewer's modal loop, which lets ShowReport return to the test.
        w->close();
    }, timeoutMs);
    return noted;
}

// Whether show() showed a viewer: one would have been shown, modally,
// before show() returned, so nothing is left to wait for.
bool showsAViewer(const std::function<void()> &show)
{
    // The watch must be armed before show(), because show() blocks in the viewer's modal loop.
    auto seen = closeViewer();
    show();
    testsupport::endModalWatches();
    return seen->shown;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QFETCH reads in the
// slot of the same name.
class TestPrepareReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyDatabaseBecomesQuinSet();
    void tablesArePointedAtTheDatabase_data();
    void tablesArePointedAtTheDatabase();
    void valuesGoToFieldsInOrder_data();
    void valuesGoToFieldsInOrder();
    void hospitalNameIsTheReportTitle();
    void failuresAreShownAndNothingIsShown_data();
    void failuresAreShownAndNothingIsShown();
    void failedLogonIsShown();
    void viewerShowsTheReportAndReleasesIt();
    void groupTreeOnlyWhenAsked();
    void unreadableTableShowsNoViewer();
    void printAsksForAPrinter();
    void escClosesTheViewer();
    void pageKeysWorkAsTheViewerOpens();
};

void TestPrepareReport::initTestCase()
{
    // The charges stub is registered under both QUINSET and Patient_Data, so a table pointed at
    // either database finds it; spTest_ManyRows is registered only under QUINSET.
    server::EmbeddedServer::registerProcedure(QStringLiteral("QUINSET"), QStringLiteral("spTest_PrepareCharges"), chargeRows);
    server::EmbeddedServer::registerProcedure(QStringLiteral("Patient_Data"), QStringLiteral("spTest_PrepareCharges"), chargeRows);
    server::EmbeddedServer::registerProcedure(QStringLiteral("QUINSET"), QStringLiteral("spTest_ManyRows"), manyRows);
}

void TestPrepareReport::emptyDatabaseBecomesQuinSet()
{
    PrepareFixture p;
    QString database;
    // The database is passed empty in a variable; the test expects PrepareReport to write QuinSet
    // back into it.
    ModFunc::PrepareReport(database, p.fivePath(), {});
    QCOMPARE(database, QStringLiteral("QuinSet"));
    QVERIFY(Globals::CurrentReport);
    // Only the database part of the stored OLDSERVERDB location is replaced; the owner part
    // ".dbo." is kept as it was.
    QCOMPARE(Globals::CurrentReport->tables().at(0).location(), QStringLiteral("QuinSet.dbo.spTest_PrepareCharges"));
    QCOMPARE(Globals::CurrentReport->tables().at(0).logOnDatabase(), QStringLiteral("QuinSet"));
    QVERIFY(p.f.messages.isEmpty());

    // A temporary QString can take nothing back, yet the empty database still defaults to QuinSet.
    // The second table's "..", with no owner, keeps its form.
    ModFunc::PrepareReport(QString(), p.fivePath(), {});
    QCOMPARE(Globals::CurrentReport->tables().at(1).location(), QStringLiteral("QuinSet..tbHospitalInfo"));
}

void TestPrepareReport::tablesArePointedAtTheDatabase_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("charges");
    QTest::addColumn<QString>("hospital");
    QTest::newRow("Patient_Data") << "Patient_Data" << "Patient_Data.dbo.spTest_PrepareCharges"
                                  << "Patient_Data..tbHospitalInfo";
    // Differs only in case from the default QuinSet; the expected locations keep the case exactly
    // as it was given.
    QTest::newRow("Quinset") << "Quinset" << "Quinset.dbo.spTest_PrepareCharges" << "Quinset..tbHospitalInfo";
}

void TestPrepareReport::tablesArePointedAtTheDatabase()
{
    QFETCH(QString, database);
    QFETCH(QString, charges);
    QFETCH(QString, hospital);
    PrepareFixture p;
    // Five values fill all five fields; PatientType "O" is also what the Charges procedure
    // receives as its argument.
    ModFunc::PrepareReport(database, p.fivePath(), {"H", "A", "03/01/2026", "03/31/2026", "O"});
    auto &tables = Globals::CurrentReport->tables();
    QCOMPARE(tables.at(0).location(), charges);
    QCOMPARE(tables.at(1).location(), hospital);
    QVERIFY(tables.at(0).isLoggedOn() && tables.at(1).isLoggedOn());

    // The tables are read from there (the hospital's row lies in Patient_Data only).
    if (database == QLatin1String("Patient_Data")) {
        // Drops the statements sent during preparation, so only those sent by refresh() are
        // compared.
        p.f.clearStatements();
        Globals::CurrentReport->refresh();
        // The procedure is called with the PatientType value quoted, and the Kind = Table entry is
        // read with a Select of the whole table, Charges first and then Hospital.
        QCOMPARE(p.f.statements(), QStringList({charges + QStringLiteral(" 'O'"), QStringLiteral("Select * From ") + hospital}));
        QVERIFY(Globals::CurrentReport->document().toPlainText().contains(QStringLiteral("Row of VELMORA MEDICAL CENTER")));
    }
}

void TestPrepareReport::valuesGoToFieldsInOrder_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("none") << QStringList{} << QStringList{"<none>", "<none>", "<none>", "<none>", "<none>"};
    QTest::newRow("four of five") << QStringList{"H", "A", "03/01/2026", "03/31/2026"}
                                  << QStringList{"H", "A", "03/01/2026", "03/31/2026", "<none>"};
    QTest::newRow("five") << QStringList{"H", "A", "03/01/2026", "03/31/2026", "I"}
                          << QStringList{"H", "A", "03/01/2026", "03/31/2026", "I"};
    // A value beyond the field count is dropped, and no message is raised for it.
    QTest::newRow("six of five") << QStringList{"H", "A", "03/01/2026", "03/31/2026", "I", "extra"}
                                 << QStringList{"H", "A", "03/01/2026", "03/31/2026", "I"};
}

void TestPrepareReport::valuesGoToFieldsInOrder()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, fields);
    PrepareFixture p;
    ModFunc::PrepareReport(QStringLiteral("Patient_Data"), p.fivePath(), values);
    // Prints any messages that appeared, so a failure shows why.
    QVERIFY2(p.f.messages.isEmpty(), qPrintable(p.f.messageTexts().join('\n')));
    QVERIFY(Globals::CurrentReport);
    QCOMPARE(valuesOfFields(), fields);
}

void TestPrepareReport::hospitalNameIsTheReportTitle()
{
    PrepareFixture p;
    // The name holds characters that are special in HTML, so it must come out as literal text in
    // the plain-text document rather than as markup.
    Globals::HospitalName = QStringLiteral("ST. LUKE'S <NORTH> & CO");
    // The HospitalName field receives "x", yet the title is expected to come from
    // Globals::HospitalName and not from that field.
    ModFunc::PrepareReport(QStringLiteral("Patient_Data"), p.fivePath(), {"x"});
    QCOMPARE(Globals::CurrentReport->reportTitle(), QStringLiteral("ST. LUKE'S <NORTH> & CO"));
    // The h2 title renders as the document's first line, followed by a newline.
    QVERIFY(Globals::CurrentReport->document().toPlainText().startsWith(QStringLiteral("ST. LUKE'S <NORTH> & CO\n")));
}

void TestPrepareReport::failuresAreShownAndNothingIsShown_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    // Null text means the file is never written. The path is passed as "<dir>\Gone.rpt" and the
    // message expects "<dir>/Gone.rpt", with %1 filled in by the test.
    QTest::newRow("missing file") << "Gone.rpt" << QString() << QStringList{}
                                  << "The report file \"%1/Gone.rpt\" was not found.";
    // A location with no database part is refused instead of being pointed at the chosen database.
    QTest::newRow("no database in location") << "Bare.rpt" << "[Table T]\nLocation = spTest_PrepareCharges\n[Layout]\n"
                                             << QStringList{}
                                             << "The table T of the report \"Bare.rpt\" has no database in its location \"spTest_PrepareCharges\".";
    // The third value reaches BeginDate, the third field, and names a day its month lacks, so it
    // fails the date check.
    QTest::newRow("not a date") << "Five.rpt" << QString::fromUtf8(fiveFieldReport) << QStringList{"H", "A", "02/30/2026"}
                                << "The value \"02/30/2026\" does not suit the parameter field BeginDate of the report "
                                   "\"Five.rpt\": a date (mm/dd/yyyy) is expected.";
}

void TestPrepareReport::failuresAreShownAndNothingIsShown()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    PrepareFixture p;
    // A successful first preparation sets CurrentReport, so the later check shows that a failure
    // also drops a report prepared earlier.
    ModFunc::PrepareReport(QStringLiteral("Patient_Data"), p.fivePath(), {});
    QVERIFY(Globals::CurrentReport);
    if (!text.isNull())
        p.write(file, text);

    // The path is built as callers write it: the folder, a backslash and the file name.
    ModFunc::PrepareReport(QStringLiteral("Quinset"), p.dir.path() + QLatin1Char('\\') + file, values);
    QCOMPARE(p.f.messages.size(), 1);
    // Only the missing-file message carries %1, which stands for the temporary folder's path.
    QCOMPARE(p.f.messages.at(0).text, message.contains(QLatin1String("%1")) ? message.arg(p.dir.path()) : message);
    QCOMPARE(p.f.messages.at(0).icon, int(platform::vbCritical));
    // The earlier report is gone too, so nothing stale is shown.
    QVERIFY(!Globals::CurrentReport);

    // After a failure, ShowReport shows no viewer and, as the next check shows, adds no second
    // message.
    QVERIFY(!showsAViewer([] { ModFunc::ShowReport(false, QStringLiteral("Daily Census Report"), false); }));
    QCOMPARE(p.f.messages.size(), 1);
}

void TestPrepareReport::failedLogonIsShown()
{
    PrepareFixture p;
    const QString path = p.fivePath();
    // No one logged in: the connection the tables would read through is missing.
    login::clsCurrentUser *user = Globals::CurrentUser;
    // The previous user is kept so it can be put back once the call returns.
    Globals::CurrentUser = nullptr;
    ModFunc::PrepareReport(QStringLiteral("Quinset"), path, {"H"});
    // Restored before any assertion, so a failing check cannot leave CurrentUser null for the
    // tests that follow.
    Globals::CurrentUser = user;
    QCOMPARE(p.f.messageTexts(),
             QStringList{"The table Charges of the report \"Five.rpt\" could not log on to the database Quinset: no user is logged in."});
    QVERIFY(!Globals::CurrentReport);
}

void TestPrepareReport::viewerShowsTheReportAndReleasesIt()
{
    PrepareFixture p;
    ModFunc::PrepareReport(QStringLiteral("Patient_Data"), p.fivePath(), {"H", "12 RIZAL ST", "03/01/2026", "03/31/2026", "O"});

    // Armed before ShowReport, because the viewer is modal and ShowReport returns only after the
    // watch closes it.
    auto noted = closeViewer();
    const Seen &seen = *noted;
    // The first false asks for no group tree and the last false for no immediate printing.
    ModFunc::ShowReport(false, QStringLiteral("Daily Census Report"), false);
    QVERIFY(seen.shown);
    QCOMPARE(seen.className, QStringLiteral("frmReportView"));
    QCOMPARE(seen.caption, QStringLiteral("Daily Census Report"));
    QVERIFY(seen.maximized);
    QVERIFY(seen.reportHeld);
    QVERIFY2(seen.text.contains(QStringLiteral("12 RIZAL ST 03/01/2026-03/31/2026 type O")), qPrintable(seen.text));
    QVERIFY(seen.text.contains(QStringLiteral("DELA CRUZ, JUAN 500.00")));
    // 751.00 is 500 + 250 + 1; the third row exists because chargeRows adds a row for the
    // PatientType argument.
    QVERIFY(seen.text.contains(QStringLiteral("Total 751.00")));
    QVERIFY(p.f.messages.isEmpty());

    // Closing the viewer releases the report; the window itself is gone.
    QVERIFY(!Globals::CurrentReport);
    // Top-level widgets are listed only after settle(); any frmReportView still among them means
    // closing left the window alive.
    testsupport::settle();
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmReportView *>(w));

    // The next preparation opens a report of its own, shown in a window of its own.
    ModFunc::PrepareReport(QStringLiteral("Patient_Data"), p.fivePath(), {"H2"});
    QVERIFY(Globals::CurrentReport);
    // Only the first field has a value, so the values from the earlier preparation did not carry
    // over.
    QCOMPARE(valuesOfFields(), QStringList({"H2", "<none>", "<none>", "<none>", "<none>"}));
    auto notedAgain = closeViewer();
    const Seen &again = *notedAgain;
    ModFunc::ShowReport(false, QStringLiteral("Quinset Record"), false);
    QVERIFY(again.shown);
    QCOMPARE(again.caption, QStringLiteral("Quinset Record"));
    QVERIFY(!Globals::CurrentReport);
}

void TestPrepareReport::groupTreeOnlyWhenAsked()
{
    PrepareFixture p;
    // The report is prepared again on each pass, because showing it releases it.
    for (bool tree : {true, false}) {
        ModFunc::PrepareReport(QStringLiteral("Patient_Data"), p.fivePath(), {"H", "A", "03/01/2026", "03/31/2026", "O"});
        auto noted = closeViewer();
        const Seen &seen = *noted;
        ModFunc::ShowReport(tree, QStringLiteral("Census Report (per Company)"), false);
        QVERIFY(seen.shown);
        QCOMPARE(seen.treeVisible, tree);
        // Two groups, ACME and ZETA, from grouping chargeRows by Company; the tree is filled even
        // when it is hidden.
        QCOMPARE(seen.groups, 2);
    }
}

void TestPrepareReport::unreadableTableShowsNoViewer()
{
    PrepareFixture p;
    // The procedure is not registered, yet preparing raises no message; the failure surfaces only
    // when ShowReport reads the table.
    const QString path = p.write(QStringLiteral("Unknown.rpt"),
                                 QStringLiteral("[Table T]\nLocation = QUINSET.dbo.spQns_NoSuchReport\n[Layout]\n{{#T}}x{{/T}}"));
    // The QUINSET written in the file becomes Quinset, as the expected message shows.
    ModFunc::PrepareReport(QStringLiteral("Quinset"), path, {});
    QVERIFY(p.f.messages.isEmpty());
    QVERIFY(!showsAViewer([] { ModFunc::ShowReport(false, QStringLiteral("Daily Census Report"), false); }));
    QCOMPARE(p.f.messages.size(), 1);
    QVERIFY2(p.f.messages.at(0).text.contains(QStringLiteral("could not read its table T (Quinset.dbo.spQns_NoSuchReport)")),
             qPrintable(p.f.messages.at(0).text));
    QCOMPARE(p.f.messages.at(0).icon, int(platform::vbCritical));
    QVERIFY(!Globals::CurrentReport);
}

void TestPrepareReport::printAsksForAPrinter()
{
    PrepareFixture p;
    // Printing at once: the print dialog comes up over the viewer; cancelling it leaves the preview.
    ModFunc::PrepareReport(QStringLiteral("Patient_Data"), p.fivePath(), {"H"});
    QString dialogName;
    bool viewerStillOpen = false;
    // Captured by reference so the lambda can rearm the same handler when the first modal window
    // turns out to be the viewer.
    std::function<void(QWidget *)> handle = [&](QWidget *w) {
        auto *dialog = qobject_cast<QPrintDialog *>(w);
        if (!dialog) {
            // The viewer came up first; the print dialog follows.
            testsupport::whenModal(handle);
            return;
        }
        dialogName = dialog->objectName();
        // The viewer is found as the top-level window of the print dialog's parent.
        QWidget *viewer = dialog->parentWidget()->window();
        dialog->reject();
        // The check waits 50 ms after reject(), so the viewer is looked at once the dialog's loop
        // has ended. Using the viewer as the timer's context makes Qt drop the call if the viewer
        // is destroyed first.
        QTimer::singleShot(50, viewer, [&, viewer] {
            viewerStillOpen = viewer->isVisible();
            viewer->close();
        });
    };
    testsupport::whenModal(handle);
    // The last argument, true, asks for printing at once, which brings up the print dialog over
    // the viewer.
    ModFunc::ShowReport(false, QStringLiteral("Chargelip Printing..."), true);
    QCOMPARE(dialogName, QStringLiteral("dlgPrint"));
    QVERIFY(viewerStillOpen);
    QVERIFY(!Globals::CurrentReport);
}

void TestPrepareReport::escClosesTheViewer()
{
    PrepareFixture p;
    ModFunc::PrepareReport(QStringLiteral("Patient_Data"), p.fivePath(), {"H"});
    bool shown = false;
    bool forced = false;
    testsupport::whenModal([&](QWidget *w) {
        shown = true;
        // Esc from wherever the focus is in the viewer: the group tree, the pages.
        auto *viewer = w->findChild<reportengine::Viewer *>(QStringLiteral("CRViewer1"));
        QVERIFY(viewer);
        viewer->preview()->setFocus();
        // The key goes to whichever widget has focus, or to the window when none does.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        // Should Esc not close it, the test closes it rather than wait forever.
        QTimer::singleShot(1000, w, [&forced, w] {
            forced = true;
            w->close();
        });
    });
    // The group tree is requested here, so it is present in the viewer while Esc is pressed.
    ModFunc::ShowReport(true, QStringLiteral("Daily Census Report"), false);
    QVERIFY(shown);
    QVERIFY(!forced);
    QVERIFY(!Globals::CurrentReport);
}

// The pages take the keys at once: no Tab or click needed to reach them.
void TestPrepareReport::pageKeysWorkAsTheViewerOpens()
{
    PrepareFixture p;
    const QString path = p.write(QStringLiteral("Long.rpt"),
                                 QStringLiteral("[Table T]\nLocation = QUINSET.dbo.spTest_ManyRows\n[Layout]\n"
                                                "{{#T}}<p>{{PatientName}}</p>{{/T}}"));
    ModFunc::PrepareReport(QStringLiteral("Quinset"), path, {});
    QStringList seen;
    testsupport::whenModal([&](QWidget *w) {
        w->activateWindow();
        // The window must be active before key clicks are sent, so that they reach it.
        QVERIFY(QTest::qWaitForWindowActive(w, 2000));
        auto *viewer = w->findChild<reportengine::Viewer *>(QStringLiteral("CRViewer1"));
        QVERIFY(viewer);
        // Waits until the viewer has finished reading its tables, so the scroll range is final
        // before any key is pressed.
        QTRY_VERIFY(!viewer->isReading());
        QScrollBar *bar = viewer->preview()->verticalScrollBar();
        // Sends one key to the focused widget and records whether the scrollbar then sits at 0, at
        // its maximum or in between.
        const auto press = [&](const QString &name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : w, key, modifiers);
            seen << name + QLatin1Char(' ')
                        + (bar->value() == 0 ? QStringLiteral("top")
                           : bar->value() == bar->maximum() ? QStringLiteral("end")
                                                            : QStringLiteral("between"));
        };
        press("PageDown", Qt::Key_PageDown);
        press("PageUp", Qt::Key_PageUp);
        press("Ctrl+End", Qt::Key_End, Qt::ControlModifier);
        press("Ctrl+Home", Qt::Key_Home, Qt::ControlModifier);
        w->close();
    });
    ModFunc::ShowReport(false, QStringLiteral("Daily Census Report"), false);
    // With 400 rows, PageDown from the top lands between top and end, PageUp returns to the top,
    // and Ctrl+End and Ctrl+Home reach the two ends.
    QCOMPARE(seen, (QStringList{"PageDown between", "PageUp top", "Ctrl+End end", "Ctrl+Home top"}));
}

VELMORA_TEST_MAIN(TestPrepareReport)
#include "tst_preparereport.moc"
