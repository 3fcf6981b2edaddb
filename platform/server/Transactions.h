#pragma once

#include <QElapsedTimer>
#include <functional>

namespace sqlite {
class Database;
}

namespace server {

// The program's transactions on one connection, nested as savepoints. Their
// state follows the engine's: once the engine has ended a transaction itself
// (a full disk, an I/O error, a trigger's ROLLBACK), every statement of the
// program's transaction fails until the program rolls it back, so no
// statement is ever committed on its own in the middle of a save.
class Transactions
{
public:
    explicit Transactions(sqlite::Database &db) : m_db(db) {}

    int depth() const { return m_depth; }
    void begin();
    void commit();
    void rollback();
    // Throws when the program is in a transaction the engine has ended.
    void checkOpen() const;
    // Runs work inside one write transaction, or a savepoint inside an open one;
    // a failure undoes all of work.
    void inWrite(const std::function<void()> &work);

private:
    void beginWrite();
    void endWrite(const char *sql);

    sqlite::Database &m_db;
    QElapsedTimer m_sinceLastWrite;
    int m_depth = 0;
    int m_savepoint = 0;
};

} // namespace server
