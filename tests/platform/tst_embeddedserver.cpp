/*
 * Exercises the embedded server at two levels: the pure functions that split a procedure call into
 * database, procedure and arguments, and that rewrite database-qualified names in plain
 * statements, are checked against data tables. Whole round trips then go through a fresh Fixture
 * per test, whose recorder connection runs statements against the server's database. Those round
 * trips cover error descriptions, refused second statements, numbers drawn from two workstations
 * at once, and how nested, failed or engine-ended transactions leave the connection. Read-backs
 * use f.query, which is not among the recorded statements: transactionRollsBack still finds
 * ROLLBACK last after querying.
 */
#include "db/Error.h"
#include "db/Quote.h"
#include "server/NameMap.h"
#include "server/StatementParser.h"
#include "support/Fixture.h"

#include <QThread>

using testsupport::Fixture;

// Each _data slot feeds rows to the test slot of the same name, so one test body runs once per
// row.
class TestEmbeddedServer : public QObject
{
    Q_OBJECT
private slots:
    void parsesProcedureCalls_data();
    void parsesProcedureCalls();
    void refusesWhatIsNotOneCall_data();
    void refusesWhatIsNotOneCall();
    void rewritesPlainStatements_data();
    void rewritesPlainStatements();
    void readsHospitalInformationWithServerDate();
    void qualifiedFunctionRuns();
    void plainStatementsWithComments_data();
    void plainStatementsWithComments();
    void apostropheReachesTheDatabaseIntact();
    void smuggledStatementIsNeverRun();
    void unknownStatementNamesIt();
    void unknownProcedureNamesIt();
    void unknownDatabaseReadsNoOtherDatabasesTable();
    void wrongArgumentCountNamesProcedureAndCounts();
    void numberDrawsGiveNewNumbers();
    void numberDrawsUnderTwoWorkstations();
    void transactionRollsBack();
    void nestedTransactionsEndApart_data();
    void nestedTransactionsEndApart();
    void failedCommitCanStillBeRolledBack();
    void transactionEndedByTheEngineRollsBackQuietly();
    void createdTwiceIsHarmless();
};

void TestEmbeddedServer::parsesProcedureCalls_data()
{
    // The expected database is empty when the text names none, and arguments are expected with
    // their quotes removed and doubled apostrophes collapsed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QStringList>("arguments");

    // The two-dot form, with one quoted argument that comes back without its quotes.
    QTest::newRow("two dots") << "Patient_Data..sp_Adm_ValidateLastName 'DELA CRUZ'" << "Patient_Data"
                              << "sp_Adm_ValidateLastName" << QStringList{"DELA CRUZ"};
    QTest::newRow("dbo") << "Build_file.dbo.Help_SearchAdmPackage '1', '67','M'" << "Build_file"
                         << "Help_SearchAdmPackage" << QStringList{"1", "67", "M"};
    // Parentheses around the argument list are dropped; each empty literal stays an empty string
    // in its place, giving six arguments.
    QTest::newRow("parentheses") << "QUINSET..spQns_SearchResult ('4','','','00001234','','')" << "QUINSET"
                                 << "spQns_SearchResult" << QStringList{"4", "", "", "00001234", "", ""};
    // A literal may follow the procedure name with no blank between them.
    QTest::newRow("no blank before quote") << "QUINSET..spQns_CheckIFCharge'123B'" << "QUINSET"
                                           << "spQns_CheckIFCharge" << QStringList{"123B"};
    // A trailing blank and no arguments give an empty list, not one empty argument.
    QTest::newRow("no arguments, trailing blank") << "Patient_Data..sp_Velmora_GetNewRefNum " << "Patient_Data"
                                                  << "sp_Velmora_GetNewRefNum" << QStringList{};
    // A leading exec is skipped, and names keep the case they were typed in.
    QTest::newRow("exec and case") << "exec patient_data..SP_VELMORA_GETNEWREFNUM" << "patient_data"
                                   << "SP_VELMORA_GETNEWREFNUM" << QStringList{};
    QTest::newRow("doubled apostrophe") << "Patient_Data..sp_Adm_ValidateLastName 'O''BRIEN'" << "Patient_Data"
                                        << "sp_Adm_ValidateLastName" << QStringList{"O'BRIEN"};
    // A name with no database part still parses, with an empty database.
    QTest::newRow("bare name") << "XrayExams" << "" << "XrayExams" << QStringList{};
    // Both N and n before a literal are dropped, and the doubled apostrophe inside is collapsed as
    // in plain literals.
    QTest::newRow("national literals") << "QUINSET..spQns_X N'PEÑA', n'O''BRIEN'" << "QUINSET" << "spQns_X"
                                       << QStringList{"PEÑA", "O'BRIEN"};
    // The apostrophe in the trailing line comment must not open a literal, or the call would be
    // refused as unclosed.
    QTest::newRow("comments around") << "/* check */ Patient_Data..sp_Adm_ValidateLastName 'X' -- it's the last name"
                                     << "Patient_Data" << "sp_Adm_ValidateLastName" << QStringList{"X"};
    // Comment marks, semicolons, parentheses and commas inside literals are values, not syntax:
    // five arguments come back exactly.
    QTest::newRow("literal holding comment marks") << "QUINSET..spQns_X '--', '/*', ';', '(', ','" << "QUINSET"
                                                   << "spQns_X" << QStringList{"--", "/*", ";", "(", ","};
}

