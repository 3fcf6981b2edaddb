#include "server/LogCheck.h"

#include "db/Error.h"
#include "server/EmbeddedServer.h"
#include "server/EngineFunctions.h"
#include "server/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <thread>

namespace server {

namespace {

// The temporary folder cannot hold the check's copy, for the reason given.
struct NoRoomForCopy
{
    QString reason;
};

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The check's copies lie in a folder of this name in the temporary folder,
// with a lock file that its start holds while it lives. A start killed in
// its check leaves its copy (as large as the database) behind, and later
// starts remove each such folder whose lock no process holds.
const QString copiesPrefix = QStringLiteral("velmora-check-");
const QString copiesLock = QStringLiteral("lock");

// A folder of the check's own for its copy, inside the temporary folder,
// removed with all in it when the check ends.
class CopyFolder
{
public:
    explicit CopyFolder(const QString &temp)
    {
        // A start that removes stopped checks' copies may take the new lock
        // before it is held, and remove the folder: then another one.
        for (int tries = 0; m_fd < 0; ++tries) {
            m_dir.emplace(QDir(temp).filePath(copiesPrefix + QStringLiteral("XXXXXX")));
            if (!m_dir->isValid())
                throw NoRoomForCopy{m_dir->errorString()};
            const int fd = ::open(QFile::encodeName(filePath(copiesLock)).constData(),
                                  O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0)
                throw NoRoomForCopy{systemReason(errno)};
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
            }
            struct stat held {};
            if (::fstat(fd, &held) == 0 && held.st_nlink > 0)
                m_fd = fd;
            else
                ::close(fd);
            if (m_fd < 0 && tries == 5)
                throw NoRoomForCopy{QStringLiteral("its folders were removed as soon as they were made")};
        }
    }
    ~CopyFolder()
    {
        m_dir->remove();
        ::close(m_fd);
    }
    CopyFolder(const CopyFolder &) = delete;
    CopyFolder &operator=(const CopyFolder &) = delete;

    QString path() const { return m_dir->path(); }

    // Never a name outside the folder (the engine would play the journal
    // back into whatever file it names).
    QString filePath(const QString &name) const
    {
        const QString folder = m_dir->path();
        const QString path = QDir(folder).filePath(name);
        if (folder.isEmpty() || !QFileInfo(path).isAbsolute() || !path.startsWith(folder + QLatin1Char('/'))
            || QFileInfo(path).fileName() != name)
            throw db::Error(QStringLiteral("The check's copy %1 would lie outside its folder %2").arg(path, folder));
        return path;
    }

private:
    std::optional<QTemporaryDir> m_dir;
    int m_fd = -1;
};

// The temporary folder as TMPDIR names it, for a message where it is missing.
QString temporaryFolderAsNamed()
{
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(QDir::current().absoluteFilePath(named));
}

db::Error copyNotMade(const QString &file, const QString &temp, qint64 bytes, const QString &reason)
{
    return db::Error(QStringLiteral("The database \"%1\" was not closed, and before it is opened it is checked on a copy "
                                    "(%2 MB) in the temporary folder \"%3\", which cannot be made there: %4. It was "
                                    "not opened, and nothing in its folder was changed; set TMPDIR to a folder that "
                                    "can hold the copy (or make room in this one), and start again.")
                         .arg(file)
                         .arg((bytes + (1 << 20) - 1) >> 20)
                         .arg(temp, reason));
}

// The work of one check, shared between the thread that runs it and the one
// that waits for it and shows how far it has come.
class CheckRun
{
public:
    explicit CheckRun(qint64 bytes) : m_bytes(std::max<qint64>(bytes, 1)) {}

