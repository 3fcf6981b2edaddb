#pragma once

#include "db/Error.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// The few SQLite calls the server, the patient generator and the benchmark
// share: an open file, prepared statements that finalize themselves, and
// failures as db::Error with the engine's message.
namespace sqlite {

// The engine's "busy": another connection holds a lock this one needs.
class Busy : public db::Error
{
public:
    using db::Error::Error;
};

class Statement
{
public:
    Statement() = default;
    Statement(sqlite3 *db, sqlite3_stmt *stmt) : m_db(db), m_stmt(stmt) {}
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    sqlite3_stmt *get() const { return m_stmt; }
    explicit operator bool() const { return m_stmt != nullptr; }

    // Values bound by position, from 1; text is bound as UTF-8.
    Statement &bind(int index, const QVariant &value);
    Statement &bindText(int index, const char *utf8, int size = -1);
    Statement &bindInt(int index, qint64 value);

    // One step: true while a row is there, false at the end; throws on a failure.
    bool step();
    // Steps to the end (a statement without rows).
    void run();
    void reset();

    qint64 int64(int column) const;
    QString text(int column) const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

class Database
{
public:
    Database() = default;
    // Opens (or creates, with create) the file; throws with the path on a
    // failure. The connection is for one thread at a time: the engine takes
    // no lock of its own around its calls.
    explicit Database(const QString &path, bool create = true);
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    sqlite3 *handle() const { return m_db; }

    // Runs a text of one or more statements.
    void exec(const QString &sql, const QString &context = {});
    // Prepares the first statement of sql; tail (when given) is where it ended.
    Statement prepare(const QByteArray &sql, bool persistent = false, const char **tail = nullptr);
    Statement prepare(const QString &sql) { return prepare(sql.toUtf8()); }
    // The first column of the first row, or an empty value.
    QVariant scalar(const QString &sql);

    bool inTransaction() const;
    QString errorMessage() const;
    [[noreturn]] void fail(const QString &context = {}) const;

private:
    sqlite3 *m_db = nullptr;
};

// The file as a URI the engine opens with the query's parameters
// ("immutable=1"), whatever characters its path holds.
QString fileUri(const QString &file, const QString &query);

} // namespace sqlite
