#pragma once

class QApplication;

namespace platform {

// A text box the program fills shows the beginning of its text, as the
// old platform's boxes did: Qt's own leaves the cursor after the last
// character, so a text longer than its box shows its end. What the user
// types keeps the cursor where typing leaves it.
void showFilledTextsFromTheirStart(QApplication &app);

} // namespace platform
