/*
 * Holds the procedures several windows share: text padding, key-code filters, age and date
 * arithmetic, name and service checks, and the drawing of new numbers from the database. Dates are
 * compared as "yyyy/mm/dd" texts, whose string order is their date order. The database procedures
 * go through Globals::connection(), and RefreshServerDate is the one that writes
 * Globals::ServerDate, which AgeFromDate then reads.
 */
#include "common/ModFunc.h"

#include "globals/Globals.h"
#include "common/KeyAscii.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Quote.h"
#include "login/clsCurrentUser.h"
#include "runtime/Runtime.h"

#include <cmath>

using namespace platform;

namespace ModFunc {

namespace {

QString yyyymmdd(const QVariant &date)
{
    return vb::Format(date, QStringLiteral("yyyy/mm/dd"));
}

// The bound of a range as "yyyy/mm/dd", or fallback when the bound is empty,
// masked-empty or no date.
QString boundOf(const QString &bound, const QString &fallback)
{
    const QString trimmed = vb::Trim(bound);
    // A bound that falls back to the date itself always passes the comparison, so a blank or
    // invalid bound sets no limit.
    if (trimmed.isEmpty() || bound == EmptyMaskedDate || !vb::IsDate(trimmed))
        return fallback;
    return yyyymmdd(trimmed);
}

// Whole years from birth to the reference date: the birthday must have come.
int wholeYears(const QDate &birth, const QDate &reference)
{
    int years = reference.year() - birth.year();
    // Born on day 15 of a month and measured on day 14 of that month, the plain year difference is
    // one too many and drops by one.
    if (reference.month() < birth.month() || (reference.month() == birth.month() && reference.day() < birth.day()))
        --years;
    return years;
}

} // namespace

QString PadRight(const QString &text, int width)
{
    const QString t = vb::Trim(text);
    return t.size() < width ? t + QString(width - t.size(), QLatin1Char(' ')) : t;
}

int UpperKeyAscii(int keyAscii)
{
    // Codes outside 0 to 255, such as -1 for no key, come back untouched.
    if (keyAscii < 0 || keyAscii > 255)
        return keyAscii;
    // The round trip through the character lets ñ (241) become Ñ (209); a capital the code page
    // lacks gives -1 and keeps the key.
    const int upper = KeyAscii::fromChar(KeyAscii::toChar(keyAscii).toUpper());
    return upper < 0 ? keyAscii : upper;
}

int AgeInYears(const QVariant &birth)
{
    if (birth.isNull() || !vb::IsDate(birth))
        return 0;
    const qint64 days = vb::CDate(birth).date().daysTo(vb::Date());
    // Days divided by 365.25 and floored: 3652 days give 9.998, so 9 years.
    return int(std::floor(double(days) / 365.25));
}

bool ValidateLastName(const QString &name, bool blankAnswer)
{
    if (vb::Trim(name).isEmpty())
        return blankAnswer;

    // Suffixes belong with the first name; matched as whole words so that
    // names such as IVY or IVANOV pass.
    const QString padded = QLatin1Char(' ') + name + QLatin1Char(' ');
    // The name is padded and split on blanks, so each whole word is compared, in capitals, against
    // the suffix list.
    static const QStringList suffixes{QStringLiteral("SR"), QStringLiteral("JR"), QStringLiteral("II"),
                                      QStringLiteral("III"), QStringLiteral("IV")};
    const QStringList words = vb::UCase(padded).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (suffixes.contains(word)) {
            MsgBox(QStringLiteral("Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname..."),
                   vbCritical | vbOKOnly);
            return false;
        }
    }

    const db::Recordset rs = Globals::connection().open(
        QStringLiteral("Patient_Data..sp_Adm_ValidateLastName '") + db::escaped(vb::Trim(name)) + QLatin1Char('\''));
    // Any row returned means the procedure recognises the name; otherwise the clerk's Yes keeps
    // it.
    if (!rs.eof())
        return true;
    return MsgBox(QStringLiteral("The lastname '") + padded
                      + QStringLiteral("' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' "
                                       "botton if not..."),
                  vbCritical | vbYesNo)
           == vbYes;
}

void FilterNameKey(int &keyAscii)
{
    // Capitalising first lets small letters pass as capitals; codes below 32 are control keys and
    // pass unfiltered.
    keyAscii = UpperKeyAscii(keyAscii);
    if (keyAscii < 32)
        return;
    const bool letter = keyAscii >= 'A' && keyAscii <= 'Z';
    if (!letter && keyAscii != 209 /* Ñ */ && keyAscii != ',' && keyAscii != '-' && keyAscii != ' ')
        keyAscii = 0;
}

