/*
 * Registers an out-patient visit. It loads or starts the patient's master data, collects the
 * visit's services, doctors, plan, package and contacts, checks them, draws new numbers where
 * needed and writes it all through registration::writeRegistration. It can also revoke or restore
 * a visit made today. The opener sets the form type, hospital number and admission number before
 * loading, and Form_Load picks between a blank new patient, a returning patient and an edit of an
 * existing visit. Each code box is checked when it is left, through txtCode_Validate, which the
 * "..." buttons also run with PickListRequested set.
 */
#include "registration/frmRegistration.h"

#include "codesearch/clsCodeSearch.h"
#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "controls/MaskedBox.h"
#include "controls/MsgBox.h"
#include "controls/ScriptHost.h"
#include "controls/TabControl.h"
#include "controls/TypingLimit.h"
#include "controls/Validation.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "lookup/clsHelp.h"
#include "registration/FormKeyPreview.h"
#include "registration/RegistrationData.h"
#include "reports/ModFuncReports.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace platform;

// A "..." button sets this just before it runs the code check, so the check opens the full pick
// list instead of looking up the typed code. txtCode_Validate clears it at the end of every check.
bool frmRegistration::PickListRequested = false;
// Records whether the last SelectTab asked for focus, so a tab click from the user repeats that
// choice.
bool frmRegistration::FocusOnTabChange = false;

namespace {

// When the admission number equals this value, SaveData draws a new OPD number instead of reading
// the shown one.
const QString kToBeGenerated = QStringLiteral("(TO BE GENERATED)");
const QString kNotification = QStringLiteral("Notification");
const QString kWarning = QStringLiteral("Warning");

void sendTab()
{
    Globals::ScriptHost->SendKeys(QStringLiteral("{tab}"));
}

// A maxLength of 0 leaves typing unlimited, which the display-only number and name boxes use.
QLineEdit *lineEdit(QWidget *parent, const char *name, int maxLength)
{
    auto *box = makeControl<QLineEdit>(parent, name);
    if (maxLength > 0)
        platform::limitTyping(box, maxLength);
    return box;
}

void lock(QLineEdit *box)
{
    box->setReadOnly(true);
}

// Out of the Tab order: reached by a click only.
void untabbed(QWidget *control)
{
    // ClickFocus keeps the control out of the Tab chain while a mouse click can still focus it.
    control->setFocusPolicy(Qt::ClickFocus);
}

QString fieldText(const db::Recordset &rs, const char *name)
{
    return rs.text(QLatin1String(name));
}

} // namespace

frmRegistration::frmRegistration()
{
    setObjectName(QStringLiteral("frmRegistration"));
    setWindowTitle(QStringLiteral("Registration"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The arrays first, in index order, so each element carries its index in its name.
    cmdSearch = makeControl<ControlArray<QPushButton>>(this, "cmdSearch");
    // There are nine buttons. Indexes 0 to 4 serve the service rows, 5 the account, 6 and 7 the
    // doctor rows, and 8 the zip code. cmdSearch_Click maps an index to its box by these ranges.
    for (int i = 0; i <= 8; ++i)
        cmdSearch->add(this, QStringLiteral("..."))->setFixedWidth(32);
    txtService = makeControl<ControlArray<QLineEdit>>(this, "txtService");
    // These are ten boxes in pairs. Each even index holds a code and the odd index after it holds
    // that code's name, making five service rows.
    for (int i = 0; i <= 9; ++i)
        txtService->add(this);
    txtDoctor = makeControl<ControlArray<QLineEdit>>(this, "txtDoctor");
    // The two doctor rows use the same code-and-name pairs: boxes 0 and 1, then 2 and 3.
    for (int i = 0; i <= 3; ++i)
        txtDoctor->add(this);
    txtGuarantor = makeControl<ControlArray<QLineEdit>>(this, "txtGuarantor");
    // The consultation frame and the tab order show these boxes in index order 0, 1, 3, 2, 4, not
    // 0 to 4.
    for (int i = 0; i <= 4; ++i)
        txtGuarantor->add(this);
    txtInformant = makeControl<ControlArray<QLineEdit>>(this, "txtInformant");
    // Index 0 is the name, 1 the address, 2 the telephone and 3 the relation to the patient. Both
    // the frame and the tab order show them as 0, 1, 3, 2.
    for (int i = 0; i <= 3; ++i)
        txtInformant->add(this);
    txtEmployer = makeControl<ControlArray<QLineEdit>>(this, "txtEmployer");
    for (int i = 0; i <= 2; ++i)
        txtEmployer->add(this);
    txtAccount = makeControl<ControlArray<QLineEdit>>(this, "txtAccount");
    // Index 0 is the typed account code, and index 1 the company name, which is only displayed.
    txtAccount->add(this);
    txtAccount->add(this);
    optHospPlan = makeControl<ControlArray<QRadioButton>>(this, "optHospPlan");
    // Index 0 is Personal, 1 Company and 2 Insurance/HMO. ValidateData saves them as P, C and I,
    // and fillVisit reads them back the same way.
    for (const QString &plan : {QStringLiteral("Personal"), QStringLiteral("Company"), QStringLiteral("Insurance/HMO")})
        optHospPlan->add(this, plan);
    optConsType = makeControl<ControlArray<QRadioButton>>(this, "optConsType");
    // Index 1 saves as the code "W", and index 0 as an empty code.
    optConsType->add(this, QStringLiteral("Without Bill"));
    optConsType->add(this, QStringLiteral("With Bill"));

    auto *layout = new QVBoxLayout(this);
    auto *frameAdmission = makeControl<QGroupBox>(this, "frameAdmission");
    buildTop(frameAdmission);
    layout->addWidget(frameAdmission);

    tabOPD = makeControl<TabControl>(this, "tabOPD");
    tabOPD->addTab(buildPersonalTab(), QStringLiteral("Personal Information"));
    tabOPD->addTab(buildConsultationTab(), QStringLiteral("Consultation Information"));
    layout->addWidget(tabOPD);
    buildButtons(layout);

    // The window starts on a personal plan and a visit without a bill.
    optHospPlan->setChecked(0);
    optConsType->setChecked(0);
    connect(optHospPlan, &ControlArrayBase::Click, this, &frmRegistration::optHospPlan_Click);
    connect(cmdSearch, &ControlArrayBase::Click, this, &frmRegistration::cmdSearch_Click);
    connect(cmdSearchPackage, &QPushButton::clicked, this, &frmRegistration::cmdSearchPackage_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmRegistration::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmRegistration::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRegistration::cmdCancel_Click);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmRegistration::cmdRevoke_Click);
    connect(cmdUnRevoke, &QPushButton::clicked, this, &frmRegistration::cmdUnRevoke_Click);
    connect(tabOPD, &TabControl::Click, this, &frmRegistration::tabOPD_Click);
    // Escape is tied to Cancel, which stays disabled until Form_Load enables it in either of its
    // modes.
    setEscapeButton(cmdCancel);

    // The boxes' own key rules.
    KeyFilter::install(txtLastName, KeyFilter::nameKeys());
    KeyFilter::install(txtMiddleName, KeyFilter::nameKeys());
    // Besides the name alphabet, the first name also accepts a space, a dot and a hyphen.
    KeyFilter::install(txtFirstName, KeyFilter::allowedKeys(ModFunc::NameAlphabet() + QStringLiteral(" .-")));
    // Enter in the package box looks up the package. Form_KeyPress also runs this same search on
    // Enter here before tabbing on.
    KeyFilter::install(txtPackageCode, [this](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            cmdSearchPackage_Click();
        }
    });
    // Enter in either date picker moves to the next field, as Tab would.
    for (QWidget *picker : {static_cast<QWidget *>(dtpAdmDate), static_cast<QWidget *>(txtAdmTime)}) {
        KeyFilter::install(picker, [](int &keyAscii) {
            if (keyAscii == KeyAscii::Enter) {
                keyAscii = 0;
                sendTab();
            }
        });
    }
    // Enter in Remarks jumps to the consultation tab and focuses the first guarantor box. The
    // window preview is off while Remarks has focus, so this rule decides what Enter does there.
    KeyFilter::install(txtRemarks, [this](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            SelectTab(1, true);
        }
    });
    // Focus events from Remarks and from the consultation-type options go to eventFilter, which
    // switches the window's key preview off and on.
    txtRemarks->installEventFilter(this);
    for (int i = 0; i < optConsType->count(); ++i)
        (*optConsType)[i]->installEventFilter(this);

    setTabOrder();
    wireValidation();
    // Last, so the window sees every key before the boxes' own rules do.
    m_keys = new registration::FormKeyPreview(this, [this](QWidget *control, int &keyAscii) {
        Form_KeyPress(control, keyAscii);
    });
}

