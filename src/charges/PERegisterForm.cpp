/*
 * Builds the registration window of a physical examination inside a scrollable field area. It
 * holds a disabled patient group, company and number boxes, a typed control number, the medical
 * examiner and the case type. Form_Load arms a first-activation flag. showEvent and each later
 * activation call Form_Activate, which refreshes the age and runs firstActivation() only once. The
 * control number is checked through onValidate against other patients, and helper methods refuse a
 * blank number or one held by another hospital number.
 */
#include "charges/PERegisterForm.h"

#include "charges/ChargeData.h"
#include "charges/ChargeStatements.h"
#include "charges/FormParts.h"
#include "codesearch/clsCodeSearch.h"
#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/Controls.h"
#include "controls/FieldsScrollArea.h"
#include "controls/MsgBox.h"
#include "controls/ScriptHost.h"
#include "controls/TypingLimit.h"
#include "controls/Validation.h"
#include "globals/Globals.h"
#include "lookup/DoctorLookup.h"
#include "runtime/Runtime.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace platform;

using charges::lockedBox;

namespace {

QLabel *label(QWidget *parent, const QString &caption)
{
    return new QLabel(caption, parent);
}

} // namespace

// The fields go into the scroll area, while m_footer and the buttons are added to outer after it,
// so they stay outside the scrolled part.
PERegisterForm::PERegisterForm(const QString &caption, QWidget *parent) : Form(parent)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto *outer = new QVBoxLayout(this);
    m_fields = new FieldsScrollArea(this, outer);
    QVBoxLayout *fields = m_fields->fieldsLayout();

    // The patient as the search window handed it over: shown only.
    fraPatient = makeControl<QGroupBox>(this, "fraPatient", QStringLiteral(" Patient's Information"));
    fraPatient->setEnabled(false);
    auto *patient = new QGridLayout(fraPatient);
    txtSname = makeControl<QLineEdit>(fraPatient, "txtSname");
    platform::limitTyping(txtSname, 15);
    txtFname = makeControl<QLineEdit>(fraPatient, "txtFname");
    platform::limitTyping(txtFname, 20);
    txtMname = makeControl<QLineEdit>(fraPatient, "txtMname");
    platform::limitTyping(txtMname, 15);
    patient->addWidget(label(fraPatient, QStringLiteral("Last Name")), 0, 0);
    patient->addWidget(label(fraPatient, QStringLiteral("First Name")), 0, 1);
    patient->addWidget(label(fraPatient, QStringLiteral("Middle Name")), 0, 2);
    patient->addWidget(txtSname, 1, 0);
    patient->addWidget(txtFname, 1, 1);
    patient->addWidget(txtMname, 1, 2);

    fraSex = makeControl<QGroupBox>(fraPatient, "fraSex", QStringLiteral(" Sex"));
    auto *sex = new QHBoxLayout(fraSex);
    // The option arrays belong to the window but their buttons sit in the group boxes; each index
    // follows the add order, so Male is 0 and Female is 1.
    optSex = makeControl<ControlArray<QRadioButton>>(this, "optSex");
    sex->addWidget(optSex->add(fraSex, QStringLiteral("Male")));
    sex->addWidget(optSex->add(fraSex, QStringLiteral("Female")));
    patient->addWidget(fraSex, 2, 0);

    txtBirth = makeControl<QLineEdit>(fraPatient, "txtBirth");
    platform::limitTyping(txtBirth, 10);
    txtAge = makeControl<QLineEdit>(fraPatient, "txtAge");
    auto *birth = new QGridLayout;
    birth->addWidget(label(fraPatient, QStringLiteral("Birthdate")), 0, 0);
    birth->addWidget(label(fraPatient, QStringLiteral("Age")), 0, 1);
    birth->addWidget(txtBirth, 1, 0);
    birth->addWidget(txtAge, 1, 1);
    patient->addLayout(birth, 2, 1);

    fraStatus = makeControl<QGroupBox>(fraPatient, "fraStatus", QStringLiteral(" Civil Status"));
    auto *status = new QGridLayout(fraStatus);
    optStatus = makeControl<ControlArray<QRadioButton>>(this, "optStatus");
    const QStringList statuses{QStringLiteral("Single"), QStringLiteral("Married"), QStringLiteral("Separated"),
                               QStringLiteral("Widow/er")};
    // i / 2 gives the row and i % 2 the column, so Widow/er (3) lands at row 1, column 1.
    for (int i = 0; i < statuses.size(); ++i)
        status->addWidget(optStatus->add(fraStatus, statuses.at(i)), i / 2, i % 2);
    patient->addWidget(fraStatus, 2, 2);
    fields->addWidget(fraPatient);

    auto *details = new QGridLayout;
    // Only the control number takes typing here; locked boxes made without a length (company name,
    // doctor ID, examiner) get no typing limit.
    txtWork = lockedBox(this, "txtWork", 30);
    txtSSS = lockedBox(this, "txtSSS", 15);
    txtCode = lockedBox(this, "txtCode", 15);
    txtCompany = lockedBox(this, "txtCompany");
    cmdSearchAccount = makeControl<QPushButton>(this, "cmdSearchAccount", QStringLiteral("..."));
    // Shown only when activatePatient sees a walk-in.
    cmdSearchAccount->setVisible(false);
    txtHospNo = lockedBox(this, "txtHospNo", 15);
    txtAdmNo = lockedBox(this, "txtAdmNo", 15);
    txtControlNo = makeControl<QLineEdit>(this, "txtControlNo");
    platform::limitTyping(txtControlNo, 10);
    QFont bold = txtControlNo->font();
    bold.setBold(true);
    txtControlNo->setFont(bold);
    txtDoctorID = lockedBox(this, "txtDoctorID");
    txtExaminer = lockedBox(this, "txtExaminer");
    cmdExaminer = makeControl<QPushButton>(this, "cmdExaminer", QStringLiteral("..."));
    details->addWidget(label(this, QStringLiteral("Nature of Work")), 0, 0);
    details->addWidget(txtWork, 0, 1, 1, 2);
    details->addWidget(label(this, QStringLiteral("SSS/GSIS No.")), 0, 3);
    details->addWidget(txtSSS, 0, 4);
    details->addWidget(label(this, QStringLiteral("Company Name")), 1, 0);
    details->addWidget(txtCode, 1, 1);
    details->addWidget(txtCompany, 1, 2, 1, 3);
    details->addWidget(cmdSearchAccount, 1, 5);
    details->addWidget(label(this, QStringLiteral("Hospital Number")), 2, 0);
    details->addWidget(txtHospNo, 2, 1);
    details->addWidget(label(this, QStringLiteral("Admission Number")), 2, 3);
    details->addWidget(txtAdmNo, 2, 4);
    details->addWidget(label(this, QStringLiteral("Control Number")), 3, 0);
    details->addWidget(txtControlNo, 3, 1);
    details->addWidget(label(this, QStringLiteral("Medical Examiner")), 4, 0);
    details->addWidget(txtDoctorID, 4, 1);
    details->addWidget(txtExaminer, 4, 2, 1, 3);
    details->addWidget(cmdExaminer, 4, 5);
    fields->addLayout(details);

    fraCase = makeControl<QGroupBox>(this, "fraCase", QStringLiteral("Case Type"));
    auto *cases = new QGridLayout(fraCase);
    optCase = makeControl<ControlArray<QRadioButton>>(this, "optCase");
    // Two rows of three; the checked index goes to caseTypeCode.
    const QStringList caseTypes{QStringLiteral("Pre-employment"), QStringLiteral("Annual P.E."),
                                QStringLiteral("Pre-enrollment"), QStringLiteral("Consultation"), QStringLiteral("OCW"),
                                QStringLiteral("ECU")};
    for (int i = 0; i < caseTypes.size(); ++i)
        cases->addWidget(optCase->add(fraCase, caseTypes.at(i)), i / 3, i % 3);
    fields->addWidget(fraCase);

    // m_body and m_footer are left empty here: m_body scrolls with the fields, and m_footer sits
    // under the scroll area, above the buttons.
    m_body = new QGridLayout;
    fields->addLayout(m_body);

    m_footer = new QVBoxLayout;
    outer->addLayout(m_footer);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave = makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    // Defaults are Male, Single and Pre-employment.
    optSex->setChecked(0);
    optStatus->setChecked(0);
    optCase->setChecked(0);
    // Cancel raises no validation, so it can close the window while a control number would be
    // refused.
    setCausesValidation(cmdCancel, false);

    connect(cmdExaminer, &QPushButton::clicked, this, &PERegisterForm::cmdExaminer_Click);
    connect(cmdSearchAccount, &QPushButton::clicked, this, &PERegisterForm::cmdSearchAccount_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PERegisterForm::cmdCancel_Click);
    connect(txtExaminer, &QLineEdit::textChanged, this, &PERegisterForm::txtExaminer_Change);
    onValidate(txtControlNo, [this] { return txtControlNo_Validate(); });
    // Enter is turned into a Tab keystroke and then dropped (set to 0), so it leaves the box as
    // Tab does.
    KeyFilter::install(txtControlNo, [](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter) {
            Globals::ScriptHost->SendKeys(QStringLiteral("{TAB}"));
            keyAscii = 0;
        }
    });
}

