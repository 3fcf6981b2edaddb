/*
 * Reads one saved result row and converts its columns into the forms the sheets need. view builds
 * the statement for a kind and key, opens it on the connection and wraps the recordset. The
 * constructor records whether a row exists and moves to the first one. Every reader goes through
 * value, which throws when no row was found.
 */
#include "exam/ResultRow.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Statement.h"
#include "runtime/Runtime.h"

namespace exam {

QString ResultRow::viewStatement(const QString &kind, const QString &key)
{
    // The Other Country reader has always written its call in its own way.
    if (kind == QLatin1String("6"))
        return db::statement(QStringLiteral("Quinset..spQns_ViewResult %1, %2"), kind, key);
    return db::statement(QStringLiteral("QUINSET..spQns_ViewResult %1,%2"), kind, key);
}

ResultRow ResultRow::view(db::Connection &connection, const QString &kind, const QString &key)
{
    return ResultRow(connection.open(viewStatement(kind, key)));
}

ResultRow::ResultRow(const db::Recordset &rows) : m_rows(rows)
{
    // An empty recordset leaves m_found false, so each later read throws instead of reading past
    // the end.
    m_found = !m_rows.eof();
    if (m_found)
        m_rows.moveFirst();
}

QVariant ResultRow::value(const QString &column) const
{
    if (!m_found)
        throw db::Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return m_rows.field(column);
}

QString ResultRow::text(const QString &column) const
{
    return vb::CStr(value(column));
}

bool ResultRow::is(const QString &column, const QString &code) const
{
    const QVariant v = value(column);
    // Null never equals a code, not even the empty one, although text() would show it as "".
    return !v.isNull() && vb::CStr(v) == code;
}

bool ResultRow::flag(const QString &column) const
{
    const QVariant v = value(column);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        // Any numeric type counts as Yes only when it equals exactly 1, so 2 or -1 read as No; a
        // text "1" falls to the default and reads as No.
        return v.toDouble() == 1.0;
    default:
        return false;
    }
}

std::optional<int> ResultRow::wholeNumber(const QString &column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    // A text is trimmed before parsing, so " 12 " reads as 12. A value such as 12.5 fails the
    // whole-value test, and one beyond the int range gives nothing instead of wrapping.
    const double number = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok || number != double(qint64(number)) || number < INT_MIN || number > INT_MAX)
        return std::nullopt;
    return int(number);
}

QDateTime ResultRow::dateTime(const QString &column, const QDateTime &fallback) const
{
    const QVariant v = value(column);
    // A text that IsDate rejects falls back just as Null does.
    if (v.isNull() || !vb::IsDate(v))
        return fallback;
    return vb::CDate(v);
}

} // namespace exam
