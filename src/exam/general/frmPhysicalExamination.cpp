/*
 * Builds the general pre-employment and annual examination sheet: identity and hospital frames,
 * company, type, history, vital signs, eye and ear findings, and the action buttons. The findings
 * are entered in frmResultEntry, which cmdNext_Click opens. A save needs that dialog to exist,
 * runs the statement that savePhysicalExaminationText builds from both windows, and then unloads
 * both. The dialog's lifetime follows the sheet's: a successful save unloads it directly, and
 * unloading the sheet unloads it as well.
 */
#include "exam/general/frmPhysicalExamination.h"

#include "codesearch/clsCodeSearch.h"
#include "controls/Application.h"
#include "controls/Controls.h"
#include "controls/TypingLimit.h"
#include "exam/ExamMessages.h"
#include "exam/general/GeneralResult.h"
#include "exam/general/frmResultEntry.h"
#include "globals/Globals.h"
#include "runtime/Error.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::ControlArray;
using platform::Forms;
using platform::makeControl;

namespace {

// Only a positive maxLength limits typing; the default 0 leaves the box unlimited, as for the
// history and eye boxes.
QLineEdit *box(QWidget *parent, const char *name, int maxLength = 0)
{
    auto *edit = makeControl<QLineEdit>(parent, name);
    if (maxLength > 0)
        platform::limitTyping(edit, maxLength);
    return edit;
}

} // namespace

