/*
 * Builds the shared frame of the report date dialogs and runs their OK step. The constructor
 * starts a fixed-size vertical layout with a caption spacer; each subclass's constructor then adds
 * its labels, date pickers and finally the button array, whose clicks go to the subclass's
 * cmdOptions_Click. Any change of title resizes the spacer so the caption fits, and each show
 * centres the dialog on the primary screen.
 */
#include "reports/ReportDateForm.h"

#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "reports/ModFuncReports.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

using platform::makeControl;

namespace {

// The title bar's icon, close button and padding beside the caption text.
constexpr int kTitleBarExtras = 110;

} // namespace

ReportDateForm::ReportDateForm(const char *name)
{
    setObjectName(QLatin1String(name));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));
    m_body = new QVBoxLayout(this);
    // With SetFixedSize the dialog takes the layout's size hint, so the spacer's width becomes the
    // dialog's least width.
    m_body->setSizeConstraint(QLayout::SetFixedSize);
    // Zero-sized until a title is set; changeEvent gives it its width.
    m_captionRoom = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_body->addSpacerItem(m_captionRoom);
    // Set after the spacer exists, so this first title already widens the dialog through
    // changeEvent.
    setWindowTitle(QStringLiteral("Report Date Entry"));

    // Index 0 is OK and index 1 is Cancel, following the order addButtons adds them.
    connect(&cmdOptions, &platform::ControlArrayBase::Click, this, [this](int Index) { cmdOptions_Click(Index); });
}

QLabel *ReportDateForm::addLabel(const char *name, const QString &text)
{
    auto *label = makeControl<QLabel>(this, name, text);
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    label->setFont(font);
    m_body->addWidget(label);
    return label;
}

platform::DatePicker *ReportDateForm::addDatePicker(const char *name)
{
    auto *picker = makeControl<platform::DatePicker>(this, name);
    picker->setCustomFormat(QStringLiteral("MM/dd/yyyy"));
    m_body->addWidget(picker);
    return picker;
}

void ReportDateForm::addButtons()
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (const QString &caption : {QStringLiteral("&OK"), QStringLiteral("&Cancel")})
        row->addWidget(cmdOptions.add(this, caption));
    // Enter presses OK and Esc presses Cancel, both going through cmdOptions_Click.
    cmdOptions[0]->setDefault(true);
    setEscapeButton(cmdOptions[1]);
    m_body->addLayout(row);
}

void ReportDateForm::printReport(const QString &database, const QString &file, const QStringList &values,
                                 bool groupTree, const QString &caption)
{
    {
        // The hourglass lasts only for this block, so the pointer is back to normal before the
        // viewer runs modally.
        const platform::BusyPointer busy;
        ModFunc::PrepareReport(database, vb::AppPath() + file, values);
        // The date dialog closes before ShowReport, so only the viewer is on screen while it runs.
        unloadMe();
    }
    ModFunc::ShowReport(groupTree, caption, false);
}

void ReportDateForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange && m_captionRoom) {
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // For example, a caption 200 pixels wide needs 310 pixels; with 11-pixel left and right
        // margins the spacer gets 288.
        const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarExtras;
        const QMargins margins = m_body->contentsMargins();
        m_captionRoom->changeSize(qMax(0, captionWidth - margins.left() - margins.right()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed);
        m_body->invalidate();
    }
    platform::Form::changeEvent(event);
}

void ReportDateForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // Centred after the base show, when rect() already holds the final fixed size.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
