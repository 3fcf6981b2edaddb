/*
 * Lists postings matching a search text, one line each, either per package or per exam as the
 * option buttons choose. On the chosen line it either cancels the posting through a stored
 * procedure or prints its charge slip again. Every search, including the one each option button
 * runs, reloads the grid and rebuilds m_lineCentres from the same recordset, so entry n of the
 * list belongs to grid line n + 1. Cancel and Reprint read the current line through cell(), and a
 * cancel ends with a new search so the list shows what the server now holds.
 */
#include "charges/frmRequestCancellation.h"

#include "charges/ChargeData.h"
#include "charges/ChargeSlip.h"
#include "charges/ChargeStatements.h"
#include "charges/FormParts.h"
#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "controls/Controls.h"
#include "controls/FlexGrid.h"
#include "controls/Maximize.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "runtime/Runtime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace platform;

namespace {

// Grid column numbers of the listed fields; column 0 is the blank 4-wide column at the front of
// the format, so the fields start at 1.
enum Column { IdNum = 1, PatientName = 2, Item = 3, ItemName = 4, ChargeSlip = 5, Amount = 6, Status = 7, TransDate = 8 };

// The list's headers, in the mode chosen; the design's differ in the widths of the last two.
QString listFormat(bool perPackage, bool design = false)
{
    // Each pair is a header and its width; only the item headers change with the mode, and the
    // design widths apply only before the first search.
    return charges::gridFormat({{QString(), 4},
                                {QStringLiteral("Adm #"), 11},
                                {QStringLiteral(" Patients Name"), 38},
                                {perPackage ? QStringLiteral("PackageID") : QStringLiteral("ItemID"), 12},
                                {perPackage ? QStringLiteral("Package") : QStringLiteral("Description"), 55},
                                {QStringLiteral("Chargeslip"), 21},
                                {QStringLiteral("Amount"), 19},
                                {QStringLiteral("Status"), design ? 37 : 26},
                                {QStringLiteral("Transaction Date"), design ? 25 : 22}});
}

} // namespace

