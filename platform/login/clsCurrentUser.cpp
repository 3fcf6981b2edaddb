#include "login/clsCurrentUser.h"

#include "controls/MsgBox.h"
#include "login/CheckProgressDialog.h"
#include "db/Error.h"
#include "db/OdbcConnection.h"
#include "login/LoginSettings.h"
#include "login/PasswordHash.h"
#include "login/UserStore.h"
#include "login/frmFirstUser.h"
#include "login/frmLogin.h"
#include "server/DatabaseFolder.h"
#include "server/EmbeddedServer.h"

#include <QDir>
#include <QLabel>
#include <QUuid>
#include <optional>

namespace login {

namespace {

const QString wrongLogin = QStringLiteral("The user I.D. or the password is not correct.");

// Checked when the user I.D. is unknown, so that a wrong I.D. takes as long
// to refuse as a wrong password.
const QString &unknownUserHash()
{
    static const QString hash = PasswordHash::make(QUuid::createUuid().toString());
    return hash;
}

QString databaseProblem(const std::exception &error)
{
    const auto *dbError = dynamic_cast<const db::Error *>(&error);
    return QStringLiteral("The user table could not be used: %1")
        .arg(dbError ? dbError->description() : QString::fromUtf8(error.what()));
}

// A question where the answer may cost the clinic's data: No preselected,
// and No writes nothing.
bool yesChosen(const QString &text)
{
    return platform::MsgBox(text, platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2)
        == platform::vbYes;
}

// The logs a start keeps under names of their own, each with its kept name.
QString keptLogs(const QString &intro, const QList<server::DatabaseFolder::LeftoverLog> &logs)
{
    QString text = intro;
    for (const auto &log : logs)
        text += QStringLiteral("\n\"%1\" as \"%2\"").arg(log.path, log.keptAs);
    return text;
}

// Whether a new database may be made where the clinic's may belong.
bool newDatabaseWanted(const QString &found, const QString &remedy, const QString &more = {})
{
    QString text = QStringLiteral("%1\n\nCreate a new database there? Choose No if the clinic's data should be there, "
                                  "and %2.")
                       .arg(found, remedy);
    if (!more.isEmpty())
        text += QStringLiteral("\n\n") + more;
    return yesChosen(text);
}

// Where the database file is gone from a folder that held it (or is an empty
// file beside a log), whether a new one may be made there; a log it left is
// named with the name a new database keeps it under.
bool newDatabaseInPlaceOfGoneOneWanted(const QString &file, bool emptyFile,
                                       const QList<server::DatabaseFolder::LeftoverLog> &logs)
{
    QString more;
    if (!logs.isEmpty()) {
        more = keptLogs(QStringLiteral("Its log, with its last saves, lies there without it. No leaves it as it is, for "
                                       "the database put back beside it; a new database keeps it under a name of its "
                                       "own:"),
                        logs);
    }
    return newDatabaseWanted(
        (emptyFile ? QStringLiteral("The database \"%1\" in its folder is an empty file.")
                   : QStringLiteral("The database \"%1\" is not in its folder."))
            .arg(file),
        QStringLiteral("put the database back in the folder"), more);
}

// Whether the database may be opened without the log a stop without closing
// left beside it, which it is not whole with.
bool openingWithoutLogWanted(const server::LogNotApplied &refused)
{
    return yesChosen(keptLogs(
        QStringLiteral("The database \"%1\" was not closed, and the log that lies beside it does not fit it: it was "
                       "written for another database file, or with it the engine's integrity check finds faults in "
                       "the database; without it the database is whole.\n\nOpen the database "
                       "without the log? Choose No to leave the folder as it is, and put back the database the log "
                       "belongs to.\n\nYes keeps the log under a name of its own, never applied:")
            .arg(refused.file),
        refused.log));
}

// Opens the embedded database of folder, showing how far a check of the
// file with a log left by a stop without closing has come; where the file is
// not whole with that log, asks whether to open it without. Nothing when
// the answer is No.
std::shared_ptr<server::EmbeddedServer> openedEmbedded(const QString &folder, QWidget *parent)
{
    CheckProgressDialog shown(server::EmbeddedServer::databaseFile(folder), parent);
    server::EmbeddedServer::Opening opening;
    opening.progress = shown.progress();
    try {
        return std::make_shared<server::EmbeddedServer>(folder, opening);
    } catch (const server::LogNotApplied &refused) {
        shown.close();
        if (!openingWithoutLogWanted(refused))
            return nullptr;
        opening.keepLog = refused.state;
        return std::make_shared<server::EmbeddedServer>(folder, opening);
    }
}

} // namespace

clsCurrentUser::clsCurrentUser() = default;
clsCurrentUser::~clsCurrentUser() = default;

db::Connection &clsCurrentUser::sqlconnection() const
{
    if (!m_connection)
        throw db::Error(QStringLiteral("The user is not logged in: there is no open connection."));
    return *m_connection;
}

void clsCurrentUser::adopt(std::shared_ptr<db::Connection> connection, const QString &employeeCode,
                           const QString &employeeName)
{
    m_connection = std::move(connection);
    m_employeeCode = employeeCode;
    m_employeeName = employeeName;
    m_userId = employeeCode;
}

void clsCurrentUser::ShowMain()
{
    if (Connected())
        return;
    const LoginSettings settings;
    if (settings.location() == LoginSettings::Location::Odbc)
        loginOdbc(settings);
    else
        loginEmbedded(settings);
}

void clsCurrentUser::loginEmbedded(const LoginSettings &settings)
{
    // A folder named in the settings that is gone (an unplugged drive, a typo),
    // or the default one once it held a database, must not quietly become a
    // new, empty database in place of the clinic's data; nor a folder whose
    // database file is gone while the folder stays. The setting is read, and
    // the logs are looked for, before the folder and the file: a workstation
    // starting beside one that makes the database then never takes it for a
    // lost one.
    const bool made = settings.databaseMade();
    const server::DatabaseFolder place(settings.folder());
    const auto logs = place.leftoverLogs();
    if (!QDir(settings.folder()).exists()) {
        if ((!settings.isDefaultFolder() || made)
            && !newDatabaseWanted(QStringLiteral("The database folder \"%1\" does not exist.").arg(settings.folder()),
                                  QStringLiteral("correct the folder in the settings")))
            return;
    } else if (!place.holdsDatabase() && (made || !logs.isEmpty())
               && !newDatabaseInPlaceOfGoneOneWanted(server::EmbeddedServer::databaseFile(settings.folder()),
                                                     place.fileEmpty(), logs)) {
        return;
    }
    std::shared_ptr<server::EmbeddedServer> server;
    try {
        server = openedEmbedded(settings.folder(), m_parent);
        if (!server)
            return;
        settings.rememberDatabaseMade();
    } catch (const db::Error &error) {
        platform::MsgBox(QStringLiteral("The database in \"%1\" could not be opened:\n%2")
                             .arg(settings.folder(), error.description()),
                         platform::vbCritical);
        return;
    }
    UserStore store(*server);
    std::optional<UserStore::Account> user;
    QString firstMessage;

    bool empty = false;
    try {
        empty = store.isEmpty();
    } catch (const std::exception &error) {
        platform::MsgBox(databaseProblem(error), platform::vbCritical);
        return;
    }
    if (empty) {
        frmFirstUser first(
            [&](const QString &userId, const QString &userName, const QString &password) -> QString {
                try {
                    UserStore::Account account{UserStore::normalCode(userId), userName.trimmed(),
                                               PasswordHash::make(password)};
                    if (store.createFirstUser(account, m_deptCode))
                        user = account;
                    else
                        firstMessage = QStringLiteral("Another workstation has just stored the first user. "
                                                      "Log in with a stored user.");
                    return {};
                } catch (const std::exception &error) {
                    return databaseProblem(error);
                }
            },
            m_parent);
        if (first.exec() != QDialog::Accepted)
            return;
    }

    if (!user) {
        frmLogin dialog(
            [&](const QString &userId, const QString &password) -> QString {
                try {
                    const auto account = store.find(userId);
                    const bool passwordGood = PasswordHash::verify(account ? account->passwordHash : unknownUserHash(),
                                                                   password);
                    if (!account || !passwordGood)
                        return wrongLogin;
                    if (!store.holdsDepartment(account->code, m_deptCode)) {
                        return QStringLiteral("User %1 may not use this program: the user does not belong to "
                                              "department %2.")
                            .arg(account->code, m_deptCode);
                    }
                    if (PasswordHash::needsRehash(account->passwordHash))
                        store.replaceHash(account->code, PasswordHash::make(password));
                    user = account;
                    return {};
                } catch (const std::exception &error) {
                    return databaseProblem(error);
                }
            },
            m_parent);
        dialog.lblMessage->setText(firstMessage);
        if (dialog.exec() != QDialog::Accepted || !user)
            return;
    }

    m_connection = server;
    m_employeeCode = user->code;
    m_employeeName = user->name;
    m_userId = user->code;
    m_serverName = settings.folder();
    m_serverPassword.clear();
}

void clsCurrentUser::loginOdbc(const LoginSettings &settings)
{
    const QString connectionText = settings.odbcConnection();
    if (LoginSettings::holdsPassword(connectionText)) {
        platform::MsgBox(QStringLiteral("The database setting (Database/OdbcConnection) holds a password. Remove "
                                        "it from the setting: the password is asked when you log in."),
                         platform::vbCritical);
        return;
    }
    std::shared_ptr<db::Connection> connection;
    QString userId;
    QString password;
    frmLogin dialog(
        [&](const QString &typedId, const QString &typedPassword) -> QString {
            try {
                connection = std::make_shared<db::OdbcConnection>(connectionText, typedId.trimmed(), typedPassword);
            } catch (const db::Error &error) {
                return QStringLiteral("The server refused the login: %1").arg(error.description());
            }
            userId = typedId.trimmed();
            password = typedPassword;
            return {};
        },
        m_parent);
    if (dialog.exec() != QDialog::Accepted || !connection)
        return;

    m_connection = connection;
    m_employeeCode = userId;
    m_employeeName = userId;
    m_userId = userId;
    m_serverName = LoginSettings::serverOf(connectionText);
    m_serverPassword = password;
}

} // namespace login
