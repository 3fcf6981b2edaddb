/*
 * Keeps one process-wide table from window name to opener. An empty opener removes the name, and
 * showWindow answers false for any name that is not registered.
 */
#include "app/WindowOpener.h"

#include <QHash>

namespace app {

namespace {

QHash<QString, WindowOpener> &openers()
{
    // Built on first use, whatever order the areas register in.
    static QHash<QString, WindowOpener> registered;
    return registered;
}

} // namespace

void setWindowOpener(const QString &window, WindowOpener opener)
{
    if (opener)
        openers().insert(window, std::move(opener));
    else
        openers().remove(window);
}

bool showWindow(const QString &window, const QList<PropertyWrite> &properties)
{
    const WindowOpener opener = openers().value(window);
    if (!opener)
        return false;
    opener(properties);
    return true;
}

} // namespace app
