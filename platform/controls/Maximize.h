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

} // namespace platform
