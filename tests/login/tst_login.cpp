/*
 * Tests the start-up path of clsCurrentUser::ShowMain: it reads the database setting, makes or
 * opens the embedded database or goes through ODBC, and asks before making a database where one
 * may belong. It then shows frmFirstUser when there is no user yet, or frmLogin otherwise. Each
 * test writes settings with useEmbedded or useOdbc, queues a dialog action with inDialog and a
 * message-box answer with Fixture::answer, and only then calls ShowMain. Afterwards it checks the
 * connection, the user's fields, the database rows and the messages the fixture recorded. Log
 * lines are collected per test so the checks can prove passwords never reach them.
 */
#include "db/Error.h"
#include "login/LoginSettings.h"
#include "login/PasswordHash.h"
#include "login/UserStore.h"
#include "login/clsCurrentUser.h"
#include "login/frmFirstUser.h"
#include "login/frmLogin.h"
#include "support/DatabaseFiles.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

using testsupport::Fixture;

namespace {

// Global because a Qt message handler is a plain function with no context; keepLog fills it
// between init and cleanup.
QStringList logLines;

void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logLines << message;
}

// clear() drops keys left by an earlier test, such as an ODBC connection text. sync writes the
// file, so the QSettings inside ShowMain, and the raw read of the settings file, see the values.
void useEmbedded(const QString &folder)
{
    QSettings settings;
    settings.clear();
    settings.setValue(QStringLiteral("Database/Location"), QStringLiteral("embedded"));
    settings.setValue(QStringLiteral("Database/Folder"), folder);
    settings.sync();
}

// Same as useEmbedded, but it leaves only the ODBC keys.
void useOdbc(const QString &connectionText)
{
    QSettings settings;
    settings.clear();
    settings.setValue(QStringLiteral("Database/Location"), QStringLiteral("odbc"));
    settings.setValue(QStringLiteral("Database/OdbcConnection"), connectionText);
    settings.sync();
}

// Stores a user hashed with PasswordHash::make. The department row decides whether the user may
// log in under the code set by setPasswordDeptCode: a user filed under BL is refused for QS.
void addUser(Fixture &fx, const QString &code, const QString &name, const QString &password, const QString &dept)
{
    fx.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES (?, ?, ?)"),
             {code, name, login::PasswordHash::make(password)});
    fx.query(QStringLiteral("INSERT INTO Patient_Data.tbUserDepartment VALUES (?, ?)"), {code, dept});
}

// Acts in the next dialog of kind D; a dialog the action leaves open is
// cancelled, so that a failed check never blocks the test.
template<class D> void inDialog(std::function<void(D *)> action)
{
    // A refused OK leaves the dialog open; rejecting it lets ShowMain return, so the test's checks
    // still run.
    testsupport::inModal<D>([action](D &dialog) {
        action(&dialog);
        if (dialog.isVisible())
            dialog.reject();
    });
}

