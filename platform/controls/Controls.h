#pragma once

#include <QString>
#include <QWidget>
#include <utility>

namespace platform {

// Creates a control under parent with its system name as objectName, so that
// code and tests find it by the same name:
//   makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"))
template<class T, class... Args>
T *makeControl(QWidget *parent, const char *name, Args &&...args)
{
    auto *control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace platform
