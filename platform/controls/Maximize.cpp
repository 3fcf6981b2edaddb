/*
 * Sizes and places top-level windows against the free area of their screen, which screenFreeArea
 * supplies to the other helpers. largestWindowSize takes a fixed allowance for the window
 * manager's frame off that area, resizeWithinScreen clamps a requested size to it, and
 * CentreOnScreen re-centres a window on every non-spontaneous show.
 */
#include "controls/Maximize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {
// The title bar and frame that a window manager puts around a window.
constexpr int windowFrame = 40;

class CentreOnScreen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before the window itself hears of it: a dialog places itself only
        // when nothing has moved it.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto *window = static_cast<QWidget *>(watched);
            const QRect free = screenFreeArea(window);
            if (!free.isEmpty()) {
                // The frame size is centred, matching move(), which places the frame's corner.
                QRect placed(QPoint(), window->frameGeometry().size());
                placed.moveCenter(free.center());
                window->move(placed.topLeft());
            }
        }
        // Returning false lets the window handle the show as usual.
        return false;
    }
};

} // namespace

void maximize(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

QRect screenFreeArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize largestWindowSize(const QWidget *window)
{
    const QRect free = screenFreeArea(window);
    if (free.isEmpty())
        return QSize();
    // Half the allowance comes off the width and all of it off the height: a 1920 by 1040 area
    // gives 1900 by 1000.
    return QSize(free.width() - windowFrame / 2, free.height() - windowFrame);
}

void centreOnScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new CentreOnScreen(window));
}

void resizeWithinScreen(QWidget *window, int width, int height)
{
    const QSize largest = largestWindowSize(window);
    window->resize(largest.isValid() ? QSize(width, height).boundedTo(largest) : QSize(width, height));
}

} // namespace platform
