/*
 * Builds and serves the identity block of the examination sheets: two group boxes of read-only
 * line boxes and an editable date picker. buildIdentity creates them, and
 * arrangeHospitalInformation may then reorder the hospital rows. addIdentity and loadIdentity move
 * the same six values into a save and out of a saved result row. buildIdentity must run first,
 * because every other method dereferences the widgets it creates.
 */
#include "exam/ExamIdentity.h"

#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "controls/MsgBox.h"
#include "exam/ResultRow.h"
#include "exam/SaveStatement.h"
#include "runtime/Runtime.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using platform::makeControl;

namespace exam {

namespace {

QLineEdit *lockedBox(QWidget *parent, const char *name)
{
    // No length limit: a limit would cut a longer name or number that a
    // hand-over writes, and the clerk cannot type here anyway.
    auto *box = makeControl<QLineEdit>(parent, name);
    box->setReadOnly(true);
    return box;
}

} // namespace

void ExamIdentity::buildIdentity(QWidget *parent, bool showTransNo)
{
    fraName = makeControl<QGroupBox>(parent, "fraName", QStringLiteral("Patient's Name"));
    auto *names = new QFormLayout(fraName);
    txtSname = lockedBox(fraName, "txtSname");
    txtFname = lockedBox(fraName, "txtFname");
    txtMname = lockedBox(fraName, "txtMname");
    names->addRow(QStringLiteral("Last Name "), txtSname);
    names->addRow(QStringLiteral("First Name  "), txtFname);
    names->addRow(QStringLiteral("Middle Name "), txtMname);

    fraHospital = makeControl<QGroupBox>(parent, "fraHospital", QStringLiteral("Hospital Information"));
    auto *hospital = new QFormLayout(fraHospital);
    txtHospNo = lockedBox(fraHospital, "txtHospNo");
    txtTransNo = lockedBox(fraHospital, "txtTransNo");
    lblTransNo = makeControl<QLabel>(fraHospital, "lblTransNo", QStringLiteral("Transaction No."));
    txtIDNum = lockedBox(fraHospital, "txtIDNum");
    txtContNo = lockedBox(fraHospital, "txtContNo");
    dtExamDate = makeControl<platform::DatePicker>(fraHospital, "dtExamDate");
    dtExamDate->setCustomFormat(QStringLiteral("MM/dd/yyyy"));
    dtExamDate->setValue(QDateTime(QDate(2003, 9, 16), QTime(0, 0)));
    hospital->addRow(QStringLiteral("Hospital No."), txtHospNo);
    hospital->addRow(lblTransNo, txtTransNo);
    hospital->addRow(QStringLiteral("ID No."), txtIDNum);
    hospital->addRow(QStringLiteral("Control No."), txtContNo);
    hospital->addRow(QStringLiteral("Examination Date:"), dtExamDate);
    // Hides both the label and the box of the transaction row; the row stays in the layout, so
    // arrangeHospitalInformation can still move it.
    if (!showTransNo)
        hospital->setRowVisible(txtTransNo, false);
}

void ExamIdentity::arrangeHospitalInformation(const QList<QLineEdit *> &order)
{
    auto *hospital = static_cast<QFormLayout *>(fraHospital->layout());
    // Read before the rows move, so that the shown or hidden state set at build time can be put
    // back on the moved row.
    const bool transNoShown = !txtTransNo->isHidden();
    QList<QWidget *> rows(order.cbegin(), order.cend());
    rows << dtExamDate;
    QList<QFormLayout::TakeRowResult> taken;
    // Each row named in order is taken out and appended in the given sequence, and unnamed rows
    // stay above them. For example, order {txtIDNum, txtHospNo} turns hospital, transaction, ID,
    // control, date into transaction, control, ID, hospital, date.
    for (QWidget *field : std::as_const(rows))
        taken << hospital->takeRow(field);
    for (const QFormLayout::TakeRowResult &row : std::as_const(taken)) {
        // takeRow hands back the items without deleting their widgets; addRow reuses the widgets,
        // and the emptied items are freed here.
        hospital->addRow(row.labelItem->widget(), row.fieldItem->widget());
        delete row.labelItem;
        delete row.fieldItem;
    }
    hospital->setRowVisible(txtTransNo, transNoShown);
}

void ExamIdentity::addIdentity(SaveStatement &statement) const
{
    statement.trimmed(txtHospNo->text())
        .trimmed(txtIDNum->text())
        .trimmed(txtContNo->text())
        .trimmed(txtSname->text())
        .trimmed(txtFname->text())
        .trimmed(txtMname->text());
}

void ExamIdentity::loadIdentity(const ResultRow &row)
{
    txtSname->setText(row.text(QStringLiteral("LastName")));
    txtFname->setText(row.text(QStringLiteral("FirstName")));
    txtMname->setText(row.text(QStringLiteral("MiddleName")));
    txtContNo->setText(row.text(QStringLiteral("ControlNum")));
    txtHospNo->setText(row.text(QStringLiteral("HospNum")));
    txtIDNum->setText(row.text(QStringLiteral("IDNum")));
}

QString ExamIdentity::examDateText() const
{
    // Only the date part of the picker's value is sent and the time is dropped, so the 5th of
    // March goes out as 03/05 followed by the four-digit year.
    return dtExamDate->Value().date().toString(QStringLiteral("MM/dd/yyyy"));
}

bool ExamIdentity::keysPresent() const
{
    // Both keys are trimmed first, so a box holding only spaces counts as empty.
    if (!vb::Trim(txtIDNum->text()).isEmpty() && !vb::Trim(txtHospNo->text()).isEmpty())
        return true;
    platform::MsgBox(QStringLiteral("This result has no hospital number or ID number, so it cannot be saved. "
                                    "Open the patient's request again from the search window."),
                     platform::vbExclamation, QStringLiteral("Message"));
    return false;
}

} // namespace exam
