/*
 * Finds the chosen client's patients by last name and lists a double-clicked patient's saved
 * results under the patient list. A double-clicked result opens in the sheet or viewer that
 * Globals::SearchModeKey selects, and the list is then read again. Dorvel, KVN and Brask results
 * go to viewers that take the connection and a listing built from the row. Selvan and OtherCountry
 * sheets receive only the key. Every database call except Search runs inside search::guarded.
 */
#include "search/frmSearchCompanyResult.h"

#include "controls/Controls.h"
#include "controls/Form.h"
#include "db/Connection.h"
#include "exam/client/ClientResults.h"
#include "exam/client/frmPESelvan.h"
#include "exam/overseas/frmPEOtherCountry.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"
#include "search/ClientSearchStatements.h"
#include "search/Guarded.h"
#include "search/HandOverRows.h"

#include <QVBoxLayout>

namespace {

// The column of the patient list that holds the hospital number sent to companyResults.
constexpr int kHospNoColumn = 5;

// The sheets that load a saved result themselves take only its key.
template<class Sheet>
void openByKey(const QString &key)
{
    // The key is set on the shared instance before showModal, so the sheet has it when it opens.
    platform::Forms::instance<Sheet>().AdmissionNumber = key;
    platform::Forms::instance<Sheet>().showModal();
}

} // namespace

const QString frmSearchCompanyResult::ResultsHeader = QStringLiteral(
    "   |ID No.              |Exam Date     |Remarks                      |Medical Examiner                ");

frmSearchCompanyResult::frmSearchCompanyResult()
    : ClientSearchWindow("frmSearchCompanyResult", QStringLiteral("Search Engine"), QStringLiteral("List of Patients"),
                         "Label1")
{
    // The results list goes under the patient list with stretch 2 against the patient list's 1, so
    // it takes two thirds of the spare height.
    Label6 = platform::makeControl<QLabel>(this, "Label6", QStringLiteral("List of Previous Results"));
    Label6->setFont(Label3->font());
    grdResults = platform::makeControl<platform::FlexGrid>(this, "grdResults");
    showNoResults();
    Label7 = platform::makeControl<QLabel>(
        this, "Label7", QStringLiteral("Double-click on the previous results you want to update/view on the list above."));
    Label7->setFont(QFont(QStringLiteral("Arial"), 9));
    QPalette blue = Label7->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label7->setPalette(blue);
    listLayout()->addWidget(Label6);
    listLayout()->addWidget(grdResults, 2);
    listLayout()->addWidget(Label7);

    connect(grdPatient, &platform::FlexGrid::DblClick, this, &frmSearchCompanyResult::ListPreviousResults);
    connect(grdResults, &platform::FlexGrid::DblClick, this, &frmSearchCompanyResult::OpenSavedResult);
}

void frmSearchCompanyResult::showNoResults()
{
    grdResults->Clear();
    grdResults->setRows(2);
    grdResults->setFormatString(ResultsHeader);
}

// Search is not guarded here, because cmdSearch_Click and Enter in a box both run it through
// guarded.
void frmSearchCompanyResult::Search()
{
    // The results shown belong to the patient of an earlier search.
    showNoResults();
    // Nobody found empties the list: no patient of an earlier search stays to be opened.
    bind(grdPatient, Globals::connection().open(
                         ClientSearchStatements::companyPatients(Globals::ClientCompanyCode, lastName())));
    showCount();
}

void frmSearchCompanyResult::ListPreviousResults()
{
    const int row = grdPatient->Row();
    // The header row or an empty list names no patient.
    if (!HandOverRows::isResultRow(*grdPatient, row)) {
        showNoResults();
        return;
    }
    const QString hospNum = vb::Trim(HandOverRows::cell(*grdPatient, row, kHospNoColumn));
    search::guarded([&] {
        bind(grdResults,
             Globals::connection().open(ClientSearchStatements::companyResults(Globals::ClientCompanyCode, hospNum)));
    });
}

// The listing takes the trimmed key from column 1 and columns 3 to 7 as they stand. Only the
// Selvan result mode is compared after toUpper, so "SelvanResult" and "SELVANRESULT" both open
// frmPESelvan; the other modes must match exactly.
void frmSearchCompanyResult::OpenSavedResult()
{
    const int row = grdResults->Row();
    // An empty results list, or its header, holds no result to open.
    if (!HandOverRows::isResultRow(*grdResults, row) || vb::Trim(grdResults->TextMatrix(row, 1)).isEmpty())
        return;
    const auto cell = [&](int col) { return HandOverRows::cell(*grdResults, row, col); };
    const exam::client::ResultListing listing{vb::Trim(cell(1)), cell(3), cell(4), cell(5), cell(6), cell(7)};
    const QString &mode = Globals::SearchModeKey;
    search::guarded([&] {
        if (mode == QLatin1String("Dorvel"))
            exam::client::ViewDorvelResult(Globals::connection(), listing);
        else if (mode == QLatin1String("KVN"))
            exam::client::ViewKVNResult(Globals::connection(), listing);
        else if (mode.toUpper() == QLatin1String("SELVANRESULT"))
            openByKey<frmPESelvan>(listing.key);
        else if (mode == QLatin1String("Brask"))
            exam::client::ViewBraskResult(Globals::connection(), listing);
        else if (mode == QLatin1String("OtherCountry"))
            openByKey<frmPEOtherCountry>(listing.key);
        // "Taiwan" and any other mode open nothing.
    });
    // A correction saved in the sheet is listed.
    ListPreviousResults();
}
