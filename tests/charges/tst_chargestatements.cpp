/*
 * Pins the exact text of the stored-procedure calls that the charge statement builders produce. It
 * also pins the helpers that turn typed text into amounts, amounts into plain numbers and
 * case-type indexes into letters. Each data row compares a built string with a literal character
 * for character, so every blank, comma and quote in the expected strings is part of what is
 * checked.
 */
#include "charges/ChargeStatements.h"
#include "support/Fixture.h"

#include <QTest>

using namespace charges;

namespace {

// A line whose every field is distinct, with an apostrophe where a name can hold one.
ChargeLine sampleLine()
{
    // The field order follows the argument order seen in the expected statements below. The blanks
    // around ADMIN come out unchanged, so the builders do not trim, and 1500.5 is written as
    // '1500.5' with no padding zeros.
    return ChargeLine{"00000005", "0000000005B", "00000010", "X001", 1500.5, "1012", " ADMIN ", "00000020",
                      "P19",      "XR",          "04"};
}

} // namespace

class TestChargeStatements : public QObject
{
    Q_OBJECT
private slots:
    void statements_data();
    void statements();
    void amounts_data();
    void amounts();
    void plainNumbers_data();
    void plainNumbers();
    void caseTypes();
};

void TestChargeStatements::statements_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");
    QTest::newRow("package charge line: two blanks, then ', ' throughout")
        << packageChargeStatement(sampleLine())
        << "QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster  '00000005', '0000000005B', '00000010', 'X001', "
           "'1500.5', '1012', ' ADMIN ', '00000020', 'P19', 'XR', '04'";
    // The same line gives '' where the package form gave '04'. The separators also differ: ','
    // with no blank before the third value, and two blanks before the eighth.
    QTest::newRow("additional charge line: its own separators, empty package, closing blank")
        << additionalChargeStatement(sampleLine())
        << "QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster '00000005', '0000000005B','00000010', 'X001', "
           "'1500.5', '1012', ' ADMIN ',  '00000020', 'P19', 'XR', '' ";
    // The last name holds an apostrophe so the quoting is checked: it must come out doubled, as
    // O''NEIL.
    PackageRequest request{"00000005", "0000000005B", "00005", "O'NEIL", "ANA", "CRUZ", "P19", "1012", "A", "04",
                           "00000020"};
    // The request has eleven fields, but the statement carries twelve values: an empty one goes
    // between 'A' and the package '04'.
    QTest::newRow("request: ', ' after values 1, 2 and 11, the empty tenth value")
        << requestStatement(request)
        << "QUINSET..spQns_SaveRequest_New '00000005', '0000000005B', '00005','O''NEIL','ANA','CRUZ','P19','1012','A',"
           "'','04', '00000020'";
    QTest::newRow("edited registration: ',' between hospital and control number")
        << editedRegistrationStatement("0000000001B", "00000001", "00009", "U", "1007", "ADMIN")
        << "Quinset..spQns_SaveEditedRegistration '0000000001B', '00000001','00009', 'U', '1007', 'ADMIN'";
}

void TestChargeStatements::statements()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

void TestChargeStatements::amounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("amount");
    QTest::newRow("formatted") << "150.00" << 150.0;
    QTest::newRow("grouped thousands") << "1,500.00" << 1500.0;
    QTest::newRow("grouped, no decimals") << "1,500" << 1500.0;
    QTest::newRow("millions") << "1,234,567.5" << 1234567.5;
    // Grouping commas are taken only before three digits. In '1,5' the comma stops the number, so
    // the amount is 1, not 15 or 1.5.
    QTest::newRow("a comma that groups nothing ends the number") << "1,5" << 1.0;
    // Reading stops at the first character that cannot continue a number and keeps what came
    // before it; when nothing is read, the amount is 0.
    QTest::newRow("leading number") << "12abc" << 12.0;
    QTest::newRow("leading blanks") << "  75" << 75.0;
    QTest::newRow("a letter first") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestChargeStatements::amounts()
{
    QFETCH(QString, text);
    QFETCH(double, amount);
    QCOMPARE(amountOf(text), amount);
}

void TestChargeStatements::plainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // plainNumber drops a zero fraction and never pads: 150.0 gives '150', 150.5 gives '150.5',
    // never '150.50'.
    QTest::newRow("whole") << 150.0 << "150";
    QTest::newRow("one decimal") << 150.5 << "150.5";
    QTest::newRow("two decimals") << 12.25 << "12.25";
    QTest::newRow("ten") << 10.0 << "10";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestChargeStatements::plainNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(plainNumber(value), text);
}

void TestChargeStatements::caseTypes()
{
    const QStringList codes{caseTypeCode(0), caseTypeCode(1), caseTypeCode(2), caseTypeCode(3), caseTypeCode(4),
                            caseTypeCode(5), caseTypeCode(-1)};
    // Indexes 0 to 5 give P, A, E, C, O, U in turn, and -1, outside that range, gives U just as 5
    // does.
    QCOMPARE(codes, (QStringList{"P", "A", "E", "C", "O", "U", "U"}));
}

VELMORA_TEST_MAIN(TestChargeStatements)
#include "tst_chargestatements.moc"
