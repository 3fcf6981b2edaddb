/*
 * Checks that statements sent through the recording connection behave as callers expect. Each call
 * of a numbering procedure draws exactly one new number, each call of an update procedure adds
 * exactly one row, and values read from result rows come back with the right Qt type. Row counts
 * are read straight from the server with query, so the checks themselves go around the recorder.
 * Each test function builds its own Fixture, so nothing carries over from one test to the next.
 */
#include "db/Error.h"
#include "support/Fixture.h"

using testsupport::Fixture;

class TestServerCalls : public QObject
{
    Q_OBJECT
private slots:
    void repeatedCallsRunEachStatementOnce();
    void repeatedWritesWriteOnce();
    void valuesComeBackTyped_data();
    void valuesComeBackTyped();
};

void TestServerCalls::repeatedCallsRunEachStatementOnce()
{
    // Kept statements are reused, never run a second time in the same call.
    Fixture f;
    QList<int> numbers;
    // Four draws through the same connection, each reading the first field of the one row
    // returned.
    for (int i = 0; i < 4; ++i)
        numbers << f.recorder().open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).field(0).toInt();
    // Each number must be exactly one above the one before, for example 17, 18, 19, 20; a step of
    // two would show a call whose statement ran twice.
    for (int i = 1; i < numbers.size(); ++i)
        QCOMPARE(numbers.at(i), numbers.at(i - 1) + 1);
}

void TestServerCalls::repeatedWritesWriteOnce()
{
    Fixture f;
    const QString before = QStringLiteral("SELECT count(*) FROM Patient_Data.tbOutpatient");
    // The row count before any write, read from the server so the reading itself is not recorded.
    const int visits = f.query(before).field(0).toInt();
    for (int i = 1; i <= 3; ++i) {
        // %1 takes 1, 2 and 3, so each call sends a different ID value; after the i-th call the
        // table must hold exactly i more rows than before.
        f.recorder().execute(QStringLiteral("Patient_Data..sp_Velmora_Update_tbOutpatient '00000004', '000000910%1B','','', '', '', '', '', '', '', '', 'P', '', '', '', '', 'O', 'ADMIN', '05/06/2024 08:00 AM', ''").arg(i));
        QCOMPARE(f.query(before).field(0).toInt(), visits + i);
    }
    // Drawing after the writes still moves the counter by one.
    const int first = f.recorder().open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRequestNum")).field(0).toInt();
    const int second = f.recorder().open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRequestNum")).field(0).toInt();
    // Successive draws must still differ by exactly one after three writes on the same connection.
    QCOMPARE(second, first + 1);
}

void TestServerCalls::valuesComeBackTyped_data()
{
    // Each row pairs a statement with the value, and so the type, that its first field must have.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("date and time column")
        << "SELECT AdmDate FROM Patient_Data.tbOutpatient WHERE IDNum = '0000000001B'"
        << QVariant(QDateTime(QDate(2024, 5, 6), QTime(8, 15)));
    QTest::newRow("date column") << "SELECT Birthdate FROM Patient_Data.tbMaster WHERE HospNum = '00000001'"
                                 << QVariant(QDateTime(QDate(1985, 3, 14), QTime(0, 0)));
    // Computed text in the exact yyyy-MM-dd HH:mm:ss shape becomes a QDateTime even though no date
    // column is behind it.
    QTest::newRow("computed date and time") << "SELECT '2024-05-06 08:15:30' AS x"
                                            << QVariant(QDateTime(QDate(2024, 5, 6), QTime(8, 15, 30)));
    // Fractional seconds are dropped, so .250 still reads as 08:15:30.
    QTest::newRow("computed, with fractions") << "SELECT '2024-05-06 08:15:30.250' AS x"
                                              << QVariant(QDateTime(QDate(2024, 5, 6), QTime(8, 15, 30)));
    // Trailing text, or a non-digit where a digit belongs, keeps the value as the same QString.
    QTest::newRow("computed, trailing text") << "SELECT '2024-05-06 08:15:30 AM' AS x"
                                             << QVariant(QStringLiteral("2024-05-06 08:15:30 AM"));
    QTest::newRow("computed, a letter for a digit") << "SELECT '2024-05-06 08:1x:30' AS x"
                                                    << QVariant(QStringLiteral("2024-05-06 08:1x:30"));
    // WHERE 0 makes the first branch return no rows; it only names the column, and the single row
    // comes from the Remarks column.
    QTest::newRow("text column keeps its text")
        << "SELECT '2024-05-06 08:15:30' AS Remarks FROM Patient_Data.tbOutpatient WHERE 0 UNION ALL"
           " SELECT Remarks FROM Patient_Data.tbOutpatient WHERE IDNum = '0000000001B'"
        << QVariant(QStringLiteral("PRE-EMPLOYMENT"));
    QTest::newRow("Ñ intact") << "SELECT LastName FROM Patient_Data.tbMaster WHERE HospNum = '00000003'"
                              << QVariant(QStringLiteral("PEÑA"));
}

void TestServerCalls::valuesComeBackTyped()
{
    QFETCH(QString, sql);
    QFETCH(QVariant, expected);
    Fixture f;
    const QVariant value = f.recorder().open(sql).field(0);
    // The type id is compared first, so a value of the wrong type fails on its own before the
    // values are compared.
    QCOMPARE(value.typeId(), expected.typeId());
    QCOMPARE(value, expected);
}

VELMORA_TEST_MAIN(TestServerCalls)
#include "tst_servercalls.moc"