void TestEmbeddedServer::parsesProcedureCalls()
{
    QFETCH(QString, text);
    QFETCH(QString, database);
    QFETCH(QString, procedure);
    QFETCH(QStringList, arguments);
    // An empty result means the text was refused, so the verification must pass before the members
    // are read.
    const auto call = server::parseProcedureCall(text);
    QVERIFY(call);
    QCOMPARE(call->database, database);
    QCOMPARE(call->procedure, procedure);
    QCOMPARE(call->arguments, arguments);
}

// Each row either adds a second statement, leaves something open, or gives an argument that is not
// a quoted literal.
void TestEmbeddedServer::refusesWhatIsNotOneCall_data()
{
    QTest::addColumn<QString>("text");
    // The semicolon and the following DROP make this two statements, so none of it may be taken as
    // a call.
    QTest::newRow("second statement") << "Patient_Data..sp_Adm_ValidateLastName 'X'; DROP TABLE tbMaster";
    QTest::newRow("unclosed literal") << "Patient_Data..sp_Adm_ValidateLastName 'X";
    QTest::newRow("unbalanced parenthesis") << "QUINSET..spQns_SearchResult ('4','1'";
    // Arguments must be quoted literals; a bare word is refused rather than passed on.
    QTest::newRow("bare word argument") << "QUINSET..spQns_X abc";
    QTest::newRow("comment left open") << "QUINSET..spQns_X 'a' /* note";
}

void TestEmbeddedServer::refusesWhatIsNotOneCall()
{
    QFETCH(QString, text);
    QVERIFY(!server::parseProcedureCall(text));
}

