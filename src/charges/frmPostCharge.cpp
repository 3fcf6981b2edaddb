/*
 * Builds the Post Charges window and drives it. A last-name search fills the patient list, and
 * picking a row copies the visit's details and loads its requesting doctor. The charge grid takes
 * lines through floating editors managed by a ChargeGrid. Enter moves each line from centre to
 * code to amount and then on to a new line, and the running total is refreshed on each cell
 * entered. Saving draws one reference number and one request number, writes the complete lines
 * from the top inside one transaction, prints the slip by the reference number and closes. Save
 * stays disabled while the doctor code is blank.
 */
#include "charges/frmPostCharge.h"

#include "charges/ChargeData.h"
#include "charges/ChargeGrid.h"
#include "charges/ChargeSlip.h"
#include "charges/ChargeStatements.h"
#include "charges/FormParts.h"
#include "codesearch/clsCodeSearch.h"
#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/Controls.h"
#include "controls/FlexGrid.h"
#include "controls/MsgBox.h"
#include "controls/TypingLimit.h"
#include "db/Connection.h"
#include "globals/Globals.h"
#include "lookup/DoctorLookup.h"
#include "login/clsCurrentUser.h"
#include "runtime/Runtime.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace platform;
using charges::ChargeGrid;
using charges::lockedBox;

namespace {

template<class Editor>
Editor *floatingEditor(QWidget *parent, const char *name)
{
    // Makes a grid editor stand out over its cell with a pale yellow background and bold text.
    auto *editor = makeControl<Editor>(parent, name);
    editor->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    QFont bold = editor->font();
    bold.setBold(true);
    editor->setFont(bold);
    return editor;
}

// Enter in a control runs action; the key itself goes no further.
void onEnter(QWidget *control, std::function<void()> action)
{
    KeyFilter::install(control, [action](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            action();
        }
    });
}

} // namespace

