#pragma once

class QWidget;

namespace platform {

// Opens a window maximized; it also fills the screen where no window
// manager maximizes it.
void maximize(QWidget *window);

} // namespace platform
