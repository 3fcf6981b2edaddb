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

} // namespace platform
