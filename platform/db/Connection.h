#pragma once

#include "db/Recordset.h"

#include <QString>
#include <memory>

namespace db {

// A statement's rows read a few at a time, so that a caller can show the
// first before the last are read. Destroying it drops the rows not read.
class RowReader
{
public:
    virtual ~RowReader() = default;
    // The next rows, at most count (fewer only at the end).
    virtual Recordset read(int count) = 0;
    // Whether every row has been read.
    virtual bool atEnd() const = 0;
};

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
    // Reads a statement's rows in pieces. A connection that cannot runs the
    // statement at once and hands its rows out in pieces.
    virtual std::unique_ptr<RowReader> openReader(const QString &text);

    virtual void beginTrans() = 0;
    virtual void commitTrans() = 0;
    virtual void rollbackTrans() = 0;

    // A stored-procedure command with one text output parameter (such as
    // @HospNum varchar(8)); answers the parameter's value after the call.
    virtual QString executeWithOutput(const QString &procedure, const QString &parameter, int size) = 0;
};

// The rows of a statement already run, handed out in pieces.
class RecordsetReader : public RowReader
{
public:
    explicit RecordsetReader(Recordset rows) : m_rows(std::move(rows)) {}
    Recordset read(int count) override;
    bool atEnd() const override { return m_next >= m_rows.recordCount(); }

private:
    Recordset m_rows;
    int m_next = 0;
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
