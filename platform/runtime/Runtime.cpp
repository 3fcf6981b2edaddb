/*
 * Implements run-time library functions over Qt values: reading text and variants as dates,
 * formatting dates and numbers through patterns, lenient number reading in Val, conversion to
 * text, trimming spaces, the current date and time, and date differences. asDate is the shared
 * gate: IsDate, CDate and Format all go through it, and it parses strings with parseDate. Format
 * uses number formatting when the pattern is a number pattern, date formatting when the value
 * reads as a date, and CStr otherwise. The zero date 1899-12-30 carries values that are a time
 * alone.
 */
#include "runtime/Runtime.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vb {

namespace {

bool isBlank(QChar c)
{
    // Only these four characters count as blanks, and Val drops every one of them.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// A date alone becomes that date at midnight.
QDateTime fromDate(const QDate &date, const QTime &time = QTime(0, 0))
{
    return QDateTime(date, time);
}

// A text in one of the workstation's date forms: month/day/year (or the
// year first with four digits), an optional time with or without AM/PM, or a
// time alone (on the zero date).
std::optional<QDateTime> parseDate(const QString &input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Groups 1 to 3 are the date parts, 4 to 6 the hour, minutes and seconds, and 7 the AM/PM
    // marker.
    static const QRegularExpression form(QStringLiteral(
        "^(?:(\\d{1,4})[/\\-.](\\d{1,2})[/\\-.](\\d{1,4}))?"
        "\\s*(?:(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?)?$"));
    const auto m = form.match(text);
    // At least a date or a time must be present, so a time such as "12:30" alone gives that time
    // on the zero date.
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(4).isEmpty()))
        return std::nullopt;

    QDate date(1899, 12, 30);
    if (!m.captured(1).isEmpty()) {
        int year, month, day;
        // A first part of four digits means the year comes first; any other length means month,
        // day, year.
        if (m.captured(1).size() == 4) { // yyyy/mm/dd
            year = m.captured(1).toInt();
            month = m.captured(2).toInt();
            day = m.captured(3).toInt();
        } else {
            month = m.captured(1).toInt();
            day = m.captured(2).toInt();
            year = m.captured(3).toInt();
            // Two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930; a three-digit year
            // is rejected.
            if (m.captured(3).size() <= 2)
                year += year < 30 ? 2000 : 1900;
            else if (m.captured(3).size() != 4)
                return std::nullopt;
        }
        // An impossible date, such as month 13, is rejected through QDate's validity check.
        date = QDate(year, month, day);
        if (!date.isValid())
            return std::nullopt;
    }
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        int hour = m.captured(4).toInt();
        const QString ampm = m.captured(7).toUpper();
        if (!ampm.isEmpty()) {
            // With AM or PM the hour must be 1 to 12: 3 PM becomes 15, 12 AM becomes 0 and 12 PM
            // stays 12.
            if (hour < 1 || hour > 12)
                return std::nullopt;
            if (ampm == QLatin1String("PM") && hour < 12)
                hour += 12;
            if (ampm == QLatin1String("AM") && hour == 12)
                hour = 0;
        }
        time = QTime(hour, m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        // Without AM/PM an hour of 24 or minutes of 60 fail here.
        if (!time.isValid())
            return std::nullopt;
    }
    return fromDate(date, time);
}

std::optional<QDateTime> asDate(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        // Only date-times, dates and date-like strings count; numbers and other types never read
        // as dates.
        return value.toDateTime().isValid() ? std::optional(value.toDateTime()) : std::nullopt;
    case QMetaType::QDate:
        return value.toDate().isValid() ? std::optional(fromDate(value.toDate())) : std::nullopt;
    case QMetaType::QString:
        return parseDate(value.toString());
    default:
        return std::nullopt;
    }
}

