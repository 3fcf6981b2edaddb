/*
 * Runs database checks on a fresh Fixture per test, so no test sees another's writes. The tests
 * cover several cases. A save that the engine itself rolls back must leave nothing behind, and a
 * held write must not block a second server starting on the same folder. A stored procedure's two
 * writes must succeed or fail together. Dates, amounts and rates must be rejected with a message
 * naming the column. Error messages must stay short for huge statements. Sample data must be dated
 * relative to VELMORA_SAMPLE_DAY or to today. Data-driven slots pair a `_data` slot, which adds
 * rows, with a slot of the same name that reads them through QFETCH.
 */
#include "db/Error.h"
#include "support/Fixture.h"

#include <QElapsedTimer>

using testsupport::Fixture;

class TestDurability : public QObject
{
    Q_OBJECT
private slots:
    void transactionEndedByTheEngineRunsNothingMore();
    void heldWriteTransactionDoesNotStopAStart();
    void writingProcedureIsOneTransaction_data();
    void writingProcedureIsOneTransaction();
    void valuesAsTheyAreStored_data();
    void valuesAsTheyAreStored();
    void longValuesAreCutInMessages_data();
    void longValuesAreCutInMessages();
    void sampleLeadsUpToTheDayItIsMade();
    void sampleTellsTheTruth();
};

namespace {

// Reads the counter row that the RefNum draw advances. Comparing it before and after a rollback
// shows whether a draw outlived its transaction.
QString refNumCounter(Fixture &f)
{
    return f.query(QStringLiteral("SELECT LastNumber FROM Patient_Data..tbNumberCounter WHERE Name = 'RefNum'")).field(0).toString();
}

} // namespace

