/*
 * Builds a fixed-size dialog with three captioned frames of plain text boxes and an Ok button that
 * only unloads the window. The boxes are made inside the frame helper and no pointer to them is
 * kept, so only the layout holds them and no other code can reach their text.
 */
#include "registration/frmInformant.h"

#include "controls/Controls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace platform;

namespace {

// A frame of captioned plain boxes; labelOnly, when given, stands without a box before caption labelOnlyAt.
QGroupBox *frame(QWidget *parent, const QString &title, const QStringList &captions,
                 const QString &labelOnly = QString(), int labelOnlyAt = -1)
{
    auto *group = new QGroupBox(title, parent);
    auto *form = new QFormLayout(group);
    for (int i = 0; i < captions.size(); ++i) {
        // The extra label goes in as its own row just before caption labelOnlyAt. With the default
        // of -1 no index matches, so nothing is added. For the bill frame, 5 puts "Hospital Plan"
        // between the second "Address" and "Account Code".
        if (i == labelOnlyAt)
            form->addRow(new QLabel(labelOnly, group));
        form->addRow(captions.at(i), new QLineEdit(group));
    }
    return group;
}

} // namespace

frmInformant::frmInformant()
{
    setObjectName(QStringLiteral("frmInformant"));
    setWindowTitle(QStringLiteral("Information"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame(this, QString(), {"Employer", "Address", "Tel. No."}));
    layout->addWidget(frame(this, QStringLiteral("Responsible for the Bill"),
                            {"Name", "Address", "Tel. No.", "Employer", "Address", "Account Code"},
                            QStringLiteral("Hospital Plan"), 5));
    layout->addWidget(frame(this, QStringLiteral("Informant"), {"Name", "Address", "Relationship", "Tel. Number"}));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = makeControl<QPushButton>(this, "cmdOK", QStringLiteral("&Ok"));
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    // SetFixedSize pins the window to its layout's size hint, so the frames set its size and it
    // cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmInformant::cmdOK_Click);
}

void frmInformant::cmdOK_Click()
{
    unloadMe();
}
