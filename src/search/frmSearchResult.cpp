/*
 * Inquiry window for saved results in three modes named by Globals::SearchModeKey: SearchResult,
 * SelvanResult and TaiwanResult. Search turns the mode into a search code, lists the matching
 * patients and resets the results list. Moving to or clicking a patient lists that patient's
 * results, using a code for the mode and the hospital number from column 5. Double-clicking a
 * result opens it through ResultLoaders and lists the results again. In any other mode, Search and
 * the result lists do nothing.
 */
#include "search/frmSearchResult.h"

#include "controls/Controls.h"
#include "db/Connection.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"
#include "search/HandOverRows.h"
#include "search/ResultLoaders.h"
#include "search/SearchStatements.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// This is an exact, case-sensitive comparison with the mode key.
bool modeIs(const char *key)
{
    return Globals::SearchModeKey == QLatin1String(key);
}

constexpr int kHospNoColumn = 5;

} // namespace

const QString frmSearchResult::GeneralHeader = QStringLiteral(
    "   |IDNum         |Examination Date                         |Status             |Medical Examiner                      ");
// Taiwan results show Remarks where the general header shows Status.
const QString frmSearchResult::TaiwanHeader = QStringLiteral(
    "   |IDNum         |Examination Date                             |Remarks                                                         ");

frmSearchResult::frmSearchResult() : SearchWindow("frmSearchResult", QStringLiteral("Inquiry / Update File"))
{
    grdPatient->setFormatString(PatientHeader);

    auto *resultsHeading = new QLabel(QStringLiteral("List of Previous Results"), this);
    QFont bold = resultsHeading->font();
    bold.setBold(true);
    resultsHeading->setFont(bold);
    grdResults = platform::makeControl<platform::FlexGrid>(this, "grdResults");
    grdResults->setRows(2);
    grdResults->setCols(7);
    grdResults->setFormatString(GeneralHeader);
    auto *hint = new QLabel(
        QStringLiteral("Double-click on the previous results you want to update/view on the list above."), this);
    listLayout()->addWidget(resultsHeading);
    listLayout()->addWidget(grdResults, 1);
    listLayout()->addWidget(hint);

    // Tab runs through last name, hospital number, control number and the two buttons, then first
    // name, the company list, the patient list and the results.
    setTabOrder(txtLastName, txtHospNo);
    setTabOrder(txtHospNo, txtControlNo);
    setTabOrder(txtControlNo, cmdSearch);
    setTabOrder(cmdSearch, cmdClose);
    setTabOrder(cmdClose, txtFirstName);
    setTabOrder(txtFirstName, grdCompany);
    setTabOrder(grdCompany, grdPatient);
    setTabOrder(grdPatient, grdResults);

    // Click and EnterCell both list results, so moving through the patients with the arrow keys
    // lists each patient's results. showPatients blocks the grid's signals, so binding a new list
    // does not trigger this.
    connect(grdPatient, &platform::FlexGrid::Click, this, &frmSearchResult::ListPreviousResults);
    connect(grdPatient, &platform::FlexGrid::EnterCell, this, &frmSearchResult::ListPreviousResults);
    connect(grdPatient, &platform::FlexGrid::KeyDown, this, &frmSearchResult::grdPatient_KeyDown);
    connect(grdResults, &platform::FlexGrid::DblClick, this, &frmSearchResult::OpenSavedResult);
}

QString frmSearchResult::companyListStatement() const
{
    return SearchStatements::companyList(true);
}

void frmSearchResult::resetResults(const QString &header)
{
    grdResults->Clear();
    grdResults->setRows(2);
    grdResults->setFormatString(header);
}

// SearchResult mode sends the code the last focused box set, for example "1" after the
// control-number box. Selvan always sends "5" and Taiwan always sends "2". All four trimmed box
// texts go along, dashes included, and the results list is then cleared under the header of the
// mode.
void frmSearchResult::Search()
{
    QString code;
    if (modeIs("SearchResult"))
        code = SearchCode;
    else if (modeIs("SelvanResult"))
        code = QStringLiteral("5");
    else if (modeIs("TaiwanResult"))
        code = QStringLiteral("2");
    else
        return;
    const db::Recordset rows = Globals::connection().open(
        SearchStatements::searchResult(code, lastName(), firstName(), hospNo(), controlNo()));
    // The Taiwan list keeps the patients it showed when nobody is found.
    if (!modeIs("TaiwanResult") || !rows.eof())
        showPatients(rows);
    showCount();
    resetResults(modeIs("TaiwanResult") ? TaiwanHeader : GeneralHeader);
}

// The general header is used here whatever the mode.
void frmSearchResult::SearchByCompany(const QString &account)
{
    showPatients(Globals::connection().open(SearchStatements::searchResultByCompany(account)));
    showCount();
    resetResults(GeneralHeader);
}

void frmSearchResult::grdPatient_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        KeyCode = 0;
        ListPreviousResults();
    }
}

// The codes are "4" for SearchResult, "6" for SelvanResult and "8" for TaiwanResult.
void frmSearchResult::ListPreviousResults()
{
    if (modeIs("SearchResult"))
        listResults(QStringLiteral("4"));
    else if (modeIs("SelvanResult"))
        listResults(QStringLiteral("6"));
    else if (modeIs("TaiwanResult"))
        listResults(QStringLiteral("8"));
}

void frmSearchResult::listResults(const QString &code)
{
    const int row = grdPatient->Row();
    // The patient list must reach column 5; otherwise, or on the header row, hospNum stays empty.
    const QString hospNum = HandOverRows::isResultRow(*grdPatient, row) && grdPatient->Cols() > kHospNoColumn
                                ? vb::Trim(grdPatient->TextMatrix(row, kHospNoColumn))
                                : QString();
    // The header row or an empty list names no patient whose results to list.
    if (hospNum.isEmpty())
        return;
    guarded([&] { grdResults->setDataSource(Globals::connection().open(SearchStatements::previousResults(code, hospNum))); });
}

void frmSearchResult::OpenSavedResult()
{
    const int row = grdResults->Row();
    // An empty results list, or its header, holds no result to open.
    if (!HandOverRows::isResultRow(*grdResults, row) || vb::Trim(grdResults->TextMatrix(row, 1)).isEmpty())
        return;
    // Selvan mode opens nothing here. After the view, the results of the same patient are read
    // again so that a saved change shows.
    guarded([&] {
        if (modeIs("SearchResult")) {
            ResultLoaders::ViewPhysicalExamResult(*grdResults, row);
            listResults(QStringLiteral("4"));
        } else if (modeIs("TaiwanResult")) {
            ResultLoaders::ViewTaiwanResult(*grdResults, row);
            listResults(QStringLiteral("8"));
        }
    });
}

// Opens the current result row, then lists the results with the SearchResult code "4".
void frmSearchResult::ViewPhyExamResult()
{
    guarded([&] {
        ResultLoaders::ViewPhyExamResult(*grdResults, grdResults->Row());
        listResults(QStringLiteral("4"));
    });
}
