/*
 * Builds the frame the examination sheets use for their result entries. It holds an optional bold
 * centred heading, an empty body layout for the sheet's own fields, and two rows of locked
 * examiner boxes filled by doctor look-ups. All of these sit inside the scrolled layout from
 * scrolledFields, while the Ok and Cancel buttons stay outside it so they remain on screen.
 * Neither the buttons nor the close box destroys the dialog; each only hides it, so the entries
 * remain for the owning sheet to read.
 */
#include "exam/ResultEntryDialog.h"

#include "controls/Controls.h"
#include "lookup/DoctorLookup.h"
#include "exam/FieldGrid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace exam {

ResultEntryDialog::ResultEntryDialog(const char *name, const QString &caption, const QString &heading)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    auto *outer = new QVBoxLayout(this);
    // Fields go in the scrolled layout. The buttons are added to outer, below it, so scrolling
    // never hides them.
    QVBoxLayout *main = scrolledFields(outer);
    if (!heading.isEmpty()) {
        lblHeading = platform::makeControl<QLabel>(this, "lblHeading", heading);
        QFont font(QStringLiteral("Courier New"), 14);
        font.setBold(true);
        lblHeading->setFont(font);
        lblHeading->setAlignment(Qt::AlignCenter);
        main->addWidget(lblHeading);
    }
    // Added after the heading and before the examiner grid, so a sheet's fields sit between the
    // two.
    m_body = new QVBoxLayout;
    main->addLayout(m_body);

    auto *examiners = new QWidget(this);
    // The examiner grid has no margins of its own. Each code box with its caption takes the first
    // columns, the name box goes in column 2 and its look-up button in column 3.
    FieldGrid grid(examiners);
    grid.grid()->setContentsMargins(0, 0, 0, 0);
    txtECode = grid.box(0, 0, "txtECode", QStringLiteral("Medical Examiner"));
    txtExaminer = grid.bareBox(0, 2, "txtExaminer");
    cmdExaminer = platform::makeControl<QPushButton>(examiners, "cmdExaminer", QStringLiteral("..."));
    grid.grid()->addWidget(cmdExaminer, 0, 3);
    txtHCode = grid.box(1, 0, "txtHCode", QStringLiteral("Department Head"));
    txtDeptHead = grid.bareBox(1, 2, "txtDeptHead");
    cmdDeptHead = platform::makeControl<QPushButton>(examiners, "cmdDeptHead", QStringLiteral("..."));
    grid.grid()->addWidget(cmdDeptHead, 1, 3);
    // All four are read-only, so only the look-up buttons beside them change them.
    for (QLineEdit *box : {txtECode, txtExaminer, txtHCode, txtDeptHead})
        box->setReadOnly(true);
    // Codes get a narrow fixed width; names get a wide minimum so long names stay readable.
    txtECode->setFixedWidth(80);
    txtHCode->setFixedWidth(80);
    txtExaminer->setMinimumWidth(280);
    txtDeptHead->setMinimumWidth(280);
    for (QPushButton *look : {cmdExaminer, cmdDeptHead})
        look->setFixedWidth(28);
    main->addWidget(examiners);

    auto *buttons = new QHBoxLayout;
    cmdOK = platform::makeControl<QPushButton>(this, "cmdOK", QStringLiteral("&Ok"));
    cmdCancel = platform::makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    fixSize();

    connect(cmdOK, &QPushButton::clicked, this, &ResultEntryDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ResultEntryDialog::cmdCancel_Click);
    connect(cmdExaminer, &QPushButton::clicked, this, &ResultEntryDialog::cmdExaminer_Click);
    connect(cmdDeptHead, &QPushButton::clicked, this, &ResultEntryDialog::cmdDeptHead_Click);
}

void ResultEntryDialog::cmdOK_Click()
{
    // Ok and Cancel behave alike here; neither keeps nor discards entries, because the sheet reads
    // the boxes itself.
    hide();
}

void ResultEntryDialog::cmdCancel_Click()
{
    hide();
}

void ResultEntryDialog::cmdExaminer_Click()
{
    // Hands the code box and the name box to the doctor look-up, which fills them as a pair.
    lookup::lookUpDoctor(txtECode, txtExaminer);
}

void ResultEntryDialog::cmdDeptHead_Click()
{
    // The same look-up serves the department head, with that row's pair of boxes.
    lookup::lookUpDoctor(txtHCode, txtDeptHead);
}

void ResultEntryDialog::closeEvent(QCloseEvent *event)
{
    // ignore() cancels the close Qt would otherwise perform, and hide() then leaves the widget and
    // its entries alive until the sheet unloads it.
    event->ignore();
    hide();
}

} // namespace exam
