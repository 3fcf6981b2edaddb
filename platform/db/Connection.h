#pragma once

#include "db/Recordset.h"

#include <QString>

namespace db {

// The one open connection the program talks through. Every call takes a
// statement text as the system builds it; failures throw db::Error.
class Connection
{
public:
    virtual ~Connection() = default;

    // Runs a statement; a statement that returns rows gives them back.
    virtual Recordset execute(const QString &text) = 0;
    // Reads rows; the same as execute, named as the callers read.
    Recordset open(const QString &text) { return execute(text); }

    virtual void beginTrans() = 0;
    virtual void commitTrans() = 0;
    virtual void rollbackTrans() = 0;

    // A stored-procedure command with one text output parameter (such as
    // @HospNum varchar(8)); answers the parameter's value after the call.
    virtual QString executeWithOutput(const QString &procedure, const QString &parameter, int size) = 0;
};

// Rolls back unless committed: every save that writes more than one row.
// While one is open every other workstation waits to write, so nothing may
// wait for the user inside it (platform::MsgBox refuses to show a box then).
class Transaction
{
public:
    explicit Transaction(Connection &connection) : m_connection(connection)
    {
        m_connection.beginTrans();
        ++s_open;
    }
    ~Transaction()
    {
        if (!m_done) {
            try { m_connection.rollbackTrans(); } catch (...) {}
            --s_open;
        }
    }
    void commit()
    {
        m_connection.commitTrans();
        m_done = true;
        --s_open;
    }

    // Whether a transaction of this program is open (begun, neither committed nor rolled back).
    static bool anyOpen() { return s_open > 0; }

    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection &m_connection;
    bool m_done = false;
    static inline thread_local int s_open = 0;
};

} // namespace db
