/*
 * Tests the main window frmVelmora and app::StartUp against a Fixture database. Start-up must send
 * one hospital statement, show the user in the status bar and report a damaged hospital row in a
 * single warning. A cancelled login or a failing login factory must leave no window or component
 * behind, and a fresh folder must ask for the first user. The menu tests check each action's
 * caption, visibility and enabled flag, the order of the bar, which commands a user can reach, and
 * the mode key, client code and report type each command sets before its window shows. Modal
 * windows are answered by whenModal callbacks and recorded into m_shown.
 */
#include "app/StartUp.h"
#include "globals/Globals.h"
#include "codesearch/clsCodeSearch.h"
#include "controls/StatusBar.h"
#include "login/PasswordHash.h"
#include "login/clsCurrentUser.h"
#include "login/frmFirstUser.h"
#include "login/frmLogin.h"
#include "reports/ReportDateForm.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>

using testsupport::Fixture;

namespace {

// The one statement start-up may send. Tests compare the recorded list to exactly this, so any
// added start-up query fails them.
const QString hospitalStatement = QStringLiteral("Select *, GetDate() as CurDate From Patient_Data..tbHospitalInfo");

// A login component already logged in on the fixture's recording connection.
frmVelmora::LoginFactory loggedIn(Fixture &fx, const QString &code = QStringLiteral("NURSE1"),
                                  const QString &name = QStringLiteral("MARIA SANTOS"))
{
    // The factory captures fx by reference, so it must run while the fixture lives. The connection
    // is wrapped with a no-op deleter so the user never deletes the recorder that the fixture
    // owns.
    return [&fx, code, name]() {
        auto *user = new login::clsCurrentUser;
        user->adopt(std::shared_ptr<db::Connection>(&fx.recorder(), [](db::Connection *) {}), code, name);
        return user;
    };
}

// Unnamed windows are listed by class name, so a failing check can still print which windows
// stayed visible.
QStringList visibleTopLevels()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return names;
}

// What a command showed: the window, the mode key and client as the window
// saw them, and the report type of a report dialog.
struct Shown
{
    QString window;
    QString key;
    QString client;
    // Empty unless the shown window is a ReportDateForm.
    QString reportType;
};

} // namespace

class TestFrmVelmora : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void startUpShowsTheUserAndReadsTheHospital();
    void hospitalProblemIsReported_data();
    void hospitalProblemIsReported();
    void cancelledLoginEndsTheRunWithoutStatement();
    void firstStartAsksForTheFirstUser();
    void componentThatCannotBeCreatedIsReleasedCleanly();
    void menusAsDesigned_data();
    void menusAsDesigned();
    void onlyTheDeliveredCommandsCanBeChosen();
    void commandsSetModeThenShowWindow_data();
    void commandsSetModeThenShowWindow();
    void commandWithoutKeyKeepsTheModeKey();
    void exitAsksFirst();

private:
    // initTestCase points the XDG config and data variables here. On platforms that honour them,
    // settings written by the tests go to this temporary folder.
    QTemporaryDir m_home;
    // Filled by the modal callback in commandsSetModeThenShowWindow and emptied in cleanup.
    QList<Shown> m_shown;
};

void TestFrmVelmora::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
}

void TestFrmVelmora::cleanup()
{
    m_shown.clear();
    app::ReleaseAll();
    // QPointer turns null if a window is deleted along with another, so qDeleteAll deletes each
    // remaining main window only once.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmVelmora *>(w))
            windows << w;
    }
    qDeleteAll(windows);
    // Lets deferred deletions and closes finish before the next test starts.
    testsupport::settle();
}

