#pragma once

#include <QString>

// Looks up a code that the user typed: first by the direct query, and when
// that finds nothing through the "Help Search" pick list on the second query.
class clsHelp
{
public:
    QString ItemAmount;       // "######0.00", empty without a revenue centre
    QString HelpCaption;      // heading of the pick list
    QString SQLQuerySearch;   // statement of the pick list
    QString sqlQuery;         // statement of the direct query
    QString ItemDescription;
    QString ItemCode;

    // True when an item was found or chosen; ItemCode and ItemDescription
    // (and ItemAmount for a revenue centre) then hold it.
    bool Help_FindItem(const QString &strItem, const QString &strRevenueID);
    bool SectionExists(const QString &strGRevenueID, const QString &strGSectionID);

    QString ServerName;

    // The item's rate, "0.00" when the item is unknown.
    QString GetAmount(const QString &strRevID, const QString &strCode);
};

namespace lookup {

// The program's one look-up helper (Globals::HelpLookup), created on first use.
clsHelp &HelpLookup();

} // namespace lookup