// The home column names the database tried first for a bare table name; an empty home leaves that
// choice to the name map.
void TestEmbeddedServer::rewritesPlainStatements_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("rewritten");
    // Database..table becomes Database__table, while GetDate() is left for the server to handle.
    QTest::newRow("two dots") << "Select *, GetDate() as CurDate From Patient_Data..tbHospitalInfo" << ""
                              << "Select *, GetDate() as CurDate From Patient_Data__tbHospitalInfo";
    // The database part comes out as BUILD_FILE whatever case it was typed in, while the table
    // keeps its own case.
    QTest::newRow("dbo and case") << "SELECT x FROM build_file.dbo.tbCoCompany" << ""
                                  << "SELECT x FROM BUILD_FILE__tbCoCompany";
    // Blanks around the dots are removed, so "QUINSET .. t" becomes QUINSET__t.
    QTest::newRow("blanks around the dots") << "SELECT x FROM Patient_Data . dbo . tbMaster, QUINSET .. t" << ""
                                            << "SELECT x FROM Patient_Data__tbMaster, QUINSET__t";
    // A single dot after a database name is rewritten too; "m.x" stays, since m is an alias rather
    // than a database.
    QTest::newRow("one dot, as procedure files write it") << "SELECT m.x FROM Patient_Data.tbMaster m" << ""
                                                          << "SELECT m.x FROM Patient_Data__tbMaster m";
    QTest::newRow("literal untouched") << "SELECT 'Patient_Data..x' FROM QUINSET..t" << ""
                                       << "SELECT 'Patient_Data..x' FROM QUINSET__t";
    // Names inside line and block comments are left as written; only the FROM clause's name
    // changes.
    QTest::newRow("comment untouched") << "SELECT 1 -- from QUINSET..t\nFROM QUINSET..t /* Patient_Data..x */" << ""
                                       << "SELECT 1 -- from QUINSET..t\nFROM QUINSET__t /* Patient_Data..x */";
    // tbMaster is held only by Patient_Data in the map built below, so it gets that prefix even
    // with no home.
    QTest::newRow("bare name of a database held") << "SELECT tbMaster.LastName FROM tbMaster WHERE 0" << ""
                                                  << "SELECT Patient_Data__tbMaster.LastName FROM Patient_Data__tbMaster WHERE 0";
    // tbOutpatient is held by both Patient_Data and QUINSET; the home Patient_Data settles which
    // prefix is used.
    QTest::newRow("bare name, home first") << "UPDATE tbOutpatient SET x = tbOutpatient.y" << "Patient_Data"
                                           << "UPDATE Patient_Data__tbOutpatient SET x = Patient_Data__tbOutpatient.y";
    // A name right after a dot is a column of an alias, not a table, so it is never prefixed.
    QTest::newRow("column after a dot stays") << "SELECT o.tbMaster FROM t o" << "" << "SELECT o.tbMaster FROM t o";
    // A database not known to the server is left unchanged;
    // unknownDatabaseReadsNoOtherDatabasesTable shows running it then fails.
    QTest::newRow("database the server does not hold") << "SELECT * FROM Nowhere..tbMaster" << ""
                                                       << "SELECT * FROM Nowhere..tbMaster";
    // Tables and indexes a script creates or renames take the home prefix, even a quoted target,
    // while a TEMP table keeps its name.
    QTest::newRow("names a script creates")
        << "CREATE TABLE IF NOT EXISTS tbNew (a); CREATE INDEX ixNew ON tbNew (a); ALTER TABLE tbNew RENAME TO \"tbNewer\"; "
           "CREATE TEMP TABLE tScratch (b)"
        << "billing"
        << "CREATE TABLE IF NOT EXISTS billing__tbNew (a); CREATE INDEX billing__ixNew ON billing__tbNew (a); "
           "ALTER TABLE billing__tbNew RENAME TO \"billing__tbNewer\"; CREATE TEMP TABLE tScratch (b)";
    // The N or n prefix is dropped from literals, but in IN'x' the N belongs to a word, so that
    // text is kept.
    QTest::newRow("national literal") << "SELECT 1 FROM QUINSET..t WHERE n = N'O''BRIEN' AND m = n'PEÑA' AND IN'x'" << ""
                                      << "SELECT 1 FROM QUINSET__t WHERE n = 'O''BRIEN' AND m = 'PEÑA' AND IN'x'";
    // Top 1 of the outer statement becomes LIMIT 1 at its end.
    QTest::newRow("top") << "SELECT Top 1 Category FROM QUINSET..tbQuinsetRequest WHERE IDNum='1'" << ""
                         << "SELECT Category FROM QUINSET__tbQuinsetRequest WHERE IDNum='1' LIMIT 1";
    // A TOP inside a parenthesized subquery is not rewritten.
    QTest::newRow("top of a subquery left alone")
        << "SELECT IDNum FROM QUINSET..tbQuinsetRequest WHERE ControlNum = (SELECT TOP 1 ControlNum FROM QUINSET..tbQuinsetRequest)" << ""
        << "SELECT IDNum FROM QUINSET__tbQuinsetRequest WHERE ControlNum = (SELECT TOP 1 ControlNum FROM QUINSET__tbQuinsetRequest)";
    // A function qualified by database and dbo loses the whole qualifier, not just the dot form.
    QTest::newRow("qualified function") << "Select Quinset.dbo.fn_GetLastControlNum(GetDate()) CtrlNum" << ""
                                        << "Select fn_GetLastControlNum(GetDate()) CtrlNum";
    QTest::newRow("qualified function, two dots") << "SELECT x FROM t WHERE n = billing..fn_X ('1')" << ""
                                                  << "SELECT x FROM t WHERE n = fn_X ('1')";
    // A qualified name followed by a parenthesis after INTO is a table with a column list, so it
    // keeps its prefix instead of being treated as a function.
    QTest::newRow("column list is no call") << "INSERT INTO Patient_Data..tbX(a) VALUES (1)" << ""
                                            << "INSERT INTO Patient_Data__tbX(a) VALUES (1)";
}

