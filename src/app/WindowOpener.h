#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// How the main menu reaches the windows of the other areas: each area
// registers, under the window's name, a function that writes the window's
// public properties in the order given and shows it modally. A window that no
// area has registered yet is not shown.
namespace app {

struct PropertyWrite
{
    QString name;
    QVariant value;
    bool operator==(const PropertyWrite &other) const = default;
};

using WindowOpener = std::function<void(const QList<PropertyWrite> &properties)>;

void setWindowOpener(const QString &window, WindowOpener opener);
// Shows window with its properties written in order; false when no area has
// registered the window.
bool showWindow(const QString &window, const QList<PropertyWrite> &properties = {});

} // namespace app