// VB date pattern to the same date as text.
QString formatDate(const QDateTime &value, const QString &pattern)
{
    QString out;
    const QString p = pattern;
    bool afterHour = false;
    // Decided over the whole pattern, so an "h" written before "AM/PM" already uses the 12-hour
    // clock.
    const bool twelveHour = p.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
    int i = 0;
    // Counts the letters like c at i, in either case: "yyyy" gives 4.
    auto run = [&](QChar c) {
        int n = 0;
        while (i + n < p.size() && p.at(i + n).toLower() == c.toLower())
            ++n;
        return n;
    };
    while (i < p.size()) {
        const QChar c = p.at(i);
        const QChar lower = c.toLower();
        // Checked before the letters, so the M of AM/PM is never taken as a month or minutes; the
        // case of its first letter picks "AM" or "am".
        if (p.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            const bool pm = value.time().hour() >= 12;
            const bool upper = p.at(i).isUpper();
            out += upper ? (pm ? QStringLiteral("PM") : QStringLiteral("AM")) : (pm ? QStringLiteral("pm") : QStringLiteral("am"));
            i += 5;
            continue;
        }
        if (lower == QLatin1Char('y')) {
            const int n = run(c);
            // Three or more y give the full year; one or two give the last two digits, padded:
            // year 2005 gives "05".
            out += n >= 3 ? QString::number(value.date().year()) : QStringLiteral("%1").arg(value.date().year() % 100, 2, 10, QLatin1Char('0'));
            i += n;
            afterHour = false;
        } else if (lower == QLatin1Char('d')) {
            const int n = run(c);
            const QDate d = value.date();
            // One d is the day, two the padded day, three and four the short and long weekday
            // names in the C locale.
            if (n == 1) out += QString::number(d.day());
            else if (n == 2) out += QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
            else if (n == 3) out += QLocale::c().dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else out += QLocale::c().dayName(d.dayOfWeek(), QLocale::LongFormat);
            i += n;
            afterHour = false;
        } else if (lower == QLatin1Char('m') || lower == QLatin1Char('n')) {
            const int n = run(c);
            // n is always minutes; m is minutes only when one or two follow an hour field, since
            // y, d and m fields clear afterHour but seconds and literal characters do not, so
            // "h:mm" shows minutes.
            if (lower == QLatin1Char('n') || (afterHour && n <= 2)) {
                out += n >= 2 ? QStringLiteral("%1").arg(value.time().minute(), 2, 10, QLatin1Char('0'))
                              : QString::number(value.time().minute());
            } else {
                const QDate d = value.date();
                if (n == 1) out += QString::number(d.month());
                else if (n == 2) out += QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
                else if (n == 3) out += QLocale::c().monthName(d.month(), QLocale::ShortFormat);
                else out += QLocale::c().monthName(d.month(), QLocale::LongFormat);
            }
            i += n;
            afterHour = false;
        } else if (lower == QLatin1Char('h')) {
            const int n = run(c);
            int hour = value.time().hour();
            if (twelveHour) {
                // On the 12-hour clock hour 0 shows as 12 and 13 as 1.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += n >= 2 ? QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) : QString::number(hour);
            i += n;
            afterHour = true;
        } else if (lower == QLatin1Char('s')) {
            const int n = run(c);
            out += n >= 2 ? QStringLiteral("%1").arg(value.time().second(), 2, 10, QLatin1Char('0'))
                          : QString::number(value.time().second());
            i += n;
        } else {
            // Any other character, such as "/" or ":", is copied as it stands.
            out += c;
            ++i;
        }
    }
    return out;
}

bool isNumberPattern(const QString &pattern)
{
    // Only #, 0, commas and an optional fraction of # and 0 qualify, and there must be a # or 0:
    // "#,##0.00" does, "," does not.
    static const QRegularExpression number(QStringLiteral("^[#0,]*0?(\\.[0#]+)?$"));
    return !pattern.isEmpty() && number.match(pattern).hasMatch() && pattern.contains(QRegularExpression(QStringLiteral("[#0]")));
}

// The value (not negative) with decimals digits after the point, as the old
// library rounds: it writes the number with 15 significant digits first and
// rounds that text half up, so 2.675 gives 2.68 where the binary value,
// 2.67499999..., would give 2.67.
QString roundedDecimal(double value, int decimals)
{
    // Fourteen digits after the point give 15 significant digits: 2.675 becomes
    // "2.67500000000000e+00", so digits are "267500000000000" and point is 1; with 2 decimals,
    // keep is 3, the digit there is 5, so "267" rounds up to "268" and the result is "2.68".
    const QString scientific = QString::number(value, 'e', 14);
    const int e = int(scientific.indexOf(QLatin1Char('e')));
    QString digits = scientific.left(e).remove(QLatin1Char('.'));
    int point = scientific.mid(e + 1).toInt() + 1; // digits before the point
    // A value below 0.1 gets leading zeros: 0.004 gives point -2, digits "00400…", point 0, and
    // with 2 decimals "00" stays, giving "0.00".
    if (point < 0) {
        digits.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    const int keep = point + decimals;
    // Padding is needed when more digits are kept than the 15 written, as with large values and
    // many decimals.
    if (digits.size() < keep)
        digits.append(QString(keep - digits.size(), QLatin1Char('0')));
    const bool up = digits.size() > keep && digits.at(keep) >= QLatin1Char('5');
    digits.truncate(keep);
    // The carry runs left over nines: 9.995 with 2 decimals keeps "999", becomes "000", gets a
    // leading 1 and point 2, giving "10.00".
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits.at(i) == QLatin1Char('9'))
            digits[i--] = QLatin1Char('0');
        if (i >= 0) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
        } else {
            digits.prepend(QLatin1Char('1'));
            ++point;
        }
    }
    QString whole = digits.left(point);
    // Zeros prepended for small values are stripped, leaving at least one digit.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return decimals > 0 ? whole + QLatin1Char('.') + digits.mid(point) : whole;
}

