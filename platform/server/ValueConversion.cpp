#include "server/ValueConversion.h"

#include "server/NameMap.h"
#include "server/StatementParser.h"

#include <QDateTime>
#include <sqlite3.h>

namespace server {

namespace {

constexpr int messageShown = 500;

// "yyyy-MM-dd hh:mm:ss", with or without fractions of a second. Checked by
// hand: it runs for every text value of every row returned.
bool looksLikeDateTime(const char *text, int size)
{
    static constexpr char shape[] = "dddd-dd-dd dd:dd:dd";
    if (size < 19)
        return false;
    for (int i = 0; i < 19; ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i])
            return false;
    }
    if (size == 19)
        return true;
    if (text[19] != '.' || size == 20)
        return false;
    for (int i = 20; i < size; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// Whether a column's declared type names a date (DATE, DATETIME, SMALLDATETIME).
bool declaredAsDate(const char *declared)
{
    if (!declared)
        return false;
    for (const char *p = declared; p[0] && p[1] && p[2] && p[3]; ++p) {
        if (qstrnicmp(p, "DATE", 4) == 0)
            return true;
    }
    return false;
}

// How a column's text values are read: by its declared type, looked up once
// per statement rather than once per value.
enum class ColumnKind { Plain, Date, Undeclared };

ColumnKind columnKind(sqlite3_stmt *stmt, int i)
{
    const char *declared = sqlite3_column_decltype(stmt, i);
    return !declared ? ColumnKind::Undeclared : declaredAsDate(declared) ? ColumnKind::Date : ColumnKind::Plain;
}

QVariant columnValue(sqlite3_stmt *stmt, int i, ColumnKind kind)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        const int size = sqlite3_column_bytes(stmt, i);
        if (kind != ColumnKind::Plain && looksLikeDateTime(text, size))
            return QDateTime::fromString(QString::fromUtf8(text, 19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (kind == ColumnKind::Date) {
            const QDate date = QDate::fromString(QString::fromUtf8(text, size), QStringLiteral("yyyy-MM-dd"));
            if (date.isValid())
                return QDateTime(date, QTime(0, 0));
        }
        return QString::fromUtf8(text, size);
    }
    }
}

} // namespace

db::Error engineError(const QString &message, const QString &context)
{
    // The engine quotes the piece of a statement it stumbled on: a value may be long.
    QString text = NameMap::readable(statementForMessage(context.isEmpty() ? message : context + QStringLiteral(": ") + message));
    if (text.size() > messageShown)
        text = text.left(messageShown) + QStringLiteral("…");
    return db::Error(text);
}

db::Error engineError(sqlite3 *db, const QString &context)
{
    return engineError(QString::fromUtf8(sqlite3_errmsg(db)), context);
}

QStringList columnNames(sqlite3_stmt *stmt)
{
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    return names;
}

std::optional<db::Recordset> readRows(sqlite3 *db, sqlite3_stmt *stmt, const QStringList *names)
{
    const int columns = sqlite3_column_count(stmt);
    QVector<ColumnKind> kinds;
    for (int i = 0; i < columns; ++i)
        kinds << columnKind(stmt, i);
    QVector<QVector<QVariant>> rows;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            const db::Error error = engineError(db);
            sqlite3_reset(stmt);
            throw error;
        }
        QVector<QVariant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << columnValue(stmt, i, kinds.at(i));
        rows << std::move(row);
    }
    if (columns == 0)
        return std::nullopt;
    return db::Recordset(names ? *names : columnNames(stmt), rows);
}

} // namespace server