void TestFrmVelmora::startUpShowsTheUserAndReadsTheHospital()
{
    Fixture fx;
    // Cleared so the later comparison proves that start-up wrote the name.
    Globals::HospitalName.clear();
    QPointer<frmVelmora> window = app::StartUp(loggedIn(fx));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvanta - Velmora Medicine"));

    // Exactly one statement. Example: a second query at start-up would make the list two entries
    // long and fail here.
    QCOMPARE(fx.statements(), QStringList{hospitalStatement});
    QCOMPARE(Globals::HospitalName, QStringLiteral("VELMORA MEDICAL CENTER"));
    QCOMPARE(Globals::HospitalAddress, QStringLiteral("123 Rizal Avenue, Velmora City"));
    QCOMPARE(Globals::MTSServer, QStringLiteral("VELMORA-MTS"));
    // ServerDate comes from the GetDate() column, so it must lie within a minute of local time.
    QVERIFY(qAbs(Globals::ServerDate.secsTo(QDateTime::currentDateTime())) < 60);
    QVERIFY(fx.messages.isEmpty());

    QVERIFY(Globals::ScriptHost);
    QVERIFY(Globals::CodeSearch);
    // The code search is given the hospital name just read as its company name.
    QCOMPARE(Globals::CodeSearch->CompanyName(), Globals::HospitalName);
    QCOMPARE(Globals::CurrentUser->PasswordDeptCode(), QStringLiteral("QS"));

    auto *sbMenu = window->findChild<platform::StatusBar *>(QStringLiteral("sbMenu"));
    QVERIFY(sbMenu);
    // Four panels: labels in 1 and 3, user code and name in 2 and 4.
    QCOMPARE(sbMenu->panelCount(), 4);
    QCOMPARE(sbMenu->panelText(1), QStringLiteral("User I.D. :"));
    QCOMPARE(sbMenu->panelText(2), QStringLiteral("NURSE1"));
    QCOMPARE(sbMenu->panelText(3), QStringLiteral("User Name :"));
    QCOMPARE(sbMenu->panelText(4), QStringLiteral("MARIA SANTOS"));
}

void TestFrmVelmora::hospitalProblemIsReported_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("hospitalName");
    QTest::newRow("no row") << "DELETE FROM Patient_Data.tbHospitalInfo"
                            << "The hospital information (Patient_Data..tbHospitalInfo) has no row." << "";
    QTest::newRow("null name and address")
        << "UPDATE Patient_Data.tbHospitalInfo SET Company = NULL, Address1 = NULL"
        << "has no value in Company (the hospital's name), Address1 (the hospital's address)." << "";
    // A null server name alone raises no warning, and the hospital name is still read.
    QTest::newRow("null middle-tier server is no problem")
        << "UPDATE Patient_Data.tbHospitalInfo SET MTSServerName = NULL" << "" << "VELMORA MEDICAL CENTER";
    QTest::newRow("statement fails") << "DROP TABLE Patient_Data.tbHospitalInfo"
                                     << "The hospital information (Patient_Data..tbHospitalInfo) could not be read:"
                                     << "";
}

void TestFrmVelmora::hospitalProblemIsReported()
{
    QFETCH(QString, damage);
    QFETCH(QString, named);
    QFETCH(QString, hospitalName);
    Fixture fx;
    fx.query(damage);
    // Stale values show that a problem resets the name to empty and that a server date is set
    // anyway.
    Globals::HospitalName = QStringLiteral("LEFT OVER");
    Globals::ServerDate = QDateTime();

    QPointer<frmVelmora> window = app::StartUp(loggedIn(fx));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(fx.statements(), QStringList{hospitalStatement});
    QCOMPARE(Globals::HospitalName, hospitalName);
    QVERIFY(Globals::ServerDate.isValid());
    // Even with the row missing or unreadable, start-up sets ServerDate to today.
    QCOMPARE(Globals::ServerDate.date(), QDate::currentDate());
    // The user still shows, so a hospital problem does not stop start-up.
    QCOMPARE(window->sbMenu->panelText(2), QStringLiteral("NURSE1"));
    if (named.isEmpty()) {
        QVERIFY(fx.messages.isEmpty());
        return;
    }
    // One warning with the exclamation icon. Its text is printed when the check fails.
    QCOMPARE(fx.messages.size(), 1);
    QVERIFY2(fx.messages.first().text.contains(named), qPrintable(fx.messages.first().text));
    QCOMPARE(fx.messages.first().icon, int(platform::vbExclamation));
}

