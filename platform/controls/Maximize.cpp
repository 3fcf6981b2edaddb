#include "controls/Maximize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void maximize(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void resizeWithinScreen(QWidget *window, int width, int height)
{
    // The title bar and frame lie outside the size a window is given.
    constexpr int frame = 40;
    if (QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        width = qMin(width, free.width() - frame / 2);
        height = qMin(height, free.height() - frame);
    }
    window->resize(width, height);
}

} // namespace platform
