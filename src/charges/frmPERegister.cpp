/*
 * The registration entry window, built on PERegisterForm. It adds a package code and name, a
 * details grid driven by ChargeGrid with one floating editor, a total label and a hidden Other
 * Request button. On first activation it proposes the last control number, runs the shared patient
 * steps, and fills in the package linked to the admission number. If a package name was found, it
 * searches that package to load its lines. Only the hand-entered package lets the user type lines,
 * cell by cell through txtEntry. Saving posts one charge per described line and then the request,
 * in one transaction.
 */
#include "charges/frmPERegister.h"

#include "charges/ChargeData.h"
#include "charges/ChargeGrid.h"
#include "charges/ChargeSlip.h"
#include "charges/ChargeStatements.h"
#include "charges/frmOtherRequest.h"
#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/FlexGrid.h"
#include "controls/Form.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "lookup/clsHelp.h"
#include "runtime/Runtime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using namespace platform;
using charges::ChargeGrid;

namespace {

// The package code whose lines are typed by hand rather than loaded. It is compared with the
// trimmed code box.
const QString kHandEnteredPackage = QStringLiteral("67");

// The captions are separated by "|". The blanks after Description and Amount lengthen those
// captions, which gives the two columns their room.
QString detailsFormat()
{
    return QStringLiteral("    |Revenue Center | Code    | Description") + QString(54, QLatin1Char(' '))
           + QStringLiteral("|Amount") + QString(11, QLatin1Char(' '));
}

} // namespace

frmPERegister::frmPERegister() : PERegisterForm(QStringLiteral("Registration Entry"))
{
    setObjectName(QStringLiteral("frmPERegister"));
    // Its designed size; a smaller screen cuts it and scrolls the fields.
    resize(1000, 860);
    QGridLayout *body = bodyLayout();
    auto *category = new QGroupBox(QStringLiteral("Category"), this);
    auto *package = new QGridLayout(category);
    txtPackageCode = makeControl<QLineEdit>(category, "txtPackageCode");
    cmdSearch = makeControl<QPushButton>(category, "cmdSearch", QStringLiteral("..."));
    txtPackageName = makeControl<QLineEdit>(category, "txtPackageName");
    txtPackageName->setReadOnly(true);
    package->addWidget(new QLabel(QStringLiteral("Package Code"), category), 0, 0);
    package->addWidget(txtPackageCode, 0, 1);
    package->addWidget(cmdSearch, 0, 2);
    package->addWidget(new QLabel(QStringLiteral("Package Name"), category), 0, 3);
    package->addWidget(txtPackageName, 0, 4);
    // Spans both body columns.
    body->addWidget(category, 0, 0, 1, 2);

    grdDetails = makeControl<FlexGrid>(this, "grdDetails");
    grdDetails->setFormatString(detailsFormat());
    // A header row and one empty line. The loops below treat row 0 as the header.
    grdDetails->setRows(2);
    grdDetails->setMinimumHeight(200);
    body->addWidget(grdDetails, 1, 0, 1, 2);

    // Floats over the grid's cells: it scrolls with the grid.
    txtEntry = makeControl<QLineEdit>(grdDetails->parentWidget(), "txtEntry");
    txtEntry->setFrame(false);
    txtEntry->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    QFont entryFont(QStringLiteral("Arial"), 9);
    entryFont.setBold(true);
    txtEntry->setFont(entryFont);
    // One editor serves the centre, code and amount columns, so only one cell is edited at a time.
    // The description column has no editor.
    m_lines = new ChargeGrid(grdDetails);
    for (int column : {ChargeGrid::Centre, ChargeGrid::Code, ChargeGrid::Amount})
        m_lines->setEditor(column, txtEntry);

    auto *totals = new QHBoxLayout;
    cmdOther = makeControl<QPushButton>(this, "cmdOther", QStringLiteral("&Other Request"));
    cmdOther->setVisible(false);
    totals->addWidget(cmdOther);
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Total"), this));
    lblTotal = makeControl<QLabel>(this, "lblTotal", QStringLiteral(" 0.00"));
    QFont totalFont(QStringLiteral("Arial"), 15);
    totalFont.setBold(true);
    lblTotal->setFont(totalFont);
    totals->addWidget(lblTotal);
    footerLayout()->addLayout(totals);

    connect(cmdSearch, &QPushButton::clicked, this, &frmPERegister::cmdSearch_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPERegister::cmdSave_Click);
    connect(cmdOther, &QPushButton::clicked, this, &frmPERegister::cmdOther_Click);
    connect(grdDetails, &FlexGrid::EnterCell, this, &frmPERegister::grdDetails_EnterCell);
    // EnterCell and Click go to the same handler, so a click reaches it even when the current cell
    // does not change.
    connect(grdDetails, &FlexGrid::Click, this, &frmPERegister::grdDetails_EnterCell);
    // Enter in the code box runs the package search. The key is not zeroed.
    KeyFilter::install(txtPackageCode, [this](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter)
            cmdSearch_Click();
    });
    KeyFilter::install(txtEntry, [this](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter)
            txtEntry_Enter();
    });
}