    // Runs the engine's integrity check on the file the name opens; false
    // where it finds a fault or cannot read the file as a database. onCopy:
    // the file is the check's copy, which the engine writes.
    bool whole(const QString &name, int flags, int from, int to, bool onCopy = false)
    {
        sqlite3 *db = nullptr;
        int rc = sqlite3_open_v2(name.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
            sqlite3_close(db);
            throw db::Error(QStringLiteral("Cannot check %1: %2").arg(name, message));
        }
        // A connection that ends never writes the file back from the log.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_extended_result_codes(db, 1);
        registerEngineFunctions(db);
        sqlite3_exec(db, "PRAGMA cache_size=-131072", nullptr, nullptr, nullptr);
        m_permille = std::max(m_permille.load(), from);
        m_from = from;
        m_to = to;
        m_readBefore = bytesReadBy(m_thread);
        sqlite3_progress_handler(db, 20000, &CheckRun::step, this);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_db = db;
            if (m_stopped)
                sqlite3_interrupt(db);
        }
        sqlite3_stmt *stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &stmt, nullptr);
        QString answer;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW)
                answer = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        }
        const int code = rc & 0xff;
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_db = nullptr;
        }
        sqlite3_close(db);
        if (m_stopped)
            throw stopped();
        if (rc == SQLITE_ROW)
            return answer == QLatin1String("ok");
        // A file the engine cannot read as a database is not whole; any other
        // failure leaves the question open, and the file is not opened.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT)
            return false;
        if (onCopy && code == SQLITE_FULL)
            throw NoRoomForCopy{message};
        throw db::Error(QStringLiteral("Cannot check %1: %2").arg(name, message));
    }

    // Copies a file for the check, a piece at a time.
    void copy(const QString &from, const QString &to, int shareFrom, int shareTo)
    {
        QFile source(from);
        QFile target(to);
        if (!source.open(QIODevice::ReadOnly))
            throw db::Error(QStringLiteral("Cannot copy %1 for its check to %2").arg(from, to));
        // Unbuffered, so that a full disk is told by the write that meets it.
        if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw NoRoomForCopy{target.errorString()};
        const qint64 size = std::max<qint64>(source.size(), 1);
        qint64 done = 0;
        m_copying = true;
        for (;;) {
            const QByteArray piece = source.read(4 << 20);
            if (piece.isEmpty())
                break;
            if (target.write(piece) != piece.size())
                throw NoRoomForCopy{target.errorString()};
            done += piece.size();
            m_permille = shareFrom + int((shareTo - shareFrom) * done / size);
            if (m_stopped)
                throw stopped();
        }
        m_copying = false;
    }

    // How far the check has come, from the bytes its thread has read (as
    // the kernel counts them) against the file's size: the engine's check
    // reads each page once, then, for each row, its index entries again
    // (read anew where the file is larger than the cache). So the bar moves
    // on a curve that slows and never reaches its end before the check does.
    int permille() const
    {
        const int tid = m_thread.load();
        if (m_copying || tid == 0)
            return m_permille;
        const qint64 read = bytesReadBy(tid) - m_readBefore;
        const double share = 1.0 - std::exp(-double(std::max<qint64>(read, 0)) / double(2 * m_bytes));
        return std::max(m_permille.load(), m_from + int((m_to - m_from) * std::min(share, 0.99)));
    }

    // Called on the checking thread.
    void checksHere()
    {
        m_thread = int(::gettid());
        m_readBefore = bytesReadBy(m_thread);
    }

    void stop()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        if (m_db)
            sqlite3_interrupt(m_db);
    }

    bool wasStopped() const { return m_stopped; }

    static db::Error stopped() { return db::Error(QStringLiteral("The check of the database was stopped.")); }

private:
    // The bytes a thread of this process has read, as the kernel counts them.
    static qint64 bytesReadBy(int tid)
    {
        std::ifstream io("/proc/self/task/" + std::to_string(tid) + "/io");
        std::string key;
        qint64 value = 0;
        while (io >> key >> value) {
            if (key == "rchar:")
                return value;
        }
        return 0;
    }

    static int step(void *self)
    {
        return static_cast<CheckRun *>(self)->m_stopped ? 1 : 0;
    }

    const qint64 m_bytes;
    std::atomic<int> m_permille{0};
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_copying{false};
    std::atomic<int> m_thread{0};
    std::atomic<qint64> m_readBefore{0};
    std::atomic<int> m_from{0};
    std::atomic<int> m_to{1000};
    std::mutex m_mutex;
    sqlite3 *m_db = nullptr;
};

