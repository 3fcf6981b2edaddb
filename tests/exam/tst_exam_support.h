#pragma once

// Steps the examination tests share across the sheet families: the code
// search as start-up makes it, and the values a save is expected to send.

#include "codesearch/clsCodeSearch.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "globals/Globals.h"
#include "support/Fixture.h"

#include <QString>
#include <QStringList>

namespace examtest {

// The code search as start-up makes it, on the fixture's connection.
struct CodeSearch
{
    explicit CodeSearch(testsupport::Fixture &fx)
    {
        component.setSearchMode(true);
        component.Initialize_Classes();
        component.setConnection(&fx.recorder());
        Globals::CodeSearch = &component;
    }
    ~CodeSearch() { Globals::CodeSearch = nullptr; }
    CodeSearch(const CodeSearch &) = delete;
    CodeSearch &operator=(const CodeSearch &) = delete;
    codesearch::clsCodeSearch component;
};

// Values as a statement sends them: each in apostrophes (one inside doubled),
// a comma between them.
inline QString quotedList(const QStringList &values)
{
    QStringList quoted;
    for (const QString &v : values)
        quoted << QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return quoted.join(QLatin1Char(','));
}

// A distinct value for every named property, with blanks around it that a
// careless save would lose.
template<class Record>
void fillDistinct(Record &record, const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i)
        record.setValue(names.at(i), QStringLiteral(" v%1 ").arg(i));
}

// A connection that answers every statement with the same rows.
class CannedConnection : public db::Connection
{
public:
    explicit CannedConnection(db::Recordset rows) : m_rows(std::move(rows)) {}
    db::Recordset execute(const QString &text) override
    {
        texts << text;
        return m_rows;
    }
    void beginTrans() override {}
    void commitTrans() override {}
    void rollbackTrans() override {}
    QString executeWithOutput(const QString &, const QString &, int) override { return {}; }
    QStringList texts;

private:
    db::Recordset m_rows;
};

// The rows without one of their columns, as a server of another version
// might answer them.
inline db::Recordset withoutColumn(const db::Recordset &rows, const QString &column)
{
    QStringList names = rows.fieldNames();
    auto cells = rows.rows();
    const auto index = names.indexOf(column);
    if (index < 0)
        return rows;
    names.removeAt(index);
    for (auto &row : cells)
        row.removeAt(index);
    return db::Recordset(names, cells);
}

} // namespace examtest