frmPostCharge::frmPostCharge()
{
    setObjectName(QStringLiteral("frmPostCharge"));
    setWindowTitle(QStringLiteral("Post Charges"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto *outer = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);

    // The patient panel.
    auto *panel = new QGroupBox(QStringLiteral("Search Category"), this);
    panel->setStyleSheet(QStringLiteral("QGroupBox { background-color: white; }"));
    auto *left = new QVBoxLayout(panel);
    auto *search = new QGridLayout;
    txtPatname = makeControl<QLineEdit>(panel, "txtPatname");
    // Typed names are cut at 30 characters.
    platform::limitTyping(txtPatname, 30);
    chkReceivable = makeControl<QCheckBox>(panel, "chkReceivable", QStringLiteral("Receivable"));
    cmdSearch = makeControl<QPushButton>(panel, "cmdSearch", QStringLiteral("&Search"));
    search->addWidget(new QLabel(QStringLiteral("Enter Last Name :"), panel), 0, 0, 1, 2);
    search->addWidget(txtPatname, 1, 0, 1, 2);
    search->addWidget(chkReceivable, 2, 0);
    search->addWidget(cmdSearch, 2, 1);
    left->addLayout(search);
    left->addWidget(new QLabel(QStringLiteral("Patient's Information"), panel));
    auto *info = new QFormLayout;
    txtHospNo = lockedBox(panel, "txtHospNo", 15);
    txtIDNum = lockedBox(panel, "txtIDNum", 15);
    txtContNo = lockedBox(panel, "txtContNo");
    txtSname = lockedBox(panel, "txtSname", 30);
    txtFname = lockedBox(panel, "txtFname", 30);
    txtMname = lockedBox(panel, "txtMname", 30);
    txtSex = lockedBox(panel, "txtSex", 15);
    info->addRow(QStringLiteral("Hospital No."), txtHospNo);
    info->addRow(QStringLiteral("ID No."), txtIDNum);
    info->addRow(QStringLiteral("Control No."), txtContNo);
    info->addRow(QStringLiteral("Last Name "), txtSname);
    info->addRow(QStringLiteral("First Name  "), txtFname);
    info->addRow(QStringLiteral("Middle Name "), txtMname);
    info->addRow(QStringLiteral("Sex"), txtSex);
    left->addLayout(info);
    auto *doctor = new QGridLayout;
    txtDoctorCode = lockedBox(panel, "txtDoctorCode", 15);
    txtDoctorName = lockedBox(panel, "txtDoctorName");
    cmdExaminer = makeControl<QPushButton>(panel, "cmdExaminer", QStringLiteral("..."));
    txtAccountCode = lockedBox(panel, "txtAccountCode", 15);
    txtCompany = lockedBox(panel, "txtCompany");
    doctor->addWidget(new QLabel(QStringLiteral("Code"), panel), 0, 0);
    doctor->addWidget(new QLabel(QStringLiteral("Attending Doctor"), panel), 0, 1);
    doctor->addWidget(txtDoctorCode, 1, 0);
    doctor->addWidget(txtDoctorName, 1, 1);
    doctor->addWidget(cmdExaminer, 1, 2);
    doctor->addWidget(new QLabel(QStringLiteral("Code"), panel), 2, 0);
    doctor->addWidget(new QLabel(QStringLiteral("Company"), panel), 2, 1);
    doctor->addWidget(txtAccountCode, 3, 0);
    doctor->addWidget(txtCompany, 3, 1, 1, 2);
    left->addLayout(doctor);
    left->addStretch();
    auto *buttons = new QHBoxLayout;
    cmdSave = makeControl<QPushButton>(panel, "cmdSave", QStringLiteral("&Save"));
    cmdClose = makeControl<QPushButton>(panel, "cmdClose", QStringLiteral("&Close"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    left->addLayout(buttons);
    columns->addWidget(panel);

    // The patients found and the charge lines.
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("List of Patients"), this));
    grdPatient = makeControl<FlexGrid>(this, "grdPatient");
    // Five headed columns are shown; setCols(8) adds three more, which hold the hospital number,
    // ID number and sex that grdPatient_Click reads.
    grdPatient->setFormatString(charges::gridFormat({{QString(), 3}, {QStringLiteral("Lastname"), 37},
                                                     {QStringLiteral("Firstname"), 35}, {QStringLiteral("Middlename"), 25},
                                                     {QStringLiteral("Control No."), 17}}));
    grdPatient->setCols(8);
    grdPatient->setRows(2);
    right->addWidget(grdPatient);
    right->addWidget(new QLabel(QStringLiteral("Posting of Charges"), this));
    grdCharges = makeControl<FlexGrid>(this, "grdCharges");
    grdCharges->setFormatString(charges::gridFormat({{QString(), 3}, {QStringLiteral("Revenue Center"), 14},
                                                     {QStringLiteral("Code"), 7}, {QStringLiteral("Description"), 55},
                                                     {QStringLiteral("Amount"), 9}}));
    grdCharges->setRows(10);
    // The minimum height fits the header, eleven rows of the default height and a 4-pixel margin.
    grdCharges->setMinimumHeight(grdCharges->horizontalHeader()->sizeHint().height()
                                 + 11 * grdCharges->verticalHeader()->defaultSectionSize() + 4);
    right->addWidget(grdCharges);
    columns->addLayout(right, 1);

    cboCharge = floatingEditor<QComboBox>(this, "cboCharge");
    cboCharge->setEditable(true);
    cboCharge->setInsertPolicy(QComboBox::NoInsert);
    txtEntry = floatingEditor<QLineEdit>(this, "txtEntry");
    txtEntry->setFrame(false);
    txtAmount = floatingEditor<QLineEdit>(this, "txtAmount");
    txtAmount->setFrame(false);
    // Only the Centre, Code and Amount columns take an editor; the Description column is not typed
    // into.
    m_lines = new ChargeGrid(grdCharges);
    m_lines->setEditor(ChargeGrid::Centre, cboCharge);
    m_lines->setEditor(ChargeGrid::Code, txtEntry);
    m_lines->setEditor(ChargeGrid::Amount, txtAmount);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("No. of Patients Searched"), this));
    lblNumber = makeControl<QLabel>(this, "lblNumber");
    bar->addWidget(lblNumber);
    bar->addStretch();
    bar->addWidget(new QLabel(QStringLiteral("TOTAL :"), this));
    txtTotal = lockedBox(this, "txtTotal");
    txtTotal->setAlignment(Qt::AlignRight);
    bar->addWidget(txtTotal);
    outer->addLayout(bar);

    // Saving starts disabled; txtDoctorCode_Change enables it once a doctor code is present, as
    // set by FillDoctors or the examiner look-up.
    cmdSave->setEnabled(false);
    resize(1320, 720);

    connect(cmdSearch, &QPushButton::clicked, this, &frmPostCharge::cmdSearch_Click);
    connect(grdPatient, &FlexGrid::Click, this, &frmPostCharge::grdPatient_Click);
    // Moving the selection by keyboard refreshes the patient details as a click does.
    connect(grdPatient, &FlexGrid::EnterCell, this, &frmPostCharge::grdPatient_Click);
    connect(cmdExaminer, &QPushButton::clicked, this, &frmPostCharge::cmdExaminer_Click);
    connect(txtDoctorCode, &QLineEdit::textChanged, this, &frmPostCharge::txtDoctorCode_Change);
    connect(grdCharges, &FlexGrid::EnterCell, this, &frmPostCharge::grdCharges_EnterCell);
    connect(grdCharges, &FlexGrid::LeaveCell, this, &frmPostCharge::grdCharges_LeaveCell);
    connect(cmdSave, &QPushButton::clicked, this, &frmPostCharge::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmPostCharge::cmdClose_Click);
    // Each key typed in the name box is upper-cased, and Enter starts the search instead of
    // reaching the box.
    KeyFilter::install(txtPatname, [this](int &keyAscii) {
        keyAscii = ModFunc::UpperKeyAscii(keyAscii);
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            cmdSearch_Click();
        }
    });
    onEnter(cboCharge, [this] { cboCharge_Enter(); });
    onEnter(txtEntry, [this] { txtEntry_Enter(); });
    onEnter(txtAmount, [this] { txtAmount_Enter(); });
}