void TestFrmVelmora::cancelledLoginEndsTheRunWithoutStatement()
{
    Fixture fx;
    {
        // The braces end the QSettings object so its values are written before StartUp reads them.
        QSettings settings;
        settings.setValue(QStringLiteral("Database/Location"), QStringLiteral("embedded"));
        settings.setValue(QStringLiteral("Database/Folder"), fx.folder());
    }
    // A real user with a hashed password and department, so the login dialog has someone to
    // accept; the test cancels instead.
    fx.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('NURSE1', 'MARIA SANTOS', ?)"),
             {login::PasswordHash::make(QStringLiteral("secret-1"))});
    fx.query(QStringLiteral("INSERT INTO Patient_Data.tbUserDepartment VALUES ('NURSE1', 'QS')"));
    Globals::HospitalName = QStringLiteral("UNTOUCHED");

    bool sawLogin = false;
    testsupport::whenModal([&](QWidget *w) {
        auto *dialog = qobject_cast<login::frmLogin *>(w);
        sawLogin = dialog != nullptr;
        // Only the login is cancelled. Any other modal window is closed, and sawLogin records
        // whether the login dialog was the one shown.
        if (dialog)
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        else
            w->close();
    });
    // With no factory, StartUp uses its own login dialog.
    frmVelmora *window = app::StartUp();
    testsupport::settle();

    QVERIFY(sawLogin);
    // After a cancel: no window, an unconnected user, the hospital name untouched (no statement
    // ran), no code search, nothing visible and no message.
    QVERIFY(!window);
    QVERIFY(!Globals::CurrentUser->Connected());
    QCOMPARE(Globals::HospitalName, QStringLiteral("UNTOUCHED"));
    QVERIFY(!Globals::CodeSearch);
    QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(QLatin1Char(','))));
    QVERIFY(fx.messages.isEmpty());
}