QString formatNumber(double value, const QString &pattern)
{
    const int point = int(pattern.indexOf(QLatin1Char('.')));
    const QString integerPart = point >= 0 ? pattern.left(point) : pattern;
    const QString fraction = point >= 0 ? pattern.mid(point + 1) : QString();
    const int decimals = int(fraction.size());
    // Any comma in the integer part turns grouping on; each 0 there is one digit that is always
    // shown.
    const bool grouping = integerPart.contains(QLatin1Char(','));
    const int minimumDigits = int(integerPart.count(QLatin1Char('0')));

    const QString digits = roundedDecimal(std::abs(value), decimals);
    QString whole = decimals > 0 ? digits.section(QLatin1Char('.'), 0, 0) : digits;
    const QString frac = decimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    // With no 0 before the point a zero whole part is dropped: 0.5 with "#.##" gives ".50".
    if (whole == QLatin1String("0") && minimumDigits == 0)
        whole.clear();
    while (whole.size() < minimumDigits)
        whole.prepend(QLatin1Char('0'));
    if (grouping) {
        // Commas go in from the right every three digits: "1234567" becomes "1,234,567".
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char(','));
    }
    QString out = whole;
    if (decimals > 0)
        out += QLatin1Char('.') + frac;
    // A minus sign is written only when a nonzero digit shows, so -0.001 with "0.00" gives "0.00".
    const bool negative = value < 0 && out.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? QLatin1Char('-') + out : out;
}

