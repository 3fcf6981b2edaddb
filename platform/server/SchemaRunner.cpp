#include "server/SchemaRunner.h"

#include "db/Error.h"
#include "server/DatabaseFolder.h"
#include "server/DatabaseStamp.h"
#include "server/EngineFunctions.h"
#include "server/NameMap.h"
#include "server/Sqlite.h"
#include "server/StatementParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace server {

namespace {

// Raised whenever the generated checks change, so that every file gets them anew.
constexpr int checksVersion = 2;
const QString appliedTable = QStringLiteral("tbAppliedScript");
const QString checkMark = QStringLiteral("#check");

QStringList resourceFiles(const QString &database, const QString &kind)
{
    const QString folder = QStringLiteral(":/server/%1/%2").arg(database, kind);
    QStringList files = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString &f : files)
        f = kind + QLatin1Char('/') + f;
    return files;
}

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("Cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

QString quotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString quotedText(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

bool tableExists(sqlite::Database &db, const QString &name)
{
    sqlite::Statement stmt = db.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    stmt.bind(1, name);
    return stmt.step();
}

enum class ColumnCheck { None, Number, Date };

ColumnCheck checkFor(const QString &declared, bool primaryKey)
{
    const QString type = declared.toUpper();
    for (const char *numeric : {"INT", "REAL", "FLOA", "DOUB", "NUM", "DEC", "MONEY"}) {
        if (type.contains(QLatin1String(numeric)))
            return primaryKey && type.contains(QLatin1String("INT")) ? ColumnCheck::None : ColumnCheck::Number;
    }
    if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME")))
        return ColumnCheck::Date;
    return ColumnCheck::None;
}

// An exclusive lock on a file beside the database in folder, held until
// destroyed; waits for another process that holds it.
class FolderLock
{
public:
    FolderLock(const QString &folder, const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // Another account's lock file, in a folder two accounts share: a lock needs no writing.
        if (m_fd < 0 && errno == EACCES)
            m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) {
            const int error = errno;
            // A read-only mount or folder: the folder named, not the lock file in it.
            DatabaseFolder::refuseUnwritable({folder}, QStringLiteral("The database is opened only in a folder that can be "
                                                                      "written; nothing was changed."));
            throw db::Error(QStringLiteral("Cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
        }
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const QString reason = QString::fromLocal8Bit(std::strerror(errno));
                ::close(m_fd);
                throw db::Error(QStringLiteral("Cannot lock %1: %2").arg(path, reason));
            }
        }
    }
    ~FolderLock() { ::close(m_fd); }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd = -1;
};

} // namespace

QStringList SchemaRunner::schemaFiles(const QString &database)
{
    return resourceFiles(database, QStringLiteral("schema"));
}

QStringList SchemaRunner::seedFiles(const QString &database)
{
    return resourceFiles(database, QStringLiteral("seed"));
}

QString SchemaRunner::scriptForEngine(const QString &database, const QString &script) const
{
    return rewriteStatement(script, m_names, database);
}

void SchemaRunner::loadNames()
{
    m_names.clear();
    sqlite::Statement stmt = m_db.prepare(QStringLiteral("SELECT name FROM sqlite_master"));
    while (stmt.step())
        m_names.addPhysical(stmt.text(0));
}

QStringList SchemaRunner::missing(const QString &database)
{
    QSet<QString> applied;
    const QString table = NameMap::physical(database, appliedTable);
    if (tableExists(m_db, table)) {
        sqlite::Statement stmt = m_db.prepare(QStringLiteral("SELECT Name FROM %1").arg(quotedName(table)));
        while (stmt.step())
            applied.insert(stmt.text(0));
    }
    QStringList files;
    for (const QString &file : schemaFiles(database) + seedFiles(database)) {
        if (!applied.contains(file))
            files << file;
    }
    return files;
}

bool SchemaRunner::upToDate()
{
    if (m_db.scalar(QStringLiteral("PRAGMA user_version")).toInt() != checksVersion)
        return false;
    for (const QString &database : NameMap::databases()) {
        if (!missing(database).isEmpty())
            return false;
    }
    return true;
}

void SchemaRunner::bringUpToDate()
{
    // A plain read first: a start while another workstation saves must not wait for it.
    m_db.exec(QStringLiteral("BEGIN"));
    bool current = false;
    try {
        current = upToDate();
    } catch (...) {
        m_db.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    m_db.exec(QStringLiteral("COMMIT"));
    if (current)
        return;

    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("Preparing the database"));
    try {
        SaveCounter(m_db).advance();
        // Another workstation may have done it while this one waited.
        QHash<QString, QStringList> todo;
        for (const QString &database : NameMap::databases())
            todo.insert(database, missing(database));
        for (const QString &kind : {QStringLiteral("schema/"), QStringLiteral("seed/")}) {
            for (const QString &database : NameMap::databases()) {
                for (const QString &file : todo.value(database)) {
                    if (file.startsWith(kind))
                        apply(database, file);
                }
            }
        }
        if (m_db.scalar(QStringLiteral("PRAGMA user_version")).toInt() != checksVersion
            || std::any_of(todo.cbegin(), todo.cend(), [](const QStringList &files) { return !files.isEmpty(); }))
            renewChecks();
        m_db.exec(QStringLiteral("COMMIT"), QStringLiteral("Preparing the database"));
    } catch (...) {
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        loadNames();
        throw;
    }
}

