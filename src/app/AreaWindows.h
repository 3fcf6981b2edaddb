#pragma once

namespace app {

// Registers the windows of the areas that the main menu opens.
void registerAreaWindows();

} // namespace app