void frmPERegister::Form_Load()
{
    PERegisterForm::Form_Load();
    // Save starts disabled. m_linesPackage starts empty, so cmdSave_Click refuses any code until a
    // search has loaded one.
    cmdSave->setEnabled(false);
    m_linesPackage.clear();
}

void frmPERegister::firstActivation()
{
    // The order is: proposed control number, shared patient steps, the package linked to the
    // admission number, then its search.
    txtControlNo->setText(GetLastControlNumber());
    activatePatient();
    Fill_Packages(vb::Trim(txtAdmNo->text()));
    // A name is present only when Fill_Packages found a linked package. The search then runs with
    // that code and loads its lines and total.
    if (!vb::Trim(txtPackageName->text()).isEmpty())
        cmdSearch_Click();
}

QString frmPERegister::GetLastControlNumber()
{
    return charges::data::lastControlNumber();
}

void frmPERegister::Fill_Packages(const QString &strIDnum)
{
    // With no linked package, both boxes keep whatever they held.
    if (const auto linked = charges::data::packageOf(strIDnum)) {
        txtPackageCode->setText(linked->code);
        txtPackageName->setText(linked->name);
    }
}

void frmPERegister::cmdSearch_Click()
{
    clsHelp &help = lookup::HelpLookup();
    const QString code = vb::Trim(txtPackageCode->text());
    // Index 1 is Female and gives "F". Any other index gives "M".
    const QString sex = optSex->checkedIndex() == 1 ? QStringLiteral("F") : QStringLiteral("M");
    // The same procedure serves both help queries. Its first argument, '1' or '2', tells them
    // apart. Code and sex follow.
    help.sqlQuery = db::statement(QStringLiteral("Build_file.dbo.Help_SearchAdmPackage '1', %1,%2"), code, sex);
    help.SQLQuerySearch = db::statement(QStringLiteral("Build_file.dbo.Help_SearchAdmPackage '2', %1,%2"), code, sex);
    help.HelpCaption = QStringLiteral("List Of Packages ");
    // When nothing is chosen, the boxes, the grid and m_linesPackage stay as they were.
    if (!help.Help_FindItem(code, QString()))
        return;
    txtPackageCode->setText(help.ItemCode);
    txtPackageName->setText(help.ItemDescription);
    Load_PackageDetails(help.ItemCode);
    // Recording the loaded code is what lets cmdSave_Click confirm that the grid shows the lines
    // of the package in the box.
    m_linesPackage = help.ItemCode;
    // The format string is set again after the lines are loaded, so the captions are the window's
    // own.
    grdDetails->setFormatString(detailsFormat());
    // The total comes from the package as stored, not from the grid.
    lblTotal->setText(Sum_AmountsDetails());
}

