#pragma once

#include "app/frmVelmora.h"

namespace app {

// Runs the start-up: the main window loads (login, hospital information,
// code search) and shows maximized. Answers the shown window, or nullptr when
// the run ends at the login.
frmVelmora *StartUp(frmVelmora::LoginFactory createLogin = {});

// Releases what start-up created: the login component (and with it the
// connection), the code search and the script host.
void ReleaseAll();

// The program: start-up, the event loop until the main window closes, release.
int run();

} // namespace app
