#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace sqlite {
class Database;
}

namespace server {

class NameMap;

// Brings the one database file up to the schema and seed files compiled in
// (platform/server/<Db>/schema and /seed, each file once, by name; every
// schema file before any seed file), and keeps the checks every table gets:
// a number column takes numbers only, a date column days of the calendar.
// A start whose file is up to date writes nothing and takes no write lock.
class SchemaRunner
{
public:
    SchemaRunner(sqlite::Database &db, NameMap &names) : m_db(db), m_names(names) {}

    void bringUpToDate();
    // Reads which names each database holds.
    void loadNames();

    // The files of one database compiled in, as "schema/100_x.sql", in the order they run.
    static QStringList schemaFiles(const QString &database);
    static QStringList seedFiles(const QString &database);
    // A script of one database as the engine runs it (its names under the database's prefix).
    QString scriptForEngine(const QString &database, const QString &script) const;

private:
    bool upToDate();
    QStringList missing(const QString &database);
    void apply(const QString &database, const QString &file);
    void renewChecks();

    sqlite::Database &m_db;
    NameMap &m_names;
};

// Makes the one database file of a folder that has none: new from the
// schema and seed files, or from the files a folder of the previous version
// holds, one per database (their tables, rows and applied-file lists; the old
// files are kept beside it renamed *.sqlite.moved). The file is made under
// another name and put in place whole; a log that a file taken away left
// behind is first kept under a name of its own, as is a log beside an empty
// file. Of several processes starting on the folder at once one makes it
// while the others wait for it. Then runs open: under the same lock where a
// log lies beside the file, so that one start at a time finds out whose log
// it is.
void placeDatabaseFile(const QString &folder, const QString &file, const std::function<void()> &open);

} // namespace server