frmRegistration::~frmRegistration() = default;

void frmRegistration::buildTop(QWidget *frame)
{
    auto *grid = new QGridLayout(frame);
    txtLastName = lineEdit(frame, "txtLastName", 30);
    txtFirstName = lineEdit(frame, "txtFirstName", 30);
    txtMiddleName = lineEdit(frame, "txtMiddleName", 30);
    dtpAdmDate = makeControl<DatePicker>(frame, "dtpAdmDate");
    dtpAdmDate->setCustomFormat(QStringLiteral("MM/dd/yyyy"));
    txtAdmTime = makeControl<DatePicker>(frame, "txtAdmTime");
    txtAdmTime->setCustomFormat(QStringLiteral("hh:mm tt"));
    // The hospital number is shown but never typed, because it is disabled and out of the Tab
    // order. The OPD number below is also made read-only.
    txtHospNum = lineEdit(frame, "txtHospNum", 0);
    txtHospNum->setEnabled(false);
    txtOPDNum = lineEdit(frame, "txtOPDNum", 0);
    txtOPDNum->setEnabled(false);
    lock(txtOPDNum);
    untabbed(txtHospNum);
    untabbed(txtOPDNum);

    grid->addWidget(new QLabel(QStringLiteral("Last Name"), frame), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("First Name"), frame), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Middle Name"), frame), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Hosp. No."), frame), 0, 3);
    grid->addWidget(txtLastName, 1, 0);
    grid->addWidget(txtFirstName, 1, 1);
    grid->addWidget(txtMiddleName, 1, 2);
    grid->addWidget(txtHospNum, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Adm. Date"), frame), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Time"), frame), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("OPD No."), frame), 2, 3);
    grid->addWidget(dtpAdmDate, 3, 0);
    grid->addWidget(txtAdmTime, 3, 1);
    grid->addWidget(txtOPDNum, 3, 3);
}

