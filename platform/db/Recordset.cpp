#include "db/Recordset.h"

#include "db/Error.h"

namespace db {

Recordset::Recordset(QStringList fieldNames, QVector<QVector<QVariant>> rows)
    : m_fields(std::move(fieldNames)), m_rows(std::move(rows)), m_open(true)
{
}

void Recordset::close()
{
    m_open = false;
    m_rows.clear();
    m_position = 0;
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
    if (eof() || m_position < 0)
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    if (index < 0 || index >= m_fields.size())
        throw Error(QStringLiteral("Item cannot be found in the collection corresponding to the requested ordinal: %1").arg(index));
    return m_rows.at(m_position).value(index);
}

} // namespace db