void frmPERegister::Load_PackageDetails(const QString &strPackageID)
{
    // Editors are hidden first, so txtEntry is not left over a cell of the old lines.
    m_lines->hideEditors();
    const db::Recordset lines = charges::data::packageLines(strPackageID);
    // No lines gives an empty grid of a header and one blank row. The caller still records the
    // code, and writePosting would skip that blank row.
    if (lines.eof()) {
        grdDetails->Clear();
        grdDetails->setRows(2);
        return;
    }
    grdDetails->setDataSource(lines);
    // Amounts are rewritten with two decimals: "1500" becomes "1500.00" and "12.5" becomes
    // "12.50".
    for (int row = 1; row <= m_lines->lastLine(); ++row) {
        const QString amount = m_lines->cell(row, ChargeGrid::Amount);
        m_lines->setCell(row, ChargeGrid::Amount, vb::Format(vb::Val(amount), QStringLiteral("######0.00")));
    }
}

QString frmPERegister::Sum_AmountsDetails()
{
    const double total = charges::data::packageTotal(txtPackageCode->text());
    // The leading blank matches the " 0.00" shown at start. A total of 12345.5 shows as "
    // 12,345.50". The code box is passed untrimmed.
    return QLatin1Char(' ') + vb::Format(total, QStringLiteral("##,###,##0.00"));
}

bool frmPERegister::Valid_PreviewsRow()
{
    return m_lines->lineAboveIsComplete();
}

bool frmPERegister::handEntered() const
{
    // Trimmed, so " 67 " also counts as hand-entered.
    return vb::Trim(txtPackageCode->text()) == kHandEnteredPackage;
}

void frmPERegister::grdDetails_EnterCell()
{
    // Loaded packages never show the editor, so their cells cannot be changed here.
    if (!handEntered())
        return;
    // The description is filled by the item lookup, so its column hides the editor.
    if (grdDetails->Col() == ChargeGrid::Description) {
        txtEntry->hide();
        return;
    }
    m_lines->showEditor(2, 2);
}

void frmPERegister::txtEntry_Enter()
{
    // Enter acts by the current column. Enter in any other column does nothing.
    switch (grdDetails->Col()) {
    case ChargeGrid::Centre: lookUpRevenueCentre(); break;
    case ChargeGrid::Code: lookUpItem(); break;
    case ChargeGrid::Amount: commitAmount(); break;
    default: break;
    }
}

void frmPERegister::lookUpRevenueCentre()
{
    clsHelp &help = lookup::HelpLookup();
    const QString typed = vb::Trim(txtEntry->text());
    help.sqlQuery = db::statement(QStringLiteral("Build_file.dbo.Help_SearchRevenueCode '7', %1"), typed);
    help.SQLQuerySearch = db::statement(QStringLiteral("Build_file.dbo.Help_SearchRevenueCode '8', %1"), typed);
    help.HelpCaption = QStringLiteral(" List of RevenueCode");
    if (!help.Help_FindItem(typed, QString()))
        return;
    // The chosen code goes into both the editor and the cell. Moving to the Code column makes the
    // next Enter look up an item. If nothing is chosen, the cell keeps its text.
    txtEntry->setText(help.ItemCode);
    grdDetails->setText(txtEntry->text());
    grdDetails->setCol(ChargeGrid::Code);
}

void frmPERegister::lookUpItem()
{
    // The row is taken before the lookup, so the move afterwards returns to this line.
    const int line = grdDetails->Row();
    if (m_lines->lookUpItem(vb::Trim(txtEntry->text()), false) == ChargeGrid::LookUp::Duplicate) {
        // The editor stays over the code cell, showing the line's own code.
        m_lines->showEditor(2, 2);
        return;
    }
    // The total is refreshed before the editor moves on to the amount.
    showTypedTotal();
    m_lines->moveTo(line, ChargeGrid::Amount);
}

void frmPERegister::showTypedTotal()
{
    // A hand-entered package has no stored total: it is what its lines add up to.
    lblTotal->setText(QLatin1Char(' ') + vb::Format(m_lines->describedTotal(), QStringLiteral("##,###,##0.00")));
}

