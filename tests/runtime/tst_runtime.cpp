/*
 * Checks the vb runtime helpers the reports rely on: Val, IsDate, Format for dates and numbers,
 * CStr, Trim and CDate. Most checks are data-driven Qt Test pairs, where each _data slot adds
 * named rows of input and expected result, and its twin fetches one row and compares a single call
 * against it.
 */
#include "runtime/Runtime.h"
#include "support/Fixture.h"

class TestRuntime : public QObject
{
    Q_OBJECT
private slots:
    void val_data();
    void val();
    void isDate_data();
    void isDate();
    void formatDates_data();
    void formatDates();
    void formatNumbers_data();
    void formatNumbers();
    void cstr();
    void trimOnlyBlanks();
    void cdateOfNonDateIsTypeMismatch();
};

void TestRuntime::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("leading number") << "12abc" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    // Val reads a leading number and stops at the first character that cannot continue it, so the
    // comma ends 1,500 at 1.
    QTest::newRow("thousands separator stops") << "1,500" << 1.0;
    // Blanks inside the number are skipped, so " 1 2.5 " reads as 12.5.
    QTest::newRow("blanks skipped") << " 1 2.5 " << 12.5;
    QTest::newRow("negative") << "-3.25x" << -3.25;
    QTest::newRow("empty") << "" << 0.0;
    // A lone point has no digits and gives 0.
    QTest::newRow("point only") << "." << 0.0;
}

void TestRuntime::val()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(vb::Val(text), value);
}

void TestRuntime::isDate_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("isDate");
    QTest::newRow("month/day/year") << QVariant("12/14/2026") << true;
    QTest::newRow("leading zeros") << QVariant("01/02/1980") << true;
    QTest::newRow("one-digit parts") << QVariant("1/2/2026") << true;
    QTest::newRow("with time") << QVariant("12/14/2026 5:38 PM") << true;
    // Year-first text is accepted alongside month/day/year.
    QTest::newRow("year first") << QVariant("2026/12/14") << true;
    // Each part must form a real date: February has no 30th, and 13 is not a month.
    QTest::newRow("day above month's end") << QVariant("02/30/2026") << false;
    QTest::newRow("month 13") << QVariant("13/01/2026") << false;
    // The empty input mask of a date field does not count as a date.
    QTest::newRow("masked empty") << QVariant("  /  /    ") << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("word") << QVariant("tomorrow") << false;
    QTest::newRow("null") << QVariant() << false;
    QTest::newRow("date value") << QVariant(QDateTime(QDate(2020, 1, 1), QTime(0, 0))) << true;
}

void TestRuntime::isDate()
{
    QFETCH(QVariant, value);
    QFETCH(bool, isDate);
    QCOMPARE(vb::IsDate(value), isDate);
}

void TestRuntime::formatDates_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    const QVariant evening = QDateTime(QDate(2026, 3, 7), QTime(17, 5, 9));
    QTest::newRow("mm/dd/yyyy") << evening << "mm/dd/yyyy" << "03/07/2026";
    QTest::newRow("yyyy/mm/dd") << evening << "yyyy/mm/dd" << "2026/03/07";
    QTest::newRow("mm/dd") << evening << "mm/dd" << "03/07";
    // Hh and Nn give the 12-hour hour and the minutes as two digits each, so 17:05 shows as 05:05
    // PM.
    QTest::newRow("hour and minute") << evening << "Hh:Nn AM/PM" << "05:05 PM";
    // Hour 0 shows as 12 in 12-hour form.
    QTest::newRow("midnight") << QVariant(QDateTime(QDate(2026, 3, 7), QTime(0, 30))) << "Hh:Nn AM/PM" << "12:30 AM";
    // mm right after hh reads as minutes, not as the month.
    QTest::newRow("minutes after hour") << evening << "hh:mm:ss" << "17:05:09";
    // Text dates are read month first, so 3/7/2026 is March 7.
    QTest::newRow("text date") << QVariant("3/7/2026") << "yyyy/mm/dd" << "2026/03/07";
    QTest::newRow("long month") << evening << "mmmm d, yyyy" << "March 7, 2026";
}