void TestEmbeddedServer::rewritesPlainStatements()
{
    QFETCH(QString, text);
    QFETCH(QString, home);
    QFETCH(QString, rewritten);
    // Qualified names in these rows, like tbHospitalInfo and t, are rewritten without being added
    // here; the map only decides bare names.
    server::NameMap names;
    names.add(QStringLiteral("Patient_Data"), QStringLiteral("tbMaster"));
    names.add(QStringLiteral("Patient_Data"), QStringLiteral("tbOutpatient"));
    names.add(QStringLiteral("QUINSET"), QStringLiteral("tbOutpatient"));
    QCOMPARE(server::rewriteStatement(text, names, home), rewritten);
}

void TestEmbeddedServer::readsHospitalInformationWithServerDate()
{
    Fixture f;
    db::Recordset rs = f.recorder().execute(QStringLiteral("Select *, GetDate() as CurDate From Patient_Data..tbHospitalInfo"));
    QVERIFY(!rs.eof());
    QVERIFY(!rs.text(QStringLiteral("Company")).isEmpty());
    // GetDate() arrives as a typed date-time, not text, and within five seconds of the test's own
    // clock.
    QCOMPARE(rs.field(QStringLiteral("CurDate")).typeId(), QMetaType::QDateTime);
    QVERIFY(qAbs(rs.field(QStringLiteral("CurDate")).toDateTime().secsTo(QDateTime::currentDateTime())) < 5);
}

void TestEmbeddedServer::qualifiedFunctionRuns()
{
    Fixture f;
    // The qualifier is stripped before running, and len('ab ') must give 2, so the trailing blank
    // is not counted.
    QCOMPARE(f.recorder().open(QStringLiteral("Select Patient_Data.dbo.len('ab ') n")).field(0).toInt(), 2);
}

void TestEmbeddedServer::plainStatementsWithComments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // The apostrophe in the leading comment must not be read as opening a literal.
    QTest::newRow("comment first") << "-- the hospital's row\nSelect count(*) n From Patient_Data..tbHospitalInfo" << 1;
    QTest::newRow("block comment first") << "/* count */ Select count(*) n From Patient_Data..tbHospitalInfo" << 1;
    // A comment after the final semicolon does not count as a second statement.
    QTest::newRow("comment after the semicolon") << "Select 2 n; -- done" << 2;
    // Top with a trailing line comment still runs and yields its single value of 3.
    QTest::newRow("top, then a comment") << "Select Top 1 3 n From Patient_Data..tbHospitalInfo -- one row" << 3;
}

void TestEmbeddedServer::plainStatementsWithComments()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    Fixture f;
    const db::Recordset rs = f.recorder().open(text);
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.field(0).toInt(), expected);
}

