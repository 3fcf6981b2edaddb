#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The procedures that several windows share. They keep no state; the only
// program-wide variable they touch is ServerDate. Key codes are KeyAscii codes
// (common/KeyAscii.h).
namespace ModFunc {

// The empty content of a masked date box.
inline const QString EmptyMaskedDate = QStringLiteral("  /  /    ");

// text trimmed and filled with blanks to width; a longer text is not cut.
QString PadRight(const QString &text, int width);
// The code of the key's capital; a key without one comes back unchanged.
int UpperKeyAscii(int keyAscii);
// Whole years from birth (a date or a date text) to today; 0 for null or no date.
int AgeInYears(const QVariant &birth);
// Checks a last name before a search of the master index: refuses name
// suffixes, and asks when the index does not know the name. A blank name
// answers blankAnswer.
bool ValidateLastName(const QString &name, bool blankAnswer);
// Lets only the capitals A to Z, Ñ, the comma, the hyphen and the blank (and
// control keys) through; a small letter becomes its capital.
void FilterNameKey(int &keyAscii);
// ServerDate from the server's clock; the workstation's date when that fails.
void RefreshServerDate();
// Whole years from a birth-date text to today; 0 for no date or a future date.
int ComputeAge(const QString &birthText);
// The value as a date, or the zero date (30 December 1899).
QDateTime TextToDate(const QVariant &value);
// Whether dateText is a date within the bounds; an empty or masked-empty
// bound does not limit.
bool IsDateInRange(const QString &dateText, const QString &lower, const QString &upper);
// Whole years from a birth-date text to ServerDate's date; 0 for no date.
// The reference date does not enter the computation.
int AgeFromDate(const QString &birthText, const QString &referenceText);
// Whether a service suits the patient's sex and age; says why not.
bool ValidateServiceForPatient(const QString &serviceCode, const QString &sex, const QString &age);
// A small a to z in keyAscii becomes its capital; answers keyAscii when it is
// one of allowed or Backspace, Tab, Enter or Esc, and 0 otherwise.
int FilterAllowedKey(const QString &allowed, int &keyAscii);
QString NameAlphabet();
// Draw new reference and request numbers; a drawn number is never given back.
QString GetNewRefNum();
QString GetNewRequestNum();

} // namespace ModFunc
