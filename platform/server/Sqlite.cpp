/*
 * Wraps a SQLite connection and its prepared statements in move-only owners whose destructors
 * close or finalize the handle, and turns each failure code into an exception. Database opens the
 * file and prepares statements. Each statement keeps the raw connection pointer so it can read the
 * engine's last message when a step fails. Failures go through raise, which throws Busy for any
 * busy code and db::Error otherwise. Extended result codes are switched on at open, which is why
 * raise masks the code.
 */
#include "server/Sqlite.h"

#include "db/Error.h"

#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>
#include <utility>

namespace sqlite {

namespace {

// A failure of the engine's answer code, as Busy where another connection holds the lock.
[[noreturn]] void raise(int code, const QString &message)
{
    // The low eight bits of an extended code hold its primary code, so every variant of busy
    // becomes Busy.
    if ((code & 0xff) == SQLITE_BUSY)
        throw Busy(message);
    throw db::Error(message);
}

} // namespace

Statement::Statement(Statement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        // The statement being replaced is finalized first. Finalizing a null handle does nothing,
        // so a moved-from or empty Statement may be overwritten.
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement &Statement::bind(int index, const QVariant &value)
{
    if (value.isNull()) {
        sqlite3_bind_null(m_stmt, index);
    } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong
               || value.typeId() == QMetaType::Bool) {
        // A Bool is stored as the integer 0 or 1.
        sqlite3_bind_int64(m_stmt, index, value.toLongLong());
    } else if (value.typeId() == QMetaType::Double) {
        sqlite3_bind_double(m_stmt, index, value.toDouble());
    } else {
        // Any other type goes in as its string form. SQLITE_TRANSIENT makes the engine copy the
        // bytes, since text is released at the end of this block.
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

Statement &Statement::bindText(int index, const char *utf8, int size)
{
    sqlite3_bind_text(m_stmt, index, utf8, size, SQLITE_TRANSIENT);
    return *this;
}

Statement &Statement::bindInt(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is taken while it still describes this failing step. The reset leaves the
    // statement ready to be run again after the throw.
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    raise(rc, message);
}

void Statement::run()
{
    while (step()) {
    }
    // The reset lets the same prepared statement be bound and run again.
    reset();
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString Statement::text(int column) const
{
    // A NULL column gives an empty string, because the text pointer is null and the byte count is
    // zero. The text is fetched before its byte count so the count matches the UTF-8 form.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)),
                             sqlite3_column_bytes(m_stmt, column));
}

namespace {

// The engine's count of the memory it holds takes a lock on every
// allocation; nothing here reads it. Set before the engine starts, once.
void memoryStatisticsOff()
{
    // A function-local static is initialised once, even when several threads open connections at
    // the same time.
    static const bool done = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

Database::Database(const QString &path, bool create)
{
    memoryStatisticsOff();
    // A connection is used by one thread at a time (each workstation thread
    // opens its own), so the engine's lock around every call is left out.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        // The open can fail yet still hand back a handle that carries the message, and that handle
        // must still be closed. A null handle means the engine could not allocate one.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw db::Error(QStringLiteral("Cannot open the database %1: %2").arg(path, message));
    }
    // From here on, failures carry extended codes, which raise reduces to the primary code.
    sqlite3_extended_result_codes(m_db, 1);
}

Database::Database(Database &&other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        // sqlite3_close_v2 defers the real close while statements prepared on the connection are
        // still unfinalized, so outstanding Statement objects stay usable.
        sqlite3_close_v2(m_db);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

Database::~Database()
{
    sqlite3_close_v2(m_db);
}

void Database::exec(const QString &sql, const QString &context)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // The engine's own error string is preferred and is freed with sqlite3_free. A given
        // context is prefixed as "context: message".
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        raise(rc, context.isEmpty() ? message : context + QStringLiteral(": ") + message);
    }
}

Statement Database::prepare(const QByteArray &sql, bool persistent, const char **tail)
{
    sqlite3_stmt *stmt = nullptr;
    // Text holding only blanks or comments prepares successfully to a null statement, which the
    // returned Statement reports as false.
    if (sqlite3_prepare_v3(m_db, sql.constData(), int(sql.size()), persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt,
                           tail) != SQLITE_OK)
        fail();
    return Statement(m_db, stmt);
}

QVariant Database::scalar(const QString &sql)
{
    Statement stmt = prepare(sql);
    if (!stmt || !stmt.step())
        return {};
    // Only NULL and integer keep their type. A real, text or blob comes back as text, so SELECT
    // 1.5 gives the string 1.5.
    switch (sqlite3_column_type(stmt.get(), 0)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(stmt.int64(0));
    default:
        return stmt.text(0);
    }
}

bool Database::inTransaction() const
{
    // The engine stays in autocommit mode except inside an explicit transaction.
    return !sqlite3_get_autocommit(m_db);
}

QString Database::errorMessage() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

void Database::fail(const QString &context) const
{
    const QString message = errorMessage();
    raise(sqlite3_errcode(m_db), context.isEmpty() ? message : context + QStringLiteral(": ") + message);
}

QString fileUri(const QString &file, const QString &query)
{
    // Every character but '/' is percent-encoded, so a '?', '#' or '%' in a path cannot end or
    // alter the URI. For example, /data/a b.sqlite with immutable=1 becomes
    // file:/data/a%20b.sqlite?immutable=1.
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath(), "/"))
           + QLatin1Char('?') + query;
}

} // namespace sqlite
