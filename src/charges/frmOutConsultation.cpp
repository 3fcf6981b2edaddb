/*
 * Builds the consultation window in code, in two columns. On the left, disabled frames show the
 * patient's name, personal data, address and hospital plan. On the right are the control number,
 * six note lines and the attending physician. The opener writes the patient's fields. When the
 * focus leaves the control number, the stored procedure is asked whether any patient already holds
 * it. The physician comes only from the doctor lookup. Save refuses a blank control number or
 * physician, sends a single stored-procedure call built from the trimmed boxes, and closes the
 * window once the call succeeds.
 */
#include "charges/frmOutConsultation.h"

#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "controls/Controls.h"
#include "controls/MsgBox.h"
#include "controls/ScriptHost.h"
#include "controls/TypingLimit.h"
#include "controls/Validation.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "lookup/DoctorLookup.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace platform;

namespace {

// Title shared by every message box in this window.
const QString kTitle = QStringLiteral("Message");

// A maxLength of zero, the default, sets no typing limit. The box's object name is the one given,
// so validation and lookup code can find it.
QLineEdit *box(QWidget *parent, const char *name, int maxLength = 0)
{
    auto *edit = makeControl<QLineEdit>(parent, name);
    if (maxLength > 0)
        platform::limitTyping(edit, maxLength);
    return edit;
}

// The label is created under the control's own parent, so it sits in the same frame. Labels go in
// column 0 and controls in column 1.
void addRow(QGridLayout *grid, int row, const QString &label, QWidget *control)
{
    grid->addWidget(new QLabel(label, control->parentWidget()), row, 0);
    grid->addWidget(control, row, 1);
}

// Enter moves on to the next control and is not typed.
void enterMovesOn(QLineEdit *edit)
{
    // Setting keyAscii to zero keeps Enter out of the box. The Tab sent through the script host
    // then moves the focus along the tab order set in the constructor.
    KeyFilter::install(edit, [](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            Globals::ScriptHost->SendKeys(QStringLiteral("{TAB}"));
        }
    });
}

} // namespace