void TestFrmVelmora::firstStartAsksForTheFirstUser()
{
    Fixture fx; // answers message boxes; the run itself uses a fresh folder
    QTemporaryDir fresh;
    {
        QSettings settings;
        // Removes keys an earlier test left, such as Database/Location, so only the fresh folder
        // applies.
        settings.clear();
        settings.setValue(QStringLiteral("Database/Folder"), fresh.path());
    }
    QString asked;
    // Records the name of the modal window and fills in the first-user form. Password and
    // confirmation match so OK is accepted.
    testsupport::whenModal([&](QWidget *w) {
        asked = w->objectName();
        if (auto *d = qobject_cast<login::frmFirstUser *>(w)) {
            QTest::keyClicks(d->txtUserID, QStringLiteral("ADMIN"));
            QTest::keyClicks(d->txtUserName, QStringLiteral("CLINIC ADMINISTRATOR"));
            QTest::keyClicks(d->txtPassword, QStringLiteral("first-start"));
            QTest::keyClicks(d->txtConfirm, QStringLiteral("first-start"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        }
        // Closes whatever is still shown after OK, so the run cannot hang on a dialog.
        if (w->isVisible())
            w->close();
    });
    QPointer<frmVelmora> window = app::StartUp();
    QCOMPARE(asked, QStringLiteral("frmFirstUser"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->sbMenu->panelText(2), QStringLiteral("ADMIN"));
    QCOMPARE(window->sbMenu->panelText(4), QStringLiteral("CLINIC ADMINISTRATOR"));
    // The new database already holds the hospital row that start-up reads.
    QCOMPARE(Globals::HospitalName, QStringLiteral("VELMORA MEDICAL CENTER"));
    QVERIFY(fx.messages.isEmpty());
}

void TestFrmVelmora::componentThatCannotBeCreatedIsReleasedCleanly()
{
    Fixture fx;
    const frmVelmora::LoginFactory broken = []() -> login::clsCurrentUser * {
        throw std::runtime_error("The login component could not be created.");
    };
    // StartUp passes the factory's exception on to the caller.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, app::StartUp(broken));
    // The run reports the error and releases what start-up left: each
    // component at most once.
    QVERIFY(Globals::CurrentUser);
    // The user component exists and is connected after the throw. ReleaseAll must then clear it.
    QVERIFY(Globals::CurrentUser->Connected());
    app::ReleaseAll();
    QVERIFY(!Globals::CurrentUser);
    // Nor does a main window stay behind, shown or not.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmVelmora *>(w));
}

void TestFrmVelmora::menusAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("mnuPEEntry") << "mnuPEEntry" << "&Registration Entry" << true << true;
    QTest::newRow("mnuOutPatientRegister") << "mnuOutPatientRegister" << "&Register Out Patient" << true << true;
    QTest::newRow("mnuPost") << "mnuPost" << "Posting of &Charges" << true << true;
    QTest::newRow("mnuPERegister") << "mnuPERegister" << "&Post Package" << true << true;
    QTest::newRow("mnuPostCharge") << "mnuPostCharge" << "Posting of &Additional Charges" << true << true;
    QTest::newRow("mnuSeparator3") << "mnuSeparator3" << "" << true << true;
    QTest::newRow("mnuCancellation") << "mnuCancellation" << "Request Cancellation/Reprinting" << true << true;
    QTest::newRow("mnuOPEntry") << "mnuOPEntry" << "&Out-patient Request" << false << true;
    QTest::newRow("mnuOPRequest") << "mnuOPRequest" << "Out-patient Request Entry" << true << true;
    QTest::newRow("mnuOPConsult") << "mnuOPConsult" << "Out-patient Consultation" << true << true;
    QTest::newRow("mnuAnnualEntry") << "mnuAnnualEntry" << "&Result Entry" << true << true;
    QTest::newRow("mnuAnnualPE") << "mnuAnnualPE" << "&P.E. Result Entry" << true << true;
    QTest::newRow("mnuSeparator1") << "mnuSeparator1" << "" << false << true;
    QTest::newRow("mnuDorvel") << "mnuDorvel" << "&Dorvel Annual P.E. Result Entry" << false << false;
    QTest::newRow("mnuKVN") << "mnuKVN" << "&ZELTA Annual P.E. Result Entry" << false << false;
    QTest::newRow("mnuSelvan") << "mnuSelvan" << "Se&lvan Annual P.E. Result Entry" << false << false;
    QTest::newRow("mnuBrask") << "mnuBrask" << "&Brask Annual P.E. Result Entry" << false << false;
    QTest::newRow("mnuTaiwan") << "mnuTaiwan" << "&Taiwan Pre-Employment P.E. Entry" << false << false;
    QTest::newRow("mnuOtherCountry") << "mnuOtherCountry" << "&Other Country Pre-Employment P.E. Entry" << false << false;
    QTest::newRow("mnuInquiry") << "mnuInquiry" << "&Inquiry/Update" << true << true;
    QTest::newRow("mnuUpdate") << "mnuUpdate" << "Inquiry/Update of Patient's Result" << true << true;
    QTest::newRow("mnuSeparator2") << "mnuSeparator2" << "" << false << true;
    QTest::newRow("mnuDorvelResult") << "mnuDorvelResult" << "&Dorvel Annual P.E. Result Inquiry/Update" << false << false;
    QTest::newRow("mnuKVNResult") << "mnuKVNResult" << "&ZELTA Annual P.E. Result Inquiry/Update" << false << false;
    QTest::newRow("mnuSelvanResult") << "mnuSelvanResult" << "Se&lvan Annual P.E. Result Inquiry/Update" << false << false;
    QTest::newRow("mnuBraskResult") << "mnuBraskResult" << "&Brask Annual P.E. Result Inquiry/Update" << false << false;
    QTest::newRow("mnuTaiwanResult") << "mnuTaiwanResult" << "&Taiwan Annual P.E. Result Inquiry/Update" << false << false;
    QTest::newRow("mnuOtherResult") << "mnuOtherResult" << "&Other Country Annual P.E. Result Inquiry/Update" << false
                                    << false;
    QTest::newRow("mnuReports") << "mnuReports" << "R&eports" << true << true;
    QTest::newRow("mnuDaily") << "mnuDaily" << "&Daily Transaction Report" << true << true;
    QTest::newRow("mnuDailyCensus") << "mnuDailyCensus" << "Daily Census Report (Out Patient)" << true << true;
    QTest::newRow("mnuCensusReport") << "mnuCensusReport" << "Census Report (per Company)" << true << true;
    QTest::newRow("mnuCompany") << "mnuCompany" << "Company" << true << true;
    QTest::newRow("mnuAll") << "mnuAll" << "All" << true << true;
    QTest::newRow("mniCensusWalkIn") << "mniCensusWalkIn" << "Census Report (Walkin)" << true << true;
    QTest::newRow("mnuExit") << "mnuExit" << "&Exit" << true << true;
    QTest::newRow("mnuExitApp") << "mnuExitApp" << "Exit Application" << true << true;
}

void TestFrmVelmora::menusAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    frmVelmora window;
    auto *action = window.findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isVisible(), visible);
    // Qt reports a hidden action as disabled; the designed flag shows once it is made visible.
    action->setVisible(true);
    QCOMPARE(action->isEnabled(), enabled);
}

