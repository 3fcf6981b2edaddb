#include "server/Transactions.h"

#include "db/Error.h"
#include "server/Sqlite.h"

#include <chrono>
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

// A workstation that saves again right after its last save steps back for a
// moment first, so that one already waiting gets its turn: waiting writers
// poll, and the one that just let go would otherwise take the lock again.
void Transactions::beginWrite()
{
    if (m_sinceLastWrite.isValid() && m_sinceLastWrite.elapsed() < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"), context);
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
    if (m_depth > 0) {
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