// The option buttons start on Per Package, and the grid starts with its header and one empty line
// until a search fills it.
frmRequestCancellation::frmRequestCancellation()
{
    setObjectName(QStringLiteral("frmRequestCancellation"));
    setWindowTitle(QStringLiteral("Request Cancellation"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    auto *outer = new QVBoxLayout(this);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    txtSearch = makeControl<QLineEdit>(this, "txtSearch");
    cmdSearch = makeControl<QPushButton>(this, "cmdSearch", QStringLiteral("..."));
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);
    outer->addLayout(search);

    grdDetails = makeControl<FlexGrid>(this, "grdDetails");
    grdDetails->setFormatString(listFormat(true, true));
    // Two rows give the header row plus one blank line, so the line-clearing loop in
    // cmdSearch_Click has a line to empty even before any search.
    grdDetails->setRows(2);
    grdDetails->setMinimumSize(600, 300);
    resizeWithinScreen(this, 1560, 560);
    outer->addWidget(grdDetails, 1);

    auto *bottom = new QHBoxLayout;
    fraOptions = makeControl<QGroupBox>(this, "fraOptions", QStringLiteral("Cancel Options"));
    auto *options = new QHBoxLayout(fraOptions);
    optPerPack = makeControl<QRadioButton>(fraOptions, "optPerPack", QStringLiteral("Per Package"));
    optPerExam = makeControl<QRadioButton>(fraOptions, "optPerExam", QStringLiteral("Per Exam"));
    optPerPack->setChecked(true);
    options->addWidget(optPerPack);
    options->addWidget(optPerExam);
    bottom->addWidget(fraOptions);
    bottom->addStretch();
    cmdReprint = makeControl<QPushButton>(this, "cmdReprint", QStringLiteral("&Reprint"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdClose = makeControl<QPushButton>(this, "cmdClose", QStringLiteral("Close"));
    bottom->addWidget(cmdReprint);
    bottom->addWidget(cmdCancel);
    bottom->addWidget(cmdClose);
    outer->addLayout(bottom);

    connect(cmdSearch, &QPushButton::clicked, this, &frmRequestCancellation::cmdSearch_Click);
    connect(optPerPack, &QRadioButton::clicked, this, &frmRequestCancellation::optPerPack_Click);
    connect(optPerExam, &QRadioButton::clicked, this, &frmRequestCancellation::optPerExam_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRequestCancellation::cmdCancel_Click);
    connect(cmdReprint, &QPushButton::clicked, this, &frmRequestCancellation::cmdReprint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRequestCancellation::cmdClose_Click);
    // Enter in the search box runs the search; setting the code to 0 drops the key so the box
    // never receives it.
    KeyFilter::install(txtSearch, [this](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            cmdSearch_Click();
        }
    });
}

void frmRequestCancellation::cmdSearch_Click()
{
    const bool perPackage = optPerPack->isChecked();
    // The search text is trimmed, and the option chosen at this moment picks which list the query
    // returns.
    const db::Recordset rows = charges::data::postings(perPackage, vb::Trim(txtSearch->text()));
    m_lineCentres.clear();
    // A recordset without a RevenueID field gives -1 here, and m_lineCentres then stays empty;
    // cancel per exam then sends an empty centre.
    const int centre = rows.fieldIndex(QStringLiteral("RevenueID"));
    for (int row = 0; centre >= 0 && row < rows.recordCount(); ++row)
        m_lineCentres << rows.value(row, centre).toString();
    // With no rows the grid keeps its line count but every cell is blanked, so lineChosen() fails
    // and Cancel does nothing.
    if (rows.eof()) {
        // The lines stay, emptied.
        for (int row = 1; row < grdDetails->Rows(); ++row) {
            for (int column = 1; column < grdDetails->Cols(); ++column)
                grdDetails->setTextMatrix(row, column, QString());
        }
    } else {
        grdDetails->setDataSource(rows);
    }
    // Applied after loading the data so the headers and widths match the mode, replacing whatever
    // headers the data source set.
    grdDetails->setFormatString(listFormat(perPackage));
}

void frmRequestCancellation::optPerPack_Click()
{
    cmdSearch_Click();
}

void frmRequestCancellation::optPerExam_Click()
{
    cmdSearch_Click();
}

QString frmRequestCancellation::cell(int column) const
{
    // A column beyond the grid's count reads as empty, which lets lineChosen() and the status
    // check run on a grid with fewer columns.
    return column < grdDetails->Cols() ? grdDetails->TextMatrix(grdDetails->Row(), column) : QString();
}

bool frmRequestCancellation::lineChosen() const
{
    // Both the charge slip and the admission number must hold more than blanks for the line to
    // count as a posting.
    return !vb::Trim(cell(ChargeSlip)).isEmpty() && !vb::Trim(cell(IdNum)).isEmpty();
}

void frmRequestCancellation::cmdCancel_Click()
{
    // An emptied line names no posting: there is nothing to cancel.
    if (!lineChosen())
        return;
    // Any text in the status column, whether cancelled or with result, blocks the cancel; only a
    // blank status may be cancelled.
    if (!cell(Status).isEmpty()) {
        MsgBox(QStringLiteral("You cannot cancel request.(Cancelled/With Result Status)"), vbInformation,
               QStringLiteral("Message"));
        return;
    }
    if (MsgBox(QStringLiteral("Do you want to cancel this request? "), vbQuestion | vbYesNo, QStringLiteral("Message"))
        != vbYes)
        return;
    // The employee code of the logged-in user goes to the procedure as the one who cancelled.
    const QString user = Globals::CurrentUser->employeecode();
    const QString statement =
        optPerPack->isChecked()
            ? db::statement(QStringLiteral("QuinSet..spQns_CancelRequest %1, %2, %3"), vb::Trim(cell(ChargeSlip)),
                            vb::Trim(cell(IdNum)), user)
            // The centre tells the line from any other of the slip with its item code.
            : db::statement(QStringLiteral("QuinSet..spQns_CancelRequestPerExam %1, %2, %3, %4, %5, %6"),
                            vb::Trim(cell(ChargeSlip)), vb::Trim(cell(IdNum)), vb::Trim(cell(Item)),
                            vb::Trim(cell(TransDate)), user, m_lineCentres.value(grdDetails->Row() - 1));
    // The line may have got its result, or been cancelled, at another workstation since it was listed.
    if (charges::data::changedNothing(Globals::connection().execute(statement)))
        MsgBox(charges::postingChangedMessage(), vbExclamation, QStringLiteral("Message"));
    else
        MsgBox(QStringLiteral("Data successfuly cancelled."), vbInformation, QStringLiteral("Message"));
    // The list is searched again whatever the outcome, so a refused or finished line shows its
    // current status.
    cmdSearch_Click();
}

void frmRequestCancellation::cmdReprint_Click()
{
    // The slip kind follows the option button, so the slip printed matches the mode the list was
    // searched in.
    charges::PrintChargeSlip(vb::Trim(cell(ChargeSlip)), vb::Trim(cell(IdNum)),
                             optPerPack->isChecked() ? charges::PackageSlip : charges::ItemSlip);
}

void frmRequestCancellation::cmdClose_Click()
{
    unloadMe();
}