void TestFrmVelmora::onlyTheDeliveredCommandsCanBeChosen()
{
    frmVelmora window;
    // Order of the menu bar and its menus, and what a user can reach in it.
    QStringList order;
    QStringList choosable;
    // Reachability passes down the menus: under a hidden or disabled menu, no child counts, even a
    // visible one. Menus and separators are never added to choosable.
    std::function<void(const QList<QAction *> &, bool)> walk = [&](const QList<QAction *> &actions, bool reachable) {
        for (QAction *action : actions) {
            order << action->objectName();
            const bool canReach = reachable && action->isVisible() && action->isEnabled();
            if (action->menu())
                walk(action->menu()->actions(), canReach);
            else if (canReach && !action->isSeparator())
                choosable << action->objectName();
        }
    };
    // The menu bar's own actions start as reachable.
    walk(window.menuBar()->actions(), true);

    // Depth-first order: each menu comes before its children, then the next sibling.
    QCOMPARE(order, (QStringList{"mnuPEEntry", "mnuOutPatientRegister", "mnuPost", "mnuPERegister", "mnuPostCharge",
                                 "mnuSeparator3", "mnuCancellation", "mnuOPEntry", "mnuOPRequest", "mnuOPConsult",
                                 "mnuAnnualEntry", "mnuAnnualPE", "mnuSeparator1", "mnuDorvel", "mnuKVN", "mnuSelvan",
                                 "mnuBrask", "mnuTaiwan", "mnuOtherCountry", "mnuInquiry", "mnuUpdate", "mnuSeparator2",
                                 "mnuDorvelResult", "mnuKVNResult", "mnuSelvanResult", "mnuBraskResult",
                                 "mnuTaiwanResult", "mnuOtherResult", "mnuReports", "mnuDaily", "mnuDailyCensus",
                                 "mnuCensusReport", "mnuCompany", "mnuAll", "mniCensusWalkIn", "mnuExit", "mnuExitApp"}));
    // Only leaf commands the user can click. The client entry and result commands are absent
    // because they are hidden.
    QCOMPARE(choosable, (QStringList{"mnuOutPatientRegister", "mnuPERegister", "mnuPostCharge", "mnuCancellation",
                                     "mnuAnnualPE", "mnuUpdate", "mnuDaily", "mnuDailyCensus", "mnuCompany", "mnuAll",
                                     "mniCensusWalkIn", "mnuExitApp"}));
}