frmPhysicalExamination::frmPhysicalExamination()
{
    setObjectName(QStringLiteral("frmPhysicalExamination"));
    setWindowTitle(QStringLiteral("Pre-Employement / Annual Physical Examination Entry"));
    auto *layout = new QVBoxLayout(this);

    buildIdentity(this, false);
    arrangeHospitalInformation({txtHospNo, txtContNo, txtIDNum, txtTransNo});
    auto *top = new QHBoxLayout;
    top->addWidget(fraName, 1);
    top->addWidget(fraHospital, 1);
    layout->addLayout(top);

    auto *second = new QHBoxLayout;
    auto *company = makeControl<QGroupBox>(this, "fraCompany");
    auto *companyRow = new QHBoxLayout(company);
    companyRow->addWidget(new QLabel(QStringLiteral("Company Name"), company));
    txtCompany = box(company, "txtCompany");
    txtCompany->setReadOnly(true);
    // The code box and the company button are hidden, so cmdCompany_Click cannot be reached from
    // this window; fillFrom fills both company boxes when a saved result is loaded.
    txtCode = box(company, "txtCode");
    txtCode->setReadOnly(true);
    txtCode->setVisible(false);
    cmdCompany = makeControl<QPushButton>(company, "cmdCompany", QStringLiteral("..."));
    cmdCompany->setVisible(false);
    companyRow->addWidget(txtCompany, 1);
    companyRow->addWidget(txtCode);
    companyRow->addWidget(cmdCompany);
    second->addWidget(company, 1);
    auto *type = makeControl<QGroupBox>(this, "fraType");
    auto *typeRow = new QHBoxLayout(type);
    optType = makeControl<ControlArray<QRadioButton>>(type, "optType");
    typeRow->addWidget(optType->add(type, QStringLiteral("Annual PE")));
    typeRow->addWidget(optType->add(type, QStringLiteral("Pre-employment")));
    // Annual PE is the default; it saves as "A", and cmdNext_Click shows the dialog's frames for
    // it.
    optType->setChecked(0);
    second->addWidget(type, 1);
    layout->addLayout(second);

    auto *history = makeControl<QGroupBox>(this, "fraHistory", QStringLiteral("HISTORY"));
    auto *historyForm = new QFormLayout(history);
    txtComplaints = box(history, "txtComplaints");
    txtPast = box(history, "txtPast");
    txtFamily = box(history, "txtFamily");
    txtPersonal = box(history, "txtPersonal");
    txtLMP = box(history, "txtLMP");
    txtOB = box(history, "txtOB");
    txtOthers = box(history, "txtOthers");
    historyForm->addRow(QStringLiteral("Chief Complains/Symptoms"), txtComplaints);
    historyForm->addRow(QStringLiteral("Past Medical History"), txtPast);
    historyForm->addRow(QStringLiteral("Family History"), txtFamily);
    historyForm->addRow(QStringLiteral("Personal/Society and Smoking History"), txtPersonal);
    historyForm->addRow(QStringLiteral("LMP"), txtLMP);
    historyForm->addRow(QStringLiteral("OB-Maternal History"), txtOB);
    historyForm->addRow(QStringLiteral("OTHERS"), txtOthers);
    layout->addWidget(history);

    auto *vitals = makeControl<QGroupBox>(this, "fraVitalSigns", QStringLiteral("VITAL SIGNS"));
    auto *vitalRow = new QHBoxLayout(vitals);
    // Adds a caption and a box side by side on the vital signs row and returns the box; Height,
    // for example, allows 8 characters.
    const auto vital = [&](const char *name, const QString &label, int maxLength) {
        vitalRow->addWidget(new QLabel(label, vitals));
        QLineEdit *edit = box(vitals, name, maxLength);
        vitalRow->addWidget(edit);
        return edit;
    };
    txtHt = vital("txtHt", QStringLiteral("Height :"), 8);
    txtWt = vital("txtWt", QStringLiteral("Weight :"), 5);
    txtBP = vital("txtBP", QStringLiteral("Blood Pressure :"), 6);
    txtTemperature = vital("txtTemperature", QStringLiteral("Temperature :"), 6);
    txtPulse = vital("txtPulse", QStringLiteral("Pulse Rate :"), 6);
    layout->addWidget(vitals);

    auto *fifth = new QHBoxLayout;
    auto *eyes = makeControl<QGroupBox>(this, "fraOpthalmological", QStringLiteral("OPTHALMOLOGICAL EXAMINATION"));
    auto *eyeGrid = new QGridLayout(eyes);
    eyeGrid->addWidget(new QLabel(QStringLiteral("VISUAL ACUITY"), eyes), 0, 0, 1, 2);
    eyeGrid->addWidget(new QLabel(QStringLiteral("REFRACTION"), eyes), 0, 2, 1, 2);
    txtVisualOD = box(eyes, "txtVisualOD");
    txtVisualOS = box(eyes, "txtVisualOS");
    txtRefOD = box(eyes, "txtRefOD");
    txtRefOS = box(eyes, "txtRefOS");
    txtRefPD = box(eyes, "txtRefPD");
    txtRefAdds = box(eyes, "txtRefAdds");
    eyeGrid->addWidget(new QLabel(QStringLiteral("OD"), eyes), 1, 0);
    eyeGrid->addWidget(txtVisualOD, 1, 1);
    eyeGrid->addWidget(new QLabel(QStringLiteral("OD"), eyes), 1, 2);
    eyeGrid->addWidget(txtRefOD, 1, 3);
    eyeGrid->addWidget(new QLabel(QStringLiteral("OS"), eyes), 2, 0);
    eyeGrid->addWidget(txtVisualOS, 2, 1);
    eyeGrid->addWidget(new QLabel(QStringLiteral("OS"), eyes), 2, 2);
    eyeGrid->addWidget(txtRefOS, 2, 3);
    eyeGrid->addWidget(new QLabel(QStringLiteral("PD"), eyes), 3, 0);
    eyeGrid->addWidget(txtRefPD, 3, 1);
    eyeGrid->addWidget(new QLabel(QStringLiteral("mm  ADDS"), eyes), 3, 2);
    eyeGrid->addWidget(txtRefAdds, 3, 3);
    fifth->addWidget(eyes, 2);
    auto *ears = makeControl<QGroupBox>(this, "fraOtoscopy", QStringLiteral("OTOSCOPY"));
    auto *earForm = new QFormLayout(ears);
    txtAD = box(ears, "txtAD");
    txtAS = box(ears, "txtAS");
    earForm->addRow(QStringLiteral("AD"), txtAD);
    earForm->addRow(QStringLiteral("AS"), txtAS);
    fifth->addWidget(ears, 1);
    layout->addLayout(fifth);

    auto *buttons = new QHBoxLayout;
    cmdNext = makeControl<QPushButton>(this, "cmdNext", QStringLiteral("&Result Entry"));
    cmdSave = makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save and Exit"));
    cmdPrint = makeControl<QPushButton>(this, "cmdPrint", QStringLiteral("Save and &Print"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons->addWidget(cmdNext);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdNext, &QPushButton::clicked, this, &frmPhysicalExamination::cmdNext_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPhysicalExamination::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPhysicalExamination::cmdCancel_Click);
    connect(cmdCompany, &QPushButton::clicked, this, &frmPhysicalExamination::cmdCompany_Click);
    // "Save and &Print" has no action: the general sheet has no printed form.
    fixSize();
}

void frmPhysicalExamination::cmdNext_Click()
{
    auto &dialog = Forms::load<frmResultEntry>();
    // The frames are chosen from the current type each time the dialog opens, so changing the type
    // between openings changes what it shows.
    dialog.showFramesFor(optType->checkedIndex() == 0);
    dialog.showModal();
}

void frmPhysicalExamination::cmdSave_Click()
{
    // Without the identity keys it returns before anything is saved.
    if (!keysPresent())
        return;
    // Without the dialog the save would claim findings nobody entered.
    if (!Forms::exists<frmResultEntry>()) {
        exam::sayResultEntryFirst();
        return;
    }
    try {
        SavePhysicalExamination();
    } catch (const platform::Error &error) {
        platform::reportUnexpectedError(error.description());
        return;
    }
    // The message comes first; then the dialog is unloaded before the sheet, so neither is left
    // open.
    exam::saySaved();
    Forms::unload<frmResultEntry>();
    unloadMe();
}

void frmPhysicalExamination::SavePhysicalExamination()
{
    // Forms::load returns the dialog that cmdSave_Click has already checked for; the statement
    // text is built from both windows and run on the shared connection.
    Globals::connection().execute(
        exam::general::savePhysicalExaminationText(*this, Forms::load<frmResultEntry>()));
}

void frmPhysicalExamination::cmdCancel_Click()
{
    unloadMe();
}

void frmPhysicalExamination::cmdCompany_Click()
{
    // A search that returns false leaves both company boxes as they were.
    if (!Globals::CodeSearch->SearchListing(QString(), codesearch::clsCodeSearch::Company))
        return;
    txtCode->setText(Globals::CodeSearch->CompanyRecord.ResultCode);
    txtCompany->setText(Globals::CodeSearch->CompanyRecord.CompanyName);
}

void frmPhysicalExamination::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // Unloading the sheet by any path also unloads the dialog, so the next sheet's save check does
    // not find this patient's dialog.
    Forms::unload<frmResultEntry>();
}
