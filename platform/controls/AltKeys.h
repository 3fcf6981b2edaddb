#pragma once

class QApplication;

namespace platform {

// A key pressed with Alt or Meta types nothing into a box: Alt with a letter
// is an access key, and where no button has it the letter must not land in
// the box, as on the old platform (Qt types it). Ctrl with Alt is the AltGr
// of some keyboards and still types.
void keepAltKeysFromTyping(QApplication &app);

} // namespace platform