// The flag set here is consumed by the Form_Activate that showEvent calls.
void PERegisterForm::Form_Load()
{
    m_firstActivation = true;
}

void PERegisterForm::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // A window on its way out checks nothing, whatever the focus does as its controls go.
    onValidate(txtControlNo, {});
}

// fitWindow runs before the show, so the window opens at its fitted size.
void PERegisterForm::showEvent(QShowEvent *event)
{
    m_fields->fitWindow();
    Form::showEvent(event);
    Form_Activate();
}

void PERegisterForm::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    // Skipped while the flag is still set, so the first run comes from showEvent alone; after
    // that, each return to the window refreshes the age.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_firstActivation)
        Form_Activate();
}

void PERegisterForm::Form_Activate()
{
    // Recomputed on every activation, not only the first.
    if (!txtBirth->text().isEmpty())
        txtAge->setText(QString::number(ModFunc::AgeInYears(txtBirth->text())));
    if (!m_firstActivation)
        return;
    // Cleared first: a look-up dialog opened below activates the window again when it closes.
    m_firstActivation = false;
    firstActivation();
}

void PERegisterForm::activatePatient()
{
    // Only an admission number of exactly WALKIN makes the company code typeable and shows its
    // search button; the examiner is then looked up by the trimmed admission number.
    if (txtAdmNo->text() == QLatin1String("WALKIN")) {
        txtCode->setReadOnly(false);
        cmdSearchAccount->setVisible(true);
    }
    Fill_MedicalExaminer(vb::Trim(txtAdmNo->text()));
}

