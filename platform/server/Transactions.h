#pragma once

#include "server/DatabaseStamp.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

namespace server {

// The program's transactions on one connection, nested as savepoints. Their
// state follows the engine's: once the engine has ended a transaction itself
// (a full disk, an I/O error, a trigger's ROLLBACK), every statement of the
// program's transaction fails until the program rolls it back, so no
// statement is ever committed on its own in the middle of a save.
// Which workstations wait to write: each holds a shared lock on a marker
// file beside the database while it waits, so that one that has just saved
// can see it and let it go first.
class WaitingWriters
{
public:
    explicit WaitingWriters(const QString &markerFile);
    ~WaitingWriters();
    WaitingWriters(const WaitingWriters &) = delete;
    WaitingWriters &operator=(const WaitingWriters &) = delete;

    void startWaiting();
    void stopWaiting();
    bool othersWaiting() const;

private:
    int m_fd = -1;
    bool m_waiting = false;
};

class Transactions
{
public:
    Transactions(sqlite::Database &db, const QString &markerFile) : m_db(db), m_saves(db), m_writers(markerFile) {}

    // Called by the engine's busy handler when a wait for a lock begins, and
    // when the statement that waited is done.
    void waitBegins() { m_writers.startWaiting(); }
    void waitEnds() { m_writers.stopWaiting(); }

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
    SaveCounter m_saves;
    WaitingWriters m_writers;
    QElapsedTimer m_sinceLastWrite;
    int m_depth = 0;
    int m_savepoint = 0;
};

} // namespace server
