#pragma once

#include "db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db { class Connection; }

namespace exam {

// One saved examination result as spQns_ViewResult answers it: the first row
// only, every column read by its name. Texts come back as stored (nothing
// trimmed) with Null as an empty text; codes match exactly, and Null matches
// none. A column the row lacks is a db::Error naming it.
class ResultRow
{
public:
    // The statement text that reads a result of the kind ("0" .. "6") by its
    // key; the key goes in as given (the callers trim it where they must).
    static QString viewStatement(const QString &kind, const QString &key);
    // Runs the kind's statement on the connection and keeps its first row.
    static ResultRow view(db::Connection &connection, const QString &kind, const QString &key);
    // The first row of rows already read (no row: found() is false).
    explicit ResultRow(const db::Recordset &rows);
    ResultRow() = default;

    bool found() const { return m_found; }

    QVariant value(const QString &column) const;
    bool isNull(const QString &column) const { return value(column).isNull(); }
    // The column joined to an empty text: Null is "", a number its digits.
    QString text(const QString &column) const;
    // Whether the column holds exactly the code (letter case and blanks count).
    bool is(const QString &column, const QString &code) const;
    // A stored Yes flag: the Boolean true or the number 1 (the server keeps
    // flags as either); false, 0, Null and anything else are No.
    bool flag(const QString &column) const;
    // The column as a whole number, or nothing for Null or a text that is not one.
    std::optional<int> wholeNumber(const QString &column) const;
    // The stored date and time, or fallback for Null or a value that is no date.
    QDateTime dateTime(const QString &column, const QDateTime &fallback) const;

private:
    db::Recordset m_rows;
    bool m_found = false;
};

} // namespace exam
