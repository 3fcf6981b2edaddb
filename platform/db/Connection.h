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
class Transaction
{
public:
    explicit Transaction(Connection &connection) : m_connection(connection) { m_connection.beginTrans(); }
    ~Transaction()
    {
        if (!m_done) {
            try { m_connection.rollbackTrans(); } catch (...) {}
        }
    }
    void commit() { m_connection.commitTrans(); m_done = true; }

    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection &m_connection;
    bool m_done = false;
};

} // namespace db