void TestDurability::transactionEndedByTheEngineRunsNothingMore()
{
    // A trigger's ROLLBACK stands in for a full disk: the engine ends the
    // transaction itself, and nothing of the save may be kept on its own.
    Fixture f;
    // A TEMP trigger lives only on this connection. Its RAISE(ROLLBACK) ends the whole
    // transaction, not just the failing statement.
    f.query(QStringLiteral("CREATE TEMP TABLE tGuard (x)"));
    f.query(QStringLiteral("CREATE TEMP TRIGGER trGuard BEFORE INSERT ON tGuard BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END"));
    // Taken before the transaction starts, so the check after the rollback can prove the draw was
    // undone.
    const QString counter = refNumCounter(f);
    db::Connection &c = f.recorder();
    c.beginTrans();
    // The draw advances the counter inside the open transaction. That change must vanish with the
    // rest of the save.
    const QString refNum = c.open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum"));
    c.execute(QStringLiteral("INSERT INTO QUINSET..tbQuinsetCharges (HospNum, IDNum, Amount, RefNum) VALUES ('00000001', '0000000001B', 250, '%1')").arg(refNum));
    // This insert fires the guard trigger, and the engine ends the transaction here.
    QVERIFY_THROWS_EXCEPTION(db::Error, c.execute(QStringLiteral("INSERT INTO tGuard VALUES (1)")));
    // Every further statement of the save fails, and so does its commit.
    QVERIFY_THROWS_EXCEPTION(db::Error, c.execute(QStringLiteral("INSERT INTO billing..tbPendingBill (IDNum, HospNum) VALUES ('0000000001B', '00000001')")));
    // Both ways of calling the draw procedure must fail as well. If either ran outside the ended
    // transaction, it would advance the counter for good.
    QVERIFY_THROWS_EXCEPTION(db::Error, c.open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")));
    QVERIFY_THROWS_EXCEPTION(db::Error, c.executeWithOutput(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum"), QStringLiteral("@RefNum"), 8));
    QVERIFY_THROWS_EXCEPTION(db::Error, c.commitTrans());
    // Called even though the engine already ended the transaction. It is not wrapped, so the test
    // needs it to return without throwing.
    c.rollbackTrans();
    // All three checks must show the save's state from before it began: the counter, the charge
    // line and the pending bill.
    QCOMPARE(refNumCounter(f), counter);
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM QUINSET..tbQuinsetCharges WHERE RefNum = ?"), {refNum}).field(0).toInt(), 0);
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM billing..tbPendingBill WHERE IDNum = '0000000001B'")).field(0).toInt(), 0);
    // The next save runs as usual.
    {
        // A new transaction on the same connection must work normally after the one the engine
        // ended.
        db::Transaction t(c);
        c.execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set TelNum = '1'"));
        t.commit();
    }
    QCOMPARE(f.query(QStringLiteral("SELECT TelNum FROM Patient_Data..tbHospitalInfo")).field(0).toString(), QStringLiteral("1"));
}

// The recorder keeps an uncommitted write open while a second server opens the same folder. That
// server must read the committed Company and not 'SAVING'.
void TestDurability::heldWriteTransactionDoesNotStopAStart()
{
    Fixture f;
    f.recorder().beginTrans();
    f.recorder().execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set Company = 'SAVING'"));
    QElapsedTimer timer;
    timer.start();
    {
        // Scoped so the second server is closed before the recorder commits.
        server::EmbeddedServer workstation(f.folder());
        QVERIFY(workstation.open(QStringLiteral("Select Company From Patient_Data..tbHospitalInfo")).text(QStringLiteral("Company"))
                != QLatin1String("SAVING"));
    }
    // Two seconds bounds the start, so a start that waited on the held write lock fails here with
    // its elapsed milliseconds.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    f.recorder().commitTrans();
}

void TestDurability::writingProcedureIsOneTransaction_data()
{
    // One row calls the procedure on its own, the other inside an open transaction of the
    // connection.
    QTest::addColumn<bool>("insideASave");
    QTest::newRow("alone") << false;
    QTest::newRow("inside the program's transaction") << true;
}

void TestDurability::writingProcedureIsOneTransaction()
{
    // The correction of a posting writes its request, then its charge lines;
    // when the second write fails, the first is undone with it.
    QFETCH(bool, insideASave);
    Fixture f;
    // Yields "ControlNum/CaseType" of the open request. After the call succeeds, it reads
    // "00009/U", taken from the call's third and fourth arguments.
    const QString request = QStringLiteral("SELECT ControlNum || '/' || CaseType FROM QUINSET..tbQuinsetRequest"
                                           " WHERE IDNum = '0000000001B' AND Status <> 'C'");
    const QString before = f.query(request).field(0).toString();
    // The request must exist and differ from what the call writes, or the unchanged-value check
    // below would prove nothing.
    QVERIFY(!before.isEmpty());
    QVERIFY(before != QLatin1String("00009/U"));
    // RAISE(ABORT) fails only the statement that hits the charge lines. The request written just
    // before is undone only if the procedure runs as one unit.
    f.query(QStringLiteral("CREATE TRIGGER QUINSET.trRefuseLines BEFORE UPDATE ON tbQuinsetCharges"
                           " BEGIN SELECT RAISE(ABORT, 'lines refused'); END"));
    db::Connection &c = f.recorder();
    const QString call = QStringLiteral("Quinset..spQns_SaveEditedRegistration '0000000001B', '00000001','00009', 'U', '1007', 'ADMIN'");
    // Inside a save, the procedure's failure must undo its own writes but keep the TelNum update
    // made before it.
    if (insideASave) {
        db::Transaction t(c);
        c.execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set TelNum = '3'"));
        QVERIFY_THROWS_EXCEPTION(db::Error, c.execute(call));
        // The save goes on without the procedure's part.
        t.commit();
        QCOMPARE(f.query(QStringLiteral("SELECT TelNum FROM Patient_Data..tbHospitalInfo")).field(0).toString(), QStringLiteral("3"));
    } else {
        QVERIFY_THROWS_EXCEPTION(db::Error, c.execute(call));
    }
    // In both rows the request reads as it did before the call.
    QCOMPARE(f.query(request).field(0).toString(), before);
    // Without the refusal the same call writes both.
    f.query(QStringLiteral("DROP TRIGGER QUINSET.trRefuseLines"));
    // The same call now goes through and writes the new control number and case type.
    c.execute(call);
    QCOMPARE(f.query(request).field(0).toString(), QStringLiteral("00009/U"));
}

void TestDurability::valuesAsTheyAreStored_data()
{
    // An empty `stored` means the value is the first column of the statement's own result, which
    // the SELECT rows use. For failing rows it means no read is made.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("stored");   // a read of what the statement stored
    QTest::addColumn<QString>("expected"); // the value read, or a part of the error

    const QString visit = QStringLiteral("UPDATE Patient_Data..tbOutpatient SET AdmDate = %1 WHERE IDNum = '0000000001B'");
    const QString admitted = QStringLiteral("SELECT AdmDate FROM Patient_Data..tbOutpatient WHERE IDNum = '0000000001B'");
    const QString charge = QStringLiteral("UPDATE QUINSET..tbQuinsetCharges SET Amount = %1 WHERE ChargeID = 1");
    // typeof() adds the storage class, so "real 1500.0" also shows the amount was stored as a
    // number and not as text.
    const QString amount = QStringLiteral("SELECT typeof(Amount) || ' ' || Amount FROM QUINSET..tbQuinsetCharges WHERE ChargeID = 1");

    QTest::newRow("national literal") << "UPDATE Patient_Data..tbMaster SET LastName = N'O''BRIEN-PEÑA' WHERE HospNum = '00000001'"
                                      << "SELECT LastName FROM Patient_Data..tbMaster WHERE HospNum = '00000001'" << "O'BRIEN-PEÑA";
    // mdy() reads month/day/year with an optional 12-hour time. 02/29/2024 01:30 PM must become
    // 13:30 on a leap day.
    QTest::newRow("day of a leap year") << visit.arg("mdy('02/29/2024 01:30 PM')") << admitted << "2024-02-29 13:30:00";
    // 12 AM maps to hour 00 and 12 PM to hour 12, the two hours where the 12-hour clock does not
    // add 12.
    QTest::newRow("12 AM is midnight") << visit.arg("mdy('1/1/2026 12:15 AM')") << admitted << "2026-01-01 00:15:00";
    QTest::newRow("12 PM is noon") << visit.arg("mdy('1/1/2026 12:15 PM')") << admitted << "2026-01-01 12:15:00";
    // For failing rows `expected` only needs to appear in the error text. The column name is
    // enough to show which check refused it.
    QTest::newRow("no 30 February") << visit.arg("mdy('02/30/2026')") << "" << "tbOutpatient.AdmDate";
    QTest::newRow("no 29 February in 2025") << visit.arg("mdy('02/29/2025 08:00 AM')") << "" << "tbOutpatient.AdmDate";
    QTest::newRow("no 13 PM") << visit.arg("mdy('1/1/2026 13:00 PM')") << "" << "tbOutpatient.AdmDate";
    QTest::newRow("no 0 AM") << visit.arg("mdy('1/1/2026 0:30 AM')") << "" << "tbOutpatient.AdmDate";
    QTest::newRow("no 31 April, written ISO") << visit.arg("'2026-04-31 08:00:00'") << ""
                                              << "tbOutpatient.AdmDate is not a day of the calendar";
    QTest::newRow("no 24:30, written ISO") << visit.arg("'2026-04-30 24:30:00'") << "" << "tbOutpatient.AdmDate";
    QTest::newRow("birth date off the calendar")
        << "UPDATE Patient_Data..tbMaster SET Birthdate = '1990-02-30' WHERE HospNum = '00000001'" << ""
        << "tbMaster.Birthdate is not a day of the calendar";
    // A bare number and quoted digits both end up stored as real.
    QTest::newRow("amount as a number") << charge.arg("1500") << amount << "real 1500.0";
    QTest::newRow("amount as digits in quotes") << charge.arg("'1500.50'") << amount << "real 1500.5";
    // The comma makes the text unreadable as a number, so it is refused instead of being stored as
    // text or truncated.
    QTest::newRow("amount with a thousands separator") << charge.arg("'1,500.00'") << "" << "tbQuinsetCharges.Amount is not a number";
    QTest::newRow("amount NaN") << charge.arg("'NaN'") << "" << "tbQuinsetCharges.Amount is not a number";
    QTest::newRow("amount empty") << charge.arg("''") << "" << "tbQuinsetCharges.Amount is not a number";
    // 1e309 is beyond the double range and reads as infinity. Like NaN and empty text, it must be
    // refused.
    QTest::newRow("amount overflowing to infinity") << charge.arg("1e309") << "" << "tbQuinsetCharges.Amount is not a number";
    QTest::newRow("amount of minus infinity") << charge.arg("'-1e309'") << "" << "tbQuinsetCharges.Amount is not a number";
    // The posting's procedure takes the amount as text: no value may slip
    // through it as 0.
    const QString posted = QStringLiteral("QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster '00000001', '0000000001B',"
                                          " '0000000099', 'X001', %1, '', 'ADMIN', '00000099', '', 'LB', ''");
    // Reads back the charge line that the posting inserts under RefNum '00000099'.
    const QString postedAmount = QStringLiteral("SELECT typeof(Amount) || ' ' || Amount FROM QUINSET..tbQuinsetCharges WHERE RefNum = '00000099'");
    QTest::newRow("posted amount") << posted.arg("'150.5'") << postedAmount << "real 150.5";
    // Each text the posting procedure turns into a non-finite or non-numeric amount must raise the
    // column's error rather than store 0.
    QTest::newRow("posted amount inf") << posted.arg("'inf'") << "" << "tbQuinsetCharges.Amount is not a number";
    QTest::newRow("posted amount 1e309") << posted.arg("'1e309'") << "" << "tbQuinsetCharges.Amount is not a number";
    QTest::newRow("posted amount nan") << posted.arg("'nan'") << "" << "tbQuinsetCharges.Amount is not a number";
    QTest::newRow("new line with a text amount")
        << "INSERT INTO QUINSET..tbQuinsetCharges (HospNum, IDNum, Amount, RefNum) VALUES ('00000001', '0000000001B', 'abc', '00000099')"
        << "" << "tbQuinsetCharges.Amount is not a number";
    // The letter O in '3OO' makes the rate text that is not a number.
    QTest::newRow("rate of an item") << "UPDATE BUILD_FILE..tbRevenueItem SET RateF = '3OO' WHERE ItemID = 'X001'" << ""
                                     << "tbRevenueItem.RateF is not a number";
    // These rows expect Ñ and Ú to change case as ASCII letters do. A name stored in capitals must
    // also be found by upper() of its small letters.
    QTest::newRow("capitals of Ñ") << "SELECT upper('peña') AS v" << "" << "PEÑA";
    QTest::newRow("small letters of Ñ") << "SELECT lower('ÑANDÚ') AS v" << "" << "ñandú";
    QTest::newRow("capitals find a name") << "SELECT count(*) FROM Patient_Data..tbMaster WHERE LastName = upper('peña')"
                                          << "" << "1";
}

void TestDurability::valuesAsTheyAreStored()
{
    QFETCH(QString, statement);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    Fixture f;
    QString result;
    try {
        const db::Recordset rs = f.recorder().execute(statement);
        // A statement returning rows is read through its own recordset. Otherwise the `stored`
        // query reads what was written.
        const QVariant value = stored.isEmpty() ? rs.field(0) : f.query(stored).field(0);
        // Date-times are formatted to one fixed pattern so the comparison does not depend on
        // QVariant's own text form.
        result = value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                         : value.toString();
    } catch (const db::Error &e) {
        // An error passes when its description contains `expected`. The description is printed on
        // failure.
        QVERIFY2(e.description().contains(expected), qPrintable(e.description()));
        return;
    }
    // A row that expects an error but runs without one fails here, since `result` then holds a
    // value and not the message part.
    QCOMPARE(result, expected);
}

void TestDurability::longValuesAreCutInMessages_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("named"); // what the message still shows
    // 100,000 characters, far beyond the 700-character limit checked below.
    const QString huge(100000, QLatin1Char('X'));
    // The message may keep only the head of the statement, enough to name it.
    QTest::newRow("not understood") << "FROBNICATE the '" + huge + "'" << "FROBNICATE the 'XXXX";
    QTest::newRow("two statements")
        << "Update Patient_Data..tbHospitalInfo set Company = '" + huge + "'; DELETE FROM Patient_Data..tbHospitalInfo"
        << "Update Patient_Data..tbHospitalInfo set Company = 'XXXX";
    // Three adjacent quoted literals are a syntax error. The engine's own message must survive the
    // cutting.
    QTest::newRow("engine's own message") << "SELECT '" + huge + "' '" + huge + "' '" + huge + "'" << "syntax error";
    // An argument too long for the procedure's parameter must be refused with that parameter's
    // name.
    QTest::newRow("too long for a procedure") << "Patient_Data..sp_Adm_ValidateLastName '" + huge + "'" << "@LastName";
}

void TestDurability::longValuesAreCutInMessages()
{
    QFETCH(QString, statement);
    QFETCH(QString, named);
    Fixture f;
    try {
        f.recorder().execute(statement);
        // Reached only when the statement was accepted, which every row here treats as a failure.
        QFAIL("no error");
    } catch (const db::Error &e) {
        // Checked first, so a message that was not cut reports its length rather than its whole
        // 100 KB text.
        QVERIFY2(e.description().size() < 700, qPrintable(QString::number(e.description().size())));
        QVERIFY2(e.description().contains(named), qPrintable(e.description()));
    }
}

void TestDurability::sampleLeadsUpToTheDayItIsMade()
{
    // A newcomer's first report, dated today, shows rows.
    const QByteArray set = qgetenv("VELMORA_SAMPLE_DAY");
    // Cleared only while the Fixture builds its sample data, so the dates anchor to today. The
    // earlier value is put back right after.
    qunsetenv("VELMORA_SAMPLE_DAY");
    Fixture f;
    qputenv("VELMORA_SAMPLE_DAY", set);
    const QDate today = QDate::currentDate();
    // MM/dd/yyyy is the date form the report procedures are called with below.
    const QString day = today.toString(QStringLiteral("MM/dd/yyyy"));
    // The newest visit and the newest charge fall on today, so reports dated today find rows.
    QCOMPARE(f.query(QStringLiteral("SELECT max(AdmDate) FROM Patient_Data..tbOutpatient")).field(0).toDateTime().date(), today);
    QCOMPARE(f.query(QStringLiteral("SELECT max(TransDate) FROM QUINSET..tbQuinsetCharges")).field(0).toDateTime().date(), today);
    QVERIFY(f.recorder().open(QStringLiteral("Patient_Data.dbo.sp_Velmora_DailyRegistrationReport '%1', '%1'").arg(day)).recordCount() > 0);
    QVERIFY(f.recorder().open(QStringLiteral("Patient_Data.dbo.sp_Velmora_DailyTransactionReport '%1'").arg(day)).recordCount() > 0);
    // The visits of the sample patients' last weeks lie in the last weeks.
    const QDate weekAgo = today.addDays(-7);
    // At least three sample visits must lie within the last seven days.
    QVERIFY(f.query(QStringLiteral("SELECT count(*) FROM Patient_Data..tbOutpatient WHERE AdmDate >= ?"),
                    {weekAgo.toString(Qt::ISODate)}).field(0).toInt() >= 3);
}

void TestDurability::sampleTellsTheTruth()
{
    const QByteArray set = qgetenv("VELMORA_SAMPLE_DAY");
    // A fixed day makes every stored age predictable, whatever day the test runs.
    const QDate made(2026, 12, 14);
    qputenv("VELMORA_SAMPLE_DAY", made.toString(Qt::ISODate).toUtf8());
    Fixture f;
    qputenv("VELMORA_SAMPLE_DAY", set);

    // The stored ages are the ages on the day the database is made.
    const auto ageOn = [&made](const QDate &birth) {
        // Subtracts one when the birthday in `made`'s year falls after `made`. Birth 1985-06-01
        // gives 2026 − 1985 = 41, while birth 1985-12-20 gives 41 − 1 = 40.
        return made.year() - birth.year() - (QDate(made.year(), birth.month(), birth.day()) > made ? 1 : 0);
    };
    // One known patient is pinned to a number, so an ageOn that is wrong in the same way as the
    // data cannot pass.
    QCOMPARE(f.query(QStringLiteral("SELECT Age FROM Patient_Data..tbMaster WHERE HospNum = '00000001'")).field(0).toInt(), 41);
    for (const char *table : {"Patient_Data..tbMaster", "QUINSET..tbQuinsetPatient"}) {
        db::Recordset rows = f.query(QStringLiteral("SELECT Birthdate, Age, LastName FROM %1").arg(QLatin1String(table)));
        QVERIFY(!rows.eof());
        for (; !rows.eof(); rows.moveNext()) {
            // left(10) keeps the yyyy-MM-dd part when Birthdate is stored with a time.
            const QDate birth = QDate::fromString(rows.text(QStringLiteral("Birthdate")).left(10), Qt::ISODate);
            QVERIFY2(rows.field(QStringLiteral("Age")).toInt() == ageOn(birth),
                     qPrintable(rows.text(QStringLiteral("LastName"))));
        }
    }

    // A request marked as having its result has it saved: the inquiry lists it.
    db::Recordset done = f.query(QStringLiteral("SELECT IDNum, HospNum FROM QUINSET..tbQuinsetRequest WHERE Status = 'R'"));
    // Both this check and the one on the patient tables make sure each loop checks at least one
    // row.
    QVERIFY(!done.eof());
    for (; !done.eof(); done.moveNext()) {
        // Searched by the request's hospital number. The request's IDNum must appear in the first
        // column of the results.
        db::Recordset listed = f.recorder().open(QStringLiteral("QUINSET..spQns_SearchResult ('4','','','%1','','')")
                                                     .arg(done.text(QStringLiteral("HospNum"))));
        QStringList ids;
        for (; !listed.eof(); listed.moveNext())
            ids << listed.field(0).toString();
        QVERIFY2(ids.contains(done.text(QStringLiteral("IDNum"))), qPrintable(done.text(QStringLiteral("IDNum"))));
    }

    // The Other Country entry lists a pending request, and the Taiwan entry one
    // of the overseas (Taiwan) package.
    QVERIFY(f.recorder().open(QStringLiteral("QUINSET..spQns_SearchRequest ('3','','','','','Other')")).recordCount() > 0);
    // The pending-request search lists IDs under the column "ID No.".
    db::Recordset pending = f.recorder().open(QStringLiteral("QUINSET..spQns_SearchRequestForResult '0','-','','-','-',''"));
    QStringList pendingIds;
    for (; !pending.eof(); pending.moveNext())
        pendingIds << pending.text(QStringLiteral("ID No."));
    const QString taiwan = f.query(QStringLiteral("SELECT IDNum FROM QUINSET..tbQuinsetRequest WHERE PackageID = '05'"
                                                  " AND Status = ''")).text(QStringLiteral("IDNum"));
    // The request must exist, so the containment check below cannot pass on an empty IDNum.
    QVERIFY(!taiwan.isEmpty());
    QVERIFY2(pendingIds.contains(taiwan), qPrintable(pendingIds.join(QLatin1Char(' '))));
}

VELMORA_TEST_MAIN(TestDurability)
#include "tst_durability.moc"
