/*
 * Implements the examination sheet frame. The constructor lays out the scrolled identity block, an
 * empty body for the sheet's fields and a button row shaped by the SheetSetup callbacks. Save and
 * print go through resultEntryViewed and then save, which checks the keys and calls the sheet's
 * SaveRecord. Print then prepares and shows each form in turn. The global ResultEntryViewed flag,
 * set when the result entry opens and cleared on unload, carries state between these calls.
 */
#include "exam/ExamSheet.h"

#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "exam/SaveStatement.h"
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
}

ExamSheet::ExamSheet(SheetSetup setup) : m_setup(std::move(setup))
{
    setObjectName(QLatin1String(m_setup.name));
    setWindowTitle(m_setup.caption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    auto *main = new QVBoxLayout(this);
    QVBoxLayout *fieldsLayout = scrolledFields(main);
    buildIdentity(this, true);
    auto *identity = new QHBoxLayout;
    identity->addWidget(fraName, 3);
    identity->addWidget(fraHospital, 4);
    fieldsLayout->addLayout(identity);

    m_body = new QVBoxLayout;
    fieldsLayout->addLayout(m_body);

    auto *buttons = new QHBoxLayout;
    if (m_setup.medicalHistory) {
        cmdView = platform::makeControl<QPushButton>(this, "cmdView", QStringLiteral("&View Medical History"));
        connect(cmdView, &QPushButton::clicked, this, &ExamSheet::cmdView_Click);
        buttons->addWidget(cmdView);
    }
    // A single-window sheet keeps its results on itself: no result entry to open first.
    if (m_setup.resultEntry)
        cmdNext = platform::makeControl<QPushButton>(this, "cmdNext", QStringLiteral("&Result Entry"));
    cmdSave = platform::makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdPrint = platform::makeControl<QPushButton>(this, "cmdPrint", QStringLiteral("Save and &Print"));
    cmdCancel = platform::makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    if (cmdNext)
        buttons->addWidget(cmdNext);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    main->addLayout(buttons);
    if (cmdNext)
        connect(cmdNext, &QPushButton::clicked, this, &ExamSheet::cmdNext_Click);
    connect(cmdSave, &QPushButton::clicked, this, &ExamSheet::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ExamSheet::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ExamSheet::cmdCancel_Click);
    fixSize();
}

void ExamSheet::cmdView_Click()
{
    if (!m_setup.medicalHistory)
        return;
    MedicalHistoryDialog *history = nullptr;
    {
        // The busy pointer exists only when the setup asks for it, and the inner block ends it
        // before the modal dialog opens.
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
    dialogReturned();
}

void ExamSheet::cmdNext_Click()
{
    if (!m_setup.resultEntry)
        return;
    if (m_setup.resultEntryRequired)
        Globals::ResultEntryViewed = 1;
    m_setup.resultEntry().showModal();
    dialogReturned();
}

void ExamSheet::cmdSave_Click()
{
    // Each check shows its own message when it refuses, so the sheet simply stays open with its
    // entries.
    if (!resultEntryViewed() || !save())
        return;
    platform::MsgBox(QStringLiteral("Data successfully saved."), platform::vbInformation, MessageTitle);
    unloadMe();
}

void ExamSheet::cmdPrint_Click()
{
    if (!resultEntryViewed() || !save())
        return;
    // Every form gets the same two parameters: the result kind and the trimmed ID number under
    // which the result is kept.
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
    // Only sheets that require the result entry clear the shared flag.
    if (m_setup.resultEntryRequired)
        Globals::ResultEntryViewed = 0;
    if (m_setup.unloadResultEntry)
        m_setup.unloadResultEntry();
    closingSteps();
}

void ExamSheet::saveResult(const QString &procedure, const QStringList &values, const QList<int> &spacedBefore) const
{
    SaveStatement statement(procedure);
    addIdentity(statement);
    // Indexes count within values alone, not the six identity values before them.
    for (int i = 0; i < values.size(); ++i) {
        if (spacedBefore.contains(i))
            statement.afterBlank(values.at(i));
        else
            statement << values.at(i);
    }
    Globals::connection().execute(statement.text());
}

bool ExamSheet::resultEntryViewed()
{
    // Passes when there is no result entry, when it is not required, or when the flag shows it was
    // opened.
    if (!m_setup.resultEntry || !m_setup.resultEntryRequired || Globals::ResultEntryViewed != 0)
        return true;
    platform::MsgBox(QStringLiteral("You must enter or view first result entry option to save complete data."),
                     platform::vbInformation, MessageTitle);
    return false;
}

bool ExamSheet::save()
{
    if (!keysPresent())
        return false;
    // Only platform::Error is caught. The busy pointer lives inside the try block, so it ends
    // before the critical box shows.
    try {
        platform::BusyPointer busy;
        return SaveRecord();
    } catch (const platform::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical, MessageTitle);
        return false;
    }
}

} // namespace exam
