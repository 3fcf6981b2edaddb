/*
 * Builds the frame shared by the medical-history dialogs and runs their read and write against the
 * database. The constructor lays out four hidden person boxes, an empty body layout for the
 * subclass's items, and the two buttons. Showing the dialog from code runs loadHistory, which
 * reads the row for the dialog's kind and hospital number and hands it to the subclass's fillFrom.
 * Saving checks the hospital number, then builds one SaveStatement from the number, optionally the
 * three names, and then answerValues, and executes it. Only a successful save closes the dialog,
 * and database errors are reported in a message box instead of being passed on.
 */
#include "exam/MedicalHistoryDialog.h"

#include "controls/Controls.h"
#include "controls/MsgBox.h"
#include "controls/TypingLimit.h"
#include "db/Recordset.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "exam/SaveStatement.h"
#include "globals/Globals.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace exam {

namespace {
// The title of every message box this dialog shows.
const QString MessageTitle = QStringLiteral("Message");
}

MedicalHistoryDialog::MedicalHistoryDialog(const char *name, const QString &caption, const QString &kind,
                                           const QString &saveProcedure)
    : m_kind(kind), m_saveProcedure(saveProcedure)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    auto *main = new QVBoxLayout(this);
    txtHospNum = platform::makeControl<QLineEdit>(this, "txtHospNum");
    txtSname = platform::makeControl<QLineEdit>(this, "txtSname");
    txtFname = platform::makeControl<QLineEdit>(this, "txtFname");
    txtMname = platform::makeControl<QLineEdit>(this, "txtMname");
    // The three names are locked and kept to 30 characters by limitTyping; the sheet fills them in
    // code.
    for (QLineEdit *box : {txtSname, txtFname, txtMname}) {
        box->setReadOnly(true);
        platform::limitTyping(box, 30);
    }
    // All four boxes stay hidden: they carry the person in from the sheet and are never edited
    // here.
    for (QLineEdit *box : {txtHospNum, txtSname, txtFname, txtMname})
        box->setVisible(false);

    // Subclasses place their items in this layout; it sits above the buttons because it is added
    // to main first.
    m_body = new QVBoxLayout;
    main->addLayout(m_body);

    auto *buttons = new QHBoxLayout;
    cmdSave = platform::makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = platform::makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    main->addLayout(buttons);
    fixSize();
    connect(cmdSave, &QPushButton::clicked, this, &MedicalHistoryDialog::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &MedicalHistoryDialog::cmdCancel_Click);
}

void MedicalHistoryDialog::cmdSave_Click()
{
    // A failed save has already reported itself, so the dialog stays open with its entries intact.
    if (!saveHistory())
        return;
    // A subclass that called setConfirmsSave(false) closes without this message.
    if (m_confirmsSave)
        platform::MsgBox(QStringLiteral("Data successfully saved."), platform::vbInformation, MessageTitle);
    unloadMe();
}

void MedicalHistoryDialog::cmdCancel_Click()
{
    unloadMe();
}

void MedicalHistoryDialog::loadHistory()
{
    try {
        // The kind goes in as given and the hospital number trimmed. With no stored row, fillFrom
        // is skipped and the items keep what they held.
        const db::Recordset row = Globals::connection().open(
            db::statement(QStringLiteral("QUINSET..spQns_SearchMedicalHistory %1,%2"), m_kind, vb::Trim(txtHospNum->text())));
        if (!row.eof())
            fillFrom(row);
    } catch (const platform::Error &e) {
        // A failed read is reported, and the dialog still shows with its items unchanged.
        platform::MsgBox(e.description(), platform::vbCritical, MessageTitle);
    }
}

bool MedicalHistoryDialog::hospitalNumberPresent() const
{
    // A history belongs to a hospital number; one kept under none would be every unnamed patient's.
    if (!vb::Trim(txtHospNum->text()).isEmpty())
        return true;
    platform::MsgBox(QStringLiteral("The hospital number is empty: the medical history cannot be saved."),
                     platform::vbExclamation, MessageTitle);
    return false;
}

bool MedicalHistoryDialog::saveHistory()
{
    if (!hospitalNumberPresent())
        return false;
    // Values go in the procedure's order: the trimmed hospital number, then the three trimmed
    // names unless setSavesNames(false) was called, then each answer exactly as answerValues
    // returns it, untrimmed.
    SaveStatement statement(m_saveProcedure);
    statement.trimmed(txtHospNum->text());
    if (m_savesNames)
        statement.trimmed(txtSname->text()).trimmed(txtFname->text()).trimmed(txtMname->text());
    for (const QString &value : answerValues())
        statement << value;
    try {
        // One statement writes the whole history. An error leaves the dialog open and answers
        // false, so cmdSave_Click neither confirms nor closes.
        Globals::connection().execute(statement.text());
    } catch (const platform::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical, MessageTitle);
        return false;
    }
    return true;
}

void MedicalHistoryDialog::showEvent(QShowEvent *event)
{
    ExamForm::showEvent(event);
    // Only a show made from code reloads. A show from the window system, such as restoring from
    // minimised, keeps what was typed since the last load.
    if (!event->spontaneous())
        loadHistory();
}

} // namespace exam