frmOutConsultation::frmOutConsultation()
{
    setObjectName(QStringLiteral("frmOutConsultation"));
    setWindowTitle(QStringLiteral("Out-Patient Consultation Form"));
    // A fixed-size dialog with a title, a system menu and a close button. No minimise or maximise
    // hint is given.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // The patient's record, shown but not editable.
    auto *fraName = new QGroupBox(QStringLiteral(" Patient's Name"), this);
    auto *nameGrid = new QGridLayout(fraName);
    txtSname = box(fraName, "txtSname", 15);
    txtFname = box(fraName, "txtFname", 20);
    txtMname = box(fraName, "txtMname", 15);
    addRow(nameGrid, 0, QStringLiteral("Last Name"), txtSname);
    addRow(nameGrid, 1, QStringLiteral("First Name"), txtFname);
    addRow(nameGrid, 2, QStringLiteral("Middle Name"), txtMname);
    // Disabling the frame disables all of its boxes, so the user cannot change what the opener
    // wrote.
    fraName->setEnabled(false);
    left->addWidget(fraName);

    auto *fraPersonal = new QGroupBox(this);
    auto *personal = new QGridLayout(fraPersonal);
    optStatus = makeControl<ControlArray<QRadioButton>>(this, "optStatus");
    auto *statusBox = new QGroupBox(QStringLiteral("Civil Status"), fraPersonal);
    auto *statusLayout = new QVBoxLayout(statusBox);
    // Options are added in caption order, so index 0 is Single and index 3 is Widow/er. Single is
    // checked until the opener chooses another.
    for (const char *caption : {"Single", "Married", "Separated", "Widow/er"})
        statusLayout->addWidget(optStatus->add(statusBox, QString::fromLatin1(caption)));
    optStatus->setChecked(0);
    optSex = makeControl<ControlArray<QRadioButton>>(this, "optSex");
    auto *sexBox = new QGroupBox(QStringLiteral("Sex"), fraPersonal);
    auto *sexLayout = new QVBoxLayout(sexBox);
    for (const char *caption : {"Male", "Female"})
        sexLayout->addWidget(optSex->add(sexBox, QString::fromLatin1(caption)));
    // Index 0 is Male and index 1 is Female. Male is the default.
    optSex->setChecked(0);
    // The status box spans three rows of column 0. The sex box spans the top of columns 1 and 2,
    // with birth date and age below it.
    personal->addWidget(statusBox, 0, 0, 3, 1);
    personal->addWidget(sexBox, 0, 1, 1, 2);
    txtBirth = box(fraPersonal, "txtBirth", 10);
    txtAge = box(fraPersonal, "txtAge");
    personal->addWidget(new QLabel(QStringLiteral("Birth Date"), fraPersonal), 1, 1);
    personal->addWidget(txtBirth, 1, 2);
    personal->addWidget(new QLabel(QStringLiteral("Age"), fraPersonal), 2, 1);
    personal->addWidget(txtAge, 2, 2);
    fraPersonal->setEnabled(false);
    left->addWidget(fraPersonal);

    auto *fraAddress = new QGroupBox(QStringLiteral(" Address"), this);
    auto *addressGrid = new QGridLayout(fraAddress);
    txtStreet = box(fraAddress, "txtStreet", 30);
    txtBarangay = box(fraAddress, "txtBarangay", 30);
    txtTown = box(fraAddress, "txtTown");
    addRow(addressGrid, 0, QStringLiteral("House No./Street"), txtStreet);
    addRow(addressGrid, 1, QStringLiteral("Barangay"), txtBarangay);
    addRow(addressGrid, 2, QStringLiteral("Province/Town"), txtTown);
    fraAddress->setEnabled(false);
    left->addWidget(fraAddress);

    auto *fraPlan = new QGroupBox(QStringLiteral(" Hospital Plan"), this);
    auto *planGrid = new QGridLayout(fraPlan);
    optPlan = makeControl<ControlArray<QRadioButton>>(this, "optPlan");
    auto *planOptions = new QHBoxLayout;
    // PERSONAL is index 0 and COMPANY is index 1. Neither is checked here.
    for (const char *caption : {"PERSONAL", "COMPANY"})
        planOptions->addWidget(optPlan->add(fraPlan, QString::fromLatin1(caption)));
    planGrid->addLayout(planOptions, 0, 0, 1, 2);
    txtCompCode = box(fraPlan, "txtCompCode");
    txtCompany = box(fraPlan, "txtCompany");
    // Read-only as well as disabled through their frame. Both are filled by the opener.
    txtCompCode->setReadOnly(true);
    txtCompany->setReadOnly(true);
    addRow(planGrid, 1, QStringLiteral("Account Code"), txtCompCode);
    addRow(planGrid, 2, QStringLiteral("Company Name"), txtCompany);
    fraPlan->setEnabled(false);
    left->addWidget(fraPlan);

    // What the user types: the control number, the notes and the physician.
    auto *fraHospital = new QGroupBox(QStringLiteral(" Hospital Information"), this);
    auto *hospital = new QGridLayout(fraHospital);
    txtHospNo = box(fraHospital, "txtHospNo", 15);
    // The hospital number and the transaction date sit in an enabled frame. Making them read-only
    // shows them without letting the user type.
    txtHospNo->setReadOnly(true);
    txtContNo = box(fraHospital, "txtContNo", 10);
    // The bold font starts from the box's own font, so only the weight changes.
    QFont bold = txtContNo->font();
    bold.setBold(true);
    txtContNo->setFont(bold);
    txtTransDate = box(fraHospital, "txtTransDate");
    txtTransDate->setReadOnly(true);
    addRow(hospital, 0, QStringLiteral("Hospital No."), txtHospNo);
    addRow(hospital, 1, QStringLiteral("Control No."), txtContNo);
    addRow(hospital, 2, QStringLiteral("Trans. Date"), txtTransDate);
    right->addWidget(fraHospital);

    auto *fraNotes = new QGroupBox(this);
    auto *notes = new QGridLayout(fraNotes);
    txtHistory = box(fraNotes, "txtHistory", 40);
    txtFindings = box(fraNotes, "txtFindings", 40);
    txtDiagnosis = box(fraNotes, "txtDiagnosis", 40);
    txtTreatment = box(fraNotes, "txtTreatment", 40);
    txtWorkup = box(fraNotes, "txtWorkup", 40);
    txtDisposition = box(fraNotes, "txtDisposition", 40);
    addRow(notes, 0, QStringLiteral("Brief History"), txtHistory);
    addRow(notes, 1, QStringLiteral("Pertinent Findings"), txtFindings);
    addRow(notes, 2, QStringLiteral("Diagnosis"), txtDiagnosis);
    addRow(notes, 3, QStringLiteral("Treatment"), txtTreatment);
    addRow(notes, 4, QStringLiteral("Laboratory/X-ray Work-up"), txtWorkup);
    addRow(notes, 5, QStringLiteral("Disposition/Action"), txtDisposition);
    // The code and name are read-only. The lookup behind cmdPhysician is the only thing here that
    // fills them.
    txtCode = box(fraNotes, "txtCode");
    txtPhysician = box(fraNotes, "txtPhysician");
    txtCode->setReadOnly(true);
    txtPhysician->setReadOnly(true);
    cmdPhysician = makeControl<QPushButton>(fraNotes, "cmdPhysician", QStringLiteral("..."));
    auto *physician = new QHBoxLayout;
    physician->addWidget(txtCode);
    physician->addWidget(txtPhysician, 1);
    physician->addWidget(cmdPhysician);
    notes->addWidget(new QLabel(QStringLiteral("Attending Physician"), fraNotes), 6, 0);
    notes->addLayout(physician, 6, 1);
    right->addWidget(fraNotes);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    // The stretch below the buttons keeps the right column packed at the top.
    right->addStretch(1);

    QWidget *order[] = {txtContNo, txtHistory, txtFindings, txtDiagnosis, txtTreatment, txtWorkup,
                        txtDisposition, cmdPhysician, cmdSave, cmdCancel};
    // Each control is linked to the next. Tab runs from the control number through the six notes
    // to the physician button, Save and Cancel.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The control number is the first thing typed, not the read-only identity.
    txtContNo->setFocus();
    for (QLineEdit *edit : {txtContNo, txtHistory, txtFindings, txtDiagnosis, txtTreatment, txtWorkup, txtDisposition})
        enterMovesOn(edit);

    // Cancel does not trigger validation, so a rejected control number cannot hold the focus when
    // the user leaves without saving.
    setCausesValidation(cmdCancel, false);
    onValidate(txtContNo, [this] { return txtContNo_Validate(); });
    connect(cmdPhysician, &QPushButton::clicked, this, &frmOutConsultation::cmdPhysician_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmOutConsultation::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOutConsultation::cmdCancel_Click);
}

