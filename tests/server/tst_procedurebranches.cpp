/*
 * Checks how an IF at the start of a procedure body is split into a condition with a then branch
 * and an else branch, and how a query then runs the branch its arguments pick. parseProcedureFile
 * builds the tree first, and prepareBodies then passes each branch's text through a callback.
 * shape flattens that tree into one string so a table of bodies can be compared against expected
 * text.
 */
#include "db/Error.h"
#include "server/ProcedureFile.h"
#include "support/Fixture.h"

// A procedure file whose body begins with IF runs one of its branches.
class TestProcedureBranches : public QObject
{
    Q_OBJECT
private slots:
    void bodySplitsIntoBranches_data();
    void bodySplitsIntoBranches();
    void ifWithoutAStatementIsRefused();
    void searchRunsTheBranchItsArgumentsChoose();
};

namespace {

// A procedure as "condition | then | else", nested branches in brackets.
QString shape(const server::Procedure &p)
{
    // A procedure that does not choose is a leaf and prints its body. simplified() collapses the
    // newlines and indents, which lets the multi-line "IF ELSE" row match a one-line expected
    // string.
    if (!p.chooses())
        return p.body.simplified();
    // Only an else branch that itself chooses is bracketed, so ELSE IF shows as nesting. An empty
    // else branch prints as nothing, which gives the trailing "| " in the "no ELSE" row.
    return QStringLiteral("%1 | %2 | %3").arg(p.condition.simplified(), shape(*p.whenTrue), p.whenFalse->chooses()
                                                                                              ? QLatin1Char('[') + shape(*p.whenFalse) + QLatin1Char(']')
                                                                                              : shape(*p.whenFalse));
}

} // namespace

void TestProcedureBranches::bodySplitsIntoBranches_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no IF") << "SELECT 1;" << "SELECT 1;";
    QTest::newRow("IF ELSE") << "IF @A <> ''\n  SELECT 1;\nELSE\n  SELECT 2;" << "@A <> '' | SELECT 1; | SELECT 2;";
    QTest::newRow("no ELSE") << "IF @A = 'X' UPDATE t SET a = 1;" << "@A = 'X' | UPDATE t SET a = 1; | ";
    // The ELSE inside CASE … END has to stay in the then branch; the IF's own ELSE comes after it.
    QTest::newRow("CASE ELSE stays in its branch")
        << "IF @A <> '' SELECT CASE WHEN @A = 'X' THEN 1 ELSE 2 END; ELSE SELECT 3;"
        << "@A <> '' | SELECT CASE WHEN @A = 'X' THEN 1 ELSE 2 END; | SELECT 3;";
    // The condition runs through the closing parenthesis and the comparison that follows it, so
    // the SELECT inside the parentheses is not taken as the then statement.
    QTest::newRow("subquery in the condition")
        << "IF (SELECT count(*) FROM t WHERE a = @A) > 0 SELECT 1; ELSE SELECT 2;"
        << "(SELECT count(*) FROM t WHERE a = @A) > 0 | SELECT 1; | SELECT 2;";
    QTest::newRow("ELSE IF") << "IF @A = '1' SELECT 1; ELSE IF @A = '2' SELECT 2; ELSE SELECT 3;"
                             << "@A = '1' | SELECT 1; | [@A = '2' | SELECT 2; | SELECT 3;]";
    QTest::newRow("two statements in a branch") << "IF @A <> '' INSERT INTO t VALUES (1); SELECT 1; ELSE SELECT 2;"
                                                << "@A <> '' | INSERT INTO t VALUES (1); SELECT 1; | SELECT 2;";
}

void TestProcedureBranches::bodySplitsIntoBranches()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    // The parameter list and AS come before the body, so the IF sits exactly at the start of the
    // body.
    auto procedure = server::parseProcedureFile(QStringLiteral("QUINSET"), QStringLiteral("spTest"),
                                                QStringLiteral("@A varchar(5)\nAS\n") + body);
    int rewritten = 0;
    // An identity rewrite that counts its calls. At least one call shows that prepareBodies hands
    // branch text to the callback while leaving the shape unchanged.
    server::prepareBodies(*procedure, [&](const QString &text) {
        ++rewritten;
        return text;
    });
    QCOMPARE(shape(*procedure), expected);
    QVERIFY(rewritten >= 1);
}

void TestProcedureBranches::ifWithoutAStatementIsRefused()
{
    auto procedure = server::parseProcedureFile(QStringLiteral("QUINSET"), QStringLiteral("spTest"),
                                                QStringLiteral("@A varchar(5)\nAS\nIF @A <> ''"));
    // Parsing a condition with no statement after it succeeds, and the error only comes out of
    // prepareBodies.
    QVERIFY_THROWS_EXCEPTION(db::Error, server::prepareBodies(*procedure, [](const QString &text) { return text; }));
}

void TestProcedureBranches::searchRunsTheBranchItsArgumentsChoose()
{
    // The master index search chooses by the last name: with one, by last
    // name; without, by first name; the same columns either way.
    testsupport::Fixture f;
    const db::Recordset byLast = f.recorder().open(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch 'SANTOS','',''"));
    const db::Recordset byFirst = f.recorder().open(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch '','CARMEN',''"));
    QCOMPARE(byFirst.fieldNames(), byLast.fieldNames());
    QVERIFY(byLast.recordCount() > 1);
    for (const auto &row : byLast.rows())
        QVERIFY(row.at(0).toString().startsWith(QLatin1String("SANTOS")));
    QCOMPARE(byFirst.recordCount(), 1);
    QCOMPARE(byFirst.field(1).toString(), QStringLiteral("CARMEN"));
    // Run again, each branch keeps its prepared statement.
    QCOMPARE(f.recorder().open(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch 'SANTOS','',''")).rows(), byLast.rows());
}

VELMORA_TEST_MAIN(TestProcedureBranches)
#include "tst_procedurebranches.moc"
