#pragma once

#include <QString>

namespace platform {

// Sends keystrokes to the focused control; the system uses only "{TAB}",
// which moves the focus to the next control of the window.
class ScriptHost
{
public:
    void SendKeys(const QString &keys);
};

} // namespace platform