bool holds(const QList<DatabaseFolder::LeftoverLog> &log, const QString &path)
{
    return std::any_of(log.cbegin(), log.cend(), [&](const DatabaseFolder::LeftoverLog &l) { return l.path == path; });
}

} // namespace

void removeCopiesOfStoppedChecks()
{
    const QString temp = QDir::tempPath();
    if (temp.isEmpty())
        return;
    const QDir dir(temp);
    for (const QString &name : dir.entryList({copiesPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString folder = dir.filePath(name);
        // Only this user's own: another's folder may hold what it likes.
        struct stat made {};
        if (::lstat(QFile::encodeName(folder).constData(), &made) != 0 || !S_ISDIR(made.st_mode) || made.st_uid != ::geteuid())
            continue;
        const int fd = ::open(QFile::encodeName(QDir(folder).filePath(copiesLock)).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QDir(folder).removeRecursively();
        ::close(fd);
    }
}

QStringList logState(const QString &file, const QList<DatabaseFolder::LeftoverLog> &log)
{
    QStringList state;
    QStringList paths{file};
    for (const DatabaseFolder::LeftoverLog &l : log)
        paths << l.path;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        state << QStringLiteral("%1 %2 %3").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    return state;
}

LogNotApplied::LogNotApplied(const QString &file, const QList<DatabaseFolder::LeftoverLog> &log)
    : db::Error(QStringLiteral("The database \"%1\" was not closed, and the log that lies beside it does not fit it "
                               "(it was written for another database file, or the engine's integrity check finds faults "
                               "with it), while the file alone is whole. It was not opened and nothing was written; the "
                               "program asks whether to open it without the log.")
                    .arg(file)),
      file(file), log(log), state(logState(file, log))
{
}

void settleLogLeftByStop(const QString &folder, const CheckProgress &progress, const QStringList &keepLog)
{
    const DatabaseFolder place(folder);
    const auto log = place.logLeftByStop();
    const QString file = EmbeddedServer::databaseFile(folder);
    const QString wal = file + QStringLiteral("-wal");
    const QString index = file + QStringLiteral("-shm");
    if (log.isEmpty()) {
        // A running workstation's log and index (another account's, in a
        // folder two accounts share): the engine would use them read-only
        // without a word, and the first save fail.
        DatabaseFolder::refuseUnwritable({wal, index}, QStringLiteral("Every save writes to the database's log and its index "
                                                               "beside it; the database was not opened, and nothing "
                                                               "was changed."));
        return;
    }
    // The log is applied by writing the file, the log and its index, and a
    // journal then removed from its folder: any of these that cannot be
    // written is named before anything is checked or changed (the engine
    // would open the file without its log, or fail on it with no name).
    QStringList written{file};
    for (const QString &path : {wal, index, file + QStringLiteral("-journal")}) {
        if (holds(log, path))
            written << path;
    }
    DatabaseFolder::refuseUnwritable(written << folder, QStringLiteral("A stop without closing left a log beside the database "
                                                                "that is applied to it before it is opened; nothing was "
                                                                "changed."));
    if (!keepLog.isEmpty() && logState(file, log) == keepLog) {
        DatabaseFolder::keep(log);
        return;
    }
    switch (LogCheck(file, log, [&place] { return place.logsAreForAnotherFile(); }).run(progress)) {
    case LogCheck::Finding::WholeWithLog:
        return;
    case LogCheck::Finding::WholeWithoutLog:
        throw LogNotApplied(file, log);
    case LogCheck::Finding::Damaged:
        break;
    }
    throw db::Error(QStringLiteral("The database \"%1\" is damaged: the engine's integrity check finds faults in it, with "
                                   "the log that lies beside it and without it. It was not opened, and nothing in its "
                                   "folder was changed; put a whole copy of the database in its place.")
                        .arg(file));
}

LogCheck::Finding LogCheck::run(const CheckProgress &progress) const
{
    // Told at once that a check begins, however short it is.
    if (progress && !progress(0))
        throw CheckRun::stopped();
    const QString wal = m_file + QStringLiteral("-wal");
    const QString journal = m_file + QStringLiteral("-journal");
    const bool withJournal = holds(m_log, journal);
    const bool indexThere = QFile::exists(m_file + QStringLiteral("-shm"));
    CheckRun check(QFileInfo(m_file).size() + QFileInfo(wal).size());
    const qint64 copyBytes = QFileInfo(m_file).size() + QFileInfo(journal).size() + QFileInfo(wal).size();
    // TMPDIR naming a folder that is not there leaves no temporary folder at all.
    const QString temp = QDir::tempPath();
    Finding finding = Finding::Damaged;
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;

    std::thread worker([&] {
        check.checksHere();
        try {
            bool withLog = false;
            if (m_forAnotherFile && m_forAnotherFile()) {
                // Never applied, whatever the check would find.
            } else if (withJournal) {
                // The engine plays a journal back into the file it opens:
                // into a copy here. The same name, as the journal names its file.
                if (temp.isEmpty())
                    throw NoRoomForCopy{QStringLiteral("the folder does not exist")};
                const CopyFolder copies(temp);
                const QStorageInfo disk(copies.path());
                if (disk.isValid() && disk.bytesAvailable() < copyBytes)
                    throw NoRoomForCopy{QStringLiteral("only %1 MB are free").arg(disk.bytesAvailable() >> 20)};
                const QString copy = copies.filePath(QFileInfo(m_file).fileName());
                check.copy(m_file, copy, 0, 300);
                check.copy(journal, copies.filePath(QFileInfo(journal).fileName()), 300, 300);
                if (QFile::exists(wal))
                    check.copy(wal, copies.filePath(QFileInfo(wal).fileName()), 300, 300);
                withLog = check.whole(copy, SQLITE_OPEN_READWRITE, 300, 600, true);
            } else {
                std::optional<bool> read;
                if (indexThere) {
                    // The log read into memory, its index left as the stop left it.
                    try {
                        read = check.whole(sqlite::fileUri(m_file, QStringLiteral("mode=ro&readonly_shm=1")),
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, 0, 600);
                    } catch (const db::Error &) {
                        // An index the engine cannot read so (cut short by
                        // the stop): rebuilt as a start rebuilds it.
                        if (check.wasStopped())
                            throw;
                    }
                }
                withLog = read ? *read : check.whole(m_file, SQLITE_OPEN_READONLY, 0, 600);
            }
            // The file alone: read as a file that nothing changes, its logs unread.
            if (withLog)
                finding = Finding::WholeWithLog;
            else if (check.whole(sqlite::fileUri(m_file, QStringLiteral("immutable=1")), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, 600, 1000))
                finding = Finding::WholeWithoutLog;
        } catch (const NoRoomForCopy &noRoom) {
            failure = std::make_exception_ptr(
                copyNotMade(m_file, temp.isEmpty() ? temporaryFolderAsNamed() : temp, copyBytes, noRoom.reason));
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        ended.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; })) {
            lock.unlock();
            if (progress && !progress(check.permille()))
                check.stop();
            lock.lock();
        }
    }
    worker.join();
    // An index the check had to make for the log goes with it: the folder as it was.
    if (!indexThere)
        QFile::remove(m_file + QStringLiteral("-shm"));
    if (failure)
        std::rethrow_exception(failure);
    return finding;
}

} // namespace server
