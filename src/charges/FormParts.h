#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

// Small pieces that the charge windows build their controls from.
namespace charges {

// A read-only text box named as the system names it.
QLineEdit *lockedBox(QWidget *parent, const char *name, int maxLength = 0);

// A grid's format text: each header padded with blanks to its width in characters.
QString gridFormat(const QList<QPair<QString, int>> &headers);

} // namespace charges
