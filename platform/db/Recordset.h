#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// Rows of named, typed values with a cursor, as a statement returned them.
// Fields are read by name (case-insensitive, as the server compares names)
// or by position. A null value is an invalid QVariant.
class Recordset
{
public:
    Recordset() = default;
    Recordset(QStringList fieldNames, QVector<QVector<QVariant>> rows);

    bool isOpen() const { return m_open; }
    void close();

    bool eof() const { return !m_open || m_position >= m_rows.size(); }
    bool bof() const { return !m_open || m_rows.isEmpty() || m_position < 0; }
    int recordCount() const { return m_open ? int(m_rows.size()) : 0; }
    int position() const { return m_position; }
    void moveFirst() { m_position = 0; }
    void moveNext() { ++m_position; }
    void move(int row) { m_position = row; }

    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const { return m_fields.value(index); }
    QStringList fieldNames() const { return m_fields; }
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    // The current row's value; throws db::Error for an unknown field or no current row.
    QVariant field(const QString &name) const;
    QVariant field(int index) const;
    // The value as text, an empty text for null.
    QString text(const QString &name) const { return field(name).toString(); }
    bool isNull(const QString &name) const { return field(name).isNull(); }

    const QVector<QVector<QVariant>> &rows() const { return m_rows; }

private:
    QStringList m_fields;
    QVector<QVector<QVariant>> m_rows;
    int m_position = 0;
    bool m_open = false;
};

} // namespace db