void SchemaRunner::apply(const QString &database, const QString &file)
{
    const QString table = NameMap::physical(database, appliedTable);
    m_db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Name TEXT PRIMARY KEY)").arg(quotedName(table)));
    m_names.add(database, appliedTable);
    const QString context = QStringLiteral("%1 %2").arg(database, file);
    m_db.exec(scriptForEngine(database, resourceText(QStringLiteral(":/server/%1/%2").arg(database, file))), context);
    m_db.exec(QStringLiteral("INSERT INTO %1 (Name) VALUES (%2)").arg(quotedName(table), quotedText(file)), context);
    loadNames();
}

// Every number column refuses text ("1,500.00" would be kept as text and sum
// as 1) and infinity, and every date column a day the calendar does not have: written as
// triggers, so that they hold for the tables of files added later too.
void SchemaRunner::renewChecks()
{
    QStringList drops;
    {
        sqlite::Statement stmt = m_db.prepare(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND instr(name, ?) > 0"));
        stmt.bind(1, checkMark);
        while (stmt.step())
            drops << QStringLiteral("DROP TRIGGER %1;").arg(quotedName(stmt.text(0)));
    }
    if (!drops.isEmpty())
        m_db.exec(drops.join(QLatin1Char('\n')));

    QStringList tables;
    {
        sqlite::Statement stmt = m_db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (stmt.step()) {
            const auto [database, name] = NameMap::split(stmt.text(0));
            if (!database.isEmpty() && name != appliedTable)
                tables << stmt.text(0);
        }
    }
    QStringList creates;
    for (const QString &table : tables) {
        const QString shown = NameMap::split(table).second;
        sqlite::Statement columns = m_db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)));
        while (columns.step()) {
            const QString column = columns.text(1);
            const ColumnCheck check = checkFor(columns.text(2), columns.int64(5) > 0);
            if (check == ColumnCheck::None)
                continue;
            const QString value = QStringLiteral("NEW.") + quotedName(column);
            QString bad, message;
            if (check == ColumnCheck::Number) {
                // An overflow ("1e309") is stored as infinity: no amount either.
                bad = QStringLiteral("%1 IS NOT NULL AND (typeof(%1) NOT IN ('integer', 'real') OR abs(%1) >= 9e999)").arg(value);
                message = QStringLiteral("%1.%2 is not a number").arg(shown, column);
            } else {
                // The shape of a date is the column's own check; this one
                // refuses what has the shape but no day on the calendar
                // (02/30) or no time on the clock (24:30).
                bad = QStringLiteral("typeof(%1) = 'text' AND date(%1) IS NOT NULL AND (date(%1, '+0 days') IS NOT substr(%1, 1, 10)"
                                     " OR (length(%1) > 10 AND datetime(%1, '+0 days') IS NOT substr(%1, 1, 19)))")
                          .arg(value);
                message = QStringLiteral("%1.%2 is not a day of the calendar").arg(shown, column);
            }
            for (const QString &event : {QStringLiteral("INSERT"), QStringLiteral("UPDATE OF ") + quotedName(column)}) {
                const QString name = QStringLiteral("%1.%2 %3 %4").arg(table, column, checkMark, event.left(6));
                creates << QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, %5); END;")
                               .arg(quotedName(name), event, quotedName(table), bad, quotedText(message));
            }
        }
    }
    if (!creates.isEmpty())
        m_db.exec(creates.join(QLatin1Char('\n')), QStringLiteral("Preparing the database's checks"));
    m_db.exec(QStringLiteral("PRAGMA user_version = %1").arg(checksVersion));
    loadNames();
}

