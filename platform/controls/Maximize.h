#pragma once

class QWidget;

namespace platform {

// Opens a window maximized; it also fills the screen where no window
// manager maximizes it.
void maximize(QWidget *window);

// Gives a window its designed size, or as much of it as the screen's free
// area holds, so that a wide window never runs off a small screen.
void resizeWithinScreen(QWidget *window, int width, int height);

} // namespace platform
