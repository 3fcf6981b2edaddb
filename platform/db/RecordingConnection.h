#pragma once

#include "db/Connection.h"

#include <QStringList>
#include <memory>

namespace db {

// Passes every call on and keeps the statement texts, so that tests can check
// exactly what reached the server. Transaction calls are kept as
// "BEGIN TRANSACTION", "COMMIT TRANSACTION" and "ROLLBACK TRANSACTION".
class RecordingConnection : public Connection
{
public:
    explicit RecordingConnection(std::shared_ptr<Connection> inner) : m_inner(std::move(inner)) {}

    Recordset execute(const QString &text) override;
    std::unique_ptr<RowReader> openReader(const QString &text) override;
    void beginTrans() override;
    void commitTrans() override;
    void rollbackTrans() override;
    QString executeWithOutput(const QString &procedure, const QString &parameter, int size) override;

    const QStringList &statements() const { return m_statements; }
    void clear() { m_statements.clear(); }
    Connection &inner() { return *m_inner; }

private:
    std::shared_ptr<Connection> m_inner;
    QStringList m_statements;
};

} // namespace db