void frmPERegister::commitAmount()
{
    // The cell keeps the number as plain text, where an overflow would read "inf".
    if (!charges::isAmount(vb::Trim(txtEntry->text()))) {
        MsgBox(charges::invalidAmountMessage(), vbCritical, QStringLiteral("Message"));
        // The cell keeps its old text. Selecting the bad entry lets the user type straight over
        // it.
        txtEntry->selectAll();
        return;
    }
    // The amount is parsed from the trimmed text and written back in plain form. writePosting
    // reads that form again with amountOf.
    grdDetails->setText(charges::plainNumber(charges::amountOf(vb::Trim(txtEntry->text()))));
    showTypedTotal();
    // A blank line is added at the end, then the editor moves to the centre column of the row
    // below the current one.
    m_lines->addLineAtEnd();
    m_lines->moveTo(grdDetails->Row() + 1, ChargeGrid::Centre);
}

void frmPERegister::cmdSave_Click()
{
    // A blank package code is refused before the loaded code is compared.
    if (vb::Trim(txtPackageCode->text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter Charge Slip Number"), vbInformation);
        return;
    }
    const QString packageCode = vb::Trim(txtPackageCode->text());
    // Typing a new code without searching leaves the old m_linesPackage. The save is then refused
    // and the focus goes back to the code box.
    if (packageCode != vb::Trim(m_linesPackage)) {
        MsgBox(charges::packageNotShownMessage(packageCode), vbExclamation, QStringLiteral("Message"));
        txtPackageCode->setFocus();
        return;
    }
    // Save_Charges shows its own messages. A false result leaves the window open with everything
    // typed.
    if (!Save_Charges())
        return;
    if (MsgBox(QStringLiteral("Data successfully saved. Do you want to print chargeslips?"), vbQuestion | vbYesNo,
               QStringLiteral("Message"))
        == vbYes) {
        // Prints with this save's reference number and the admission number as it stands.
        charges::PrintChargeSlip(m_refNum, txtAdmNo->text(), charges::PackageSlip);
    }
    // The window closes after a save whether or not slips were printed.
    unloadMe();
}

void frmPERegister::cmdOther_Click()
{
    // The same blank checks as Save_Charges, made before the request window is loaded.
    if (vb::Trim(txtControlNo->text()).isEmpty()) {
        MsgBox(QStringLiteral("Cannot proceed if CONTROL NO. is blank."), vbExclamation, QStringLiteral("Message"));
        txtControlNo->setFocus();
        return;
    }
    if (vb::Trim(txtExaminer->text()).isEmpty()) {
        MsgBox(QStringLiteral("Cannot proceed if MEDICAL EXAMINER is blank"), vbExclamation, QStringLiteral("Message"));
        txtExaminer->setFocus();
        return;
    }
    frmOtherRequest *request = nullptr;
    {
        // The first write loads the window, which reads the seven catalogues.
        BusyPointer busy;
        // The busy scope ends before showModal, so the busy pointer covers only the loading and
        // the writes.
        request = &Forms::load<frmOtherRequest>();
        request->txtHospNo->setText(txtHospNo->text());
        request->txtControlNo->setText(txtControlNo->text());
        request->txtSname->setText(txtSname->text());
        request->txtFname->setText(txtFname->text());
        request->txtMname->setText(txtMname->text());
        // The doctor ID, not the name, is what frmOtherRequest::requestingDoctor returns.
        request->RequestDoctor = txtDoctorID->text();
    }
    request->showModal();
}

bool frmPERegister::Save_Charges()
{
    try {
        // Both numbers are fetched before any check, so they are fetched even when a check then
        // refuses the save.
        m_requestNum = ModFunc::GetNewRequestNum();
        m_refNum = ModFunc::GetNewRefNum();
        if (refusesBlankControlNumber())
            return false;
        if (vb::Trim(txtExaminer->text()).isEmpty()) {
            MsgBox(QStringLiteral("Cannot proceed if MEDICAL EXAMINER is blank"), vbExclamation, QStringLiteral("Message"));
            txtExaminer->setFocus();
            return false;
        }
        // caseType gives "U" when no case option is chosen.
        const QString caseCode = caseType();
        const QString userId = Globals::CurrentUser->employeecode();
        // The lines and their request are saved whole or not at all, and only
        // while the visit has no package and the control number is no other
        // patient's: another workstation may have posted since this window
        // opened, so both are asked again under the save's lock. A refusal
        // is told once the transaction has ended.
        std::optional<QString> chargedMeanwhile;
        std::optional<charges::data::ControlNumberHolder> heldBy;
        {
            db::Transaction transaction(Globals::connection());
            // The holder is asked only when no package was charged. Writing and committing happen
            // only when neither check refused. Leaving the block any other way, including an
            // exception from writePosting, ends the transaction without commit.
            chargedMeanwhile = charges::data::chargedPackageOf(vb::Trim(txtAdmNo->text()));
            if (!chargedMeanwhile)
                heldBy = otherHolderOfNumber();
            if (!chargedMeanwhile && !heldBy) {
                writePosting(caseCode, userId);
                transaction.commit();
            }
        }
        if (chargedMeanwhile) {
            MsgBox(charges::alreadyChargedMessage(*chargedMeanwhile));
            return false;
        }
        if (heldBy) {
            // refuseHeldNumber empties the box. The focus then goes back to it for another number.
            refuseHeldNumber(*heldBy);
            txtControlNo->setFocus();
            return false;
        }
        return true;
    } catch (const platform::Error &e) {
        MsgBox(e.description(), vbCritical, QStringLiteral("Message"));
        return false;
    }
}

void frmPERegister::writePosting(const QString &caseCode, const QString &userId)
{
    // Row 0 is the header. Rows with a blank description are skipped, such as the trailing blank
    // line added after an amount.
    for (int row = 1; row <= m_lines->lastLine(); ++row) {
        if (vb::Trim(m_lines->cell(row, ChargeGrid::Description)).isEmpty())
            continue;
        // Each line gets its own statement. All of them share the request and reference numbers,
        // the doctor, the account code and the package code.
        SavePackage_ToBillingandMaster(vb::Trim(txtHospNo->text()), vb::Trim(txtAdmNo->text()), m_requestNum,
                                       vb::Trim(m_lines->cell(row, ChargeGrid::Code)),
                                       charges::amountOf(vb::Trim(m_lines->cell(row, ChargeGrid::Amount))),
                                       vb::Trim(txtDoctorID->text()), userId, m_refNum, vb::Trim(txtCode->text()),
                                       vb::Trim(m_lines->cell(row, ChargeGrid::Centre)),
                                       vb::Trim(txtPackageCode->text()));
    }
    // The request follows the lines and carries the same reference number.
    charges::PackageRequest request;
    request.hospNum = vb::Trim(txtHospNo->text());
    request.idNum = vb::Trim(txtAdmNo->text());
    request.controlNum = vb::Trim(txtControlNo->text());
    request.lastName = vb::Trim(txtSname->text());
    request.firstName = vb::Trim(txtFname->text());
    request.middleName = vb::Trim(txtMname->text());
    request.accountNum = vb::Trim(txtCode->text());
    request.doctorId = vb::Trim(txtDoctorID->text());
    request.caseType = caseCode;
    request.packageId = vb::Trim(txtPackageCode->text());
    request.refNum = m_refNum;
    Globals::connection().execute(charges::requestStatement(request));
}

void frmPERegister::SavePackage_ToBillingandMaster(const QString &strHospNum, const QString &strIDnum,
                                                   const QString &strRequestnum, const QString &strItemID,
                                                   double dblAmount, const QString &strDoctorID,
                                                   const QString &strUserID, const QString &strRefNum,
                                                   const QString &strAccountNum, const QString &strRevenueID,
                                                   const QString &strPackageID)
{
    // The eleven arguments go into the ChargeLine in parameter order.
    charges::ChargeLine line{strHospNum, strIDnum,    strRequestnum, strItemID,     dblAmount,   strDoctorID,
                             strUserID,  strRefNum,   strAccountNum, strRevenueID, strPackageID};
    Globals::connection().execute(charges::packageChargeStatement(line));
}
