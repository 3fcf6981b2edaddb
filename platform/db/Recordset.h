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
    Recordset(QStringList fieldNames, const QVector<QVector<QVariant>> &rows);
    // The values row after row, one per field each: how the server hands
    // them over, without a vector of its own per row.
    static Recordset fromCells(QStringList fieldNames, QVector<QVariant> cells);

    bool isOpen() const { return m_open; }
    void close();

    bool eof() const { return !m_open || m_position >= m_rowCount; }
    bool bof() const { return !m_open || m_rowCount == 0 || m_position < 0; }
    int recordCount() const { return m_open ? m_rowCount : 0; }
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

    // A value by row and field position, wherever the cursor is; null
    // outside the rows and fields.
    QVariant value(int row, int column) const;
    // A copy of the rows, a vector each: for reading a whole result at
    // once; value() reads in place.
    QVector<QVector<QVariant>> rows() const;
    QVector<QVariant> row(int row) const;

private:
    QStringList m_fields;
    QVector<QVariant> m_cells; // row after row, m_fields.size() each
    int m_rowCount = 0;
    int m_position = 0;
    bool m_open = false;
};

} // namespace db
