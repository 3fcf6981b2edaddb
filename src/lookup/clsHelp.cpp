/*
 * Resolves a typed code to an item code, a description and, when a revenue centre is given, a rate
 * with two decimals. Help_FindItem first runs the direct query held in sqlQuery. Only when that
 * query returns no row does it fill the pick list's shared static fields, show the list modally
 * and read the chosen code and description back from the same statics. The rate of a picked item
 * then comes from a second query through GetAmount. HelpLookup hands out one instance kept in
 * Globals.
 */
#include "lookup/clsHelp.h"

#include "globals/Globals.h"
#include "db/Connection.h"
#include "db/Quote.h"
#include "lookup/frmHelpSearch.h"
#include "runtime/Runtime.h"

namespace {

// Format pattern with at least one integer digit and always two decimals, e.g. 5 becomes "5.00"
// and 1234.5 becomes "1234.50".
const QString kAmountFormat = QStringLiteral("######0.00");

// A null where a value is expected is the run-time library's "Invalid use of Null".
QVariant valueOf(const db::Recordset &records, const QString &field)
{
    // Reads the field from the current row. A null value throws error 94 instead of becoming empty
    // text, so a null code, description or rate aborts the whole lookup.
    const QVariant value = records.field(field);
    if (value.isNull())
        throw vb::RuntimeError(94, QStringLiteral("Invalid use of Null"));
    return value;
}

QString textOf(const db::Recordset &records, const QString &field)
{
    return vb::CStr(valueOf(records, field));
}

// The rate is always taken from the RateE column of the current row.
QString amountOf(const db::Recordset &records)
{
    return vb::Format(valueOf(records, QStringLiteral("RateE")), kAmountFormat);
}

} // namespace

bool clsHelp::Help_FindItem(const QString &strItem, const QString &strRevenueID)
{
    // Cleared first so that a failed or cancelled lookup leaves no values behind from an earlier
    // call.
    ItemCode.clear();
    ItemDescription.clear();
    ItemAmount.clear();

    // The direct query is the fixed text in sqlQuery; strItem is used only as the pick list's
    // starting search text.
    db::Recordset records = Globals::connection().open(sqlQuery);
    if (!records.eof()) {
        ItemCode = textOf(records, QStringLiteral("code"));
        ItemDescription = textOf(records, QStringLiteral("Description"));
        // Without a revenue centre, ItemAmount stays empty.
        if (!strRevenueID.isEmpty())
            ItemAmount = amountOf(records);
        return true;
    }
    records.close();

    // The pick list reads these statics while it loads, so they must be set before showModal.
    frmHelpSearch::GetCaption = HelpCaption;
    frmHelpSearch::SQL_Command = SQLQuerySearch;
    frmHelpSearch::SearchString = strItem;
    // Blocks until the pick list closes. isSelectOk then tells a choice apart from Cancel or the
    // close box.
    platform::Forms::instance<frmHelpSearch>().showModal();
    if (!frmHelpSearch::isSelectOk)
        return false;
    ItemCode = frmHelpSearch::code;
    ItemDescription = frmHelpSearch::Description;
    if (!strRevenueID.isEmpty())
        ItemAmount = GetAmount(strRevenueID, ItemCode);
    return true;
}

bool clsHelp::SectionExists(const QString &strGRevenueID, const QString &strGSectionID)
{
    const db::Recordset records = Globals::connection().open(
        QStringLiteral("Build_file.dbo.Help_SearchSection '1', '") + db::escaped(strGSectionID) + QStringLiteral("', '")
        + db::escaped(strGRevenueID) + QStringLiteral("' "));
    // Any returned row counts as the section existing.
    return records.recordCount() > 0;
}

QString clsHelp::GetAmount(const QString &strRevID, const QString &strCode)
{
    const db::Recordset records = Globals::connection().open(
        QStringLiteral("Build_file.dbo.Help_SearchExams '1', '") + db::escaped(strRevID) + QStringLiteral("', '")
        + db::escaped(strCode) + QStringLiteral("'"));
    if (records.eof())
        return QStringLiteral("0.00");
    return amountOf(records);
}

namespace lookup {

clsHelp &HelpLookup()
{
    // Created on the first call and not deleted here, so every later call returns the same object.
    if (!Globals::HelpLookup)
        Globals::HelpLookup = new clsHelp;
    return *Globals::HelpLookup;
}

} // namespace lookup