void logIn(QLineEdit *userId, QLineEdit *password, QPushButton *ok, const QString &id, const QString &secret)
{
    // keyClicks appends, so both fields are cleared first; a second try in the same dialog would
    // otherwise add to the first.
    userId->clear();
    QTest::keyClicks(userId, id);
    password->clear();
    QTest::keyClicks(password, secret);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// A first start: its dialog for the first user is cancelled.
void cancelFirstUser()
{
    // The database gets made, but with the dialog cancelled the start ends unconnected.
    inDialog<login::frmFirstUser>([](login::frmFirstUser *d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
}

// A start that would make a new database where the clinic's may belong asks,
// No preselected, naming what it found; No writes nothing in the folder.
void refuseNewDatabase(Fixture &fx, const QString &folder, const QString &named)
{
    // A snapshot of the folder, compared afterwards to show that answering No wrote nothing there.
    const QStringList before = testsupport::folderState(folder);
    login::clsCurrentUser refused;
    // The queued answer is used by the next message box ShowMain raises.
    fx.answer(platform::vbNo);
    refused.ShowMain();
    QVERIFY(!refused.Connected());
    QCOMPARE(testsupport::folderState(folder), before);
    QCOMPARE(fx.messages.size(), 1);
    QVERIFY2(fx.messages.first().text.contains(named), qPrintable(fx.messages.first().text));
    QCOMPARE(fx.messages.first().defaultButton, 2);
}

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartStoresTheFirstUserHashed();
    void firstStartRefusesUntilBothPasswordsMatch();
    void firstStartCancelledLeavesNoUser();
    void missingConfiguredFolderIsNotCreatedUnasked();
    void missingDefaultFolderOfAMadeDatabaseIsAsked();
    void databaseFileGoneIsAsked_data();
    void databaseFileGoneIsAsked();
    void logThatDoesNotFitIsAsked();
    void newFolderOrEmptyFileMakesADatabaseUnasked_data();
    void newFolderOrEmptyFileMakesADatabaseUnasked();
    void laterStartsShowTheLoginDialog();
    void refusedLoginMayBeRetried_data();
    void refusedLoginMayBeRetried();
    void cancelledLoginIsNotConnected();
    void adoptedConnectionNeedsNoDialog();
    void odbcSettingWithPasswordIsRefused();
    void odbcLogonRefusedStaysInDialog();
    void hashesAreArgon2idAndSalted();
    void dialogsAreCentredOnTheScreen_data();
    void dialogsAreCentredOnTheScreen();

private:
    QTemporaryDir m_home;
};

void TestLogin::initTestCase()
{
    // Settings and data folders of this run only.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
}

void TestLogin::init()
{
    logLines.clear();
    // Installed for each test, with the list emptied, so lines from one test never fail another;
    // cleanup restores the default handler.
    qInstallMessageHandler(keepLog);
}

void TestLogin::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestLogin::firstStartStoresTheFirstUserHashed()
{
    Fixture fx;
    useEmbedded(fx.folder());
    // The quote makes the check that the stored hash verifies cover a password that is passed
    // through unchanged.
    const QString password = QStringLiteral("Tr1cky'pass");

    bool sawFirstUser = false;
    inDialog<login::frmFirstUser>([&](login::frmFirstUser *d) {
        sawFirstUser = true;
        QTest::keyClicks(d->txtUserID, QStringLiteral("nurse1"));
        QTest::keyClicks(d->txtUserName, QStringLiteral("MARIA SANTOS"));
        QTest::keyClicks(d->txtPassword, password);
        QTest::keyClicks(d->txtConfirm, password);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    login::clsCurrentUser user;
    // The department the first user is filed under; the DeptCode check below expects it.
    user.setPasswordDeptCode(QStringLiteral("QS"));
    user.ShowMain();

    QVERIFY(sawFirstUser);
    QVERIFY(user.Connected());
    // Typed as "nurse1", it is stored and reported in upper case.
    QCOMPARE(user.employeecode(), QStringLiteral("NURSE1"));
    QCOMPARE(user.EmployeeName(), QStringLiteral("MARIA SANTOS"));
    QCOMPARE(user.UserID(), QStringLiteral("NURSE1"));
    // An embedded connection has no server password; ServerName holds the database folder.
    QCOMPARE(user.ServerPassword(), QString());
    QCOMPARE(user.ServerName(), fx.folder());
    // The connection works: it is the embedded database of the setting.
    QVERIFY(!user.sqlconnection().execute(QStringLiteral("Select Company From Patient_Data..tbHospitalInfo")).eof());

    const db::Recordset row = fx.query(QStringLiteral("SELECT u.PasswordHash, d.DeptCode FROM Patient_Data.tbUser u "
                                                      "JOIN Patient_Data.tbUserDepartment d USING (UserCode)"));
    QCOMPARE(row.recordCount(), 1);
    const QString hash = row.text(QStringLiteral("PasswordHash"));
    QVERIFY(hash.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(!hash.contains(password));
    QVERIFY(login::PasswordHash::verify(hash, password));
    QCOMPARE(row.text(QStringLiteral("DeptCode")), QStringLiteral("QS"));

    // The password reaches no message, log line or setting.
    QVERIFY(fx.messages.isEmpty());
    for (const QString &line : logLines)
        QVERIFY2(!line.contains(password) && !line.contains(hash), qPrintable(line));
    // The settings file is read raw, so neither the password nor any argon2 hash may appear
    // anywhere in it.
    QSettings settings;
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QVERIFY(!stored.contains(password.toUtf8()));
    QVERIFY(!stored.contains("argon2"));
}

void TestLogin::firstStartRefusesUntilBothPasswordsMatch()
{
    Fixture fx;
    useEmbedded(fx.folder());
    QStringList refusals;
    bool stillOpen = false;
    inDialog<login::frmFirstUser>([&](login::frmFirstUser *d) {
        QTest::keyClicks(d->txtUserID, QStringLiteral("N1"));
        QTest::keyClicks(d->txtUserName, QStringLiteral("ANA REYES"));
        QTest::keyClicks(d->txtPassword, QStringLiteral("first-one"));
        QTest::keyClicks(d->txtConfirm, QStringLiteral("first-two"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        // The message is read right after each refused OK. The mismatch is checked before the
        // length.
        refusals << d->lblMessage->text();
        // The dialog must empty the password fields after a refusal: otherwise these would read
        // "first-oneshort", 14 characters, and the length refusal could not appear.
        QTest::keyClicks(d->txtPassword, QStringLiteral("short"));
        QTest::keyClicks(d->txtConfirm, QStringLiteral("short"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        refusals << d->lblMessage->text();
        stillOpen = d->isVisible();
        QTest::keyClicks(d->txtPassword, QStringLiteral("long enough"));
        QTest::keyClicks(d->txtConfirm, QStringLiteral("long enough"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    login::clsCurrentUser user;
    user.setPasswordDeptCode(QStringLiteral("QS"));
    user.ShowMain();

    QCOMPARE(refusals, (QStringList{QStringLiteral("The two passwords differ. Enter the password again, twice."),
                                    QStringLiteral("The password must have at least 6 characters.")}));
    QVERIFY(stillOpen);
    QVERIFY(user.Connected());
    QCOMPARE(user.employeecode(), QStringLiteral("N1"));
}

void TestLogin::firstStartCancelledLeavesNoUser()
{
    Fixture fx;
    useEmbedded(fx.folder());
    inDialog<login::frmFirstUser>([](login::frmFirstUser *d) {
        QTest::keyClicks(d->txtUserID, QStringLiteral("N1"));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    login::clsCurrentUser user;
    user.ShowMain();
    QVERIFY(!user.Connected());
    // Cancelling after typing an ID leaves no user row.
    QVERIFY(fx.query(QStringLiteral("SELECT * FROM Patient_Data.tbUser")).eof());
}

void TestLogin::missingConfiguredFolderIsNotCreatedUnasked()
{
    Fixture fx;
    QTemporaryDir parent;
    // A folder under a fresh temporary parent, which does not exist yet.
    const QString missing = parent.filePath(QStringLiteral("clinic-data"));
    useEmbedded(missing);

    refuseNewDatabase(fx, missing, missing);

    // Yes creates it, and the first start goes on to ask for the first user.
    login::clsCurrentUser accepted;
    // Yes creates the folder, and the first start then asks for the first user.
    fx.answer(platform::vbYes);
    bool firstUserAsked = false;
    inDialog<login::frmFirstUser>([&](login::frmFirstUser *) { firstUserAsked = true; });
    accepted.ShowMain();
    QVERIFY(QDir(missing).exists());
    QVERIFY(firstUserAsked);
}

void TestLogin::missingDefaultFolderOfAMadeDatabaseIsAsked()
{
    Fixture fx;
    const QString folder = login::LoginSettings::defaultFolder();
    // Removed first so the test starts with no folder, and again at the end so later tests find
    // none.
    QDir(folder).removeRecursively();
    useEmbedded(folder);

    // The very first start makes the database in the default folder unasked.
    login::clsCurrentUser first;
    cancelFirstUser();
    first.ShowMain();
    // Making the database in the default folder the first time raises no message.
    QVERIFY(fx.messages.isEmpty());
    QVERIFY(QDir(folder).exists());

    // Once it is gone, nothing new is made there without a word.
    QVERIFY(QDir(folder).removeRecursively());
    refuseNewDatabase(fx, folder, folder);

    login::clsCurrentUser accepted;
    fx.answer(platform::vbYes);
    cancelFirstUser();
    accepted.ShowMain();
    QVERIFY(QDir(folder).exists());
    QDir(folder).removeRecursively();
}

void TestLogin::databaseFileGoneIsAsked_data()
{
    QTest::addColumn<bool>("madeHere");
    QTest::addColumn<bool>("logLeft");
    QTest::addColumn<bool>("emptied");
    // With madeHere false, the folder holds only what leaveSaveInLog left there.
    QTest::newRow("made here, moved away") << true << false << false;
    QTest::newRow("made here, moved away with its log") << true << true << false;
    QTest::newRow("made on another workstation, moved away with its log") << false << true << false;
    // An empty file beside a log is asked about as a missing file is.
    QTest::newRow("made here, an empty file left beside its log") << true << true << true;
}

void TestLogin::databaseFileGoneIsAsked()
{
    QFETCH(bool, madeHere);
    QFETCH(bool, logLeft);
    QFETCH(bool, emptied);
    Fixture fx;
    const QTemporaryDir dir;
    const QTemporaryDir backup;
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    useEmbedded(dir.path());
    if (madeHere) {
        login::clsCurrentUser first;
        cancelFirstUser();
        first.ShowMain();
        QVERIFY(fx.messages.isEmpty());
    }
    if (logLeft)
        testsupport::leaveSaveInLog(dir.path());
    // The -wal content is read before the move, to compare with the kept copy later; it is empty
    // when no log was left.
    const QByteArray log = [&] {
        QFile wal(file + QStringLiteral("-wal"));
        return wal.open(QIODevice::ReadOnly) ? wal.readAll() : QByteArray();
    }();
    QCOMPARE(log.isEmpty(), !logLeft);
    // The database file is moved into backup, not deleted, and any -wal file stays behind in dir.
    QVERIFY(QFile::rename(file, QDir(backup.path()).filePath(QStringLiteral("Velmora.sqlite"))));
    if (emptied)
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));

    refuseNewDatabase(fx, dir.path(), file);

    // Yes makes a new database; the log is kept under a name of its own,
    // the one the question named, and never applied to the new file.
    login::clsCurrentUser accepted;
    fx.answer(platform::vbYes);
    cancelFirstUser();
    accepted.ShowMain();
    // Messages accumulate: one from the refused start, one from this start's question.
    QVERIFY2(fx.messages.size() == 2, qPrintable(fx.messageTexts().join(QStringLiteral("\n--\n"))));
    QVERIFY(QFile::exists(file));
    // Each message must name this kept path, so the question names the log's new name.
    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("Velmora.sqlite-wal.kept-*")});
    QCOMPARE(kept.size(), logLeft ? 1 : 0);
    if (logLeft) {
        const QString keptLog = QDir(dir.path()).filePath(kept.first());
        QFile keptFile(keptLog);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), log);
        for (const platform::MessageBoxCall &asked : fx.messages)
            QVERIFY2(asked.text.contains(keptLog), qPrintable(asked.text));
    }
    server::EmbeddedServer made(dir.path());
    // A clean integrity check, with no logged save found, shows the log was not applied to the new
    // file.
    QCOMPARE(made.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString(), QStringLiteral("ok"));
    QVERIFY(!testsupport::holdsLoggedSave(made));
}

void TestLogin::logThatDoesNotFitIsAsked()
{
    // The clinic's database beside the log of another one, left by a
    // workstation killed mid-save: asked whether to open it without the log.
    Fixture fx;
    const QTemporaryDir dir;
    const QTemporaryDir other;
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    useEmbedded(dir.path());
    {
        server::EmbeddedServer clinic(dir.path());
        clinic.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('CLINIC', 'THE CLINIC', '$argon2id$c')"));
        // The clinic's own rows, so that its pages are not the new database's.
        clinic.query(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                                    " INSERT INTO Patient_Data.tbUser SELECT 'C' || i, 'CLINIC USER ' || i, '$argon2id$c'"
                                    " FROM n"));
    }
    testsupport::leaveSaveInLog(other.path());
    const QString otherFile = server::EmbeddedServer::databaseFile(other.path());
    // The other database's -wal and -shm files are copied beside the clinic's file, so they do not
    // belong to it.
    for (const QString suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QVERIFY(QFile::copy(otherFile + suffix, file + suffix));
    const QByteArray log = [&] {
        QFile wal(file + QStringLiteral("-wal"));
        return wal.open(QIODevice::ReadOnly) ? wal.readAll() : QByteArray();
    }();

    refuseNewDatabase(fx, dir.path(), file);
    // The question comes with an exclamation icon and Yes and No buttons.
    QCOMPARE(fx.messages.first().icon, int(platform::vbExclamation));
    QCOMPARE(fx.messages.first().buttons, int(platform::vbYesNo));

    login::clsCurrentUser accepted;
    fx.answer(platform::vbYes);
    // After Yes the clinic's users exist, so the login dialog appears; the empty action leaves it
    // open, and inDialog rejects it.
    inDialog<login::frmLogin>([](login::frmLogin *) {});
    accepted.ShowMain();
    QCOMPARE(fx.messages.size(), 2);
    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("Velmora.sqlite-wal.kept-*")});
    QCOMPARE(kept.size(), 1);
    const QString keptLog = QDir(dir.path()).filePath(kept.first());
    QVERIFY2(fx.messages.first().text.contains(keptLog), qPrintable(fx.messages.first().text));
    QFile keptFile(keptLog);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), log);
    server::EmbeddedServer opened(dir.path());
    QCOMPARE(opened.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString(), QStringLiteral("ok"));
    // The clinic's row is still there: the database was opened without the log, not replaced.
    QVERIFY(!opened.query(QStringLiteral("SELECT 1 FROM Patient_Data.tbUser WHERE UserCode = 'CLINIC'")).eof());
    QVERIFY(!testsupport::holdsLoggedSave(opened));
}

void TestLogin::newFolderOrEmptyFileMakesADatabaseUnasked_data()
{
    QTest::addColumn<bool>("emptyFile");
    QTest::newRow("new folder") << false;
    QTest::newRow("empty database file") << true;
}

void TestLogin::newFolderOrEmptyFileMakesADatabaseUnasked()
{
    QFETCH(bool, emptyFile);
    Fixture fx;
    const QTemporaryDir dir;
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    useEmbedded(dir.path());
    // A zero-byte file counts as a new folder: no question, the first user is asked for, and the
    // database is made.
    if (emptyFile)
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));

    login::clsCurrentUser first;
    bool firstUserAsked = false;
    inDialog<login::frmFirstUser>([&](login::frmFirstUser *) { firstUserAsked = true; });
    first.ShowMain();
    QVERIFY(fx.messages.isEmpty());
    QVERIFY(firstUserAsked);
    server::EmbeddedServer made(dir.path());
    // tbMaster holding rows shows the database was made in full, not just opened.
    QVERIFY(!made.query(QStringLiteral("SELECT * FROM Patient_Data.tbMaster")).eof());
}

void TestLogin::laterStartsShowTheLoginDialog()
{
    Fixture fx;
    useEmbedded(fx.folder());
    addUser(fx, QStringLiteral("NURSE1"), QStringLiteral("MARIA SANTOS"), QStringLiteral("secret-1"), QStringLiteral("QS"));
    QString shown;
    inDialog<login::frmLogin>([&](login::frmLogin *d) {
        shown = d->objectName();
        // An ID with spaces and in lower case still logs in as NURSE1.
        logIn(d->txtUserID, d->txtPassword, d->cmdOK, QStringLiteral(" nurse1 "), QStringLiteral("secret-1"));
    });
    login::clsCurrentUser user;
    user.setPasswordDeptCode(QStringLiteral("QS"));
    user.ShowMain();
    QCOMPARE(shown, QStringLiteral("frmLogin"));
    QVERIFY(user.Connected());
    QCOMPARE(user.employeecode(), QStringLiteral("NURSE1"));
    QCOMPARE(user.EmployeeName(), QStringLiteral("MARIA SANTOS"));
}

void TestLogin::refusedLoginMayBeRetried_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusal");
    const QString wrong = QStringLiteral("The user I.D. or the password is not correct.");
    QTest::newRow("wrong password") << "NURSE1" << "secret-2" << wrong;
    // The password is checked with its letter case, unlike the user ID.
    QTest::newRow("password in other letter case") << "NURSE1" << "SECRET-1" << wrong;
    QTest::newRow("unknown user") << "NOBODY" << "secret-1" << wrong;
    // Only the department refusal differs from the common wrong-login text, and it names the user
    // and the department.
    QTest::newRow("user without the department")
        << "CLERK" << "secret-3" << "User CLERK may not use this program: the user does not belong to department QS.";
}

void TestLogin::refusedLoginMayBeRetried()
{
    QFETCH(QString, userId);
    QFETCH(QString, password);
    QFETCH(QString, refusal);
    Fixture fx;
    useEmbedded(fx.folder());
    addUser(fx, QStringLiteral("NURSE1"), QStringLiteral("MARIA SANTOS"), QStringLiteral("secret-1"), QStringLiteral("QS"));
    addUser(fx, QStringLiteral("CLERK"), QStringLiteral("JOSE CRUZ"), QStringLiteral("secret-3"), QStringLiteral("BL"));

    QString shown;
    bool stillOpen = false;
    QString passwordLeft;
    inDialog<login::frmLogin>([&](login::frmLogin *d) {
        logIn(d->txtUserID, d->txtPassword, d->cmdOK, userId, password);
        shown = d->lblMessage->text();
        stillOpen = d->isVisible();
        // A refusal empties the password field. The second logIn in the same dialog then succeeds,
        // so a retry works.
        passwordLeft = d->txtPassword->text();
        logIn(d->txtUserID, d->txtPassword, d->cmdOK, QStringLiteral("NURSE1"), QStringLiteral("secret-1"));
    });
    login::clsCurrentUser user;
    user.setPasswordDeptCode(QStringLiteral("QS"));
    user.ShowMain();

    QCOMPARE(shown, refusal);
    QVERIFY(stillOpen);
    QCOMPARE(passwordLeft, QString());
    QVERIFY(user.Connected());
    QCOMPARE(user.employeecode(), QStringLiteral("NURSE1"));
    QVERIFY(fx.messages.isEmpty());
    // The refused password is in no log line.
    for (const QString &line : logLines)
        QVERIFY2(!line.contains(password), qPrintable(line));
}

void TestLogin::cancelledLoginIsNotConnected()
{
    Fixture fx;
    useEmbedded(fx.folder());
    addUser(fx, QStringLiteral("NURSE1"), QStringLiteral("MARIA SANTOS"), QStringLiteral("secret-1"), QStringLiteral("QS"));
    inDialog<login::frmLogin>([](login::frmLogin *d) {
        logIn(d->txtUserID, d->txtPassword, d->cmdOK, QStringLiteral("NURSE1"), QStringLiteral("wrong-pw"));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    login::clsCurrentUser user;
    user.setPasswordDeptCode(QStringLiteral("QS"));
    user.ShowMain();
    QVERIFY(!user.Connected());
    QVERIFY(user.employeecode().isEmpty());
    // With no connection, sqlconnection throws db::Error.
    QVERIFY_THROWS_EXCEPTION(db::Error, user.sqlconnection());
    QVERIFY(fx.messages.isEmpty());
}

void TestLogin::adoptedConnectionNeedsNoDialog()
{
    Fixture fx;
    useEmbedded(fx.folder());
    login::clsCurrentUser user;
    // The deleter does nothing because the fixture keeps owning the recorder; the user must not
    // delete it.
    user.adopt(std::shared_ptr<db::Connection>(&fx.recorder(), [](db::Connection *) {}), QStringLiteral("ADMIN"),
               QStringLiteral("SYSTEM ADMINISTRATOR"));
    user.ShowMain(); // would block on a dialog if it showed one
    QVERIFY(user.Connected());
    QCOMPARE(&user.sqlconnection(), static_cast<db::Connection *>(&fx.recorder()));
}

void TestLogin::odbcSettingWithPasswordIsRefused()
{
    Fixture fx;
    // A connection text holding a password is refused before any connection is tried, and the
    // message does not repeat the password.
    useOdbc(QStringLiteral("DRIVER={FreeTDS};SERVER=clinic-db;UID=sa;PWD=hunter2"));
    login::clsCurrentUser user;
    user.ShowMain();
    QVERIFY(!user.Connected());
    QCOMPARE(fx.messages.size(), 1);
    QVERIFY(fx.messages.first().text.contains(QLatin1String("holds a password")));
    QVERIFY(!fx.messages.first().text.contains(QLatin1String("hunter2")));
}

void TestLogin::odbcLogonRefusedStaysInDialog()
{
    Fixture fx;
    // A driver that does not exist makes the logon fail, so the refusal shows in the dialog
    // instead of a message box.
    useOdbc(QStringLiteral("DRIVER={No Such Driver};SERVER=clinic-db;DATABASE=QUINSET"));
    QString shown;
    bool stillOpen = false;
    inDialog<login::frmLogin>([&](login::frmLogin *d) {
        logIn(d->txtUserID, d->txtPassword, d->cmdOK, QStringLiteral("nurse1"), QStringLiteral("odbc-secret"));
        shown = d->lblMessage->text();
        stillOpen = d->isVisible();
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    login::clsCurrentUser user;
    user.ShowMain();
    QVERIFY(shown.startsWith(QLatin1String("The server refused the login:")));
    QVERIFY(!shown.contains(QLatin1String("odbc-secret")));
    QVERIFY(stillOpen);
    QVERIFY(!user.Connected());
    // The typed password is not kept after the failed logon.
    QCOMPARE(user.ServerPassword(), QString());
}

void TestLogin::hashesAreArgon2idAndSalted()
{
    const QString a = login::PasswordHash::make(QStringLiteral("same password"));
    const QString b = login::PasswordHash::make(QStringLiteral("same password"));
    QVERIFY(a.startsWith(QLatin1String("$argon2id$")));
    // Two hashes of one password differ, so each carries its own salt.
    QVERIFY(a != b);
    QVERIFY(login::PasswordHash::verify(b, QStringLiteral("same password")));
    QVERIFY(!login::PasswordHash::verify(b, QStringLiteral("same passwor")));
    // An empty hash never verifies, not even an empty password.
    QVERIFY(!login::PasswordHash::verify(QString(), QStringLiteral("")));
    QVERIFY(!login::PasswordHash::needsRehash(a));
}

void TestLogin::dialogsAreCentredOnTheScreen_data()
{
    QTest::addColumn<bool>("firstStart");
    QTest::newRow("first user") << true;
    QTest::newRow("login") << false;
}

// The dialogs come up before the main window shows: they stand in the
// middle of the screen, not over the hidden window's corner.
void TestLogin::dialogsAreCentredOnTheScreen()
{
    QFETCH(bool, firstStart);
    Fixture fx;
    useEmbedded(fx.folder());
    if (!firstStart)
        addUser(fx, QStringLiteral("NURSE1"), QStringLiteral("MARIA SANTOS"), QStringLiteral("secret-1"), QStringLiteral("QS"));
    QWidget hiddenMain;
    // Never shown. A dialog centred over it would sit near (170, 130), which is 20+300/2 and
    // 30+200/2, far from the screen's centre.
    hiddenMain.setGeometry(20, 30, 300, 200);
    QPoint centre;
    QPoint screenCentre;
    const auto note = [&](QDialog *d) {
        centre = d->frameGeometry().center();
        screenCentre = d->screen()->availableGeometry().center();
    };
    if (firstStart)
        inDialog<login::frmFirstUser>(note);
    else
        inDialog<login::frmLogin>(note);
    login::clsCurrentUser user;
    user.setPasswordDeptCode(QStringLiteral("QS"));
    // The hidden widget is given as parent, yet the dialog must still centre on the screen.
    user.sethwndParentForm(&hiddenMain);
    user.ShowMain();
    // A few pixels of tolerance, in Manhattan length, allow for rounding of the frame.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("centre %1,%2, screen's %3,%4")
                            .arg(centre.x()).arg(centre.y()).arg(screenCentre.x()).arg(screenCentre.y())));
}

VELMORA_TEST_MAIN(TestLogin)
#include "tst_login.moc"