namespace {

// The name the one file is made under, free of what a make that was cut
// off left there; a stale journal must never meet a new file.
QString buildingFile(const QString &file, const QString &suffix)
{
    const QString building = file + suffix;
    for (const char *journal : {"", "-journal", "-wal", "-shm"})
        QFile::remove(building + QLatin1String(journal));
    return building;
}

// Gives the file made under its building name the one file's name, so that
// a start finds either no file or a whole one.
void putInPlace(const QString &building, const QString &file)
{
    // In place of an empty file too, in one step.
    if (::rename(QFile::encodeName(building).constData(), QFile::encodeName(file).constData()) != 0)
        throw db::Error(QStringLiteral("Cannot put the new database %1 in place as %2: %3")
                            .arg(building, file, QString::fromLocal8Bit(std::strerror(errno))));
    // The new name is kept through a power cut, as the saves that follow it are.
    const int folder = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void makeNewFile(const QString &file)
{
    const QString building = buildingFile(file, QStringLiteral(".making"));
    {
        sqlite::Database made(building);
        registerEngineFunctions(made.handle());
        made.exec(QStringLiteral("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;"));
        NameMap names;
        SchemaRunner runner(made, names);
        runner.loadNames();
        runner.bringUpToDate();
        // In the file itself before it has a log: read from the file alone at every start.
        DatabaseFolder::giveIdentity(made);
        made.exec(QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("Making %1").arg(file));
    }
    putInPlace(building, file);
}

void moveFiveFilesIntoOne(const QDir &dir, const QStringList &old, const QString &file)
{
    const QString building = buildingFile(file, QStringLiteral(".moving"));
    {
        sqlite::Database target(building);
        target.exec(QStringLiteral("PRAGMA foreign_keys=OFF; BEGIN EXCLUSIVE;"));
        for (const QString &database : old) {
            NameMap names; // the old file's own names, all of this database
            sqlite::Statement attach = target.prepare(QStringLiteral("ATTACH DATABASE ? AS old"));
            attach.bind(1, dir.filePath(database + QStringLiteral(".sqlite")));
            attach.run();
            QList<std::pair<QString, QString>> objects; // type, name
            QStringList creates;
            {
                sqlite::Statement read = target.prepare(QStringLiteral(
                    "SELECT type, name, sql FROM old.sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'"
                    " ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 WHEN 'view' THEN 2 ELSE 3 END, rowid"));
                while (read.step()) {
                    objects << std::pair{read.text(0), read.text(1)};
                    creates << read.text(2);
                    names.add(database, read.text(1));
                }
            }
            for (qsizetype i = 0; i < objects.size(); ++i) {
                const auto &[type, name] = objects.at(i);
                target.exec(rewriteStatement(creates.at(i), names, database), QStringLiteral("Moving %1").arg(database));
                if (type != QLatin1String("table"))
                    continue;
                // The stored columns only: a generated one is computed again.
                QStringList columns;
                {
                    sqlite::Statement info = target.prepare(QStringLiteral("PRAGMA old.table_xinfo(%1)").arg(quotedName(name)));
                    while (info.step()) {
                        if (info.int64(6) == 0)
                            columns << quotedName(info.text(1));
                    }
                }
                const QString moved = quotedName(NameMap::physical(database, name));
                const QString list = columns.join(QStringLiteral(", "));
                target.exec(QStringLiteral("INSERT INTO main.%1 (%3) SELECT %3 FROM old.%2").arg(moved, quotedName(name), list),
                            QStringLiteral("Moving %1").arg(database));
            }
            if (tableExists(target, QStringLiteral("sqlite_sequence"))) {
                sqlite::Statement has = target.prepare(QStringLiteral("SELECT 1 FROM old.sqlite_master WHERE name = 'sqlite_sequence'"));
                if (has.step()) {
                    has = sqlite::Statement();
                    target.exec(QStringLiteral("DELETE FROM main.sqlite_sequence WHERE name IN (SELECT %1 || name FROM old.sqlite_sequence);"
                                               "INSERT INTO main.sqlite_sequence (name, seq) SELECT %1 || name, seq FROM old.sqlite_sequence;")
                                    .arg(quotedText(NameMap::physical(database, QString()))));
                }
            }
            attach = sqlite::Statement();
            target.exec(QStringLiteral("COMMIT; DETACH DATABASE old; BEGIN EXCLUSIVE;"));
        }
        target.exec(QStringLiteral("COMMIT;"));
        DatabaseFolder::giveIdentity(target);
        target.exec(QStringLiteral("PRAGMA journal_mode=WAL;"));
    }
    putInPlace(building, file);
    for (const QString &database : old) {
        const QString path = dir.filePath(database + QStringLiteral(".sqlite"));
        const QString kept = path + QStringLiteral(".moved");
        QFile::remove(kept);
        QFile::remove(kept + QStringLiteral("-wal"));
        // The journal goes along, so the kept file holds its last saves too.
        QFile::rename(path, kept);
        QFile::rename(path + QStringLiteral("-wal"), kept + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
    }
}

} // namespace

void placeDatabaseFile(const QString &folder, const QString &file, const std::function<void()> &open)
{
    if (DatabaseFolder(folder).closedCleanly()) {
        open();
        return;
    }
    // Workstations starting together: one makes the file, the others wait
    // here and then open the file it made. The kernel lets go of the lock of
    // one killed while making it, and the next start makes it anew; a former
    // folder's files stay untouched until the one file is whole.
    const FolderLock lock(folder, file + QStringLiteral("-move"));
    const DatabaseFolder place(folder);
    if (!place.fileInPlace()) {
        place.keepLeftoverLogs();
        const QStringList old = place.formerDatabases();
        if (old.isEmpty())
            makeNewFile(file);
        else
            moveFiveFilesIntoOne(QDir(folder), old, file);
    }
    open();
}

} // namespace server
