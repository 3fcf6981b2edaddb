#pragma once

#include <QString>
#include <QStringList>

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

// A folder the previous version made holds one file per database; its
// tables, rows and applied-file lists move into the one file, and the old
// files are kept beside it renamed *.sqlite.moved. Nothing happens when the
// one file is there already. Of several processes starting on the folder at
// once one moves the files while the others wait for it.
void moveFiveFilesIntoOne(const QString &folder, const QString &file);

} // namespace server