QWidget *frmRegistration::buildPersonalTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);

    auto *framePersonal = makeControl<QGroupBox>(page, "framePersonal", QStringLiteral("Patient's Information"));
    auto *grid = new QGridLayout(framePersonal);
    txtHousestreet = lineEdit(framePersonal, "txtHousestreet", 50);
    txtBarangay = lineEdit(framePersonal, "txtBarangay", 50);
    txtZipcode = lineEdit(framePersonal, "txtZipcode", 10);
    txtZipcode->setMaximumWidth(90);
    // The town and province name is filled by a look-up or by LoadData, and is never typed.
    txtZipCodeName = lineEdit(framePersonal, "txtZipCodeName", 30);
    txtZipCodeName->setEnabled(false);
    lock(txtZipCodeName);
    untabbed(txtZipCodeName);
    txtTelNum = lineEdit(framePersonal, "txtTelNum", 15);
    txtBirthDate = makeControl<MaskedBox>(framePersonal, "txtBirthDate");
    txtBirthDate->setMask(QStringLiteral("##/##/####"));
    txtBirthDate->setMaximumWidth(90);
    txtAge = lineEdit(framePersonal, "txtAge", 3);
    txtAge->setEnabled(false);
    untabbed(txtAge);
    cboCivilStatus = makeControl<QComboBox>(framePersonal, "cboCivilStatus");
    const QStringList statuses{QStringLiteral("Child"), QStringLiteral("Single"), QStringLiteral("Married"),
                               QStringLiteral("Widow"), QStringLiteral("Separated"), QStringLiteral("Divorced")};
    // Each item's position is its stored code, from Child as 0 to Divorced as 5. LoadData reads
    // CivilStatus this way and ValidateData saves it this way.
    for (int i = 0; i < statuses.size(); ++i)
        cboCivilStatus->addItem(statuses.at(i), i);
    // No status is chosen at first. A brand-new patient gets Single in Form_Load, and the age
    // check can force Child or Single.
    cboCivilStatus->setCurrentIndex(-1);
    auto *frameSex = new QGroupBox(QStringLiteral("Sex"), framePersonal);
    auto *sexLayout = new QHBoxLayout(frameSex);
    optMale = makeControl<QRadioButton>(frameSex, "optMale", QStringLiteral("&Male"));
    optFemale = makeControl<QRadioButton>(frameSex, "optFemale", QStringLiteral("&Female"));
    sexLayout->addWidget(optMale);
    sexLayout->addWidget(optFemale);

    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("House/Street"), framePersonal), row, 0);
    grid->addWidget(txtHousestreet, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Barangay"), framePersonal), row, 0);
    grid->addWidget(txtBarangay, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Town/Prov."), framePersonal), row, 0);
    grid->addWidget(txtZipcode, row, 1);
    // Button 8 sits between the zip code and its read-only town name, as the zip code's pick-list
    // button.
    grid->addWidget((*cmdSearch)[8], row, 2);
    grid->addWidget(txtZipCodeName, row++, 3);
    grid->addWidget(new QLabel(QStringLiteral("Tel. No."), framePersonal), row, 0);
    grid->addWidget(txtTelNum, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Birth Date"), framePersonal), row, 0);
    grid->addWidget(txtBirthDate, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Age"), framePersonal), row, 2);
    grid->addWidget(txtAge, row++, 3);
    grid->addWidget(new QLabel(QStringLiteral("Civil Status"), framePersonal), row, 0);
    grid->addWidget(cboCivilStatus, row++, 1, 1, 3);
    grid->addWidget(frameSex, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(framePersonal, 3);

    auto *framePlan = new QGroupBox(QStringLiteral("Hospitalization Plan"), page);
    auto *plan = new QGridLayout(framePlan);
    auto *options = new QHBoxLayout;
    for (int i = 0; i < optHospPlan->count(); ++i)
        options->addWidget((*optHospPlan)[i]);
    plan->addLayout(options, 0, 0, 1, 4);
    (*txtAccount)[1]->setEnabled(false);
    // The company name is display-only: disabled, read-only and skipped by Tab. optHospPlan_Click
    // enables it again for a non-personal plan.
    lock((*txtAccount)[1]);
    untabbed((*txtAccount)[1]);
    platform::limitTyping((*txtAccount)[0], 15);
    plan->addWidget(new QLabel(QStringLiteral("Account #"), framePlan), 1, 0);
    plan->addWidget((*txtAccount)[0], 1, 1);
    plan->addWidget((*cmdSearch)[5], 1, 2);
    plan->addWidget((*txtAccount)[1], 2, 1, 1, 3);
    txtPackageCode = lineEdit(framePlan, "txtPackageCode", 10);
    cmdSearchPackage = makeControl<QPushButton>(framePlan, "cmdSearchPackage", QStringLiteral("..."));
    cmdSearchPackage->setFixedWidth(32);
    // A limit of 0 means no typing limit. The name is filled only by a package search.
    txtPackageName = lineEdit(framePlan, "txtPackageName", 0);
    lock(txtPackageName);
    plan->addWidget(new QLabel(QStringLiteral("Package"), framePlan), 3, 0);
    plan->addWidget(txtPackageCode, 3, 1);
    plan->addWidget(cmdSearchPackage, 3, 2);
    plan->addWidget(txtPackageName, 4, 1, 1, 3);
    txtRemarks = lineEdit(framePlan, "txtRemarks", 60);
    plan->addWidget(new QLabel(QStringLiteral("Remarks"), framePlan), 5, 0);
    plan->addWidget(txtRemarks, 5, 1, 1, 3);
    plan->setRowStretch(6, 1);
    layout->addWidget(framePlan, 2);
    return page;
}

QWidget *frmRegistration::buildConsultationTab()
{
    auto *page = new QWidget;
    auto *columns = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // A frame of labelled boxes, the boxes in the order they stand from the top.
    const auto frame = [page](const QString &title, const QList<QPair<QString, QLineEdit *>> &rows) {
        auto *box = new QGroupBox(title, page);
        auto *grid = new QGridLayout(box);
        for (int r = 0; r < rows.size(); ++r) {
            grid->addWidget(new QLabel(rows.at(r).first, box), r, 0);
            grid->addWidget(rows.at(r).second, r, 1);
        }
        return box;
    };
    // The limits follow array index, not the order the frame shows the boxes, so indexes 2 and 4
    // get 15 characters.
    const int guarantorLengths[] = {50, 50, 15, 50, 15};
    for (int i = 0; i < 5; ++i)
        platform::limitTyping((*txtGuarantor)[i], guarantorLengths[i]);
    left->addWidget(frame(QStringLiteral("Responsible for the Patient's Account "),
                          {{QStringLiteral("Name"), (*txtGuarantor)[0]},
                           {QStringLiteral("Address"), (*txtGuarantor)[1]},
                           {QStringLiteral("Employer"), (*txtGuarantor)[3]},
                           {QStringLiteral("Tel. #"), (*txtGuarantor)[2]},
                           {QStringLiteral("Emp. Add."), (*txtGuarantor)[4]}}));
    const int informantLengths[] = {50, 50, 15, 30};
    for (int i = 0; i < 4; ++i)
        platform::limitTyping((*txtInformant)[i], informantLengths[i]);
    left->addWidget(frame(QStringLiteral("Informant"), {{QStringLiteral("Name"), (*txtInformant)[0]},
                                                        {QStringLiteral("Address"), (*txtInformant)[1]},
                                                        {QStringLiteral("Rel.to Px"), (*txtInformant)[3]},
                                                        {QStringLiteral("Tel. #"), (*txtInformant)[2]}}));
    const int employerLengths[] = {50, 50, 15};
    for (int i = 0; i < 3; ++i)
        platform::limitTyping((*txtEmployer)[i], employerLengths[i]);
    left->addWidget(frame(QStringLiteral("Employer"), {{QStringLiteral("Name"), (*txtEmployer)[0]},
                                                       {QStringLiteral("Address"), (*txtEmployer)[1]},
                                                       {QStringLiteral("Tel. #"), (*txtEmployer)[2]}}));

    // A frame of numbered code rows: code box, "..." button, name box.
    const auto codeRows = [page](const QString &title, ControlArray<QLineEdit> *boxes,
                                 ControlArray<QPushButton> *buttons, int firstButton, int rows) {
        auto *box = new QGroupBox(title, page);
        auto *grid = new QGridLayout(box);
        // Row r uses code box 2r, name box 2r+1 and button firstButton+r. For services, rows 0 to
        // 4 pair boxes 0 to 9 with buttons 0 to 4. For doctors, firstButton 6 gives buttons 6 and
        // 7.
        for (int r = 0; r < rows; ++r) {
            QLineEdit *code = (*boxes)[2 * r];
            QLineEdit *name = (*boxes)[2 * r + 1];
            platform::limitTyping(code, 15);
            name->setReadOnly(true);
            grid->addWidget(new QLabel(QStringLiteral("%1. ").arg(r + 1), box), r, 0);
            grid->addWidget(code, r, 1);
            grid->addWidget((*buttons)[firstButton + r], r, 2);
            grid->addWidget(name, r, 3);
            grid->setColumnStretch(3, 1);
        }
        return box;
    };
    // The service name boxes stay enabled, while the doctor name boxes are disabled too. Both
    // kinds are taken out of the Tab order.
    right->addWidget(codeRows(QStringLiteral("Services"), txtService, cmdSearch, 0, 5));
    for (int r = 0; r < 5; ++r)
        untabbed((*txtService)[2 * r + 1]);
    right->addWidget(codeRows(QStringLiteral("Attending Doctors"), txtDoctor, cmdSearch, 6, 2));
    for (int r = 0; r < 2; ++r) {
        (*txtDoctor)[2 * r + 1]->setEnabled(false);
        untabbed((*txtDoctor)[2 * r + 1]);
    }

    txtWeight = lineEdit(page, "txtWeight", 10);
    txtBP = lineEdit(page, "txtBP", 15);
    txtTemperature = lineEdit(page, "txtTemperature", 10);
    txtBloodType = lineEdit(page, "txtBloodType", 5);
    // Form_Load enables the blood-type box only for a NEW form.
    txtBloodType->setEnabled(false);
    auto *vitals = frame(QStringLiteral("Vital Sign"), {{QStringLiteral("Weight"), txtWeight},
                                                        {QStringLiteral("B.P."), txtBP},
                                                        {QStringLiteral("Temperature"), txtTemperature},
                                                        {QStringLiteral("Blood Type"), txtBloodType}});
    auto *consType = new QGroupBox(QStringLiteral("Consultation Type"), page);
    auto *consLayout = new QVBoxLayout(consType);
    consLayout->addWidget((*optConsType)[0]);
    consLayout->addWidget((*optConsType)[1]);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(vitals);
    bottom->addWidget(consType);
    right->addLayout(bottom);
    right->addStretch();
    return page;
}

void frmRegistration::buildButtons(QLayout *layout)
{
    auto *row = new QHBoxLayout;
    // The label stays hidden until fillVisit finds a revoked visit.
    lblAdmissionStatus = makeControl<QLabel>(this, "lblAdmissionStatus", QStringLiteral("( Revoked )"));
    QFont font = lblAdmissionStatus->font();
    font.setPointSize(16);
    font.setItalic(true);
    font.setBold(true);
    lblAdmissionStatus->setFont(font);
    lblAdmissionStatus->setStyleSheet(QStringLiteral("color: red"));
    lblAdmissionStatus->hide();
    // Revoke and Unrevoke start hidden, and only fillVisit shows one of them, for an existing
    // visit.
    cmdRevoke = makeControl<QPushButton>(this, "cmdRevoke", QStringLiteral("&Revoke"));
    cmdRevoke->hide();
    cmdUnRevoke = makeControl<QPushButton>(this, "cmdUnRevoke", QStringLiteral("&Unrevoke"));
    cmdUnRevoke->hide();
    cmdPrint = makeControl<QPushButton>(this, "cmdPrint", QStringLiteral("Save/&Print"));
    cmdSave = makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Register"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    // Form_Load enables Cancel in both of its modes.
    cmdCancel->setEnabled(false);
    row->addWidget(lblAdmissionStatus);
    row->addStretch();
    row->addWidget(cmdRevoke);
    row->addWidget(cmdUnRevoke);
    row->addWidget(cmdPrint);
    row->addWidget(cmdSave);
    row->addWidget(cmdCancel);
    // The layout passed in must be a QVBoxLayout, as the constructor's is, because the cast does
    // not check it.
    static_cast<QVBoxLayout *>(layout)->addLayout(row);
}

void frmRegistration::setTabOrder()
{
    // Tab walks the top fields, the personal tab and the plan frame, then the consultation tab.
    // Guarantors and informants go in their displayed order, and each code box is followed by its
    // "..." button.
    QList<QWidget *> order{txtLastName, txtFirstName, txtMiddleName, dtpAdmDate, txtAdmTime, txtHousestreet,
                           txtBarangay, txtZipcode, (*cmdSearch)[8], txtTelNum, txtBirthDate, cboCivilStatus,
                           optMale, optFemale, (*optHospPlan)[0], (*optHospPlan)[1], (*optHospPlan)[2],
                           (*txtAccount)[0], (*cmdSearch)[5], txtRemarks};
    for (int i : {0, 1, 3, 2, 4})
        order << (*txtGuarantor)[i];
    for (int i : {0, 1, 3, 2})
        order << (*txtInformant)[i];
    for (int i = 0; i < 3; ++i)
        order << (*txtEmployer)[i];
    for (int r = 0; r < 5; ++r)
        order << (*txtService)[2 * r] << (*cmdSearch)[r];
    for (int r = 0; r < 2; ++r)
        order << (*txtDoctor)[2 * r] << (*cmdSearch)[6 + r];
    order << txtWeight << txtBP << txtTemperature << (*optConsType)[0] << (*optConsType)[1] << tabOPD << cmdSave
          << cmdRevoke << cmdCancel << cmdPrint << cmdUnRevoke << txtBloodType << txtPackageName << cmdSearchPackage
          << txtPackageCode;
    // Linking each widget to the next sets the whole chain in one pass, so inserting a widget into
    // the list is enough to reorder it.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void frmRegistration::wireValidation()
{
    // The code buttons and Cancel do not run the check of the box being left, so a pick list can
    // open, or the window close, without the typed code being looked up first.
    for (int i = 0; i < cmdSearch->count(); ++i)
        setCausesValidation((*cmdSearch)[i], false);
    setCausesValidation(cmdCancel, false);

    // Each code box runs the check with its kind and the index of its code box, so service row r
    // checks box 2r and doctor row r checks box 2r.
    onValidate(txtZipcode, [this] { return txtCode_Validate({LookUp::Address, 0}); });
    for (int r = 0; r < 5; ++r)
        onValidate((*txtService)[2 * r], [this, r] { return txtCode_Validate({LookUp::Service, 2 * r}); });
    for (int r = 0; r < 2; ++r)
        onValidate((*txtDoctor)[2 * r], [this, r] { return txtCode_Validate({LookUp::Doctor, 2 * r}); });
    onValidate((*txtAccount)[0], [this] { return txtCode_Validate({LookUp::Account, 0}); });
    onValidate(txtBirthDate, [this] { return txtBirthDate_Validate(); });
    onValidate(txtAge, [this] { return txtAge_Validate(); });
    onValidate(cboCivilStatus, [this] { return cboCivilStatus_Validate(); });
    // ValidateAdmDate answers true when it refuses the date, so its answer is negated here.
    onValidate(dtpAdmDate, [this] { return !ValidateAdmDate(); });
}

// A new form type resets editLoad's state, so the next EDIT load reads the visit again instead of
// reusing an earlier answer.
void frmRegistration::setFormType(const QString &formType)
{
    m_formType = formType;
    m_editLoad = EditLoad::NotRun;
}

// NEW with the hospital number NEW starts a blank patient of type N. NEW with a real number loads
// the master record and gives type O. EDIT runs SearchPatient and then LoadData, and only when
// both succeed does it lock the name boxes. The Save button reads Update in either case.
void frmRegistration::Form_Load()
{
    const QString mode = vb::UCase(m_formType);
    if (mode == QLatin1String("NEW")) {
        txtBloodType->setEnabled(true);
        txtHospNum->setText(m_hospNum);
        txtOPDNum->setText(m_admissionNumber);
        cmdCancel->setEnabled(true);
        cmdSave->setText(QStringLiteral("&Register"));
        // The server date is refreshed first, so the admission date and time start at the server's
        // current moment.
        ModFunc::RefreshServerDate();
        dtpAdmDate->setValue(Globals::ServerDate.date());
        txtAdmTime->setValue(Globals::ServerDate);
        if (vb::UCase(m_hospNum) == QLatin1String("NEW")) {
            m_patientType = QStringLiteral("N");
            optMale->setChecked(true);
            cboCivilStatus->setCurrentText(QStringLiteral("Single"));
        } else {
            LoadData();
            m_patientType = QStringLiteral("O");
        }
    } else if (mode == QLatin1String("EDIT")) {
        // LoadData runs only when SearchPatient loaded the visit.
        if (SearchPatient() && LoadData()) {
            txtHospNum->setEnabled(false);
            txtOPDNum->setEnabled(false);
            cmdSave->setEnabled(true);
            for (QLineEdit *name : {txtLastName, txtFirstName, txtMiddleName})
                name->setReadOnly(true);
        }
        cmdSave->setVisible(true);
        cmdSave->setText(QStringLiteral("&Update"));
        cmdCancel->setEnabled(true);
    }
}

// ---- Keys -------------------------------------------------------------------

void frmRegistration::Form_KeyPress(QWidget *control, int &keyAscii)
{
    // While a button has focus, every key is passed on untouched.
    if (qobject_cast<QPushButton *>(QApplication::focusWidget()))
        return;
    if (keyAscii == KeyAscii::Enter) {
        // The box's own use of Enter, then on to the next field.
        if (control == txtPackageCode)
            cmdSearchPackage_Click();
        // Enter never reaches the box. In the package box it first runs the package search, and in
        // every box it then becomes a Tab.
        sendTab();
        keyAscii = 0;
        return;
    }
    if (keyAscii == '\'') {
        keyAscii = 0;
        return;
    }
    keyAscii = ModFunc::UpperKeyAscii(keyAscii);
}

bool frmRegistration::eventFilter(QObject *watched, QEvent *event)
{
    // The preview is off while Remarks has focus, so Remarks' own Enter rule switches tabs. It
    // turns back on when Remarks loses focus. Focusing a consultation-type option also turns it
    // off.
    if (watched == txtRemarks && event->type() == QEvent::FocusIn)
        m_keys->setEnabled(false);
    else if (watched == txtRemarks && event->type() == QEvent::FocusOut)
        m_keys->setEnabled(true);
    else if (event->type() == QEvent::FocusIn && optConsType->indexOf(qobject_cast<QWidget *>(watched)) >= 0)
        m_keys->setEnabled(false);
    // Every event still goes on to the form's own filter, and none is consumed here.
    return Form::eventFilter(watched, event);
}

void frmRegistration::SelectTab(int tab, bool focus)
{
    // The choice is stored before the tab changes, because tabOPD_Click reads it to repeat the
    // same focus choice.
    FocusOnTabChange = focus;
    tabOPD->setTab(tab);
    // Tab 0 focuses House/Street, and any other tab focuses the first guarantor box.
    if (focus)
        (tab == 0 ? txtHousestreet : (*txtGuarantor)[0])->setFocus();
}

void frmRegistration::tabOPD_Click(int PreviousTab)
{
    Q_UNUSED(PreviousTab);
    // A click on a tab reuses the focus choice of the last SelectTab.
    SelectTab(tabOPD->Tab(), FocusOnTabChange);
}

// ---- Look-ups -----------------------------------------------------------------

QLineEdit *frmRegistration::codeBox(const CodeBox &box) const
{
    // Address and Account ignore the index. Service and Doctor use it as the code box's index in
    // their own array.
    switch (box.kind) {
    case LookUp::Address: return txtZipcode;
    case LookUp::Service: return (*txtService)[box.index];
    case LookUp::Doctor: return (*txtDoctor)[box.index];
    case LookUp::Account: return (*txtAccount)[0];
    }
    return nullptr;
}

QLineEdit *frmRegistration::nameBox(const CodeBox &box) const
{
    switch (box.kind) {
    case LookUp::Address: return txtZipCodeName;
    // The name box is the one after the code box, so service box 2 has its name in box 3.
    case LookUp::Service: return (*txtService)[box.index + 1];
    case LookUp::Doctor: return (*txtDoctor)[box.index + 1];
    case LookUp::Account: return (*txtAccount)[1];
    }
    return nullptr;
}

// The answer is empty when neither sex is chosen, and the service check receives it as it is.
QString frmRegistration::sexCodeForLookUp() const
{
    if (optMale->isChecked())
        return QStringLiteral("M");
    if (optFemale->isChecked())
        return QStringLiteral("F");
    return QString();
}

// A code just taken from a pick list passes once, unchanged, and its m_chosen entry is removed on
// that first check. Otherwise a personal plan skips the account, a filled box or a pick-list
// request runs lookUp, and an empty box clears its name and passes. For example, if code A1 was
// picked by its button and the box is left unchanged, the answer is true with no look-up. If it is
// retyped, the entry is still removed and the new text is looked up.
bool frmRegistration::txtCode_Validate(const CodeBox &box)
{
    QLineEdit *code = codeBox(box);
    // The pick just taken by its "..." button needs no second look.
    const auto chosen = m_chosen.constFind(code);
    if (chosen != m_chosen.constEnd()) {
        const bool same = chosen.value() == code->text();
        m_chosen.erase(chosen);
        if (same && !PickListRequested)
            return true;
    }
    bool keep = true;
    if (box.kind == LookUp::Account && optHospPlan->checkedIndex() == 0) {
        // A personal plan has no account to look up.
    } else if (!code->text().isEmpty() || PickListRequested) {
        // A pick-list request searches with empty text, so the list opens whatever the box holds.
        keep = lookUp(box, PickListRequested ? QString() : code->text());
    } else {
        nameBox(box)->clear();
    }
    // The request lasts for one check only, whatever its result.
    PickListRequested = false;
    return keep;
}

// Answers true only when the search finds a record and, for a service, the service suits the
// patient's sex and age, or, for an account, the company class is not "S". A thrown error is shown
// and answers false.
bool frmRegistration::lookUp(const CodeBox &box, const QString &text)
{
    codesearch::clsCodeSearch &search = *Globals::CodeSearch;
    QLineEdit *code = codeBox(box);
    QLineEdit *name = nameBox(box);
    try {
        switch (box.kind) {
        case LookUp::Address:
            if (!search.SearchListing(text, codesearch::clsCodeSearch::Address))
                return false;
            code->setText(search.AddressRecord.ResultCode);
            name->setText(vb::Trim(search.AddressRecord.Town) + QStringLiteral(", ") + search.AddressRecord.Province);
            name->setCursorPosition(0);
            return true;
        case LookUp::Service:
            if (!search.SearchListing(text, codesearch::clsCodeSearch::Service))
                return false;
            // The patient's age is read as text from the Age box, which the birth-date check keeps
            // up to date.
            if (!ModFunc::ValidateServiceForPatient(search.ServiceRecord.ResultCode, sexCodeForLookUp(), txtAge->text()))
                return false;
            code->setText(search.ServiceRecord.ResultCode);
            name->setText(search.ServiceRecord.Service);
            return true;
        case LookUp::Doctor:
            if (!search.SearchListing(text, codesearch::clsCodeSearch::Doctor))
                return false;
            code->setText(search.DoctorRecord.ResultCode);
            name->setText(vb::Trim(search.DoctorRecord.LastName) + QStringLiteral(", ") + search.DoctorRecord.FirstName);
            return true;
        case LookUp::Account:
            if (!search.SearchListing(text, codesearch::clsCodeSearch::Company)) {
                MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
                return false;
            }
            code->setText(search.CompanyRecord.AccountNumber);
            name->setText(search.CompanyRecord.CompanyName);
            // The code and name are written before this test, so a refused account still shows
            // them in the boxes.
            if (search.CompanyRecord.Class == QLatin1String("S")) {
                MsgBox(QStringLiteral("Invalid Account Code..."), vbCritical);
                return false;
            }
            return true;
        }
    } catch (const platform::Error &e) {
        MsgBox(e.description(), vbCritical);
    }
    return false;
}

void frmRegistration::cmdSearch_Click(int Index)
{
    // Indexes 0 to 4 map to service row Index, which is code box 2×Index. Index 5 maps to the
    // account, 6 and 7 to doctor rows 0 and 1, and 8 falls through to the address. For example,
    // index 7 gives Doctor box 2.
    CodeBox box{LookUp::Address, 0};
    if (Index <= 4)
        box = {LookUp::Service, 2 * Index};
    else if (Index == 5)
        box = {LookUp::Account, 0};
    else if (Index <= 7)
        box = {LookUp::Doctor, 2 * (Index - 6)};
    QLineEdit *code = codeBox(box);
    PickListRequested = true;
    code->setFocus();
    // The pick list opens at once; a choice moves on as the code box's own check would.
    const bool chosen = txtCode_Validate(box);
    // Back from the pick list's window; a choice moves on to the button, which follows its box.
    activateWindow();
    // A successful pick is recorded with its text, so the box's own check on leaving does not look
    // it up a second time.
    if (chosen) {
        m_chosen.insert(code, code->text());
        (*cmdSearch)[Index]->setFocus();
    } else {
        // With no choice, focus goes back to the code box.
        code->setFocus();
    }
}

void frmRegistration::cmdSearchPackage_Click()
{
    // When Female is not chosen, the sex is sent as M.
    const QString sex = optFemale->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
    const QString code = vb::Trim(txtPackageCode->text());
    clsHelp &help = lookup::HelpLookup();
    // The help window gets a list statement and a search statement that differ only in their first
    // argument. The trimmed code and the sex go into both.
    help.sqlQuery = db::statement(QStringLiteral("Build_file.dbo.Help_SearchAdmPackage '1', %1, %2"), code, sex);
    help.SQLQuerySearch = db::statement(QStringLiteral("Build_file.dbo.Help_SearchAdmPackage '2', %1, %2"), code, sex);
    help.HelpCaption = QStringLiteral("List Of Packages ");
    try {
        // The package boxes change only when an item is found.
        if (help.Help_FindItem(code, QString())) {
            txtPackageCode->setText(help.ItemCode);
            txtPackageName->setText(help.ItemDescription);
        }
    } catch (const platform::Error &e) {
        MsgBox(e.description(), vbCritical);
    }
}

void frmRegistration::optHospPlan_Click(int Index)
{
    // Any plan other than Personal enables the account code, its name box and button 5.
    const bool account = Index != 0;
    (*txtAccount)[0]->setEnabled(account);
    (*txtAccount)[1]->setEnabled(account);
    (*cmdSearch)[5]->setEnabled(account);
}

// ---- Leaving boxes --------------------------------------------------------------

bool frmRegistration::txtBirthDate_Validate()
{
    // The Age box is disabled at the start of every check. An untouched mask trims to "/  /" and
    // is refused. The text must parse as a date, pass IsDateInRange against the admission date,
    // and not fall after the server date. Only then is the age computed from it and the server
    // date.
    try {
        txtAge->setEnabled(false);
        const QString text = txtBirthDate->Text();
        if (vb::Trim(text) == QLatin1String("/  /")) {
            MsgBox(QStringLiteral("Please enter the patient's Birthdate"), vbOKOnly, kNotification);
            return false;
        }
        if (!vb::IsDate(text)
            || !ModFunc::IsDateInRange(text, QString(), vb::Format(dtpAdmDate->Value(), QStringLiteral("mm/dd/yyyy")))) {
            MsgBox(QStringLiteral("Invalid date..."), vbOKOnly);
            return false;
        }
        if (vb::CDate(text).date() > Globals::ServerDate.date()) {
            MsgBox(QStringLiteral("Birthdate must not be greater than the date today!"), vbInformation, kNotification);
            return false;
        }
        txtAge->setText(QString::number(
            ModFunc::AgeFromDate(vb::Format(text, QStringLiteral("mm/dd/yyyy")),
                                 vb::Format(Globals::ServerDate, QStringLiteral("mm/dd/yyyy")))));
    } catch (const platform::Error &e) {
        MsgBox(e.description(), vbCritical, QStringLiteral("Error"));
    }
    // This is also reached after an error has been shown, so the box is let go.
    return true;
}

bool frmRegistration::txtAge_Validate()
{
    // Age 0 forces Child, 1 to 14 forces Single, and 15 to 140 leaves the status alone. Anything
    // below 0 or above 140 is refused. For example, "7" gives Single, and text that does not start
    // with a number reads as 0 and gives Child.
    const int age = int(vb::Val(vb::Trim(txtAge->text())));
    if (age == 0) {
        cboCivilStatus->setCurrentText(QStringLiteral("Child"));
    } else if (age >= 1 && age <= 14) {
        cboCivilStatus->setCurrentText(QStringLiteral("Single"));
    } else if (age < 0 || age > 140) {
        MsgBox(QStringLiteral("Invalid Age..."), vbOKOnly);
        return false;
    }
    return true;
}

bool frmRegistration::cboCivilStatus_Validate()
{
    // Child is refused above age 14. At 14 or below, any status passes.
    if (cboCivilStatus->currentText() == QLatin1String("Child") && vb::Val(txtAge->text()) > 14) {
        MsgBox(QStringLiteral("Child is not allowed for patient's above pediatric age..."), vbCritical);
        return false;
    }
    return true;
}

// The yyyy/mm/dd strings sort in date order, so plain string comparison orders the dates. The
// first failing rule gives the refusal: later than the server date, earlier than the birth date,
// or before the fixed lower limit. True means refused.
bool frmRegistration::ValidateAdmDate()
{
    const QString pattern = QStringLiteral("yyyy/mm/dd");
    const QString admission = vb::Format(dtpAdmDate->Value(), pattern);
    QString refusal;
    if (admission > vb::Format(Globals::ServerDate, pattern))
        refusal = QStringLiteral("Admission must not be later than the current date...");
    else if (admission < vb::Format(txtBirthDate->Text(), pattern))
        refusal = QStringLiteral("Admission date must not be earlier than the patient's birthdate...");
    else if (admission < QLatin1String("1980/01/01"))
        refusal = QStringLiteral("Invalid admission date...");
    if (refusal.isEmpty())
        return false;
    MsgBox(refusal, vbOKOnly);
    return true;
}

// ---- Loading --------------------------------------------------------------------

clsDoctor &frmRegistration::doctor(int index)
{
    // The object is built on first use from the stored code at that index. at() throws for an
    // index outside the array.
    auto &held = m_doctors.at(index);
    if (!held) {
        held = std::make_unique<clsDoctor>();
        held->setCode(m_storedDoctors.at(index));
    }
    return *held;
}

clsService &frmRegistration::service(int index)
{
    auto &held = m_services.at(index);
    if (!held) {
        held = std::make_unique<clsService>();
        held->setCode(m_storedServices.at(index));
    }
    return *held;
}

void frmRegistration::setAttendingDoctor(int index, std::unique_ptr<clsDoctor> doctor)
{
    // The held doctor is replaced, so a later doctor(index) returns it instead of building one
    // from the stored code.
    m_doctors.at(index) = std::move(doctor);
}

void frmRegistration::setService(int index, std::unique_ptr<clsService> service)
{
    m_services.at(index) = std::move(service);
}

bool frmRegistration::SearchPatient()
{
    // For NEW, this looks for a visit today by this hospital number. If one exists, the user may
    // choose to edit it, which switches the form type to EDIT and takes that visit's number. Any
    // answer but Yes returns false.
    if (vb::UCase(m_formType) == QLatin1String("NEW")) {
        const db::Recordset today = Globals::connection().open(registration::visitCheckStatement(
            m_hospNum, vb::Format(QDateTime(vb::Date(), QTime(0, 0)), QStringLiteral("mm/dd/yyyy"))));
        if (!today.eof()) {
            const QString question = QStringLiteral("Patient ") + fieldText(today, "PatientsName")
                                     + QStringLiteral("  has current OPD Registration record with OPD # ")
                                     + vb::Trim(fieldText(today, "IDNum")) + QStringLiteral(".\r\n")
                                     + QStringLiteral("Do you want to Edit his/her record?");
            if (MsgBox(question, vbExclamation | vbYesNo | vbDefaultButton2, QStringLiteral("Verification")) != vbYes)
                return false;
            m_formType = QStringLiteral("EDIT");
            m_admissionNumber = fieldText(today, "IDNum");
        }
    }
    if (vb::UCase(m_formType) == QLatin1String("EDIT"))
        return editLoad();
    return true;
}

bool frmRegistration::editLoad()
{
    // runEditLoad runs once per form type. A call made while it is running answers true, and later
    // calls get the stored answer.
    switch (m_editLoad) {
    case EditLoad::Running:
        // The window's load, run by the visit's own filling: the visit is loaded once.
        return true;
    case EditLoad::Done:
        return m_editAnswer;
    case EditLoad::NotRun:
        break;
    }
    m_editLoad = EditLoad::Running;
    try {
        m_editAnswer = runEditLoad();
    } catch (...) {
        // An exception marks the load as done with a false answer before it is passed on, so a
        // retry needs setFormType first.
        m_editLoad = EditLoad::Done;
        m_editAnswer = false;
        throw;
    }
    m_editLoad = EditLoad::Done;
    return m_editAnswer;
}

bool frmRegistration::runEditLoad()
{
    db::Recordset visit = Globals::connection().open(registration::visitLoadStatement(m_admissionNumber));
    if (visit.eof()) {
        MsgBox(QStringLiteral("Hosp. # (") + m_hospNum + QStringLiteral(") was never an out-patient."), vbOKOnly,
               kNotification);
        return false;
    }
    const QString dayPattern = QStringLiteral("mm/dd/yyyy");
    const QVariant currentDate = visit.field(QStringLiteral("CurrentDate"));
    const QVariant admDate = visit.field(QStringLiteral("AdmDate"));
    const QDateTime current = vb::CDate(currentDate);
    const QDateTime admitted = vb::IsDate(admDate) ? vb::CDate(admDate) : vb::ZeroDate();
    // A missing or unreadable admission date shows the record's current date instead.
    const QDateTime admission = admitted == vb::ZeroDate() ? current : admitted;
    const qint64 days = vb::DateDiff(QStringLiteral("d"), vb::CDate(vb::Format(admDate, dayPattern)),
                                     vb::CDate(vb::Format(currentDate, dayPattern)));
    // Days are counted between the two dates formatted as days only. Admitted one day before the
    // record's current date is allowed, two days or more is refused.
    if (days > 1) {
        MsgBox(QStringLiteral("You are not allowed to edit previous OPD consultation."), vbOKOnly, kNotification);
        return false;
    }
    // Filling the window loads it; its load finds the visit loaded here.
    load();
    // sameDay decides whether a revoked visit offers Unrevoke.
    fillVisit(visit, admission, vb::Format(admDate, dayPattern) == vb::Format(currentDate, dayPattern));
    // The cached objects are dropped after filling, so the next doctor(i) or service(i) builds
    // again from the stored codes.
    for (auto &held : m_services)
        held.reset();
    for (auto &held : m_doctors)
        held.reset();
    return true;
}

void frmRegistration::fillVisit(const db::Recordset &visit, const QDateTime &admission, bool sameDay)
{
    (*txtAccount)[1]->setText(fieldText(visit, "Company"));
    (*txtAccount)[0]->setText(fieldText(visit, "AccountNum"));
    txtRemarks->setText(fieldText(visit, "Remarks"));
    txtOPDNum->setText(fieldText(visit, "IDNum"));
    // The stored codes are set before the boxes are filled, so service(i) and doctor(i) can build
    // their objects from this visit's codes.
    for (int i = 0; i < 5; ++i)
        m_storedServices.at(i) = visit.text(QStringLiteral("ServiceID%1").arg(i + 1));
    for (int i = 0; i < 5; ++i) {
        (*txtService)[2 * i]->setText(service(i).code());
        (*txtService)[2 * i + 1]->setText(service(i).ServiceName());
    }
    for (int i = 0; i < 2; ++i)
        m_storedDoctors.at(i) = visit.text(QStringLiteral("DoctorID%1").arg(i + 1));
    for (int i = 0; i < 2; ++i) {
        (*txtDoctor)[2 * i]->setText(doctor(i).code());
        (*txtDoctor)[2 * i + 1]->setText(doctor(i).CompleteName());
    }
    txtWeight->setText(fieldText(visit, "Weight"));
    txtTemperature->setText(fieldText(visit, "Temperature"));
    txtBP->setText(fieldText(visit, "BloodPressure"));
    txtBloodType->setText(fieldText(visit, "BloodType"));
    // "W" selects With Bill, and any other value selects Without Bill.
    optConsType->setChecked(fieldText(visit, "Consultationtype") == QLatin1String("W") ? 1 : 0);
    (*txtInformant)[0]->setText(fieldText(visit, "InformantName"));
    (*txtInformant)[1]->setText(fieldText(visit, "InformantAddress"));
    (*txtInformant)[3]->setText(fieldText(visit, "InformantRelation"));
    (*txtInformant)[2]->setText(fieldText(visit, "InformantTelNum"));
    (*txtGuarantor)[0]->setText(fieldText(visit, "GuarantorName"));
    (*txtGuarantor)[1]->setText(fieldText(visit, "GuarantorAddress"));
    (*txtGuarantor)[3]->setText(fieldText(visit, "GuarantorTelnum"));
    (*txtGuarantor)[2]->setText(fieldText(visit, "GuarantorEmployer"));
    (*txtGuarantor)[4]->setText(fieldText(visit, "GuarantorEmployerAddress"));
    dtpAdmDate->setValue(admission.date());
    txtAdmTime->setValue(admission);
    const QString plan = fieldText(visit, "HospPlan");
    optHospPlan->setChecked(plan == QLatin1String("I") ? 2 : plan == QLatin1String("C") ? 1 : 0);

    // A revoked visit shows its label and, only when admitted on the record's current day, the
    // Unrevoke button. Any other status shows Revoke.
    if (fieldText(visit, "OPDStatus") == QLatin1String("R")) {
        lblAdmissionStatus->show();
        if (sameDay)
            cmdUnRevoke->show();
    } else {
        cmdRevoke->show();
    }
    txtPackageCode->setText(fieldText(visit, "PackageId"));
    // A stored package is looked up again to fill in its name.
    if (!txtPackageCode->text().isEmpty())
        cmdSearchPackage_Click();
}

bool frmRegistration::LoadData()
{
    try {
        db::Recordset master = Globals::connection().open(registration::masterLoadStatement(m_hospNum));
        // Having no master record is fine for a new form but fails an edit. Database errors answer
        // false without a message.
        if (master.eof())
            return vb::UCase(m_formType) != QLatin1String("EDIT");
        txtLastName->setText(fieldText(master, "LastName"));
        txtFirstName->setText(fieldText(master, "FirstName"));
        txtMiddleName->setText(fieldText(master, "MiddleName"));
        txtHospNum->setText(fieldText(master, "HospNum"));
        txtHousestreet->setText(fieldText(master, "HouseStreet"));
        txtBarangay->setText(fieldText(master, "Barangay"));
        txtZipCodeName->setText(fieldText(master, "Province"));
        txtZipCodeName->setCursorPosition(0);
        txtZipcode->setText(fieldText(master, "ZipCode"));
        (*txtEmployer)[0]->setText(fieldText(master, "Employer"));
        (*txtEmployer)[1]->setText(fieldText(master, "EmployerAddress"));
        (*txtEmployer)[2]->setText(fieldText(master, "EmployerTelNum"));
        txtTelNum->setText(fieldText(master, "telnum"));
        const QVariant birthdate = master.field(QStringLiteral("Birthdate"));
        // A null birth date shows the empty mask. An empty stored age is then computed from the
        // birth date text.
        txtBirthDate->setText(birthdate.isNull() ? ModFunc::EmptyMaskedDate
                                                 : vb::Format(birthdate, QStringLiteral("mm/dd/yyyy")));
        const QString age = vb::Trim(fieldText(master, "Age"));
        txtAge->setText(!age.isEmpty() ? age : QString::number(ModFunc::ComputeAge(txtBirthDate->Text())));
        const QString sex = vb::UCase(fieldText(master, "Sex"));
        if (sex == QLatin1String("F"))
            optFemale->setChecked(true);
        else if (sex == QLatin1String("M"))
            optMale->setChecked(true);
        // The stored codes 0 to 5 are the combo's item positions. An unknown code leaves the
        // current status unchanged.
        static const QStringList civilCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
        const int status = civilCodes.indexOf(fieldText(master, "CivilStatus"));
        if (status >= 0)
            cboCivilStatus->setCurrentIndex(status);
        master.close();
        if (txtLastName->isVisible())
            txtLastName->setFocus();
        return true;
    } catch (const platform::Error &) {
        return false;
    }
}

// ---- Validation and saving ---------------------------------------------------------

bool frmRegistration::ValidateData()
{
    // The checks run in order and stop at the first failure: account for non-personal plans,
    // names, zip code, sex, birth date and package. Along the way they set the codes SaveData
    // writes: sex M or F, consultation W or empty, plan P, C or I, and the trimmed birth date
    // text.
    const int plan = optHospPlan->checkedIndex();
    if ((plan == 1 || plan == 2) && (*txtAccount)[0]->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter Account Code"), vbCritical, kWarning);
        return false;
    }
    // A name of blanks only is no name.
    if (vb::Trim(txtLastName->text()).isEmpty() || vb::Trim(txtFirstName->text()).isEmpty()) {
        MsgBox(QStringLiteral("Invalid Patient Name"), vbCritical, kWarning);
        return false;
    }
    if (vb::Trim(txtZipcode->text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter patient's zip code!"), vbCritical, kWarning);
        return false;
    }
    if (!optMale->isChecked() && !optFemale->isChecked()) {
        MsgBox(QStringLiteral("You must specify the out-patient's sex."), vbOKOnly, kNotification);
        return false;
    }
    m_sexCode = optMale->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
    m_consultationType = optConsType->checkedIndex() == 1 ? QStringLiteral("W") : QString();
    m_planCode = plan == 2 ? QStringLiteral("I") : plan == 1 ? QStringLiteral("C") : QStringLiteral("P");
    if (vb::Trim(txtBirthDate->Text()) == QLatin1String("/  /")) {
        MsgBox(QStringLiteral("Please enter the patient's Birthdate"), vbOKOnly, kNotification);
        return false;
    }
    if (!vb::IsDate(txtBirthDate->Text())) {
        MsgBox(QStringLiteral("Invalid Birthdate"), vbOKOnly, kNotification);
        return false;
    }
    m_birthDateText = vb::Trim(txtBirthDate->Text());
    if (vb::Trim(txtPackageCode->text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter package to proceed."), vbOKOnly, kNotification);
        return false;
    }
    // The civil status code is the item's position, and no selection gives an empty code.
    const int status = cboCivilStatus->findText(cboCivilStatus->currentText());
    m_civilStatus = status >= 0 && !cboCivilStatus->currentText().isEmpty() ? QString::number(status) : QString();
    return true;
}

bool frmRegistration::GetNewHospNum()
{
    try {
        m_hospNumber = registration::drawHospNum(Globals::connection());
        return true;
    } catch (const platform::Error &) {
        MsgBox(QStringLiteral("Unable to assign a new hospnum"), vbCritical, QStringLiteral("Error"));
        return false;
    }
}

bool frmRegistration::GetNewOPDNum()
{
    try {
        m_opdNumber = registration::drawOPDNum(Globals::connection());
        return true;
    } catch (const platform::Error &) {
        MsgBox(QStringLiteral("Unable to assign a new OPD Number"), vbCritical, QStringLiteral("Error"));
        return false;
    }
}

// The hospital number is drawn new when it is NEW, and otherwise taken from the box. The OPD
// number is drawn new when the admission number is the placeholder, and otherwise is the shown OPD
// number without its last character. For example, a shown 12345B becomes 12345, and the closing
// message adds the B back.
bool frmRegistration::SaveData()
{
    BusyPointer busy;
    // The date and time come from two separate pickers and are joined as date, a space, then time.
    const QString admDateTime = vb::Format(dtpAdmDate->Value(), QStringLiteral("mm/dd/yyyy")) + QLatin1Char(' ')
                                + vb::Format(txtAdmTime->Value(), QStringLiteral("Hh:Nn AM/PM"));
    if (vb::UCase(m_hospNum) == QLatin1String("NEW")) {
        if (!GetNewHospNum())
            return false;
    } else {
        m_hospNumber = vb::Trim(txtHospNum->text());
    }
    if (m_admissionNumber == kToBeGenerated) {
        if (!GetNewOPDNum())
            return false;
    } else {
        m_opdNumber = txtOPDNum->text().left(txtOPDNum->text().size() - 1);
    }
    // A blank hospital number, from either path, stops the save before anything is written.
    if (vb::Trim(m_hospNumber).isEmpty()) {
        MsgBox(QStringLiteral("Cant register patient. "), vbInformation, QStringLiteral("Message"));
        return false;
    }

    registration::RegistrationEntries e;
    e.hospNum = m_hospNumber;
    e.opdNum = m_opdNumber;
    e.lastName = txtLastName->text();
    e.firstName = txtFirstName->text();
    e.middleName = txtMiddleName->text();
    e.houseStreet = txtHousestreet->text();
    e.barangay = txtBarangay->text();
    e.zipCode = txtZipcode->text();
    e.telNum = txtTelNum->text();
    e.age = txtAge->text();
    e.sex = m_sexCode;
    e.birthDate = m_birthDateText;
    e.civilStatus = m_civilStatus;
    for (int i = 0; i < 3; ++i)
        e.employer.at(i) = (*txtEmployer)[i]->text();
    for (int i = 0; i < 5; ++i)
        e.guarantor.at(i) = (*txtGuarantor)[i]->text();
    for (int i = 0; i < 4; ++i)
        e.informant.at(i) = (*txtInformant)[i]->text();
    e.account = (*txtAccount)[0]->text();
    e.remarks = txtRemarks->text();
    for (int i = 0; i < 5; ++i)
        e.services.at(i) = (*txtService)[2 * i]->text();
    for (int i = 0; i < 2; ++i)
        e.doctors.at(i) = (*txtDoctor)[2 * i]->text();
    e.planCode = m_planCode;
    e.consultationType = m_consultationType;
    e.weight = txtWeight->text();
    e.temperature = txtTemperature->text();
    e.bloodPressure = txtBP->text();
    e.patientType = m_patientType;
    e.userCode = Globals::CurrentUser->employeecode();
    e.admDateTime = admDateTime;
    e.packageCode = txtPackageCode->text();
    try {
        registration::writeRegistration(Globals::connection(), e);
    } catch (const platform::Error &error) {
        // Rolled back: neither the master record nor the visit is kept; the entries stay for another try.
        MsgBox(error.description(), vbCritical, QStringLiteral("Error"));
        return false;
    }
    MsgBox(vb::UCase(e.lastName) + QStringLiteral(", ") + vb::UCase(e.firstName) + QLatin1Char(' ')
               + vb::UCase(e.middleName) + QStringLiteral(" was admitted as Hosp. # (") + m_hospNumber
               + QStringLiteral(") and Case # (") + m_opdNumber + QStringLiteral("B)."),
           vbInformation, kNotification);
    return true;
}

// ---- Buttons ----------------------------------------------------------------------

void frmRegistration::cmdSave_Click()
{
    // The window closes only when the checks and the write both succeed. On any failure the
    // entries stay in place.
    if (ValidateData() && SaveData())
        unloadMe();
}

void frmRegistration::cmdPrint_Click()
{
    if (!ValidateData() || !SaveData())
        return;
    // The report gets the visit number built from the OPD number, plus the hospital address, and
    // is shown after the window unloads.
    const QStringList values{registration::visitNumber(m_opdNumber), Globals::HospitalAddress};
    ModFunc::PrepareReport(QStringLiteral("Patient_Data"), vb::AppPath() + QStringLiteral("\\DataSheet.rpt"), values);
    unloadMe();
    ModFunc::ShowReport(false, QStringLiteral("Quinset Record"), false);
}

void frmRegistration::cmdCancel_Click()
{
    if (MsgBox(QStringLiteral("Are you sure to close this program?"), vbQuestion | vbOKCancel,
               QStringLiteral("OPD Registration System"))
        != vbCancel)
        unloadMe();
}

void frmRegistration::cmdRevoke_Click()
{
    changeStatus(true);
}

void frmRegistration::cmdUnRevoke_Click()
{
    changeStatus(false);
}

// Revoking is refused while the visit has a non-zero hospital bill. Both directions are refused
// unless the admission date is today, and both then need a Yes. The window unloads only after the
// statement has run, and a failure leaves it open for another try.
void frmRegistration::changeStatus(bool revoke)
{
    try {
        if (revoke) {
            const db::Recordset bill =
                Globals::connection().open(registration::pendingBillStatement(txtOPDNum->text()));
            // A missing row or a null bill counts as no pending bill.
            if (!bill.eof() && !bill.isNull(QStringLiteral("HospitalBill"))
                && bill.field(QStringLiteral("HospitalBill")).toDouble() != 0) {
                MsgBox(QStringLiteral("You are not allowed to revoke admissions with pending hospital bills."), vbOKOnly,
                       kNotification);
                return;
            }
        }
    } catch (const platform::Error &e) {
        MsgBox(e.description(), vbCritical);
        return;
    }
    const QString dayPattern = QStringLiteral("mm/dd/yyyy");
    // Today here comes from the local clock, not the server date used elsewhere in this window.
    if (vb::Format(dtpAdmDate->Value(), dayPattern) != vb::Format(vb::Now(), dayPattern)) {
        MsgBox(revoke ? QStringLiteral("You can only revoke admissions made today.")
                      : QStringLiteral("You can only un-revoke admissions made today."),
               vbOKOnly, kNotification);
        return;
    }
    if (MsgBox(revoke ? QStringLiteral("Are you sure you want this patient's admission to be revoked.")
                      : QStringLiteral("Are you sure you want this patient's admission to be Restored."),
               vbCritical | vbYesNo | vbDefaultButton2, kNotification)
        == vbNo)
        return;
    {
        // The busy pointer lasts only for this block, so it ends before the window unloads.
        BusyPointer busy;
        try {
            Globals::connection().execute(revoke ? registration::revokeStatement(txtOPDNum->text())
                                                 : registration::restoreStatement(txtOPDNum->text()));
        } catch (const platform::Error &) {
            MsgBox(revoke ? QStringLiteral("An error has occured while revoking this patient's admission. You may "
                                           "click on REVOKE to try again.")
                          : QStringLiteral("An error has occured while un-revoking this patient's admission. You may "
                                           "click on UNREVOKE to try again."),
                   vbOKOnly, kNotification);
            return;
        }
    }
    unloadMe();
}
