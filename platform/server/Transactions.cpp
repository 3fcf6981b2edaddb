#include "server/Transactions.h"

#include "db/Error.h"
#include "server/Sqlite.h"

#include <sqlite3.h>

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

void Transactions::begin()
{
    checkOpen();
    m_db.exec(m_depth == 0 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT t%1").arg(m_depth), context);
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
    m_db.exec(depth == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE t%1").arg(depth), context);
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
    m_db.exec(m_depth == 0 ? QStringLiteral("ROLLBACK") : QStringLiteral("ROLLBACK TO t%1; RELEASE t%1").arg(m_depth),
              context);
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
    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"), context);
    try {
        work();
        m_db.exec(QStringLiteral("COMMIT"), context);
    } catch (...) {
        if (m_db.inTransaction())
            sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace server
