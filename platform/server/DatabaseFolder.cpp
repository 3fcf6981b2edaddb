#include "server/DatabaseFolder.h"

#include "db/Error.h"
#include "server/DatabaseStamp.h"
#include "server/EmbeddedServer.h"
#include "server/Sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// How the note names the identity; a note of an earlier version holds the
// file's place on disk ("device:inode") instead.
const QByteArray identityNoted = QByteArrayLiteral("database ");

// Asks the kernel through fd whether a lock of another open file (of this
// process too) lies on bytes from..to; nothing where it cannot answer.
std::optional<bool> lockOn(int fd, qint64 from, qint64 to)
{
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = from;
    probe.l_len = to - from + 1;
    probe.l_pid = 0;
    int rc;
    do
        rc = ::fcntl(fd, F_OFD_GETLK, &probe);
    while (rc != 0 && errno == EINTR);
    if (rc != 0)
        return std::nullopt;
    return probe.l_type != F_UNLCK;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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
    return locked(m_file, fileLocksFrom, fileLocksTo)
           || locked(m_file + QStringLiteral("-shm"), indexOpenByte, indexOpenByte);
}

bool DatabaseFolder::locked(const QString &path, qint64 from, qint64 to)
{
    // The engine's locks are POSIX locks, and closing any descriptor of a
    // file drops every such lock this process holds on it: so the kernel is
    // asked through a descriptor this process has open on the file already
    // (an engine's connection of this process), and one is opened (never
    // made) here only where the process has none, so holds no lock on it.
    // An OFD lock's question sees the locks of this process's connections
    // too, as a second workstation in one process must.
    const QByteArray name = QFile::encodeName(path);
    struct stat wanted {};
    if (::stat(name.constData(), &wanted) != 0)
        return errno != ENOENT;
    DIR *open = ::opendir("/proc/self/fd");
    if (!open)
        return true;
    bool seen = false;
    std::optional<bool> answer;
    while (const dirent *entry = ::readdir(open)) {
        bool number = false;
        const int fd = QByteArray(entry->d_name).toInt(&number);
        struct stat before {}, after {};
        if (!number || fd == ::dirfd(open) || ::fstat(fd, &before) != 0 || !sameFile(before, wanted))
            continue;
        seen = true;
        const std::optional<bool> told = lockOn(fd, from, to);
        // The same file still: not closed and its number taken by another meanwhile.
        if (told && ::fstat(fd, &after) == 0 && sameFile(after, wanted)) {
            answer = told;
            break;
        }
    }
    ::closedir(open);
    if (seen)
        return answer.value_or(true);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno != ENOENT;
    const std::optional<bool> told = lockOn(fd, from, to);
    ::close(fd);
    return told.value_or(true);
}

QString DatabaseFolder::noteFile() const
{
    return m_file + QStringLiteral("-logsfor");
}

std::optional<QString> DatabaseFolder::fileIdentity() const
{
    const std::optional<DatabaseStamp> stamp = DatabaseStamp::ofFile(m_file);
    if (!stamp)
        return std::nullopt;
    return stamp->identity;
}

bool DatabaseFolder::giveIdentity(sqlite::Database &db)
{
    return DatabaseStamp::give(db);
}

bool DatabaseFolder::noteLogsAreForFile() const
{
    const std::optional<QString> identity = fileIdentity();
    if (!identity)
        return false;
    if (identity->isEmpty()) {
        // No note rather than one of an earlier file: the log this start
        // writes (the identity among it) is judged by the engine's check.
        if (QFile::exists(noteFile()) && !QFile::remove(noteFile()))
            throw db::Error(QStringLiteral("Cannot remove %1").arg(noteFile()));
        return false;
    }
    const QByteArray noted = identityNoted + identity->toLatin1();
    QFile note(noteFile());
    if (note.open(QIODevice::ReadOnly) && note.readAll() == noted)
        return true;
    note.close();
    QSaveFile written(noteFile());
    if (!written.open(QIODevice::WriteOnly) || written.write(noted) != noted.size() || !written.commit())
        throw db::Error(QStringLiteral("Cannot write %1").arg(noteFile()));
    return true;
}

bool DatabaseFolder::logsAreForAnotherFile() const
{
    // A log of this version names its database, and how far its saves lead,
    // in the stamp each save carries: it says itself whose it is, whatever
    // the note says and whenever a copy wrote it. A journal, or a log of an
    // earlier version, is judged by the note.
    if (!journalHoldsPages(m_file + QStringLiteral("-journal"))) {
        const LogStamps log = LogStamps::of(m_file + QStringLiteral("-wal"));
        switch (fitOf(log.fileStamp(m_file), log)) {
        case LogFit::LeadsOnFromFile:
            return false;
        case LogFit::Another:
            return true;
        case LogFit::Unstamped:
            break;
        }
    }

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
    // An earlier version's note names a place on disk, which a copy, a
    // restore or a remount changes and a file put back can take again: it
    // says nothing, and the engine's check judges.
    const QByteArray content = note.readAll();
    if (!describesLog || !content.startsWith(identityNoted))
        return false;
    const QString written = QString::fromLatin1(content.mid(identityNoted.size()));
    // A file the engine cannot read alone is left to its check.
    const std::optional<QString> identity = fileIdentity();
    return !written.isEmpty() && identity && *identity != written;
}

void DatabaseFolder::refuseUnwritable(const QStringList &paths, const QString &why)
{
    for (const QString &path : paths) {
        if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0)
            continue;
        const int error = errno;
        if (error != ENOENT)
            throw db::Error(QStringLiteral("Cannot write %1: %2. %3").arg(path, QString::fromLocal8Bit(std::strerror(error)), why));
    }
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
