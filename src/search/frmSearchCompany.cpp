/*
 * Lists the pending requests of the chosen client on load and narrows them by last name on Search.
 * On a double-click or Enter in the list, it copies the current row and hands it to the entry
 * sheet that Globals::SearchModeKey selects. The client code lives in Globals and is cleared when
 * the window unloads.
 */
#include "search/frmSearchCompany.h"

#include "db/Connection.h"
#include "globals/Globals.h"
#include "search/ClientEntries.h"
#include "search/ClientSearchStatements.h"
#include "search/Guarded.h"
#include "search/HandOverRows.h"

namespace {

const QString Caption = QStringLiteral("Search Company");

} // namespace

frmSearchCompany::frmSearchCompany()
    : ClientSearchWindow("frmSearchCompany", Caption, QStringLiteral("List of Patients for Annual P.E."), "Label6")
{
    connect(grdPatient, &platform::FlexGrid::DblClick, this, &frmSearchCompany::OpenPatientEntry);
    connect(grdPatient, &platform::FlexGrid::KeyDown, this, &frmSearchCompany::grdPatient_KeyDown);
}

void frmSearchCompany::Form_Load()
{
    // With mode KVN the title reads "Search Company ( KVN )".
    setWindowTitle(Caption + QStringLiteral(" ( ") + Globals::SearchModeKey + QStringLiteral(" )"));
    search::guarded([this] {
        const db::Recordset rows =
            Globals::connection().open(ClientSearchStatements::pendingRequests(Globals::ClientCompanyCode));
        // A client without pending requests keeps the list as designed.
        if (!rows.eof())
            bind(grdPatient, rows);
    });
    // This runs outside guarded, so the count is shown even when the query failed.
    showCount();
}

void frmSearchCompany::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    Globals::ClientCompanyCode.clear();
}

// Search is not guarded here, because cmdSearch_Click and Enter in a box both run it through
// guarded. Unlike loading, an empty result is bound as well.
void frmSearchCompany::Search()
{
    bind(grdPatient, Globals::connection().open(
                         ClientSearchStatements::pendingRequestsByName(lastName(), Globals::ClientCompanyCode)));
    showCount();
}

void frmSearchCompany::grdPatient_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    // KeyCode is zeroed so the grid does not handle the Enter key itself.
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        KeyCode = 0;
        OpenPatientEntry();
    }
}

void frmSearchCompany::OpenPatientEntry()
{
    const int row = grdPatient->Row();
    // An empty list, or its header row, holds no request: a blank sheet
    // would be saved without its keys.
    if (!HandOverRows::isResultRow(*grdPatient, row))
        return;
    const HandOverRows::RequestRow request = HandOverRows::requestRow(*grdPatient, row);
    const QString &mode = Globals::SearchModeKey;
    search::guarded([&] {
        if (mode == QLatin1String("Dorvel"))
            ClientEntries::openDorvel(request);
        else if (mode == QLatin1String("Selvan"))
            ClientEntries::openSelvan(request);
        else if (mode == QLatin1String("KVN"))
            ClientEntries::openKVN(request);
        else if (mode == QLatin1String("Brask"))
            ClientEntries::openBrask(request);
        else if (mode == QLatin1String("OtherCountry"))
            ClientEntries::openOtherCountry(request);
        // "Taiwan" and any other mode open nothing from here.
    });
}