void PERegisterForm::Fill_MedicalExaminer(const QString &strIDnum)
{
    // When no examiner is found, both boxes keep their text.
    if (const auto examiner = charges::data::examinerOf(strIDnum)) {
        txtDoctorID->setText(examiner->code);
        txtExaminer->setText(examiner->name);
    }
}

QString PERegisterForm::caseType() const
{
    // The sixth option, ECU at index 5, has no letter in caseTypeCode and so gives U.
    return charges::caseTypeCode(optCase->checkedIndex());
}

void PERegisterForm::cmdExaminer_Click()
{
    lookup::lookUpDoctor(txtDoctorID, txtExaminer);
}

void PERegisterForm::cmdSearchAccount_Click()
{
    // An unknown code stops with a message. A company of class S is reported as invalid, and in
    // either case the boxes take its account number and name.
    codesearch::clsCodeSearch &search = *Globals::CodeSearch;
    if (!search.SearchListing(vb::Trim(txtCode->text()), codesearch::clsCodeSearch::Company)) {
        MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
        return;
    }
    const auto &company = search.CompanyRecord;
    if (company.Class == QLatin1String("S"))
        MsgBox(QStringLiteral("Invalid Account Code..."), vbCritical);
    txtCode->setText(company.AccountNumber);
    txtCompany->setText(company.CompanyName);
}

void PERegisterForm::cmdCancel_Click()
{
    unloadMe();
}

void PERegisterForm::txtExaminer_Change()
{
    // Because setText raises textChanged, filling the examiner by Fill_MedicalExaminer or the
    // look-up is what enables Save.
    cmdSave->setEnabled(!txtExaminer->text().isEmpty());
}

std::optional<charges::data::ControlNumberHolder> PERegisterForm::otherHolderOfNumber() const
{
    // A holder with this window's own trimmed hospital number counts as no other holder, so the
    // patient's own number passes.
    auto holder = charges::data::holderOf(vb::Trim(txtControlNo->text()));
    if (holder && holder->hospNum != vb::Trim(txtHospNo->text()))
        return holder;
    return std::nullopt;
}

void PERegisterForm::refuseHeldNumber(const charges::data::ControlNumberHolder &holder)
{
    // Names the holder as last name, first name, then empties the box.
    MsgBox(QStringLiteral("You have entered a duplicate Control No.\n(") + holder.lastName + QStringLiteral(", ")
               + holder.firstName + QLatin1Char(')'),
           vbExclamation, QStringLiteral("Message"));
    txtControlNo->clear();
}

bool PERegisterForm::refusesBlankControlNumber()
{
    // Answers true when it refused: a number that is blank after trimming shows the message and
    // takes the focus back.
    if (!vb::Trim(txtControlNo->text()).isEmpty())
        return false;
    MsgBox(charges::blankControlNumberMessage(), vbExclamation, QStringLiteral("Message"));
    txtControlNo->setFocus();
    return true;
}

bool PERegisterForm::txtControlNo_Validate()
{
    if (const auto holder = otherHolderOfNumber()) {
        refuseHeldNumber(*holder);
        // The focus stays in the emptied box for another number.
        return false;
    }
    return true;
}