void frmPostCharge::Form_Load()
{
    for (const QString &centre : charges::data::revenueCentres())
        cboCharge->addItem(centre);
    // Index -1 leaves the centre box with no centre chosen.
    cboCharge->setCurrentIndex(-1);
    // The centre box stands over the first line's centre cell as the window opens.
    m_lines->showEditor(0, 0, false);
}

void frmPostCharge::cmdSearch_Click()
{
    const db::Recordset rows = charges::data::patientsWithVisits(vb::Trim(txtPatname->text()),
                                                                 chkReceivable->checkState() != Qt::Unchecked);
    // A search with no matches leaves the previous list in place.
    if (!rows.eof()) {
        // Signals are blocked while the rows load so the grid's Click and EnterCell do not fire
        // along the way; grdPatient_Click runs once afterwards for the selected row.
        const QSignalBlocker quiet(grdPatient);
        grdPatient->setDataSource(rows);
    }
    // The count leaves out the heading row: a grid of 4 rows shows 3 patients.
    lblNumber->setText(QString::number(grdPatient->Rows() - 1));
    grdPatient_Click();
}

void frmPostCharge::grdPatient_Click()
{
    const int row = grdPatient->Row();
    // Columns past the grid's count read as empty, so a list with fewer columns clears those boxes
    // instead of reading outside the grid.
    auto column = [&](int c) { return c < grdPatient->Cols() ? grdPatient->TextMatrix(row, c) : QString(); };
    txtSname->setText(column(1));
    txtFname->setText(column(2));
    txtMname->setText(column(3));
    txtContNo->setText(column(4));
    txtHospNo->setText(column(5));
    txtIDNum->setText(column(6));
    const QString sex = column(7);
    // A stored "M" or "F" is spelled out; any other value leaves the box empty.
    txtSex->setText(sex == QLatin1String("M") ? QStringLiteral("MALE")
                    : sex == QLatin1String("F") ? QStringLiteral("FEMALE")
                                                : QString());
    FillDoctors(txtIDNum->text());
}

