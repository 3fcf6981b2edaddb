#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Opens a window maximized; it also fills the screen where no window
// manager maximizes it.
void maximize(QWidget *window);

// The free area of the screen a window is on (the primary one before it
// has one); empty where there is no screen.
QRect screenFreeArea(const QWidget *window);

// The largest size a window may be given and still lie whole in that free
// area, its title bar and frame, which lie outside that size, included;
// invalid where there is no screen.
QSize largestWindowSize(const QWidget *window);

// Gives a window its designed size, or as much of it as the screen's free
// area holds, so that a wide window never runs off a small screen.
void resizeWithinScreen(QWidget *window, int width, int height);

// Each time the window shows, it stands in the middle of its screen's free
// area, whatever its parent: a dialog shown over a main window not yet shown
// would otherwise centre itself over that hidden window.
void centreOnScreenWhenShown(QWidget *window);

} // namespace platform
