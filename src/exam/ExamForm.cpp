#include "exam/ExamForm.h"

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

void ExamForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace exam