void TestRuntime::formatDates()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(vb::Format(value, pattern), text);
}

void TestRuntime::formatNumbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("amount") << QVariant(1234.5) << "######0.00" << "1234.50";
    QTest::newRow("below one") << QVariant(0.5) << "######0.00" << "0.50";
    QTest::newRow("text amount") << QVariant("250") << "######0.00" << "250.00";
    QTest::newRow("grouped") << QVariant(1234567.891) << "#,###,##0.00" << "1,234,567.89";
    QTest::newRow("zero padded") << QVariant(7) << "00000" << "00007";
    QTest::newRow("negative") << QVariant(-12.345) << "######0.00" << "-12.35";
    // Text that is not a number comes back unchanged.
    QTest::newRow("not a number") << QVariant("abc") << "######0.00" << "abc";
    // Rounded as written in decimals, not as stored in binary (2.675 is 2.67499999...).
    QTest::newRow("half a cent up") << QVariant(2.675) << "######0.00" << "2.68";
    QTest::newRow("half a cent up, grouped") << QVariant(1234567.005) << "#,###,##0.00" << "1,234,567.01";
    // Halves round away from zero for negatives as well, so -1.005 becomes -1.01.
    QTest::newRow("half a cent up, negative") << QVariant(-1.005) << "######0.00" << "-1.01";
    // Rounding 999,999.995 up carries into a seventh integer digit, and the grouped pattern adds
    // its separator for it.
    QTest::newRow("carried into a new digit") << QVariant(999999.995) << "#,###,##0.00" << "1,000,000.00";
    QTest::newRow("below a cent") << QVariant(0.004) << "######0.00" << "0.00";
    QTest::newRow("small amount") << QVariant(0.0625) << "######0.00" << "0.06";
    // With no decimals in the pattern, 2.5 rounds up to 3 rather than to the even 2.
    QTest::newRow("whole number pattern") << QVariant(2.5) << "0" << "3";
    // Zero still fills the 0 placeholders, giving 0.00.
    QTest::newRow("zero") << QVariant(0.0) << "#,###,##0.00" << "0.00";
}

void TestRuntime::formatNumbers()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(vb::Format(value, pattern), text);
}

void TestRuntime::cstr()
{
    QCOMPARE(vb::CStr(QVariant()), QString());
    // A date at midnight prints without a time; with a time it prints an unpadded 12-hour hour,
    // seconds and AM/PM.
    QCOMPARE(vb::CStr(QDateTime(QDate(2026, 12, 14), QTime(0, 0))), QStringLiteral("12/14/2026"));
    QCOMPARE(vb::CStr(QDateTime(QDate(2026, 12, 14), QTime(17, 38, 0))), QStringLiteral("12/14/2026 5:38:00 PM"));
    // Whole doubles print without a decimal part.
    QCOMPARE(vb::CStr(2.5), QStringLiteral("2.5"));
    QCOMPARE(vb::CStr(3.0), QStringLiteral("3"));
}

void TestRuntime::trimOnlyBlanks()
{
    QCOMPARE(vb::Trim(QStringLiteral("  AB C  ")), QStringLiteral("AB C"));
    // Only spaces are trimmed; the tab stays.
    QCOMPARE(vb::Trim(QStringLiteral("\tAB ")), QStringLiteral("\tAB"));
}

void TestRuntime::cdateOfNonDateIsTypeMismatch()
{
    try {
        // The empty date mask cannot be converted, so CDate must throw vb::RuntimeError with
        // number 13; reaching QFAIL means nothing was thrown.
        vb::CDate(QStringLiteral("  /  /    "));
        QFAIL("no error");
    } catch (const vb::RuntimeError &e) {
        QCOMPARE(e.number(), 13);
    }
    QCOMPARE(vb::CDate(QStringLiteral("12/14/2026")).date(), QDate(2026, 12, 14));
}

VELMORA_TEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
