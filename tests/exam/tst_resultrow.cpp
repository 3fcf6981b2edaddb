/*
 * Checks exam::ResultRow and exam::SaveStatement. ResultRow wraps the first row of a db::Recordset
 * and reads its columns as flags, exact codes, whole numbers, texts and dates. It also builds the
 * statement text that fetches a saved result. SaveStatement quotes the values of a save. Most
 * cases build a one-column row through rowWith and compare what a single accessor answers for one
 * stored QVariant. Reading a row that is absent, or a column that is unknown, throws db::Error
 * instead of answering an empty value. The view test needs a testsupport::Fixture, so that
 * Globals::connection() answers and every statement sent is recorded.
 */
#include "db/Error.h"
#include "exam/ResultRow.h"
#include "exam/SaveStatement.h"
#include "globals/Globals.h"
#include "support/Fixture.h"

using exam::ResultRow;

namespace {

// A one-row result holding value under the column "Col".
ResultRow rowWith(const QVariant &value)
{
    // The column name is fixed, so every accessor test asks for Col. A one-row record set also
    // means found() holds for every row built here.
    return ResultRow(db::Recordset({QStringLiteral("Col")}, {{value}}));
}

} // namespace

// Each slot ending in _data fills a QtTest table, and the slot of the same name without it runs
// once per table row, fetching that row with QFETCH.
class TestResultRow : public QObject
{
    Q_OBJECT
private slots:
    void viewStatementPerKind_data();
    void viewStatementPerKind();
    void flags_data();
    void flags();
    void codesMatchExactly_data();
    void codesMatchExactly();
    void wholeNumbers_data();
    void wholeNumbers();
    void textsAreUntrimmedAndNullIsEmpty();
    void nullOrNoDateGivesTheFallback();
    void onlyTheFirstRowIsRead();
    void noRowAndMissingColumnAreErrors();
    void kindsWithoutALayoutAreAnErrorNotAnEmptyRow();
    void saveStatementQuotesEveryValue();
};

void TestResultRow::viewStatementPerKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // Kind and key are each quoted and joined by a comma. An apostrophe in the key is doubled, so
    // O'X becomes O''X, and nothing is trimmed, so blanks around a key reach the server.
    QTest::newRow("general") << "0" << "OP0000123" << "QUINSET..spQns_ViewResult '0','OP0000123'";
    QTest::newRow("Brask") << "4" << "OP0000123" << "QUINSET..spQns_ViewResult '4','OP0000123'";
    // Kind 6 is pinned to its own prefix spelling and to a space after the comma. The comparison
    // is exact, so this row fails if kind 6 is given the same form as the others.
    QTest::newRow("Other Country") << "6" << "OP0000123" << "Quinset..spQns_ViewResult '6', 'OP0000123'";
    QTest::newRow("empty key") << "0" << "" << "QUINSET..spQns_ViewResult '0',''";
    QTest::newRow("apostrophe") << "1" << "O'X" << "QUINSET..spQns_ViewResult '1','O''X'";
    QTest::newRow("blanks kept") << "0" << " K1 " << "QUINSET..spQns_ViewResult '0',' K1 '";
}

void TestResultRow::viewStatementPerKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(ResultRow::viewStatement(kind, key), text);
}

void TestResultRow::flags_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("set");
    // Only boolean true or the integer 1 counts as set. The value 2, null and the text Y all read
    // false, so a flag is not simply any nonzero value.
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("1") << QVariant(qint64(1)) << true;
    QTest::newRow("0") << QVariant(qint64(0)) << false;
    QTest::newRow("2") << QVariant(qint64(2)) << false;
    QTest::newRow("null") << QVariant() << false;
    QTest::newRow("text Y") << QVariant(QStringLiteral("Y")) << false;
}

void TestResultRow::flags()
{
    QFETCH(QVariant, value);
    QFETCH(bool, set);
    QCOMPARE(rowWith(value).flag(QStringLiteral("Col")), set);
}

void TestResultRow::codesMatchExactly_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("isA");
    // Codes compare exactly: a lower-case letter or a trailing blank fails the match, and null
    // never matches.
    QTest::newRow("A") << QVariant(QStringLiteral("A")) << true;
    QTest::newRow("lower a") << QVariant(QStringLiteral("a")) << false;
    QTest::newRow("A with blank") << QVariant(QStringLiteral("A ")) << false;
    QTest::newRow("P") << QVariant(QStringLiteral("P")) << false;
    QTest::newRow("null") << QVariant() << false;
}

void TestResultRow::codesMatchExactly()
{
    QFETCH(QVariant, value);
    QFETCH(bool, isA);
    QCOMPARE(rowWith(value).is(QStringLiteral("Col"), QStringLiteral("A")), isA);
    // An empty wanted code matches nothing, not even a null column, so QString() cannot serve as a
    // wildcard.
    QCOMPARE(rowWith(value).is(QStringLiteral("Col"), QString()), false);
}

