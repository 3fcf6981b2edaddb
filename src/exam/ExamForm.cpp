#include "exam/ExamForm.h"

#include "exam/SheetScrollArea.h"

#include <QGuiApplication>
#include <QBoxLayout>
#include <QLayout>
#include <QScreen>

namespace exam {

ExamForm::ExamForm(QWidget *parent) : platform::Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
}

void ExamForm::fixSize()
{
    if (QLayout *layout = this->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

QVBoxLayout *ExamForm::scrolledFields(QVBoxLayout *main)
{
    m_scroll = new SheetScrollArea(this);
    auto *fields = new QWidget(m_scroll);
    auto *layout = new QVBoxLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    // The fields keep their full size and scroll, never squeeze.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_scroll->setWidget(fields);
    main->addWidget(m_scroll);
    return layout;
}

void ExamForm::addButtonRow(QVBoxLayout *main, QBoxLayout *buttons)
{
    main->addLayout(buttons);
    if (!m_scroll)
        return;
    const QMargins margins = main->contentsMargins();
    m_scroll->setRoom(margins.left() + margins.right(),
                      margins.top() + margins.bottom() + main->spacing() + buttons->sizeHint().height());
}

void ExamForm::showEvent(QShowEvent *event)
{
    // The window laid out its fields after its frame was built: size it to
    // them before it is placed on the screen.
    if (m_scroll) {
        m_scroll->updateGeometry();
        if (QLayout *main = layout())
            main->activate();
    }
    platform::Form::showEvent(event);
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace exam