void frmOutConsultation::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // Centres the window on the primary screen's free area each time it is shown. With no screen
    // found, the window stays where it was placed.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString frmOutConsultation::saveStatement() const
{
    // Every value is trimmed before it goes into the statement.
    const auto t = [](const QLineEdit *edit) { return vb::Trim(edit->text()); };
    // Thirteen arguments in the procedure's order. The birth date, address, company name,
    // transaction date, options and physician's name are not sent; the physician goes only as
    // txtCode.
    return db::statement(QStringLiteral("QUINSET..spQns_SaveConsultation %1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13"),
                         t(txtHospNo), t(txtContNo), t(txtSname), t(txtFname), t(txtMname), t(txtCompCode),
                         t(txtHistory), t(txtFindings), t(txtDiagnosis), t(txtTreatment), t(txtWorkup),
                         t(txtDisposition), t(txtCode));
}

bool frmOutConsultation::txtContNo_Validate()
{
    // A blank number is sent to the procedure too. Blanks are refused only at Save.
    const QString controlNo = vb::Trim(txtContNo->text());
    try {
        db::Recordset holder =
            Globals::connection().open(db::statement(QStringLiteral("QUINSET..spQns_DuplicateControlNo %1"), controlNo));
        // Any row returned means the number is already held.
        const bool held = !holder.eof();
        holder.close();
        if (!held)
            return true;
    } catch (const platform::Error &e) {
        MsgBox(e.description(), vbCritical, kTitle);
        return true;
    }
    MsgBox(QStringLiteral("You have entered a duplicate Control No."), vbExclamation, kTitle);
    // The box is emptied before the refusal, so the user retypes from blank.
    txtContNo->clear();
    // Keeping the focus here is the same as putting it back into the emptied box.
    return false;
}

void frmOutConsultation::cmdPhysician_Click()
{
    // Both boxes are handed to the doctor lookup, which can write the chosen doctor's code and
    // name into them.
    lookup::lookUpDoctor(txtCode, txtPhysician);
}

void frmOutConsultation::cmdSave_Click()
{
    // The control number is checked first, then the physician. The focus goes to whatever must be
    // fixed. The physician is judged by its code box, not its name.
    if (vb::Trim(txtContNo->text()).isEmpty()) {
        MsgBox(QStringLiteral("Cannot save data if CONTROL No. is blank."), vbExclamation, kTitle);
        txtContNo->setFocus();
        return;
    }
    if (vb::Trim(txtCode->text()).isEmpty()) {
        MsgBox(QStringLiteral("Cannot save data if ATTENDING PHYSICIAN is blank."), vbExclamation, kTitle);
        cmdPhysician->setFocus();
        return;
    }
    try {
        // The control number is not checked again for duplicates here. Only the focus-leave check
        // guards it.
        Globals::connection().execute(saveStatement());
    } catch (const platform::Error &e) {
        // Nothing was saved: the window stays open with everything typed.
        MsgBox(e.description(), vbCritical, kTitle);
        return;
    }
    // The success message comes before the unload, so the user sees it while the window is still
    // open.
    MsgBox(QStringLiteral("Data successfully saved."), vbInformation, kTitle);
    unloadMe();
}

void frmOutConsultation::cmdCancel_Click()
{
    // Closes the window without saving or asking.
    unloadMe();
}