void TestResultRow::wholeNumbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("number"); // -100: none
    // wholeNumber answers an optional. Integers and digit-only text give a value. The value 2.5,
    // non-numeric text and null give none, which value_or turns into -100 here.
    QTest::newRow("0") << QVariant(qint64(0)) << 0;
    QTest::newRow("7") << QVariant(qint64(7)) << 7;
    QTest::newRow("9") << QVariant(qint64(9)) << 9;
    QTest::newRow("text 3") << QVariant(QStringLiteral("3")) << 3;
    QTest::newRow("2.5") << QVariant(2.5) << -100;
    QTest::newRow("text x") << QVariant(QStringLiteral("x")) << -100;
    QTest::newRow("null") << QVariant() << -100;
}

void TestResultRow::wholeNumbers()
{
    QFETCH(QVariant, value);
    QFETCH(int, number);
    const auto read = rowWith(value).wholeNumber(QStringLiteral("Col"));
    QCOMPARE(read.value_or(-100), number);
}

void TestResultRow::textsAreUntrimmedAndNullIsEmpty()
{
    // Text keeps its inner and outer blanks, null reads as an empty QString, and an integer is
    // rendered in decimal.
    QCOMPARE(rowWith(QStringLiteral("  two  words ")).text(QStringLiteral("Col")), QStringLiteral("  two  words "));
    QCOMPARE(rowWith(QVariant()).text(QStringLiteral("Col")), QString());
    QCOMPARE(rowWith(qint64(42)).text(QStringLiteral("Col")), QStringLiteral("42"));
    // Columns are found whatever the letter case, as the server finds them.
    QCOMPARE(rowWith(QStringLiteral("x")).text(QStringLiteral("COL")), QStringLiteral("x"));
}

void TestResultRow::nullOrNoDateGivesTheFallback()
{
    // The fallback comes back both for null and for text that does not parse as a date, so a
    // caller cannot tell those two cases apart from the result.
    const QDateTime fallback(QDate(2026, 12, 14), QTime(9, 30));
    const QDateTime stored(QDate(2025, 3, 7), QTime(0, 0));
    QCOMPARE(rowWith(stored).dateTime(QStringLiteral("Col"), fallback), stored);
    QCOMPARE(rowWith(QVariant()).dateTime(QStringLiteral("Col"), fallback), fallback);
    QCOMPARE(rowWith(QStringLiteral("not a date")).dateTime(QStringLiteral("Col"), fallback), fallback);
}

void TestResultRow::onlyTheFirstRowIsRead()
{
    // Two rows are supplied and only the first is read; found() is true and the second row is
    // ignored.
    const ResultRow row(db::Recordset({QStringLiteral("IDNum")}, {{QStringLiteral("first")}, {QStringLiteral("second")}}));
    QVERIFY(row.found());
    QCOMPARE(row.text(QStringLiteral("IDNum")), QStringLiteral("first"));
}

void TestResultRow::noRowAndMissingColumnAreErrors()
{
    // With an empty record set, found() is false and any column read throws instead of answering
    // empty text.
    const ResultRow none(db::Recordset({QStringLiteral("IDNum")}, {}));
    QVERIFY(!none.found());
    QVERIFY_THROWS_EXCEPTION(db::Error, none.text(QStringLiteral("IDNum")));
    try {
        rowWith(QStringLiteral("x")).text(QStringLiteral("Missing"));
        QFAIL("a missing column was read");
    } catch (const db::Error &e) {
        // The error description names the missing column, which lets a failing load say which
        // column was absent.
        QVERIFY(e.description().contains(QStringLiteral("Missing")));
    }
}

void TestResultRow::kindsWithoutALayoutAreAnErrorNotAnEmptyRow()
{
    // The fixture supplies the connection and records each statement, so the last recorded one
    // shows the text the view call sent.
    testsupport::Fixture fx;
    // A kind the server keeps no layout for must not look like "no saved result".
    QVERIFY_THROWS_EXCEPTION(db::Error, ResultRow::view(Globals::connection(), QStringLiteral("9"), QStringLiteral("X")));
    // Only a plain code picks a layout file: nothing else in the value reaches a file name.
    QVERIFY_THROWS_EXCEPTION(db::Error, ResultRow::view(Globals::connection(), QStringLiteral("0/../0"), QStringLiteral("X")));
    // A key that names no result answers no row.
    QVERIFY(!ResultRow::view(Globals::connection(), QStringLiteral("0"), QStringLiteral("NONE")).found());
    // The view statement is still sent for a key with no result, and the empty answer comes back
    // as a row whose found() is false.
    QCOMPARE(fx.statements().last(), QStringLiteral("QUINSET..spQns_ViewResult '0','NONE'"));
}

void TestResultRow::saveStatementQuotesEveryValue()
{
    // operator<< appends a value as given, trimmed() after trimming, and flag() as 1 or 0.
    // afterBlank() puts a space before its opening quote, hence the ", '" before the last value.
    // Here there are five appended values, and the apostrophe in the trimmed name is doubled.
    exam::SaveStatement s(QStringLiteral("spQns_SaveX"));
    s << QStringLiteral(" kept ");
    s.trimmed(QStringLiteral("  O'BRIEN  ")).flag(true).flag(false).afterBlank(QStringLiteral("12/14/2026"));
    QCOMPARE(s.count(), 5);
    QCOMPARE(s.text(), QStringLiteral("QUINSET..spQns_SaveX ' kept ','O''BRIEN','1','0', '12/14/2026'"));
}

VELMORA_TEST_MAIN(TestResultRow)
#include "tst_resultrow.moc"