void frmPostCharge::FillDoctors(const QString &strIDnum)
{
    // The doctor boxes change only when the visit has a requesting doctor.
    if (const auto doctor = charges::data::requestingDoctorOf(strIDnum)) {
        txtDoctorCode->setText(doctor->code);
        txtDoctorName->setText(doctor->name);
        txtAccountCode->setText(doctor->accountNum);
        txtCompany->setText(doctor->company);
    }
}

void frmPostCharge::cmdExaminer_Click()
{
    lookup::lookUpDoctor(txtDoctorCode, txtDoctorName);
}

void frmPostCharge::txtDoctorCode_Change()
{
    // A code that is blank or only spaces keeps Save disabled.
    cmdSave->setEnabled(!vb::Trim(txtDoctorCode->text()).isEmpty());
}

bool frmPostCharge::Valid_PreviewsRow()
{
    return m_lines->lineAboveIsComplete();
}

void frmPostCharge::grdCharges_EnterCell()
{
    // The total is formatted with thousands separators and two decimals, so 1234.5 shows as
    // 1,234.50.
    txtTotal->setText(vb::Format(m_lines->total(), QStringLiteral("#,###,##0.00")));
    // The editor for the current column is shown over the cell just entered.
    m_lines->showEditor();
    // Lines are filled from the top: back up to the first one below the last complete line.
    if (grdCharges->Row() > 1 && !Valid_PreviewsRow())
        grdCharges->setRow(grdCharges->Row() - 1);
}

void frmPostCharge::grdCharges_LeaveCell()
{
    const int column = grdCharges->Col();
    // Only centre and amount cells take their editor's text here as the cursor leaves; the code
    // editor's text is not copied into its cell.
    if (column == ChargeGrid::Centre || column == ChargeGrid::Amount)
        grdCharges->setText(m_lines->editorText(column));
    m_lines->hideEditor(column);
}

void frmPostCharge::cboCharge_Enter()
{
    // Enter in the centre box moves to the code cell of the same line.
    if (grdCharges->Col() == ChargeGrid::Centre)
        grdCharges->setCol(ChargeGrid::Code);
}

void frmPostCharge::txtEntry_Enter()
{
    const int line = grdCharges->Row();
    // A duplicate code re-enters the code cell; any other look-up result moves on to the amount
    // cell of the line that was current before the look-up.
    if (m_lines->lookUpItem(vb::Trim(txtEntry->text()), true) == ChargeGrid::LookUp::Duplicate) {
        // Back over the code cell, showing the line's own code.
        grdCharges_EnterCell();
        return;
    }
    m_lines->moveTo(line, ChargeGrid::Amount);
}

void frmPostCharge::txtAmount_Enter()
{
    // Leaving the cell first copies the typed amount into the grid before the cursor moves on.
    grdCharges_LeaveCell();
    // On to the next line, added when this was the last: the grid scrolls it
    // into view, however many lines there are.
    m_lines->addLineAtEnd();
    m_lines->moveTo(grdCharges->Row() + 1, ChargeGrid::Centre);
}

QString frmPostCharge::NewRefNum()
{
    return ModFunc::GetNewRefNum();
}

QString frmPostCharge::GetRequestNum()
{
    return charges::data::newRequestNum();
}

QString frmPostCharge::GetPackageID(const QString &strIDnum)
{
    return charges::data::packageIdOf(strIDnum);
}

