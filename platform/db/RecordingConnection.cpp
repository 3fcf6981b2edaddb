/*
 * Forwards each call to the wrapped connection after appending its statement text, or a fixed
 * transaction text, to m_statements, so the list holds every attempt in call order, one the inner
 * connection rejects by throwing included.
 */
#include "db/RecordingConnection.h"

namespace db {

Recordset RecordingConnection::execute(const QString &text)
{
    m_statements << text;
    return m_inner->execute(text);
}

std::unique_ptr<RowReader> RecordingConnection::openReader(const QString &text)
{
    m_statements << text;
    return m_inner->openReader(text);
}

void RecordingConnection::beginTrans()
{
    m_statements << QStringLiteral("BEGIN TRANSACTION");
    m_inner->beginTrans();
}

void RecordingConnection::commitTrans()
{
    m_statements << QStringLiteral("COMMIT TRANSACTION");
    m_inner->commitTrans();
}

void RecordingConnection::rollbackTrans()
{
    m_statements << QStringLiteral("ROLLBACK TRANSACTION");
    m_inner->rollbackTrans();
}

QString RecordingConnection::executeWithOutput(const QString &procedure, const QString &parameter, int size)
{
    // Only the procedure is recorded, not the parameter or size.
    m_statements << procedure;
    return m_inner->executeWithOutput(procedure, parameter, size);
}

} // namespace db
