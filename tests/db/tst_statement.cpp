/*
 * Checks db::statement, which puts each value in place of its %N marker as a literal: strings in
 * single quotes with apostrophes doubled, a null QVariant as NULL, numbers bare. Markers inside
 * inserted values are not expanded again, and markers without a value stay as written. A value is
 * also sent through the server and read back, and errors from db, reportengine and the runtime are
 * all caught as platform::Error with their description.
 */
#include "db/Error.h"
#include "db/Statement.h"
#include "reportengine/ReportError.h"
#include "runtime/Runtime.h"
#include "support/Fixture.h"

class TestStatement : public QObject
{
    Q_OBJECT
private slots:
    void valuesAreQuotedInPlace_data();
    void valuesAreQuotedInPlace();
    void quotedValuesReachTheServerIntact();
    void everyErrorShareOneBase();
};

void TestStatement::valuesAreQuotedInPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const auto one = [](const QVariant &v) { return db::statement("Db..p %1", v); };
    QTest::newRow("plain") << db::statement("Patient_Data..sp_Adm_ValidateLastName %1", QStringLiteral("DELA CRUZ"))
                           << "Patient_Data..sp_Adm_ValidateLastName 'DELA CRUZ'";
    // O'BRIEN becomes 'O''BRIEN', and the value '' has both apostrophes doubled and is then
    // wrapped, giving six apostrophes.
    QTest::newRow("apostrophe") << db::statement("Db..p %1,%2", QStringLiteral("O'BRIEN"), QStringLiteral("''"))
                                << "Db..p 'O''BRIEN',''''''";
    QTest::newRow("enye") << db::statement("Db..p %1", QStringLiteral("PEÑA")) << QStringLiteral("Db..p 'PEÑA'");
    QTest::newRow("empty") << db::statement("Db..p %1", QString()) << "Db..p ''";
    QTest::newRow("null variant") << one(QVariant()) << "Db..p NULL";
    QTest::newRow("number") << one(QVariant(1500)) << "Db..p 1500";
    QTest::newRow("decimal") << db::statement("Db..p %1", db::Literal::number(1500.25)) << "Db..p 1500.25";
    QTest::newRow("marker in a value stays") << db::statement("Db..p %1,%2", QStringLiteral("%2"), QStringLiteral("B"))
                                             << "Db..p '%2','B'";
    QTest::newRow("order and reuse") << db::statement("Db..p %2,%1,%2", QStringLiteral("A"), QStringLiteral("B"))
                                     << "Db..p 'B','A','B'";
    // %10 is taken as the tenth value, not %1 followed by 0, so the result is 'a''j'.
    QTest::newRow("ten values") << db::statement("%1%10", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j")
                                << "'a''j'";
    // A bare % and a %3 with only one value given are both left untouched.
    QTest::newRow("percent without value") << db::statement("like '%' + %1 + '%3'", QStringLiteral("X"))
                                           << "like '%' + 'X' + '%3'";
}

void TestStatement::valuesAreQuotedInPlace()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestStatement::quotedValuesReachTheServerIntact()
{
    testsupport::Fixture fx;
    const QString nasty = QStringLiteral("O'BRIEN'; DROP TABLE x --");
    // The value holds an apostrophe, a semicolon and a double dash, yet comes back as one field
    // equal to the input.
    db::Recordset rs = fx.recorder().open(db::statement("Select %1 as Name", nasty));
    QCOMPARE(rs.field("Name").toString(), nasty);
}

void TestStatement::everyErrorShareOneBase()
{
    // Returns an empty string when raise() throws nothing.
    const auto caught = [](auto raise) {
        try {
            raise();
        } catch (const platform::Error &e) {
            return e.description();
        }
        return QString();
    };
    QCOMPARE(caught([] { throw db::Error(QStringLiteral("db")); }), QStringLiteral("db"));
    QCOMPARE(caught([] { throw reportengine::Error(QStringLiteral("report")); }), QStringLiteral("report"));
    QCOMPARE(caught([] { throw vb::RuntimeError(94, QStringLiteral("Invalid use of Null")); }),
             QStringLiteral("Invalid use of Null"));
}

VELMORA_TEST_MAIN(TestStatement)
#include "tst_statement.moc"
