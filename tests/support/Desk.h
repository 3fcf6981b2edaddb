#pragma once

#include "support/Fixture.h"

#include <QAbstractButton>
#include <QString>

namespace testsupport {

// The code search and the script host on the fixture's connection, as
// start-up makes them; the fixture's end frees them.
void startComponents(Fixture &fx);

// A fixture with the components start-up gives the windows beside it.
struct Desk
{
    Desk() { startComponents(fx); }
    Fixture fx;
};

// Chooses code in the pick list that pressing button opens, as a clerk types
// it and presses Enter.
void pickCode(const QString &code, QAbstractButton *button);

} // namespace testsupport
