#pragma once

// Steps the examination tests share across the sheet families: the code
// search as start-up makes it, and the values a save is expected to send.

#include "codesearch/clsCodeSearch.h"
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

} // namespace examtest
