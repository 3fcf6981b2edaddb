#include "server/DatabaseFolder.h"

#include "db/Error.h"
#include "server/EmbeddedServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace server {

namespace {

// What the engine keeps beside a database file and applies to any file of that name.
const QLatin1String logSuffixes[] = {QLatin1String("-wal"), QLatin1String("-shm"), QLatin1String("-journal")};

// The bytes of the file whose locks the engine takes for a reader or a
// writer (from its pending byte at 1 GiB on), and the byte of the log's
// index that every connection holds while it has the database open.
constexpr qint64 fileLocksFrom = 0x40000000;
constexpr qint64 fileLocksTo = fileLocksFrom + 1 + 1 + 510 - 1;
constexpr qint64 indexOpenByte = 120 + 8;

struct LockedRange
{
    QString path;
    qint64 from;
    qint64 to;
};

// Whether any process of this machine holds a lock on one of the ranges,
// read from the kernel's list of locks so that no file is opened here (a
// close would drop this process's own locks on it). Without the list the
// answer is yes: then the engine goes on as it always has.
bool anyLocked(const QList<LockedRange> &ranges)
{
    struct Watched
    {
        dev_t device;
        ino_t inode;
        qint64 from, to;
    };
    QList<Watched> watched;
    for (const LockedRange &range : ranges) {
        struct stat status {};
        if (::stat(QFile::encodeName(range.path).constData(), &status) == 0)
            watched << Watched{status.st_dev, status.st_ino, range.from, range.to};
    }
    if (watched.isEmpty())
        return false;
    std::ifstream locks("/proc/locks");
    if (!locks)
        return true;
    std::string line;
    while (std::getline(locks, line)) {
        // "1: POSIX  ADVISORY  READ 9378 fe:00:10952776 128 128"; a waiter's line has "->".
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, pid, id, start, end;
        if (!(fields >> number >> kind) || kind == "->")
            continue;
        if (kind != "POSIX" && kind != "OFDLCK")
            continue;
        if (!(fields >> advisory >> mode >> pid >> id >> start >> end))
            continue;
        unsigned int major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(id.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3)
            continue;
        const qint64 from = std::stoll(start);
        const qint64 to = end == "EOF" ? std::numeric_limits<qint64>::max() : std::stoll(end);
        for (const Watched &w : watched) {
            if (::major(w.device) == major && ::minor(w.device) == minor && w.inode == inode && from <= w.to
                && to >= w.from)
                return true;
        }
    }
    return false;
}

// A journal the engine plays back: one that holds a header (a journal kept
// after its transaction ends is emptied or has its header zeroed).
bool journalHoldsPages(const QString &path)
{
    QFile journal(path);
    char first = 0;
    return journal.open(QIODevice::ReadOnly) && journal.getChar(&first) && first != 0;
}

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
    return !formerDatabases().isEmpty() || fileInPlace();
}

bool DatabaseFolder::fileInPlace() const
{
    return QFile::exists(m_file) && !(fileEmpty() && !leftoverLogs().isEmpty());
}

bool DatabaseFolder::fileEmpty() const
{
    const QFileInfo file(m_file);
    return file.exists() && file.size() == 0;
}

bool DatabaseFolder::closedCleanly() const
{
    return QFileInfo(m_file).size() > 0 && !QFile::exists(m_file + QStringLiteral("-wal"))
           && !QFile::exists(m_file + QStringLiteral("-journal"));
}

bool DatabaseFolder::inUse() const
{
    return anyLocked({{m_file, fileLocksFrom, fileLocksTo}, {m_file + QStringLiteral("-shm"), indexOpenByte, indexOpenByte}});
}

QString DatabaseFolder::noteFile() const
{
    return m_file + QStringLiteral("-logsfor");
}

QString DatabaseFolder::fileIdentity() const
{
    struct stat status {};
    if (::stat(QFile::encodeName(m_file).constData(), &status) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

void DatabaseFolder::noteLogsAreForFile() const
{
    const QString identity = fileIdentity();
    QFile note(noteFile());
    if (identity.isEmpty() || (note.open(QIODevice::ReadOnly) && QString::fromLatin1(note.readAll()) == identity))
        return;
    note.close();
    QSaveFile written(noteFile());
    if (!written.open(QIODevice::WriteOnly) || written.write(identity.toLatin1()) != identity.size() || !written.commit())
        throw db::Error(QStringLiteral("Cannot write %1").arg(noteFile()));
}

bool DatabaseFolder::logsAreForAnotherFile() const
{
    QFile note(noteFile());
    if (!note.open(QIODevice::ReadOnly))
        return false;
    // A start notes the file before its workstation writes a log: a note
    // written after the log's last write (a log put back by hand beside a
    // file opened since) says nothing of that log.
    const QDateTime noted = QFileInfo(noteFile()).lastModified();
    bool describesLog = false;
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-journal")}) {
        const QFileInfo log(m_file + suffix);
        describesLog = describesLog || (log.exists() && noted <= log.lastModified());
    }
    const QString identity = QString::fromLatin1(note.readAll());
    return describesLog && !identity.isEmpty() && identity != fileIdentity();
}

QList<DatabaseFolder::LeftoverLog> DatabaseFolder::leftoverLogs() const
{
    QStringList found;
    for (const QLatin1String suffix : logSuffixes) {
        if (QFile::exists(m_file + suffix))
            found << m_file + suffix;
    }
    if (found.isEmpty())
        return {};
    if (QFile::exists(noteFile()))
        found << noteFile();
    // The file is looked for after its logs: a start that makes it puts it in
    // place before it has any log, so a log seen before a missing file was
    // left by a database taken away. Beside an empty file a log is left over
    // unless a start is making the database in that file now.
    const QFileInfo file(m_file);
    if (file.exists() && (file.size() > 0 || inUse()))
        return {};
    return withKeptNames(found);
}

QList<DatabaseFolder::LeftoverLog> DatabaseFolder::logLeftByStop() const
{
    QStringList found;
    if (QFile::exists(m_file + QStringLiteral("-wal"))) {
        found << m_file + QStringLiteral("-wal");
        if (QFile::exists(m_file + QStringLiteral("-shm")))
            found << m_file + QStringLiteral("-shm");
    }
    if (journalHoldsPages(m_file + QStringLiteral("-journal")))
        found << m_file + QStringLiteral("-journal");
    if (found.isEmpty() || QFileInfo(m_file).size() == 0 || inUse())
        return {};
    // The note of the file the log was written for goes where the log goes.
    if (QFile::exists(noteFile()))
        found << noteFile();
    return withKeptNames(found);
}

QList<DatabaseFolder::LeftoverLog> DatabaseFolder::withKeptNames(const QStringList &found)
{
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
    keep(leftoverLogs());
}

void DatabaseFolder::keep(const QList<LeftoverLog> &logs)
{
    for (const LeftoverLog &log : logs) {
        if (!QFile::rename(log.path, log.keptAs))
            throw db::Error(QStringLiteral("The log %1 cannot be kept as %2; the database is not opened beside it.")
                                .arg(log.path, log.keptAs));
    }
}

} // namespace server