void TestEmbeddedServer::apostropheReachesTheDatabaseIntact()
{
    Fixture f;
    // Holds a single apostrophe and a doubled one, so any extra unquoting or doubling on the way
    // would change the stored text.
    const QString name = QStringLiteral("O'BRIEN'S ''CLINIC");
    f.recorder().execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set Company = ") + db::quoted(name));
    QCOMPARE(f.query(QStringLiteral("SELECT Company FROM Patient_Data.tbHospitalInfo")).text(QStringLiteral("Company")), name);
}

void TestEmbeddedServer::smuggledStatementIsNeverRun()
{
    Fixture f;
    // A procedure call followed by a second statement is refused whole, so the DELETE never runs.
    QVERIFY_THROWS_EXCEPTION(db::Error, f.recorder().execute(QStringLiteral(
        "Patient_Data..sp_Velmora_GetNewRefNum; DELETE FROM Patient_Data..tbHospitalInfo")));
    // A plain statement followed by a second one is refused in the same way.
    QVERIFY_THROWS_EXCEPTION(db::Error, f.recorder().execute(QStringLiteral(
        "Update Patient_Data..tbHospitalInfo set Company = 'X'; DELETE FROM Patient_Data..tbHospitalInfo")));
    // A value quoted by the program stays a value.
    f.recorder().execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set Company = ")
                         + db::quoted(QStringLiteral("X'; DELETE FROM Patient_Data..tbHospitalInfo; --")));
    // The single hospital row is still there, so none of the three DELETEs ran.
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) AS n FROM Patient_Data.tbHospitalInfo")).field(0).toInt(), 1);
}

void TestEmbeddedServer::unknownStatementNamesIt()
{
    Fixture f;
    try {
        f.recorder().execute(QStringLiteral("FROBNICATE the patients"));
        QFAIL("no error");
    } catch (const db::Error &e) {
        // The error description carries the statement text as typed.
        QVERIFY2(e.description().contains(QLatin1String("FROBNICATE the patients")), qPrintable(e.description()));
    }
}

void TestEmbeddedServer::unknownProcedureNamesIt()
{
    Fixture f;
    try {
        f.recorder().execute(QStringLiteral("QUINSET..spQns_NoSuchThing '1'"));
        QFAIL("no error");
    } catch (const db::Error &e) {
        QVERIFY2(e.description().contains(QLatin1String("spQns_NoSuchThing")), qPrintable(e.description()));
    }
}

void TestEmbeddedServer::unknownDatabaseReadsNoOtherDatabasesTable()
{
    Fixture f;
    // A table named on its own opens as a read of that table; the hospital table has one row.
    QCOMPARE(f.recorder().open(QStringLiteral("Patient_Data..tbHospitalInfo")).recordCount(), 1);
    try {
        f.recorder().open(QStringLiteral("Nowhere..tbHospitalInfo"));
        QFAIL("no error");
    } catch (const db::Error &e) {
        // The unknown database fails with its name in the description rather than falling back to
        // the same table of another database.
        QVERIFY2(e.description().contains(QLatin1String("Nowhere..tbHospitalInfo")), qPrintable(e.description()));
    }
}

