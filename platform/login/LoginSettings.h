#pragma once

#include <QString>

namespace login {

// Where the database is kept: the component's own setting (QSettings, group
// "Database"). By default the embedded server's files in the user's data
// folder; or, with Location=odbc, the clinic's SQL Server through an ODBC
// connection text. No password is ever read from or written to the settings.
class LoginSettings
{
public:
    enum class Location { Embedded, Odbc };

    // Reads the setting, writing the defaults where it is missing so that
    // staff find it to edit.
    LoginSettings();

    Location location() const { return m_location; }
    QString folder() const { return m_folder; }
    QString odbcConnection() const { return m_odbcConnection; }

    // An ODBC connection text that carries a password (PWD=...).
    static bool holdsPassword(const QString &connectionText);
    // The SERVER= part of an ODBC connection text, or the data source name.
    static QString serverOf(const QString &connectionText);

    static QString defaultFolder();
    bool isDefaultFolder() const;

    // Whether a database has been made in the folder before; remembered so
    // that a folder gone later is never quietly replaced, the default one neither.
    bool databaseMade() const;
    void rememberDatabaseMade() const;

private:
    Location m_location = Location::Embedded;
    QString m_folder;
    QString m_odbcConnection;
};

} // namespace login
