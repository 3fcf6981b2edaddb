/*
 * Reads where the database is kept and writes defaults for missing keys so staff can find them to
 * edit. The location is Odbc only for the value "odbc" in any case; any other value falls back to
 * Embedded. The static helpers read KEY=value items from an ODBC connection text. The
 * Database/MadeIn key keeps a list of absolute folder paths where databases have been made;
 * databaseMade and rememberDatabaseMade compare against that list by absolute path.
 */
#include "login/LoginSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace login {

namespace {

const QString locationKey = QStringLiteral("Database/Location");
const QString folderKey = QStringLiteral("Database/Folder");
const QString odbcKey = QStringLiteral("Database/OdbcConnection");
const QString madeKey = QStringLiteral("Database/MadeIn");

// The value of one KEY=value; item of an ODBC connection text.
QString itemOf(const QString &connectionText, const QStringList &keys)
{
    // Empty items are skipped and items without '=' are ignored; the first item whose key matches
    // any wanted key in any case wins. The value is everything after the first '=', trimmed:
    // "Server = host ;DSN=x" with keys {"SERVER"} gives "host".
    for (const QString &item : connectionText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = int(item.indexOf(QLatin1Char('=')));
        if (eq < 0)
            continue;
        const QString key = item.left(eq).trimmed();
        for (const QString &wanted : keys) {
            if (key.compare(wanted, Qt::CaseInsensitive) == 0)
                return item.mid(eq + 1).trimmed();
        }
    }
    return {};
}

} // namespace

LoginSettings::LoginSettings()
{
    QSettings settings;
    if (!settings.contains(locationKey))
        settings.setValue(locationKey, QStringLiteral("embedded"));
    if (!settings.contains(folderKey))
        settings.setValue(folderKey, defaultFolder());
    if (!settings.contains(odbcKey))
        settings.setValue(odbcKey, QStringLiteral("DRIVER={FreeTDS};SERVER=;PORT=1433;DATABASE=QUINSET;TDS_Version=7.4"));

    const QString location = settings.value(locationKey).toString().trimmed();
    m_location = location.compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0 ? Location::Odbc : Location::Embedded;
    m_folder = settings.value(folderKey).toString().trimmed();
    // A folder setting that is blank after trimming means the default data folder, not the working
    // directory.
    if (m_folder.isEmpty())
        m_folder = defaultFolder();
    m_odbcConnection = settings.value(odbcKey).toString().trimmed();
}

bool LoginSettings::holdsPassword(const QString &connectionText)
{
    for (const QString &item : connectionText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The key is the text before the first '=', so a bare "PWD" item with no '=' also counts
        // as holding a password.
        const QString key = item.section(QLatin1Char('='), 0, 0).trimmed();
        if (key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0
            || key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString LoginSettings::serverOf(const QString &connectionText)
{
    const QString server = itemOf(connectionText, {QStringLiteral("SERVER"), QStringLiteral("Address"),
                                                   QStringLiteral("Servername")});
    // DSN is used only when no server key gives a value: "DSN=Clinic;SERVER=" gives "Clinic",
    // because the empty SERVER value is passed over.
    return server.isEmpty() ? itemOf(connectionText, {QStringLiteral("DSN")}) : server;
}

bool LoginSettings::isDefaultFolder() const
{
    // Both sides are made absolute, so a relative folder setting is resolved against the working
    // directory before comparing.
    return QDir(m_folder).absolutePath() == QDir(defaultFolder()).absolutePath();
}

bool LoginSettings::databaseMade() const
{
    const QStringList made = QSettings().value(madeKey).toStringList();
    return made.contains(QDir(m_folder).absolutePath());
}

void LoginSettings::rememberDatabaseMade() const
{
    QSettings settings;
    QStringList made = settings.value(madeKey).toStringList();
    const QString folder = QDir(m_folder).absolutePath();
    // A folder already listed is not added again, so each folder appears in the list at most once.
    if (made.contains(folder))
        return;
    made << folder;
    settings.setValue(madeKey, made);
}

QString LoginSettings::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace login