void TestFrmVelmora::commandsSetModeThenShowWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("reportType");

    // "(unchanged)" means the command leaves the global as the test set it. An empty report type
    // means the shown window is no report dialog.
    const QString unchanged = QStringLiteral("(unchanged)");
    const QString none;

    QTest::newRow("register") << "mnuOutPatientRegister" << "frmOutPatientIndex" << unchanged << unchanged << none;
    QTest::newRow("post package") << "mnuPERegister" << "frmSearcher" << "SearchPatient" << unchanged << none;
    QTest::newRow("additional charges") << "mnuPostCharge" << "frmPostCharge" << unchanged << unchanged << none;
    QTest::newRow("cancellation") << "mnuCancellation" << "frmRequestCancellation" << unchanged << unchanged << none;
    QTest::newRow("out-patient request") << "mnuOPRequest" << "frmSearcher" << "SearchOutPatient" << unchanged << none;
    QTest::newRow("consultation") << "mnuOPConsult" << "frmSearcher" << "SearchOutConsultation" << unchanged << none;
    QTest::newRow("result entry") << "mnuAnnualPE" << "frmSearcher" << "SearchRequest" << unchanged << none;
    QTest::newRow("dorvel") << "mnuDorvel" << "frmSearchCompany" << "Dorvel" << "C2" << none;
    // ZELTA entry sets an empty client while its result command sets "M9". Other Country entry
    // sets "Other" but its result sets "OTHE".
    QTest::newRow("zelta") << "mnuKVN" << "frmSearchCompany" << "KVN" << "" << none;
    QTest::newRow("selvan") << "mnuSelvan" << "frmSearchCompany" << "Selvan" << "SELV" << none;
    QTest::newRow("brask") << "mnuBrask" << "frmSearchCompany" << "Brask" << "P19" << none;
    QTest::newRow("taiwan") << "mnuTaiwan" << "frmSearcher" << "Taiwan" << unchanged << none;
    QTest::newRow("other country") << "mnuOtherCountry" << "frmSearchCompany" << "OtherCountry" << "Other" << none;
    QTest::newRow("result inquiry") << "mnuUpdate" << "frmSearchResult" << "SearchResult" << unchanged << none;
    QTest::newRow("dorvel result") << "mnuDorvelResult" << "frmSearchCompanyResult" << "Dorvel" << "C2" << none;
    QTest::newRow("zelta result") << "mnuKVNResult" << "frmSearchCompanyResult" << "KVN" << "M9" << none;
    QTest::newRow("selvan result") << "mnuSelvanResult" << "frmSearchCompanyResult" << "SelvanResult" << "SELV" << none;
    QTest::newRow("brask result") << "mnuBraskResult" << "frmSearchCompanyResult" << "Brask" << "P19" << none;
    QTest::newRow("taiwan result") << "mnuTaiwanResult" << "frmSearchResult" << "TaiwanResult" << unchanged << none;
    QTest::newRow("other result") << "mnuOtherResult" << "frmSearchCompanyResult" << "OtherCountry" << "OTHE" << none;
    QTest::newRow("daily transaction") << "mnuDaily" << "frmReportDateRange" << unchanged << unchanged << "A";
    QTest::newRow("daily census") << "mnuDailyCensus" << "frmReportDate" << unchanged << unchanged << "A";
    QTest::newRow("census per company") << "mnuCompany" << "frmReportDateRange" << unchanged << unchanged << "D";
    QTest::newRow("census all") << "mnuAll" << "frmReportDateRange" << unchanged << unchanged << "B";
    QTest::newRow("census walk-in") << "mniCensusWalkIn" << "frmReportDateRange" << unchanged << unchanged << "C";
}