void RefreshServerDate()
{
    try {
        // With no user logged in, the thrown error is caught below and the workstation's date is
        // used.
        if (!Globals::CurrentUser)
            throw db::Error(QStringLiteral("No connection."));
        const db::Recordset rs =
            Globals::connection().execute(QStringLiteral("Select GetDate() As CurDate from patient_Data..tbHospitalInfo"));
        if (!rs.eof()) {
            Globals::ServerDate = vb::CDate(rs.field(QStringLiteral("CurDate")));
            return;
        }
    } catch (const std::exception &) {
        // Any failure leaves the workstation's date, as when no row comes back.
    }
    // Reached when the query fails or returns no row; the time is set to midnight.
    Globals::ServerDate = QDateTime(vb::Date(), QTime(0, 0));
}

int ComputeAge(const QString &birthText)
{
    if (!vb::IsDate(birthText))
        return 0;
    const QVariant today = QDateTime(vb::Date(), QTime(0, 0));
    // A birth date after today yields 0 rather than a negative age.
    if (yyyymmdd(birthText) > yyyymmdd(today))
        return 0;
    const int years = int(vb::DateDiff(QStringLiteral("yyyy"), TextToDate(birthText), today.toDateTime()));
    // DateDiff counts calendar years crossed, so one is taken off while this year's birthday,
    // compared as "mm/dd" text, is still to come.
    if (vb::Format(today, QStringLiteral("mm/dd")) < vb::Format(birthText, QStringLiteral("mm/dd")))
        return years - 1;
    return years;
}

QDateTime TextToDate(const QVariant &value)
{
    const QString text = vb::Trim(vb::CStr(value));
    return vb::IsDate(text) ? vb::CDate(text) : vb::ZeroDate();
}

bool IsDateInRange(const QString &dateText, const QString &lower, const QString &upper)
{
    if (!vb::IsDate(dateText))
        return false;
    const QString d = yyyymmdd(dateText);
    return d >= boundOf(lower, d) && d <= boundOf(upper, d);
}

int AgeFromDate(const QString &birthText, const QString &referenceText)
{
    Q_UNUSED(referenceText);
    if (birthText == EmptyMaskedDate || !vb::IsDate(birthText))
        return 0;
    // An invalid ServerDate, as before any refresh, falls back to the workstation's date.
    const QDate serverDate = Globals::ServerDate.isValid() ? Globals::ServerDate.date() : vb::Date();
    return wholeYears(vb::CDate(birthText).date(), serverDate);
}

bool ValidateServiceForPatient(const QString &serviceCode, const QString &sex, const QString &age)
{
    // The service code is read as a number and rounded, so a text such as "09" matches 9.
    const double service = std::nearbyint(vb::Val(serviceCode));
    const double years = vb::Val(age);
    const bool male = sex.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0;

    if (male && (service == 9 || service == 16)) {
        MsgBox(QStringLiteral("Cannot use this service for male patient..."), vbCritical);
        return false;
    }
    if (years > 0 && service == 13) {
        MsgBox(QStringLiteral("Patient's age indicates that Newborn is not a valid service..."), vbCritical);
        return false;
    }
    if (years > 15 && service == 14) {
        MsgBox(QStringLiteral("Patient's age indicates that Pediatrics is not a valid service..."), vbCritical);
        return false;
    }
    // Reached only for a female patient, since male with 16 was refused above; answering No
    // refuses, any other answer accepts.
    if (years < 15 && service == 16) {
        return MsgBox(QStringLiteral("Patient's age indicates that this is a Pediatric case. Are you sure this is an "
                                     "obsteric case?"),
                      vbQuestion | vbYesNo)
               != vbNo;
    }
    return true;
}

int FilterAllowedKey(const QString &allowed, int &keyAscii)
{
    // Only the ASCII small letters are capitalised here; ñ keeps its code and must be in allowed
    // as itself.
    if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 'a' - 'A';
    switch (keyAscii) {
    case KeyAscii::Backspace:
    case KeyAscii::Tab:
    case KeyAscii::Enter:
    case KeyAscii::Escape:
        return keyAscii;
    default:
        break;
    }
    // Each allowed character is compared by its code-page code, so Ñ in allowed admits 209.
    for (const QChar c : allowed) {
        if (KeyAscii::fromChar(c) == keyAscii)
            return keyAscii;
    }
    return 0;
}

QString NameAlphabet()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÑ");
}

QString GetNewRefNum()
{
    db::Recordset rs = Globals::connection().open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum"));
    const QString number = rs.eof() ? QString() : vb::CStr(rs.field(QStringLiteral("RefNum")));
    rs.close();
    return number;
}

QString GetNewRequestNum()
{
    db::Recordset rs = Globals::connection().open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRequestNum"));
    // A missing or null request number throws, unlike GetNewRefNum, which answers an empty text.
    if (rs.eof() || rs.isNull(QStringLiteral("RequestNum")))
        throw db::Error(QStringLiteral("Patient_Data..sp_Velmora_GetNewRequestNum gave no request number."));
    const QString number = vb::CStr(rs.field(QStringLiteral("RequestNum")));
    rs.close();
    return number;
}

} // namespace ModFunc
