#include "server/Transactions.h"

#include "db/Error.h"
#include "server/Sqlite.h"

#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <sqlite3.h>
#include <thread>

namespace server {

namespace {
const QString context = QStringLiteral("Embedded server");
}

void Transactions::checkOpen() const
{
    if (m_depth > 0 && !m_db.inTransaction())
        throw db::Error(QStringLiteral("The server ended the transaction after an error; nothing more is saved "
                                       "until it is rolled back."));
}

WaitingWriters::WaitingWriters(const QString &markerFile)
{
    if (!markerFile.isEmpty())
        m_fd = ::open(markerFile.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

WaitingWriters::~WaitingWriters()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {
struct flock markerLock(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return lock;
}
} // namespace

void WaitingWriters::startWaiting()
{
    struct flock lock = markerLock(F_RDLCK);
    if (m_fd >= 0 && !m_waiting && ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0)
        m_waiting = true;
}

void WaitingWriters::stopWaiting()
{
    struct flock lock = markerLock(F_UNLCK);
    if (m_waiting && ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0)
        m_waiting = false;
}

bool WaitingWriters::othersWaiting() const
{
    // The marker locks of this connection never stand in its own way.
    struct flock lock = markerLock(F_WRLCK);
    return m_fd >= 0 && ::fcntl(m_fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// A workstation that saves again right after its last save steps back for a
// moment first when another one waits, so that the waiting one gets its
// turn: waiting writers poll, and the one that just let go would otherwise
// take the lock again at once.
void Transactions::beginWrite()
{
    if (m_sinceLastWrite.isValid() && m_sinceLastWrite.elapsed() < 3 && m_writers.othersWaiting())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    try {
        m_db.exec(QStringLiteral("BEGIN IMMEDIATE"), context);
    } catch (...) {
        m_writers.stopWaiting();
        throw;
    }
    m_writers.stopWaiting();
    try {
        m_saves.advance();
    } catch (...) {
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Transactions::endWrite(const char *sql)
{
    m_db.exec(QString::fromLatin1(sql), context);
    m_sinceLastWrite.start();
}

void Transactions::begin()
{
    checkOpen();
    if (m_depth == 0)
        beginWrite();
    else
        m_db.exec(QStringLiteral("SAVEPOINT t%1").arg(m_depth), context);
    ++m_depth;
}

void Transactions::commit()
{
    if (m_depth == 0)
        throw db::Error(QStringLiteral("No transaction is active."));
    checkOpen();
    // A commit that fails (a deferred constraint) leaves the transaction
    // open, so the caller can still roll it back.
    const int depth = m_depth - 1;
    if (depth == 0)
        endWrite("COMMIT");
    else
        m_db.exec(QStringLiteral("RELEASE t%1").arg(depth), context);
    m_depth = depth;
}

void Transactions::rollback()
{
    if (m_depth == 0)
        throw db::Error(QStringLiteral("No transaction is active."));
    --m_depth;
    // The engine may have ended the whole transaction already; nothing is left to undo.
    if (!m_db.inTransaction())
        return;
    if (m_depth == 0)
        endWrite("ROLLBACK");
    else
        m_db.exec(QStringLiteral("ROLLBACK TO t%1; RELEASE t%1").arg(m_depth), context);
}

void Transactions::inWrite(const std::function<void()> &work)
{
    checkOpen();
    // Inside a save already (of the program's, or work of an inWrite): part of it.
    if (m_depth > 0 || m_db.inTransaction()) {
        const QString name = QStringLiteral("p%1").arg(++m_savepoint);
        m_db.exec(QStringLiteral("SAVEPOINT ") + name, context);
        try {
            work();
        } catch (...) {
            if (m_db.inTransaction())
                sqlite3_exec(m_db.handle(), QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name).toUtf8().constData(),
                             nullptr, nullptr, nullptr);
            throw;
        }
        checkOpen();
        m_db.exec(QStringLiteral("RELEASE ") + name, context);
        return;
    }
    beginWrite();
    try {
        work();
        endWrite("COMMIT");
    } catch (...) {
        if (m_db.inTransaction())
            sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_sinceLastWrite.start();
        throw;
    }
}

} // namespace server