QString generalNumber(double value)
{
    // Whole values below 1e15 print as plain integers; any other value gets 15 significant digits,
    // so 1e20 gives "1e+20".
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace

double Val(const QString &text)
{
    // Blanks anywhere are dropped first, so "1 2 3" gives 123.
    QString s;
    for (QChar c : text) {
        if (!isBlank(c))
            s += c;
    }
    int i = 0;
    QString number;
    // A sign, digits and a fraction are read up to the first other character: "12abc" gives 12,
    // and text with no digits, such as "-" or ".", gives 0.
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        number += s.at(i++);
    bool digits = false;
    while (i < s.size() && s.at(i).isDigit()) {
        number += s.at(i++);
        digits = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number += s.at(i++);
        while (i < s.size() && s.at(i).isDigit()) {
            number += s.at(i++);
            digits = true;
        }
    }
    if (!digits)
        return 0;
    // E or D introduces an exponent, used only when at least one digit follows: "1D2" gives 100
    // and "1e" gives 1.
    if (i < s.size() && (s.at(i) == QLatin1Char('E') || s.at(i) == QLatin1Char('e')
                         || s.at(i) == QLatin1Char('D') || s.at(i) == QLatin1Char('d'))) {
        QString exponent = QStringLiteral("e");
        int j = i + 1;
        if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
            exponent += s.at(j++);
        const int start = j;
        while (j < s.size() && s.at(j).isDigit())
            exponent += s.at(j++);
        if (j > start)
            number += exponent;
    }
    return number.toDouble();
}

bool IsDate(const QVariant &value)
{
    return asDate(value).has_value();
}

QDateTime CDate(const QVariant &value)
{
    if (const auto date = asDate(value))
        return *date;
    // A value that does not read as a date raises run-time error 13.
    throw RuntimeError(13, QStringLiteral("Type mismatch"));
}

QString Format(const QVariant &value, const QString &pattern)
{
    if (value.isNull())
        return QString();
    if (isNumberPattern(pattern)) {
        bool ok = false;
        // Strings are trimmed before conversion; a value that does not convert is returned as its
        // own text, unformatted.
        const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                                    : value.toDouble(&ok);
        if (ok)
            return formatNumber(number, pattern);
        return value.toString();
    }
    // A date-like string is formatted as a date too; anything else ignores the pattern.
    if (const auto date = asDate(value))
        return formatDate(*date, pattern);
    return CStr(value);
}

QString CStr(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight wins, so a value that is midnight on the zero date shows as a date.
        if (dt.time() == QTime(0, 0))
            return formatDate(dt, QStringLiteral("m/d/yyyy"));
        if (dt.date() == QDate(1899, 12, 30))
            return formatDate(dt, QStringLiteral("h:nn:ss AM/PM"));
        return formatDate(dt, QStringLiteral("m/d/yyyy h:nn:ss AM/PM"));
    }
    case QMetaType::QDate:
        return formatDate(fromDate(value.toDate()), QStringLiteral("m/d/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        return generalNumber(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        // Other types use QVariant's own conversion to text.
        return value.toString();
    }
}

QString Trim(const QString &text)
{
    // Only spaces are removed, not tabs or line breaks.
    return RTrim(LTrim(text));
}

QString LTrim(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString RTrim(const QString &text)
{
    int n = int(text.size());
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

QDateTime Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Rebuilt from hours, minutes and seconds so the milliseconds are dropped.
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

QDate Date()
{
    return QDate::currentDate();
}

QDateTime ZeroDate()
{
    return fromDate(QDate(1899, 12, 30));
}

qint64 DateDiff(const QString &interval, const QDateTime &from, const QDateTime &to)
{
    // The interval is read in either case; "yyyy" counts year boundaries and "m" month boundaries,
    // so the last day of one month to the first of the next gives 1 month, and any other interval
    // counts days, negative when to is earlier.
    const QString i = interval.toLower();
    if (i == QLatin1String("yyyy"))
        return to.date().year() - from.date().year();
    if (i == QLatin1String("m"))
        return (to.date().year() - from.date().year()) * 12 + to.date().month() - from.date().month();
    return from.date().daysTo(to.date());
}

QString AppPath()
{
    // The folder of the running executable.
    return QCoreApplication::applicationDirPath();
}

} // namespace vb
