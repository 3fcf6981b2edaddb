#include "server/DatabaseFolder.h"

#include "db/Error.h"
#include "server/EmbeddedServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace server {

namespace {

// What the engine keeps beside a database file and applies to any file of that name.
const QLatin1String logSuffixes[] = {QLatin1String("-wal"), QLatin1String("-shm"), QLatin1String("-journal")};

} // namespace

DatabaseFolder::DatabaseFolder(const QString &folder) : m_folder(folder), m_file(EmbeddedServer::databaseFile(folder))
{
}

QStringList DatabaseFolder::formerDatabases() const
{
    const QDir dir(m_folder);
    QStringList old;
    for (const QString &database : EmbeddedServer::databaseNames()) {
        if (QFile::exists(dir.filePath(database + QStringLiteral(".sqlite"))))
            old << database;
    }
    return old;
}

bool DatabaseFolder::holdsDatabase() const
{
    // The former files first: a move renames them only once the one file is in place.
    return !formerDatabases().isEmpty() || QFile::exists(m_file);
}

QList<DatabaseFolder::LeftoverLog> DatabaseFolder::leftoverLogs() const
{
    QStringList found;
    for (const QLatin1String suffix : logSuffixes) {
        if (QFile::exists(m_file + suffix))
            found << m_file + suffix;
    }
    // The file is looked for after its logs: a start that makes it puts it in
    // place before it has any log, so a log seen before a missing file was
    // left by a database taken away.
    if (found.isEmpty() || QFile::exists(m_file))
        return {};
    // One stamp for all, so that the kept log and its index keep matching names.
    const QString stamp = QFileInfo(found.first()).lastModified().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int turn = 1;; ++turn) {
        QList<LeftoverLog> logs;
        bool free = true;
        for (const QString &path : found) {
            QString kept = path + QStringLiteral(".kept-") + stamp;
            if (turn > 1)
                kept += QLatin1Char('-') + QString::number(turn);
            free = free && !QFileInfo(kept).exists() && !QFileInfo(kept).isSymLink();
            logs << LeftoverLog{path, kept};
        }
        if (free)
            return logs;
    }
}

void DatabaseFolder::keepLeftoverLogs() const
{
    for (const LeftoverLog &log : leftoverLogs()) {
        if (!QFile::rename(log.path, log.keptAs))
            throw db::Error(QStringLiteral("The log %1 of a database that is no longer there cannot be kept as %2; "
                                           "no new database is made beside it.")
                                .arg(log.path, log.keptAs));
    }
}

} // namespace server
