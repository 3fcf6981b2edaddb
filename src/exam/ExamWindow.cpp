/*
 * Sets up a fixed-size dialog whose vertical main layout sizes the window to its contents, and
 * centres the window on the primary screen each time it shows.
 */
#include "exam/ExamWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace exam {

ExamWindow::ExamWindow(const char *name, const QString &caption)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 8));
    m_main = new QVBoxLayout(this);
    m_main->setSizeConstraint(QLayout::SetFixedSize);
}

void ExamWindow::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // The primary screen is used whichever screen holds the window; without one, the window stays
    // where it was.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace exam
