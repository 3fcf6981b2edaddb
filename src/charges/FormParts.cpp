/*
 * Small builders for the charge windows' controls.
 */
#include "charges/FormParts.h"

#include "controls/Controls.h"
#include "controls/TypingLimit.h"

namespace charges {

QLineEdit *lockedBox(QWidget *parent, const char *name, int maxLength)
{
    auto *box = platform::makeControl<QLineEdit>(parent, name);
    box->setReadOnly(true);
    if (maxLength > 0)
        platform::limitTyping(box, maxLength);
    return box;
}

// Pads but never cuts: {"Code",6} and {"Amount",4} give "Code  |Amount".
QString gridFormat(const QList<QPair<QString, int>> &headers)
{
    QStringList columns;
    for (const auto &[text, width] : headers)
        columns << text.leftJustified(width, QLatin1Char(' '));
    return columns.join(QLatin1Char('|'));
}

} // namespace charges
