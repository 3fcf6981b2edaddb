#include "exam/ExamSheet.h"

#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "controls/MsgBox.h"
#include "exam/FieldGrid.h"
#include "exam/MedicalHistoryDialog.h"
#include "exam/ResultEntryDialog.h"
#include "globals/Globals.h"
#include "reports/ModFuncReports.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace exam {

namespace {

const QString MessageTitle = QStringLiteral("Message");

QLineEdit *lockedBox(QLineEdit *box, int maxLength)
{
    box->setReadOnly(true);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

} // namespace

ExamSheet::ExamSheet(SheetSetup setup) : ExamWindow(setup.name, setup.caption), m_setup(std::move(setup))
{
    auto *identity = new QHBoxLayout;
    auto *names = new QGroupBox(QStringLiteral("Patient's Name"), this);
    FieldGrid nameGrid(names);
    txtSname = lockedBox(nameGrid.box(0, 0, "txtSname", QStringLiteral("Last Name "), 30), 30);
    txtFname = lockedBox(nameGrid.box(1, 0, "txtFname", QStringLiteral("First Name  "), 30), 30);
    txtMname = lockedBox(nameGrid.box(2, 0, "txtMname", QStringLiteral("Middle Name "), 30), 30);
    identity->addWidget(names, 3);

    auto *hospital = new QGroupBox(QStringLiteral("Hospital Information"), this);
    FieldGrid hospitalGrid(hospital);
    txtHospNo = lockedBox(hospitalGrid.box(0, 0, "txtHospNo", QStringLiteral("Hospital No."), 15), 15);
    txtTransNo = lockedBox(hospitalGrid.box(1, 0, "txtTransNo", QStringLiteral("Transaction No.")), 0);
    txtIDNum = lockedBox(hospitalGrid.box(0, 1, "txtIDNum", QStringLiteral("ID No."), 15), 15);
    txtContNo = lockedBox(hospitalGrid.box(1, 1, "txtContNo", QStringLiteral("Control No.")), 0);
    hospitalGrid.label(2, 0, QStringLiteral("Examination Date:"));
    dtExamDate = platform::makeControl<platform::DatePicker>(hospital, "dtExamDate");
    dtExamDate->setCustomFormat(QStringLiteral("MM/dd/yyyy"));
    hospitalGrid.grid()->addWidget(dtExamDate, 2, 1);
    identity->addWidget(hospital, 4);
    mainLayout()->addLayout(identity);

    m_body = new QVBoxLayout;
    mainLayout()->addLayout(m_body);

    auto *buttons = new QHBoxLayout;
    if (m_setup.medicalHistory) {
        cmdView = platform::makeControl<QPushButton>(this, "cmdView", QStringLiteral("&View Medical History"));
        connect(cmdView, &QPushButton::clicked, this, &ExamSheet::cmdView_Click);
        buttons->addWidget(cmdView);
    }
    cmdNext = platform::makeControl<QPushButton>(this, "cmdNext", QStringLiteral("&Result Entry"));
    cmdSave = platform::makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdPrint = platform::makeControl<QPushButton>(this, "cmdPrint", QStringLiteral("Save and &Print"));
    cmdCancel = platform::makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons->addWidget(cmdNext);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    mainLayout()->addLayout(buttons);
    connect(cmdNext, &QPushButton::clicked, this, &ExamSheet::cmdNext_Click);
    connect(cmdSave, &QPushButton::clicked, this, &ExamSheet::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ExamSheet::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ExamSheet::cmdCancel_Click);
}

void ExamSheet::cmdView_Click()
{
    if (!m_setup.medicalHistory)
        return;
    MedicalHistoryDialog *history = nullptr;
    {
        std::optional<platform::BusyPointer> busy;
        if (m_setup.busyWhileHandingHistory)
            busy.emplace();
        history = &m_setup.medicalHistory();
        history->txtHospNum->setText(txtHospNo->text());
        history->txtSname->setText(txtSname->text());
        history->txtFname->setText(txtFname->text());
        history->txtMname->setText(txtMname->text());
    }
    history->showModal();
}

void ExamSheet::cmdNext_Click()
{
    Globals::ResultEntryViewed = 1;
    m_setup.resultEntry().showModal();
}

void ExamSheet::cmdSave_Click()
{
    if (!resultEntryViewed() || !save())
        return;
    platform::MsgBox(QStringLiteral("Data successfully saved."), platform::vbInformation, MessageTitle);
    unloadMe();
}

void ExamSheet::cmdPrint_Click()
{
    if (!resultEntryViewed() || !save())
        return;
    const QStringList parameters{m_setup.resultKind, vb::Trim(txtIDNum->text())};
    for (const PrintedForm &form : m_setup.printedForms) {
        {
            platform::BusyPointer busy;
            ModFunc::PrepareReport(QStringLiteral("QuinSet"), vb::AppPath() + form.file, parameters);
        }
        // The preparation has shown why it failed; the sheet stays open with its entries.
        if (!Globals::CurrentReport)
            return;
        ModFunc::ShowReport(false, form.caption, false);
    }
    unloadMe();
}

void ExamSheet::cmdCancel_Click()
{
    unloadMe();
}

void ExamSheet::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    Globals::ResultEntryViewed = 0;
    if (m_setup.unloadResultEntry)
        m_setup.unloadResultEntry();
    closingSteps();
}

QStringList ExamSheet::identityValues() const
{
    return {vb::Trim(txtHospNo->text()), vb::Trim(txtIDNum->text()), vb::Trim(txtContNo->text()),
            vb::Trim(txtSname->text()), vb::Trim(txtFname->text()), vb::Trim(txtMname->text()),
            Globals::ClientCompanyCode};
}

QString ExamSheet::examDateText() const
{
    return dtExamDate->date().toString(QStringLiteral("MM/dd/yyyy"));
}

bool ExamSheet::resultEntryViewed()
{
    if (Globals::ResultEntryViewed != 0)
        return true;
    platform::MsgBox(QStringLiteral("You must enter or view first result entry option to save complete data."),
                     platform::vbInformation, MessageTitle);
    return false;
}

bool ExamSheet::keysPresent()
{
    // A result is found again by its ID number and belongs to a hospital number:
    // one saved without either could never be told from the next.
    if (vb::Trim(txtIDNum->text()).isEmpty()) {
        platform::MsgBox(QStringLiteral("The ID number is empty: the result cannot be saved."),
                         platform::vbExclamation, MessageTitle);
        return false;
    }
    if (vb::Trim(txtHospNo->text()).isEmpty()) {
        platform::MsgBox(QStringLiteral("The hospital number is empty: the result cannot be saved."),
                         platform::vbExclamation, MessageTitle);
        return false;
    }
    return true;
}

bool ExamSheet::save()
{
    if (!keysPresent())
        return false;
    try {
        platform::BusyPointer busy;
        return SaveRecord();
    } catch (const platform::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical, MessageTitle);
        return false;
    }
}

} // namespace exam
