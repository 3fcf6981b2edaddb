#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include "runtime/Error.h"

// The old run-time library's text, number and date functions, with the
// behaviour the system relies on. Dates follow the workstation's settings:
// month/day/year.
namespace vb {

// A run-time error with its number (13 type mismatch, 94 invalid use of null ...).
class RuntimeError : public platform::Error
{
public:
    RuntimeError(int number, const QString &description) : platform::Error(description, number) {}
};

// The leading number of a text: blanks are skipped, reading stops at the
// first character that cannot continue a number ("12abc" is 12, "abc" is 0,
// "1,500" is 1).
double Val(const QString &text);

// Whether a value is a date: a date value, or a text in one of the
// workstation's date forms ("12/14/2026", "12/14/2026 5:38 PM", "2026/12/14" ...).
bool IsDate(const QVariant &value);
// The value as a date; throws RuntimeError 13 when it is none.
QDateTime CDate(const QVariant &value);

// Format(value, pattern) for the patterns the system uses:
// dates  "mm/dd/yyyy", "yyyy/mm/dd", "mm/dd", "Hh:Nn AM/PM", "hh:mm:ss", "mmmm dd, yyyy" ...
//        (m is month, or minute right after an hour; n is minute);
// numbers "######0.00", "#,###,##0.00", "0", "000" ...;
// a text that is a date or a number is formatted as one; anything else comes back as text.
QString Format(const QVariant &value, const QString &pattern);

// The value as text as the run-time library writes it; null is an empty text.
QString CStr(const QVariant &value);

QString Trim(const QString &text);   // blanks only, as the library trims
QString LTrim(const QString &text);
QString RTrim(const QString &text);
inline QString UCase(const QString &text) { return text.toUpper(); }
inline QString LCase(const QString &text) { return text.toLower(); }
inline QString Left(const QString &text, int n) { return text.left(qMax(0, n)); }
inline QString Right(const QString &text, int n) { return text.right(qMax(0, n)); }
// 1-based, as the library counts.
inline QString Mid(const QString &text, int start, int length = -1) { return text.mid(start - 1, length); }

QDateTime Now();
QDate Date();
// The zero date, 30 December 1899.
QDateTime ZeroDate();

// Whole boundaries crossed between two dates: "d" days, "yyyy" years, "m" months.
qint64 DateDiff(const QString &interval, const QDateTime &from, const QDateTime &to);

// The application folder: where the executable and the report files lie.
QString AppPath();

} // namespace vb
