#include "exam/ExamForm.h"

#include "controls/FieldsScrollArea.h"

#include <QGuiApplication>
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
    m_scroll = new platform::FieldsScrollArea(this, main);
    QVBoxLayout *layout = m_scroll->fieldsLayout();
    // The fields keep their full size and scroll, never squeeze.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return layout;
}

void ExamForm::showEvent(QShowEvent *event)
{
    // The window laid out its fields after its frame was built: size it to
    // them before it is placed on the screen.
    if (m_scroll)
        m_scroll->fitWindow();
    platform::Form::showEvent(event);
    if (const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen())
        move(shownOn->availableGeometry().center() - rect().center());
}

} // namespace exam
