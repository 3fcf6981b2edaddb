#pragma once

#include "db/Connection.h"

#include <QString>

namespace db {

// The clinic's SQL Server through Qt's ODBC driver; the statement texts go
// through unchanged.
class OdbcConnection : public Connection
{
public:
    // connectionString: an ODBC connection text (driver, server, database).
    OdbcConnection(const QString &connectionString, const QString &user, const QString &password);
    ~OdbcConnection() override;

    Recordset execute(const QString &text) override;
    void beginTrans() override;
    void commitTrans() override;
    void rollbackTrans() override;
    QString executeWithOutput(const QString &procedure, const QString &parameter, int size) override;

private:
    QString m_name;
};

} // namespace db
