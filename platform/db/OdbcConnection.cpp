/*
 * Implements the connection over a QSqlDatabase with the QODBC driver, registered in Qt's
 * connection registry under a name of its own. The constructor registers and opens it, every call
 * looks it up by that name, and the destructor closes and removes it. Each failure Qt reports is
 * thrown as db::Error carrying the driver's error text.
 */
#include "db/OdbcConnection.h"

#include "db/Error.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace db {

namespace {

QSqlDatabase database(const QString &name)
{
    // false looks the connection up without opening it; the constructor has opened it already.
    return QSqlDatabase::database(name, false);
}

} // namespace

OdbcConnection::OdbcConnection(const QString &connectionString, const QString &user, const QString &password)
    : m_name(QStringLiteral("odbc-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
    db.setDatabaseName(connectionString);
    if (!db.open(user, password)) {
        const QString description = db.lastError().text();
        // The local handle is let go before removeDatabase, which expects no handle to the
        // connection to remain in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw Error(description);
    }
}

OdbcConnection::~OdbcConnection()
{
    {
        QSqlDatabase db = database(m_name);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

Recordset OdbcConnection::execute(const QString &text)
{
    QSqlQuery query(database(m_name));
    // Forward-only: the rows are read once, in order, so the driver need not keep them for
    // scrolling back.
    query.setForwardOnly(true);
    if (!query.exec(text))
        throw Error(query.lastError().text());
    QStringList names;
    QVector<QVector<QVariant>> rows;
    // A procedure may answer several results; the rows come from the first that has columns.
    do {
        const QSqlRecord record = query.record();
        // A result with no columns is skipped; continue goes on to the loop test, which moves to
        // the next result.
        if (record.count() == 0)
            continue;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        while (query.next()) {
            QVector<QVariant> row;
            row.reserve(record.count());
            for (int i = 0; i < record.count(); ++i)
                row << (query.isNull(i) ? QVariant() : query.value(i));
            rows << row;
        }
        break;
    } while (query.nextResult());
    return Recordset(names, rows);
}

void OdbcConnection::beginTrans()
{
    if (!database(m_name).transaction())
        throw Error(database(m_name).lastError().text());
}

void OdbcConnection::commitTrans()
{
    if (!database(m_name).commit())
        throw Error(database(m_name).lastError().text());
}

void OdbcConnection::rollbackTrans()
{
    if (!database(m_name).rollback())
        throw Error(database(m_name).lastError().text());
}

QString OdbcConnection::executeWithOutput(const QString &procedure, const QString &parameter, int size)
{
    QSqlQuery query(database(m_name));
    query.prepare(QStringLiteral("{call %1(?)}").arg(procedure));
    // The output parameter is bound by position as a text of size spaces; its value is read back
    // after the call, trimmed.
    query.bindValue(0, QString(size, QLatin1Char(' ')), QSql::Out);
    if (!query.exec())
        throw Error(query.lastError().text());
    Q_UNUSED(parameter);
    return query.boundValue(0).toString().trimmed();
}

} // namespace db