void frmPostCharge::cmdSave_Click()
{
    // Declining the question returns before any number is drawn.
    if (MsgBox(QStringLiteral("Saving charges. Are you sure?"), vbQuestion | vbYesNo, QStringLiteral("Message")) != vbYes)
        return;
    // An amount the grid refuses stops the save before any number is drawn.
    if (m_lines->refuseInvalidAmount())
        return;
    try {
        // Both numbers are drawn once per save and kept in members, so every line of this save
        // shares them through SaveAdditionalCharges.
        m_refNum = NewRefNum();
        m_requestNum = GetRequestNum();
    } catch (const platform::Error &e) {
        // A failure here stops the save before the transaction starts, so no line is written.
        MsgBox(QStringLiteral("Error ") + e.description(), vbCritical);
        return;
    }
    int passed = 0;
    // Clearing the message keeps an earlier save's error from being reported again.
    m_saveError.clear();
    {
        // The lines of one save are written whole or not at all; a refusal is
        // told only once the transaction has ended.
        db::Transaction transaction(Globals::connection());
        for (int line = 1; line <= m_lines->lastLine(); ++line) {
            const QString centre = vb::Trim(m_lines->cell(line, ChargeGrid::Centre));
            const QString code = vb::Trim(m_lines->cell(line, ChargeGrid::Code));
            const QString description = vb::Trim(m_lines->cell(line, ChargeGrid::Description));
            const double amount = charges::amountOf(vb::Trim(m_lines->cell(line, ChargeGrid::Amount)));
            if (centre.isEmpty() || code.isEmpty() || !(amount > 0))
                break;
            // A refused line stops the loop; its message is already in m_saveError, which keeps
            // the transaction from being committed.
            if (!SaveAdditionalCharges(txtHospNo->text(), txtIDNum->text(), code, description, amount, centre,
                                       vb::Trim(txtDoctorCode->text()), vb::Trim(txtAccountCode->text())))
                break;
            ++passed;
        }
        // Nothing is committed when no line passed or any line failed.
        if (passed > 0 && m_saveError.isEmpty()) {
            try {
                transaction.commit();
            } catch (const platform::Error &e) {
                m_saveError = QStringLiteral("Error ") + e.description();
            }
        }
    }
    if (!m_saveError.isEmpty()) {
        MsgBox(m_saveError, vbCritical);
        return;
    }
    // With no complete line the window stays open without a message.
    if (passed == 0)
        return;
    // The slip is printed by this save's reference number, then the window closes.
    charges::PrintChargeSlip(m_refNum, txtIDNum->text(), charges::ItemSlip);
    unloadMe();
}

bool frmPostCharge::SaveAdditionalCharges(const QString &strHospNum, const QString &strIDnum,
                                          const QString &strItemCode, const QString &strDesc, double fltAmount,
                                          const QString &strRevenueID, const QString &strDocID,
                                          const QString &strAccount)
{
    // The description is not part of the stored line.
    Q_UNUSED(strDesc);
    try {
        charges::ChargeLine line;
        line.hospNum = strHospNum;
        line.idNum = strIDnum;
        line.requestNum = m_requestNum;
        line.itemId = strItemCode;
        line.amount = fltAmount;
        line.doctorId = strDocID;
        // The line is posted under the logged-in user's employee code.
        line.userId = Globals::CurrentUser->employeecode();
        line.refNum = m_refNum;
        line.accountNum = strAccount;
        line.revenueId = strRevenueID;
        Globals::connection().execute(charges::additionalChargeStatement(line));
        return true;
    } catch (const platform::Error &e) {
        // The error is stored instead of shown, so the message appears only after cmdSave_Click
        // has left the transaction.
        m_saveError = QStringLiteral("Error ") + e.description();
        return false;
    }
}

void frmPostCharge::cmdClose_Click()
{
    // Closes without saving whatever the grid holds.
    unloadMe();
}