void TestFrmVelmora::commandsSetModeThenShowWindow()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, key);
    QFETCH(QString, client);
    QFETCH(QString, reportType);

    Fixture fx;
    // Sentinels make a command that never touches the globals visible as leaving them unchanged.
    Globals::SearchModeKey = QStringLiteral("(unchanged)");
    Globals::ClientCompanyCode = QStringLiteral("(unchanged)");

    frmVelmora main;
    auto *action = main.findChild<QAction *>(command);
    QVERIFY(action);
    if (!window.isEmpty()) {
        // Captures the globals at the moment the window shows, plus the report type of a report
        // dialog, then closes the window.
        testsupport::whenModal([this](QWidget *shown) {
            auto *report = qobject_cast<ReportDateForm *>(shown);
            m_shown << Shown{shown->objectName(), Globals::SearchModeKey, Globals::ClientCompanyCode,
                             report ? report->ReportType() : QString()};
            shown->close();
        });
    }
    // The hidden commands cannot be chosen; their handlers are run directly.
    if (action->isEnabled())
        action->trigger();
    else
        QVERIFY(QMetaObject::invokeMethod(&main, qPrintable(command + QStringLiteral("_Click"))));
    testsupport::settle();

    QCOMPARE(Globals::SearchModeKey, key);
    // The client entry window forgets the client when it closes.
    QCOMPARE(Globals::ClientCompanyCode, window == QLatin1String("frmSearchCompany") ? QString() : client);
    if (window.isEmpty()) {
        QVERIFY(m_shown.isEmpty());
        return;
    }
    // Exactly one window per command, showing the key and client the command had set by then.
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.first().window, window);
    QCOMPARE(m_shown.first().key, key);
    QCOMPARE(m_shown.first().client, client);
    QCOMPARE(m_shown.first().reportType, reportType);
}

void TestFrmVelmora::commandWithoutKeyKeepsTheModeKey()
{
    Fixture fx;
    frmVelmora main;
    testsupport::whenModal([](QWidget *shown) { shown->close(); });
    // Post Package sets SearchPatient. Additional Charges sets no key, so the earlier one must
    // survive it.
    main.mnuPERegister->trigger();
    testsupport::whenModal([](QWidget *shown) { shown->close(); });
    main.mnuPostCharge->trigger();
    QCOMPARE(Globals::SearchModeKey, QStringLiteral("SearchPatient"));
}

void TestFrmVelmora::exitAsksFirst()
{
    Fixture fx;
    QPointer<frmVelmora> window = app::StartUp(loggedIn(fx));
    // Set beforehand so the test can show that answering No leaves the mode key alone.
    Globals::SearchModeKey = QStringLiteral("SearchRequest");

    // No keeps the window open and visible, after one Yes/No question titled Exit Application.
    fx.answer(platform::vbNo);
    window->mnuExitApp->trigger();
    testsupport::settle();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(Globals::SearchModeKey, QStringLiteral("SearchRequest"));
    QCOMPARE(fx.messages.size(), 1);
    const platform::MessageBoxCall &asked = fx.messages.first();
    QCOMPARE(asked.text, QStringLiteral("Do you really want to exit ?"));
    QCOMPARE(asked.title, QStringLiteral("Exit Application"));
    QCOMPARE(asked.buttons, int(platform::vbYesNo));
    QCOMPARE(asked.icon, int(platform::vbQuestion));

    // Yes ends the window. The QPointer turns null only when the window is destroyed, so the last
    // check proves the window is deleted.
    fx.answer(platform::vbYes);
    window->mnuExitApp->trigger();
    testsupport::settle();
    QVERIFY(!window);
}

VELMORA_TEST_MAIN(TestFrmVelmora)
#include "tst_frmvelmora.moc"
