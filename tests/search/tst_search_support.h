#pragma once

// Steps the search window tests share: a search window opened in a mode and
// closed after the test has acted inside it.

#include "controls/Form.h"
#include "globals/Globals.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QString>
#include <functional>

namespace searchtest {

// Opens the search window in a mode and acts inside it; the window is closed
// afterwards whatever the action checked.
template<class Window>
void inWindow(const QString &mode, const std::function<void(Window &)> &action)
{
    Globals::SearchModeKey = mode;
    testsupport::inModal<Window>([&](Window &window) {
        action(window);
        window.close();
    });
    platform::Forms::instance<Window>().showModal();
    testsupport::settle();
}

// As above, for a client's search window, which searches under its account.
template<class Window>
void inWindow(const QString &mode, const QString &account, const std::function<void(Window &)> &action)
{
    Globals::ClientCompanyCode = account;
    inWindow<Window>(mode, action);
}

} // namespace searchtest
