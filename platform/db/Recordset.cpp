/*
 * Stores a result as one flat vector of cells, row after row, m_fields.size() wide, so cell (r, c)
 * sits at r × width + c: with 3 fields, row 2 column 1 is cell 7. The cursor reads through field()
 * throw db::Error, while value() and row() answer null or empty outside the rows. The second part
 * gives Connection a default reader that hands out in pieces the rows of a statement already run.
 */
#include "db/Recordset.h"

#include "db/Error.h"

namespace db {

Recordset::Recordset(QStringList fieldNames, const QVector<QVector<QVariant>> &rows)
    : m_fields(std::move(fieldNames)), m_rowCount(int(rows.size())), m_open(true)
{
    const qsizetype width = m_fields.size();
    m_cells.reserve(width * rows.size());
    for (const QVector<QVariant> &row : rows) {
        // A short row reads as nulls past its end; cells past the fields are not reachable.
        for (qsizetype c = 0; c < width; ++c)
            m_cells.append(row.value(c));
    }
}

Recordset Recordset::fromCells(QStringList fieldNames, QVector<QVariant> cells)
{
    Recordset result;
    result.m_fields = std::move(fieldNames);
    const qsizetype width = result.m_fields.size();
    // Cells that do not fill a whole last row are not counted: 7 cells over 3 fields make 2 rows.
    // No fields means no rows, which also keeps the division off zero.
    result.m_rowCount = width ? int(cells.size() / width) : 0;
    result.m_cells = std::move(cells);
    result.m_open = true;
    return result;
}

void Recordset::close()
{
    // A closed set answers 0 rows and is at both eof and bof until opened again.
    m_open = false;
    m_cells.clear();
    m_rowCount = 0;
    m_position = 0;
}

QVariant Recordset::value(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_fields.size())
        return QVariant();
    return m_cells.at(qsizetype(row) * m_fields.size() + column);
}

QVector<QVariant> Recordset::row(int row) const
{
    if (row < 0 || row >= m_rowCount)
        return {};
    const qsizetype width = m_fields.size();
    return QVector<QVariant>(m_cells.cbegin() + row * width, m_cells.cbegin() + (row + 1) * width);
}

QVector<QVector<QVariant>> Recordset::rows() const
{
    QVector<QVector<QVariant>> result;
    result.reserve(m_rowCount);
    for (int r = 0; r < m_rowCount; ++r)
        result.append(row(r));
    return result;
}

int Recordset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Recordset::field(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("Item cannot be found in the collection corresponding to the requested name: %1").arg(name));
    return field(index);
}

QVariant Recordset::field(int index) const
{
    // eof alone does not catch a position below 0, which move(-1) can leave.
    if (eof() || m_position < 0)
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    if (index < 0 || index >= m_fields.size())
        throw Error(QStringLiteral("Item cannot be found in the collection corresponding to the requested ordinal: %1").arg(index));
    return m_cells.at(qsizetype(m_position) * m_fields.size() + index);
}

} // namespace db

#include "db/Connection.h"

namespace db {

std::unique_ptr<RowReader> Connection::openReader(const QString &text)
{
    // Runs the whole statement at once; the reader then hands its rows out in pieces.
    return std::make_unique<RecordsetReader>(execute(text));
}

Recordset RecordsetReader::read(int count)
{
    const int first = m_next;
    // A negative count reads nothing, and the end is clamped to the row count: 10 rows read 4 at a
    // time give 4, 4, then 2.
    m_next = qMin(m_rows.recordCount(), m_next + qMax(0, count));
    // A read that takes every row at once hands back the set itself, without copying row by row.
    if (first == 0 && m_next == m_rows.recordCount())
        return m_rows;
    QVector<QVector<QVariant>> piece;
    piece.reserve(m_next - first);
    for (int r = first; r < m_next; ++r)
        piece.append(m_rows.row(r));
    QStringList names;
    for (int c = 0; c < m_rows.fieldCount(); ++c)
        names << m_rows.fieldName(c);
    // Each smaller piece keeps the full set's field names, so callers read its fields by the same
    // names.
    return Recordset(names, piece);
}

} // namespace db