void TestEmbeddedServer::wrongArgumentCountNamesProcedureAndCounts()
{
    Fixture f;
    try {
        f.recorder().execute(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum 'extra'"));
        QFAIL("no error");
    } catch (const db::Error &e) {
        QVERIFY2(e.description().contains(QLatin1String("sp_Velmora_GetNewRefNum")), qPrintable(e.description()));
        // The procedure takes no arguments, so one given must fail with both counts in the
        // description.
        QVERIFY2(e.description().contains(QLatin1String("expects 0")), qPrintable(e.description()));
        QVERIFY2(e.description().contains(QLatin1String("given 1")), qPrintable(e.description()));
    }
}

void TestEmbeddedServer::numberDrawsGiveNewNumbers()
{
    Fixture f;
    const QString first = f.recorder().open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum"));
    const QString second = f.recorder().open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum"));
    QVERIFY(!first.isEmpty());
    // Two draws in a row must give different reference numbers.
    QVERIFY(first != second);
    const QString request = f.recorder().open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRequestNum")).text(QStringLiteral("RequestNum"));
    QVERIFY(!request.isEmpty());
}

void TestEmbeddedServer::numberDrawsUnderTwoWorkstations()
{
    Fixture f;
    // Each thread opens its own EmbeddedServer on the fixture's folder and draws 50 numbers,
    // writing only to its own list in numbers, so the lists are never written by both threads.
    constexpr int draws = 50;
    QStringList numbers[2];
    QList<QThread *> threads;
    for (int w = 0; w < 2; ++w) {
        threads << QThread::create([&f, &numbers, w]() {
            server::EmbeddedServer workstation(f.folder());
            for (int i = 0; i < draws; ++i)
                numbers[w] << workstation.open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum"));
        });
        threads.last()->start();
    }
    for (QThread *t : threads) {
        // Waits up to sixty seconds for each thread; the thread is deleted only after it has
        // finished.
        QVERIFY(t->wait(60000));
        delete t;
    }
    QStringList all = numbers[0] + numbers[1];
    QCOMPARE(all.size(), 2 * draws);
    all.removeDuplicates();
    // The size is unchanged after removing duplicates, so all 100 numbers drawn across both
    // workstations are distinct.
    QCOMPARE(all.size(), 2 * draws);
}

void TestEmbeddedServer::transactionRollsBack()
{
    Fixture f;
    {
        // The transaction leaves scope without a commit, so its destructor must roll back the
        // update.
        db::Transaction t(f.recorder());
        f.recorder().execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set Company = 'CHANGED'"));
    }
    QVERIFY(f.query(QStringLiteral("SELECT Company FROM Patient_Data.tbHospitalInfo")).text(QStringLiteral("Company")) != QLatin1String("CHANGED"));
    QCOMPARE(f.statements().first(), QStringLiteral("BEGIN TRANSACTION"));
    // BEGIN TRANSACTION first and ROLLBACK TRANSACTION last, so the recorder saw the transaction
    // end by rollback.
    QCOMPARE(f.statements().last(), QStringLiteral("ROLLBACK TRANSACTION"));
}

void TestEmbeddedServer::nestedTransactionsEndApart_data()
{
    QTest::addColumn<bool>("innerCommits");
    QTest::addColumn<bool>("outerCommits");
    // Kept lists the surviving DoctorIDs in descending order, so OUTER comes before INNER.
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("inner rolled back, outer committed") << false << true << QStringList{"OUTER"};
    QTest::newRow("both committed") << true << true << QStringList{"OUTER", "INNER"};
    // An inner commit does not survive an outer rollback.
    QTest::newRow("inner committed, outer rolled back") << true << false << QStringList{};
    QTest::newRow("both rolled back") << false << false << QStringList{};
}

// An inner transaction's end touches its own writes alone; only the outer
// one decides what lasts.
void TestEmbeddedServer::nestedTransactionsEndApart()
{
    QFETCH(bool, innerCommits);
    QFETCH(bool, outerCommits);
    QFETCH(QStringList, kept);
    Fixture f;
    const auto addDoctor = [&f](const QString &code) {
        f.recorder().execute(QStringLiteral("Insert Into Patient_Data..tbDoctor (DoctorID, LastName, FirstName)"
                                            " Values ('%1', '%1', 'TEST')").arg(code));
    };
    // The second beginTrans opens a transaction nested inside the first.
    f.recorder().beginTrans();
    addDoctor(QStringLiteral("OUTER"));
    f.recorder().beginTrans();
    addDoctor(QStringLiteral("INNER"));
    innerCommits ? f.recorder().commitTrans() : f.recorder().rollbackTrans();
    // The outer transaction goes on after its inner one has ended.
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbDoctor WHERE DoctorID = 'OUTER'")).field(0).toInt(), 1);
    outerCommits ? f.recorder().commitTrans() : f.recorder().rollbackTrans();

    const db::Recordset rows = f.query(QStringLiteral("SELECT DoctorID FROM Patient_Data.tbDoctor"
                                                      " WHERE DoctorID IN ('OUTER', 'INNER') ORDER BY DoctorID DESC"));
    // Compares the first column of the remaining rows with kept.
    QCOMPARE(testsupport::columnOf(rows, 0), kept);
    // Nothing is left open: another workstation writes at once.
    server::EmbeddedServer other(f.folder());
    // A second workstation on the same folder draws a hospital number; a non-empty result shows
    // the draw went through.
    QVERIFY(!other.executeWithOutput(QStringLiteral("Patient_Data..sp_adm_GetNewHospNum"), QStringLiteral("@HospNum"), 8).isEmpty());
}

void TestEmbeddedServer::failedCommitCanStillBeRolledBack()
{
    Fixture f;
    f.query(QStringLiteral("CREATE TEMP TABLE tParent (id INTEGER PRIMARY KEY)"));
    // The foreign key is deferred, so inserting a child with no parent succeeds and the violation
    // surfaces only at commit.
    f.query(QStringLiteral("CREATE TEMP TABLE tChild (pid INTEGER REFERENCES tParent(id) DEFERRABLE INITIALLY DEFERRED)"));
    {
        db::Transaction t(f.recorder());
        f.recorder().execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set Company = 'CHANGED'"));
        f.query(QStringLiteral("INSERT INTO temp.tChild VALUES (5)")); // checked only at commit
        // Leaving the block after the failed commit destroys t, which must still roll back both
        // the update and the child row.
        QVERIFY_THROWS_EXCEPTION(db::Error, t.commit());
    }
    QVERIFY(f.query(QStringLiteral("SELECT Company FROM Patient_Data.tbHospitalInfo")).text(QStringLiteral("Company")) != QLatin1String("CHANGED"));
    // No child row is left, so the rollback also covered the temp table.
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM temp.tChild")).field(0).toInt(), 0);
    // The connection is free for the next save.
    f.recorder().beginTrans();
    // A new transaction begins and commits without error, so the failed one left nothing open.
    f.recorder().commitTrans();
}

void TestEmbeddedServer::transactionEndedByTheEngineRollsBackQuietly()
{
    Fixture f;
    f.query(QStringLiteral("CREATE TEMP TABLE tGuard (x)"));
    // RAISE(ROLLBACK) ends the whole transaction inside the engine, not just the insert.
    f.query(QStringLiteral("CREATE TEMP TRIGGER trGuard BEFORE INSERT ON tGuard BEGIN SELECT RAISE(ROLLBACK, 'refused'); END"));
    f.recorder().beginTrans();
    f.recorder().execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set Company = 'CHANGED'"));
    QVERIFY_THROWS_EXCEPTION(db::Error, f.query(QStringLiteral("INSERT INTO temp.tGuard VALUES (1)")));
    // The engine has already rolled back; this call is not wrapped, so it must end the recorder's
    // transaction without throwing.
    f.recorder().rollbackTrans();
    // The update made before the trigger fired is gone.
    QVERIFY(f.query(QStringLiteral("SELECT Company FROM Patient_Data.tbHospitalInfo")).text(QStringLiteral("Company")) != QLatin1String("CHANGED"));
    f.recorder().beginTrans();
    // The connection takes a new transaction afterwards.
    f.recorder().commitTrans();
}

void TestEmbeddedServer::createdTwiceIsHarmless()
{
    Fixture f;
    server::EmbeddedServer again(f.folder());
    // A second server on a folder the Fixture already set up leaves the hospital table at its
    // single row.
    QCOMPARE(again.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbHospitalInfo")).field(0).toInt(), 1);
}

VELMORA_TEST_MAIN(TestEmbeddedServer)
#include "tst_embeddedserver.moc"
