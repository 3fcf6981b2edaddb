/*
 * Checks the schema and seed data that the embedded server creates in a fresh Fixture folder. The
 * tests cover the physical table of each logical database.table, minimum seed counts, cross-table
 * consistency, and number counters that sit beyond the seeded numbers. They also check that a
 * second start on the same folder adds nothing. Other tests expect foreign keys, unique keys,
 * width, date and ownership rules to reject bad writes with messages naming the rule, and errorOf
 * turns such a failure into the text they inspect. The last tests cover the control-number rule
 * being replaced on a database that has already been created, and an older folder of several
 * database files being merged into one on open.
 */
#include "db/Error.h"
#include "server/EngineFunctions.h"
#include "server/NameMap.h"
#include "server/SchemaRunner.h"
#include "server/Sqlite.h"
#include "support/Fixture.h"
#include "support/FormerFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using testsupport::Fixture;

class TestSchema : public QObject
{
    Q_OBJECT
private slots:
    void everyTableExists_data();
    void everyTableExists();
    void seedRows_data();
    void seedRows();
    void seedIsConsistent_data();
    void seedIsConsistent();
    void numberCountersLieBeyondTheSeed();
    void createdTwiceAddsNothing();
    void foreignKeysHold_data();
    void foreignKeysHold();
    void uniqueKeyClashNamesTheKey_data();
    void uniqueKeyClashNamesTheKey();
    void controlNumberMayBeReusedByItsPatient();
    void controlNumberOfACancelledPostingIsFree_data();
    void controlNumberOfACancelledPostingIsFree();
    void databaseMadeBeforeFreesCancelledNumbers();
    void tooLongTextIsRefused_data();
    void tooLongTextIsRefused();
    void widthCountsCharactersNotBytes();
    void datesMustBeIsoText_data();
    void datesMustBeIsoText();
    void visitStaysWithItsPatient();
    void civilStatusShowsAsListCode();
    void chargeLineTakesADoctorCode();
    void formerFiveFilesMoveIntoOne();
};

namespace {

// The error text of a statement that must fail; fails the test when it runs.
QString errorOf(Fixture &f, const QString &sql)
{
    try {
        f.query(sql);
    } catch (const db::Error &e) {
        return e.description();
    }
    // This is reached only when the statement succeeded. The placeholder never contains the
    // fragments the callers look for, so their contains() checks fail with this text printed.
    return QStringLiteral("<no error>");
}

// Rows append a "(HospNum, LastName)" tuple to this prefix to form a complete INSERT.
const QString masterColumns = QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName) VALUES ");

} // namespace

void TestSchema::everyTableExists_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("table");
    // Each logical database with the tables it must provide; one data row is made per pair.
    const QList<QPair<QString, QStringList>> tables = {
        {"Patient_Data", {"tbHospitalInfo", "tbNumberCounter", "tbMaster", "tbOutpatient", "tbDoctor", "tbService",
                          "tbAddress", "tbNationality", "tbCivilStatus"}},
        {"BUILD_FILE", {"tbCoCompany", "tbPackage", "tbPackageDetail", "tbRevenueCenter", "tbRevenueItem", "tbSection"}},
        {"STATION", {"XrayExams", "LaboratoryExams", "UltraExams", "CTExams", "AudioExams", "NuclearExams", "HSExams"}},
        {"QUINSET", {"tbQuinsetRequest", "tbQuinsetCharges", "tbQuinsetLogBook", "tbQuinsetConsultation",
                     "tbQuinsetPatient"}},
        {"billing", {"tbPendingBill"}},
    };
    for (const auto &[database, names] : tables) {
        for (const QString &table : names)
            QTest::newRow(qPrintable(database + "." + table)) << database << table;
    }
}

void TestSchema::everyTableExists()
{
    QFETCH(QString, database);
    QFETCH(QString, table);
    Fixture f;
    // NameMap::physical turns a database and table into the single table name stored in
    // sqlite_master. A count of exactly 1 means that table was created once under that name.
    const db::Recordset rs = f.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                                     {server::NameMap::physical(database, table)});
    QCOMPARE(rs.field(0).toInt(), 1);
}

void TestSchema::seedRows_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("hospital row") << "SELECT count(*) FROM Patient_Data.tbHospitalInfo" << 1;
    QTest::newRow("doctors") << "SELECT count(*) FROM Patient_Data.tbDoctor" << 12;
    QTest::newRow("services") << "SELECT count(*) FROM Patient_Data.tbService" << 5;
    QTest::newRow("towns") << "SELECT count(*) FROM Patient_Data.tbAddress" << 5;
    QTest::newRow("nationalities") << "SELECT count(*) FROM Patient_Data.tbNationality" << 5;
    QTest::newRow("patients") << "SELECT count(*) FROM Patient_Data.tbMaster" << 50;
    QTest::newRow("visits") << "SELECT count(*) FROM Patient_Data.tbOutpatient" << 50;
    // Patients grouped by visits, keeping those with more than one visit; at least two such
    // patients are required.
    QTest::newRow("patients with two visits")
        << "SELECT count(*) FROM (SELECT HospNum FROM Patient_Data.tbOutpatient GROUP BY HospNum HAVING count(*) > 1)" << 2;
    // Inside the SQL literal the doubled quote stands for one apostrophe, so this counts last
    // names containing an apostrophe.
    QTest::newRow("names with an apostrophe") << "SELECT count(*) FROM Patient_Data.tbMaster WHERE LastName LIKE '%''%'" << 3;
    QTest::newRow("names with Ñ") << "SELECT count(*) FROM Patient_Data.tbMaster WHERE LastName LIKE '%Ñ%'" << 5;
    QTest::newRow("active companies") << "SELECT count(*) FROM BUILD_FILE.tbCoCompany WHERE Status = 'A'" << 5;
    QTest::newRow("packages") << "SELECT count(*) FROM BUILD_FILE.tbPackage" << 5;
    QTest::newRow("hand-entered package") << "SELECT count(*) FROM BUILD_FILE.tbPackage WHERE PackageID = '67'" << 1;
    // Counts distinct Sex values across packages, so at least three different values must occur.
    QTest::newRow("packages for one sex") << "SELECT count(DISTINCT Sex) FROM BUILD_FILE.tbPackage" << 3;
    QTest::newRow("revenue centres") << "SELECT count(*) FROM BUILD_FILE.tbRevenueCenter" << 10;
    QTest::newRow("x-ray catalogue") << "SELECT count(*) FROM STATION.XrayExams" << 1;
    QTest::newRow("laboratory catalogue") << "SELECT count(*) FROM STATION.LaboratoryExams" << 1;
    QTest::newRow("ultrasound catalogue") << "SELECT count(*) FROM STATION.UltraExams" << 1;
    QTest::newRow("CT catalogue") << "SELECT count(*) FROM STATION.CTExams" << 1;
    QTest::newRow("audiometry catalogue") << "SELECT count(*) FROM STATION.AudioExams" << 1;
    QTest::newRow("nuclear catalogue") << "SELECT count(*) FROM STATION.NuclearExams" << 1;
    QTest::newRow("heart station catalogue") << "SELECT count(*) FROM STATION.HSExams" << 1;
    QTest::newRow("posted requests") << "SELECT count(*) FROM QUINSET.tbQuinsetRequest" << 1;
    QTest::newRow("account refused at registration") << "SELECT count(*) FROM BUILD_FILE.tbCoCompany WHERE Class = 'S'" << 1;
    // An ultrasound description longer than 35 characters, the width the log-book Description
    // column allows (see the log-book row of tooLongTextIsRefused).
    QTest::newRow("catalogue name longer than a request line")
        << "SELECT count(*) FROM STATION.UltraExams WHERE length(Description) > 35" << 1;
    QTest::newRow("in-patient visit") << "SELECT count(*) FROM Patient_Data.tbOutpatient WHERE PatientType = 'I'" << 1;
    QTest::newRow("cancelled posting") << "SELECT count(*) FROM QUINSET.tbQuinsetRequest WHERE Status = 'C'" << 1;
    QTest::newRow("posting with result") << "SELECT count(*) FROM QUINSET.tbQuinsetRequest WHERE Status = 'R'" << 1;
    // Charge lines with an empty PackageID whose RefNum has no request row: postings made of
    // single items.
    QTest::newRow("item posting")
        << "SELECT count(*) FROM QUINSET.tbQuinsetCharges c WHERE c.PackageID = '' AND NOT EXISTS"
           " (SELECT 1 FROM QUINSET.tbQuinsetRequest r WHERE r.RefNum = c.RefNum)" << 2;
    // A cancelled line whose RefNum also has a line with empty Status, so the posting as a whole
    // is still open.
    QTest::newRow("cancelled item of an open posting")
        << "SELECT count(*) FROM QUINSET.tbQuinsetCharges c WHERE c.Status = 'C' AND EXISTS"
           " (SELECT 1 FROM QUINSET.tbQuinsetCharges o WHERE o.RefNum = c.RefNum AND o.Status = '')" << 1;
    // A charge under revenue 'MD' whose ItemID is a DoctorID.
    QTest::newRow("doctor's fee line") << "SELECT count(*) FROM QUINSET.tbQuinsetCharges WHERE RevenueID = 'MD'"
                                          " AND ItemID IN (SELECT DoctorID FROM Patient_Data.tbDoctor)" << 1;
}

void TestSchema::seedRows()
{
    QFETCH(QString, sql);
    QFETCH(int, atLeast);
    Fixture f;
    const int count = f.query(sql).field(0).toInt();
    // The message shows the actual count when it falls below the bound.
    QVERIFY2(count >= atLeast, qPrintable(QStringLiteral("%1 rows").arg(count)));
}

// Each query lists what is out of step; none may come back.
void TestSchema::seedIsConsistent_data()
{
    QTest::addColumn<QString>("sql");
    // Packages whose line amounts do not add up to TotalGross. A package with no lines drops out
    // of the join and is not checked.
    QTest::newRow("package total is the sum of its lines")
        << "SELECT p.PackageID FROM BUILD_FILE.tbPackage p JOIN BUILD_FILE.tbPackageDetail d USING (PackageID)"
           " GROUP BY p.PackageID HAVING sum(d.Amount) <> p.TotalGross";
    QTest::newRow("package lines name existing items")
        << "SELECT d.PackageID FROM BUILD_FILE.tbPackageDetail d LEFT JOIN BUILD_FILE.tbRevenueItem i"
           " ON i.RevenueID = d.RevenueID AND i.ItemID = d.ItemID WHERE i.ItemID IS NULL OR i.Description <> d.Description";
    // With the LEFT JOIN, a catalogue code that has no revenue item gives a NULL rate. IS NOT then
    // reports it unless the catalogue rate is NULL as well.
    QTest::newRow("x-ray catalogue matches the x-ray items")
        << "SELECT x.code FROM STATION.XrayExams x LEFT JOIN BUILD_FILE.tbRevenueItem i"
           " ON i.RevenueID = 'XR' AND i.ItemID = x.code WHERE i.RateF IS NOT x.RateF";
    QTest::newRow("laboratory catalogue matches the laboratory items")
        << "SELECT x.code FROM STATION.LaboratoryExams x LEFT JOIN BUILD_FILE.tbRevenueItem i"
           " ON i.RevenueID = 'LB' AND i.ItemID = x.code WHERE i.RateF IS NOT x.RateF";
    QTest::newRow("visits name known doctors")
        << "SELECT IDNum FROM Patient_Data.tbOutpatient WHERE DoctorID1 <> ''"
           " AND DoctorID1 NOT IN (SELECT DoctorID FROM Patient_Data.tbDoctor)";
    QTest::newRow("visits name known companies")
        << "SELECT IDNum FROM Patient_Data.tbOutpatient WHERE AccountNum <> ''"
           " AND AccountNum NOT IN (SELECT Accountnum FROM BUILD_FILE.tbCoCompany)";
    QTest::newRow("patients name known towns")
        << "SELECT HospNum FROM Patient_Data.tbMaster WHERE ZipCode NOT IN (SELECT ZipCode FROM Patient_Data.tbAddress)";
    // IS NOT also reports a patient whose LastIDNum matches no visit, because the joined HospNum
    // is then NULL.
    QTest::newRow("a patient's last visit is his")
        << "SELECT m.HospNum FROM Patient_Data.tbMaster m LEFT JOIN Patient_Data.tbOutpatient o ON o.IDNum = m.LastIDNum"
           " WHERE o.HospNum IS NOT m.HospNum";
    QTest::newRow("requests belong to known visits")
        << "SELECT r.IDNum FROM QUINSET.tbQuinsetRequest r LEFT JOIN Patient_Data.tbOutpatient o ON o.IDNum = r.IDNum"
           " WHERE o.HospNum IS NOT r.HospNum";
    // Item postings (additional charges) have charge lines but no request.
    QTest::newRow("charges of a request belong to its visit")
        << "SELECT c.RefNum FROM QUINSET.tbQuinsetCharges c JOIN QUINSET.tbQuinsetRequest r ON r.RefNum = c.RefNum"
           " WHERE r.IDNum IS NOT c.IDNum";
    QTest::newRow("charges belong to known visits")
        << "SELECT c.RefNum FROM QUINSET.tbQuinsetCharges c LEFT JOIN Patient_Data.tbOutpatient o ON o.IDNum = c.IDNum"
           " WHERE o.HospNum IS NOT c.HospNum";
    QTest::newRow("a cancelled posting has only cancelled lines")
        << "SELECT r.RefNum FROM QUINSET.tbQuinsetRequest r JOIN QUINSET.tbQuinsetCharges c ON c.RefNum = r.RefNum"
           " WHERE r.Status = 'C' AND c.Status <> 'C'";
    QTest::newRow("ultrasound catalogue matches the ultrasound items")
        << "SELECT x.code FROM STATION.UltraExams x LEFT JOIN BUILD_FILE.tbRevenueItem i"
           " ON i.RevenueID = 'US' AND i.ItemID = x.code WHERE i.RateF IS NOT x.RateF OR i.Description IS NOT x.Description";
    // Grouped by posting; max() takes the single TotalGross of the joined package, and that value
    // is compared with the summed line amounts.
    QTest::newRow("posted package charges add up to the package")
        << "SELECT c.RefNum FROM QUINSET.tbQuinsetCharges c JOIN BUILD_FILE.tbPackage p ON p.PackageID = c.PackageID"
           " GROUP BY c.RefNum HAVING sum(c.Amount) <> max(p.TotalGross)";
}

void TestSchema::seedIsConsistent()
{
    QFETCH(QString, sql);
    Fixture f;
    const db::Recordset rs = f.query(sql);
    // eof() means the query found nothing out of step. Otherwise the first offending key goes into
    // the message.
    QVERIFY2(rs.eof(), qPrintable(rs.eof() ? QString() : rs.field(0).toString()));
}

void TestSchema::numberCountersLieBeyondTheSeed()
{
    // A drawn number must never be one the seed already uses.
    Fixture f;
    // Reads one counter's LastNumber by name as a 64-bit integer.
    auto counter = [&](const char *name) {
        return f.query(QStringLiteral("SELECT LastNumber FROM Patient_Data.tbNumberCounter WHERE Name = ?"),
                       {QString::fromLatin1(name)}).field(0).toLongLong();
    };
    QVERIFY(counter("HospNum") >= f.query(QStringLiteral("SELECT max(CAST(HospNum AS INTEGER)) FROM Patient_Data.tbMaster")).field(0).toLongLong());
    // rtrim drops the trailing B, so '0000000001B' compares as 1.
    QVERIFY(counter("OPDNum") >= f.query(QStringLiteral("SELECT max(CAST(rtrim(IDNum, 'B') AS INTEGER)) FROM Patient_Data.tbOutpatient")).field(0).toLongLong());
    QVERIFY(counter("RefNum") >= f.query(QStringLiteral("SELECT max(CAST(RefNum AS INTEGER)) FROM QUINSET.tbQuinsetRequest")).field(0).toLongLong());
    // Every counter has to be at least the highest seeded number. The next number drawn after it
    // is then one the seed does not already use.
    QVERIFY(counter("RequestNum") >= f.query(QStringLiteral("SELECT max(CAST(RequestNum AS INTEGER)) FROM QUINSET.tbQuinsetRequest")).field(0).toLongLong());
}

void TestSchema::createdTwiceAddsNothing()
{
    Fixture f;
    // Row counts from tables in different databases, plus the HospNum counter, are joined with '/'
    // into one string, so a single comparison covers all of them.
    const QString counts = QStringLiteral(
        "SELECT (SELECT count(*) FROM Patient_Data.tbMaster) || '/' || (SELECT count(*) FROM Patient_Data.tbOutpatient)"
        " || '/' || (SELECT count(*) FROM BUILD_FILE.tbPackageDetail) || '/' || (SELECT count(*) FROM STATION.XrayExams)"
        " || '/' || (SELECT count(*) FROM QUINSET.tbQuinsetCharges) || '/' || (SELECT count(*) FROM billing.tbPendingBill)"
        " || '/' || (SELECT LastNumber FROM Patient_Data.tbNumberCounter WHERE Name = 'HospNum')");
    const QString before = f.query(counts).field(0).toString();
    // A second server on the same folder runs creation again. An unchanged string means no seed
    // rows were added and the counter was not reset.
    server::EmbeddedServer again(f.folder());
    QCOMPARE(again.query(counts).field(0).toString(), before);
}

void TestSchema::foreignKeysHold_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("visit of an unknown patient")
        << "INSERT INTO Patient_Data.tbOutpatient (IDNum, HospNum, AdmDate) VALUES ('9999999999B', '99999999', '2024-05-06 08:00:00')";
    // Deleting a patient who still has visits must be refused rather than removing the visits with
    // it.
    QTest::newRow("patient who has visits")
        << "DELETE FROM Patient_Data.tbMaster WHERE HospNum = '00000001'";
    QTest::newRow("line of an unknown package")
        << "INSERT INTO BUILD_FILE.tbPackageDetail (PackageID, LineNum, RevenueID, ItemID, Description) VALUES ('ZZ', 1, 'XR', 'X001', 'CHEST PA')";
    QTest::newRow("item of an unknown revenue centre")
        << "INSERT INTO BUILD_FILE.tbRevenueItem (RevenueID, ItemID, Description) VALUES ('ZZ', 'Z001', 'NOTHING')";
}

void TestSchema::foreignKeysHold()
{
    QFETCH(QString, sql);
    Fixture f;
    const QString error = errorOf(f, sql);
    QVERIFY2(error.contains(QLatin1String("FOREIGN KEY")), qPrintable(error));
    // After the refused write, foreign_key_check must report no broken references.
    QVERIFY(f.query(QStringLiteral("PRAGMA foreign_key_check")).eof());
}

void TestSchema::uniqueKeyClashNamesTheKey_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("key");
    // '00000001' already exists, so reusing it clashes on HospNum.
    QTest::newRow("hospital number") << masterColumns + "('00000001', 'SANTOS')" << "tbMaster.HospNum";
    QTest::newRow("ID number")
        << "INSERT INTO Patient_Data.tbOutpatient (IDNum, HospNum, AdmDate) VALUES ('0000000001B', '00000002', '2024-05-06 08:00:00')"
        << "tbOutpatient.IDNum";
    QTest::newRow("company account")
        << "INSERT INTO BUILD_FILE.tbCoCompany (CompanyID, Company, Accountnum) VALUES ('C099', 'NEW CO', 'C2')"
        << "tbCoCompany.Accountnum";
    QTest::newRow("charge slip of a request")
        << "INSERT INTO QUINSET.tbQuinsetRequest (HospNum, IDNum, ControlNum, RefNum) VALUES ('00000001', '0000000001B', '00001', '00000001')"
        << "tbQuinsetRequest.RefNum";
    // The error must contain both "UNIQUE" and the key name. The control-number trigger's message
    // is written in the same form as SQLite's own unique-constraint text (see
    // databaseMadeBeforeFreesCancelledNumbers).
    QTest::newRow("control number of another patient")
        << "INSERT INTO QUINSET.tbQuinsetRequest (HospNum, IDNum, ControlNum, RefNum) VALUES ('00000003', '0000000003B', '00001', '00000099')"
        << "tbQuinsetRequest.ControlNum";
    QTest::newRow("control number changed to another patient's")
        << "UPDATE QUINSET.tbQuinsetRequest SET ControlNum = '00001' WHERE HospNum = '00000002'"
        << "tbQuinsetRequest.ControlNum";
    // A key over several columns is named by listing each column, separated by commas.
    QTest::newRow("package line item twice")
        << "INSERT INTO BUILD_FILE.tbPackageDetail (PackageID, LineNum, RevenueID, ItemID, Description) VALUES ('01', 99, 'XR', 'X001', 'CHEST PA')"
        << "tbPackageDetail.PackageID, tbPackageDetail.RevenueID, tbPackageDetail.ItemID";
}

void TestSchema::uniqueKeyClashNamesTheKey()
{
    QFETCH(QString, sql);
    QFETCH(QString, key);
    Fixture f;
    const QString error = errorOf(f, sql);
    QVERIFY2(error.contains(QLatin1String("UNIQUE")) && error.contains(key), qPrintable(error));
}

void TestSchema::controlNumberMayBeReusedByItsPatient()
{
    Fixture f;
    f.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (HospNum, IDNum, ControlNum, RefNum)"
                           " VALUES ('00000001', '0000000001B', '00001', '00000099')"));
    // The same patient may use '00001' on a second request, so two rows now hold that number.
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM QUINSET.tbQuinsetRequest WHERE ControlNum = '00001'")).field(0).toInt(), 2);
}

namespace {

// A request of the sample patient 00000005 (no request of its own) taking a
// control number, and one of 00000001 changed to it.
const QString takeNumberNew = QStringLiteral(
    "INSERT INTO QUINSET.tbQuinsetRequest (HospNum, IDNum, ControlNum, RefNum) VALUES ('00000005', '0000000005B', ?, '00000099')");
// Changes the existing request of visit 0000000001B, whose patient is 00000001, to the bound
// control number.
const QString takeNumberChanged = QStringLiteral(
    "UPDATE QUINSET.tbQuinsetRequest SET ControlNum = ? WHERE IDNum = '0000000001B'");

} // namespace

void TestSchema::controlNumberOfACancelledPostingIsFree_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("number");
    // taken is true when the write is expected to succeed.
    QTest::addColumn<bool>("taken");
    // 00003 is 00000003's cancelled posting, 00004 00000007's with its result,
    // 00006 00000006's open one.
    QTest::newRow("new request, cancelled posting's number") << takeNumberNew << "00003" << true;
    QTest::newRow("changed request, cancelled posting's number") << takeNumberChanged << "00003" << true;
    QTest::newRow("new request, number with a result") << takeNumberNew << "00004" << false;
    QTest::newRow("changed request, number with a result") << takeNumberChanged << "00004" << false;
    QTest::newRow("new request, open number") << takeNumberNew << "00006" << false;
    QTest::newRow("changed request, open number") << takeNumberChanged << "00006" << false;
}

void TestSchema::controlNumberOfACancelledPostingIsFree()
{
    QFETCH(QString, sql);
    QFETCH(QString, number);
    QFETCH(bool, taken);
    Fixture f;
    QString error;
    try {
        f.query(sql, {number});
    } catch (const db::Error &e) {
        error = e.description();
    }
    // A write that succeeds must leave the error empty, and a refused one must have set it.
    QVERIFY2(taken == error.isEmpty(), qPrintable(error));
    if (!taken)
        QVERIFY2(error.contains(QLatin1String("held by another patient")), qPrintable(error));
    // The number once taken, its former holder's posting cannot come back to it.
    if (taken)
        QVERIFY_THROWS_EXCEPTION(db::Error, f.query(QStringLiteral(
            "UPDATE QUINSET.tbQuinsetRequest SET Status = '' WHERE IDNum = '0000000003B'")));
}

// A database made while a cancelled posting still held its number gets the
// new rule at its next start.
void TestSchema::databaseMadeBeforeFreesCancelledNumbers()
{
    Fixture f;
    // Finds the physical request table by the end of its name; its triggers are listed under that
    // name.
    const QString table = f.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                                 " AND name LIKE '%tbQuinsetRequest'")).field(0).toString();
    const db::Recordset rules = f.query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? AND name LIKE '%ControlNum%'"), {table});
    // Two control-number triggers are expected, one for insert and one for update.
    QCOMPARE(rules.recordCount(), 2);
    // The former rule, under the same names: any other patient's request held the number.
    for (const auto &row : rules.rows()) {
        const QString name = row.value(0).toString();
        // The trigger name's ending decides which event the replacement fires on.
        const bool insert = name.endsWith(QLatin1String("Insert"));
        f.query(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));
        // Brings back the older rule under the same trigger name: any request of another patient
        // blocks the number, whatever its Status. The update form leaves out the row being changed
        // by comparing RequestID.
        f.query(QStringLiteral("CREATE TRIGGER \"%1\" BEFORE %2 ON \"%3\" WHEN EXISTS (SELECT 1 FROM \"%3\""
                               " WHERE ControlNum = NEW.ControlNum AND HospNum <> NEW.HospNum%4) BEGIN SELECT RAISE(ABORT,"
                               " 'UNIQUE constraint failed: tbQuinsetRequest.ControlNum (held by another patient)'); END")
                    .arg(name, insert ? QStringLiteral("INSERT") : QStringLiteral("UPDATE OF ControlNum, HospNum"),
                         table, insert ? QString() : QStringLiteral(" AND RequestID <> NEW.RequestID")));
    }
    const QString applied = f.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                                   " AND name LIKE 'QUINSET%tbAppliedScript'")).field(0).toString();
    // The comparison is by text, so this removes the applied-script records that sort after
    // 200_requests.sql and before "schema/210". The next start then runs those scripts again.
    f.query(QStringLiteral("DELETE FROM \"%1\" WHERE Name > 'schema/200_requests.sql' AND Name < 'schema/210'").arg(applied));
    // Under the older rule, 00000003's cancelled posting still blocks '00003'.
    QVERIFY_THROWS_EXCEPTION(db::Error, f.query(takeNumberNew, {QStringLiteral("00003")}));

    // Starting again re-applies the removed scripts, which puts the current triggers back.
    server::EmbeddedServer again(f.folder());
    again.query(takeNumberNew, {QStringLiteral("00003")});
    // The open request on '00003' now belongs to 00000005, and the cancelled one is excluded by
    // its Status.
    QCOMPARE(again.query(QStringLiteral("SELECT HospNum FROM QUINSET..tbQuinsetRequest WHERE ControlNum = '00003'"
                                        " AND Status <> 'C'")).field(0).toString(),
             QStringLiteral("00000005"));
    // An open posting's number stays blocked under the restored rule.
    QVERIFY_THROWS_EXCEPTION(db::Error, again.query(takeNumberChanged, {QStringLiteral("00006")}));
}

void TestSchema::tooLongTextIsRefused_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("constraint");
    // One character over the 50 allowed for LastName.
    const QString fiftyOne(51, QLatin1Char('A'));
    QTest::newRow("last name") << masterColumns + "('00009999', '" + fiftyOne + "')" << "tbMaster.LastName longer than 50";
    // Nine digits where HospNum allows eight.
    QTest::newRow("hospital number") << masterColumns + "('123456789', 'SANTOS')" << "tbMaster.HospNum longer than 8";
    QTest::newRow("visit remarks")
        << "UPDATE Patient_Data.tbOutpatient SET Remarks = '" + QString(101, QLatin1Char('R')) + "' WHERE IDNum = '0000000001B'"
        << "tbOutpatient.Remarks longer than 100";
    QTest::newRow("control number")
        << "UPDATE QUINSET.tbQuinsetRequest SET ControlNum = '12345678901' WHERE RefNum = '00000001'"
        << "tbQuinsetRequest.ControlNum longer than 10";
    QTest::newRow("log-book description")
        << "INSERT INTO QUINSET.tbQuinsetLogBook (HospNum, ExamCode, Description, SectionID) VALUES ('00000001', 'X001', '"
               + QString(36, QLatin1Char('D')) + "', 'XR')"
        << "tbQuinsetLogBook.Description longer than 35";
    QTest::newRow("charge item code")
        << "UPDATE QUINSET.tbQuinsetCharges SET ItemID = '" + QString(16, QLatin1Char('9')) + "' WHERE RefNum = '00000001'"
        << "tbQuinsetCharges.ItemID longer than 15";
    // '6' falls outside the master civil-status codes 0 to 5.
    QTest::newRow("civil status outside the master codes")
        << "INSERT INTO Patient_Data.tbCivilStatus (CivilStatus, Description, ListCivilStatus) VALUES ('6', 'Other', '1')"
        << "tbCivilStatus.CivilStatus not 0 to 5";
    QTest::newRow("company name")
        << "UPDATE BUILD_FILE.tbCoCompany SET Company = '" + QString(101, QLatin1Char('C')) + "' WHERE CompanyID = 'C001'"
        << "tbCoCompany.Company longer than 100";
}

// Each expected fragment names the table, the column and the broken limit.
void TestSchema::tooLongTextIsRefused()
{
    QFETCH(QString, sql);
    QFETCH(QString, constraint);
    Fixture f;
    const QString error = errorOf(f, sql);
    QVERIFY2(error.contains(constraint), qPrintable(error));
}

void TestSchema::widthCountsCharactersNotBytes()
{
    // Fifty Ñ are a hundred bytes but fifty letters: they fit.
    Fixture f;
    // Fifty copies of Ñ (U+00D1), two bytes each in UTF-8. The 50-character limit must count
    // letters for the insert to succeed.
    const QString name(50, QChar(0x00D1));
    f.query(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName) VALUES ('00009999', ?)"), {name});
    QCOMPARE(f.query(QStringLiteral("SELECT LastName FROM Patient_Data.tbMaster WHERE HospNum = '00009999'")).field(0).toString(), name);
}

void TestSchema::datesMustBeIsoText_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("constraint");
    QTest::newRow("admission as typed")
        << "UPDATE Patient_Data.tbOutpatient SET AdmDate = '05/06/2024 08:00 AM' WHERE IDNum = '0000000001B'"
        << "tbOutpatient.AdmDate not an ISO date and time";
    QTest::newRow("admission without time")
        << "UPDATE Patient_Data.tbOutpatient SET AdmDate = '2024-05-06' WHERE IDNum = '0000000001B'"
        << "tbOutpatient.AdmDate not an ISO date and time";
    QTest::newRow("birth date as typed")
        << "UPDATE Patient_Data.tbMaster SET Birthdate = '03/14/1985' WHERE HospNum = '00000001'"
        << "tbMaster.Birthdate not an ISO date";
    // A date mask left blank is refused like any other text that is not ISO.
    QTest::newRow("empty mask")
        << "UPDATE Patient_Data.tbMaster SET Birthdate = '  /  /    ' WHERE HospNum = '00000001'"
        << "tbMaster.Birthdate not an ISO date";
}

void TestSchema::datesMustBeIsoText()
{
    QFETCH(QString, sql);
    QFETCH(QString, constraint);
    Fixture f;
    const QString error = errorOf(f, sql);
    QVERIFY2(error.contains(constraint), qPrintable(error));
}

void TestSchema::visitStaysWithItsPatient()
{
    Fixture f;
    // Moving a visit to another HospNum must be refused with an ownership message.
    const QString error = errorOf(f, QStringLiteral("UPDATE Patient_Data.tbOutpatient SET HospNum = '00000002' WHERE IDNum = '0000000001B'"));
    QVERIFY2(error.contains(QLatin1String("belongs to another patient")), qPrintable(error));
}

void TestSchema::civilStatusShowsAsListCode()
{
    // Master codes: 0 child, 1 single, 2 married, 3 widow, 4 separated, 5 divorced.
    // List codes: 1 single, 2 married, 3 separated, 4 widow/er.
    Fixture f;
    // Each master code is joined to its list code and the pairs are concatenated in master order.
    // For example "34" means master 3 (widow) shows as list 4 (widow/er), and "01" means child
    // shows as single.
    const db::Recordset rs = f.query(QStringLiteral(
        "SELECT group_concat(CivilStatus || ListCivilStatus, ' ') FROM"
        " (SELECT * FROM Patient_Data.tbCivilStatus ORDER BY CivilStatus)"));
    QCOMPARE(rs.field(0).toString(), QStringLiteral("01 11 22 34 43 53"));
}

void TestSchema::chargeLineTakesADoctorCode()
{
    // A doctor's fee is posted with the doctor's code as its item code.
    Fixture f;
    // Fifteen characters: the full charge ItemID width from tooLongTextIsRefused, which the
    // DoctorID column must also accept.
    const QString code(15, QLatin1Char('7'));
    f.query(QStringLiteral("INSERT INTO Patient_Data.tbDoctor (DoctorID, LastName) VALUES (?, 'LONGCODE')"), {code});
    f.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RevenueID, ItemID, Amount, RefNum)"
                           " VALUES ('00000001', '0000000001B', 'MD', ?, 500, '00000099')"),
            {code});
    QCOMPARE(f.query(QStringLiteral("SELECT ItemID FROM QUINSET.tbQuinsetCharges WHERE RefNum = '00000099'")).field(0).toString(),
             code);
}


void TestSchema::formerFiveFilesMoveIntoOne()
{
    QTemporaryDir dir;
    // Writes the older layout, one file per database, and formerFolderCounts reads the same seven
    // values from those files.
    testsupport::writeFormerFolder(dir.path());
    const QString expected = testsupport::formerFolderCounts(dir.path(), true);
    // Seven values separated by six slashes, in the order used by the counts query below.
    QCOMPARE(expected.count(QLatin1Char('/')), 6);
    const QString counts = QStringLiteral(
        "SELECT (SELECT count(*) FROM Patient_Data..tbMaster) || '/' || (SELECT count(*) FROM Patient_Data..tbOutpatient)"
        " || '/' || (SELECT count(*) FROM BUILD_FILE..tbPackageDetail) || '/' || (SELECT count(*) FROM STATION..XrayExams)"
        " || '/' || (SELECT count(*) FROM QUINSET..tbQuinsetCharges) || '/' || (SELECT count(*) FROM billing..tbPendingBill)"
        " || '/' || (SELECT LastNumber FROM Patient_Data..tbNumberCounter WHERE Name = 'RefNum')");
    {
        // Opening the folder merges the files. The block closes the server before the old files
        // are checked.
        server::EmbeddedServer moved(dir.path());
        QCOMPARE(moved.query(counts).field(0).toString(), expected);
        // The former list of applied files holds: nothing runs twice, the
        // widening folded into the base file is not missed.
        QCOMPARE(moved.query(QStringLiteral("SELECT count(*) FROM QUINSET..tbAppliedScript"
                                            " WHERE Name = 'schema/400_charge_item_width.sql'")).field(0).toInt(), 1);
        // A charge line keeps counting on from the former file's numbers, not
        // from the highest number left.
        moved.execute(QStringLiteral("INSERT INTO QUINSET..tbQuinsetCharges (HospNum, IDNum, Amount, RefNum)"
                                     " VALUES ('00000001', '0000000001B', 1, '00000099')"));
        // Field 4 is the former charge count. If that were 20, the new line must get ChargeID 22.
        QCOMPARE(moved.query(QStringLiteral("SELECT max(ChargeID) FROM QUINSET..tbQuinsetCharges")).field(0).toInt(),
                 expected.section(QLatin1Char('/'), 4, 4).toInt() + 2);
        // Field 6 is the former RefNum counter. The next number is that counter plus one,
        // zero-padded to eight digits, so a counter of 37 gives "00000038".
        QCOMPARE(moved.open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum")),
                 QStringLiteral("%1").arg(expected.section(QLatin1Char('/'), 6, 6).toInt() + 1, 8, 10, QLatin1Char('0')));
        // The checks and triggers of the former files came along.
        QVERIFY_THROWS_EXCEPTION(db::Error, moved.query(QStringLiteral(
            "UPDATE Patient_Data..tbOutpatient SET HospNum = '00000002' WHERE IDNum = '0000000001B'")));
        // The merged file must pass SQLite's integrity check.
        QCOMPARE(moved.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString(), QStringLiteral("ok"));
    }
    // Every former database file must be gone from its old name and present under the
    // ".sqlite.moved" name.
    for (const QString &database : server::EmbeddedServer::databaseNames()) {
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(database + QStringLiteral(".sqlite"))));
        QVERIFY(QFile::exists(QDir(dir.path()).filePath(database + QStringLiteral(".sqlite.moved"))));
    }
    server::EmbeddedServer again(dir.path());
    // A second start on the merged folder must still find exactly 50 patients.
    QCOMPARE(again.query(QStringLiteral("SELECT count(*) FROM Patient_Data..tbMaster")).field(0).toInt(), 50);
}

VELMORA_TEST_MAIN(TestSchema)
#include "tst_schema.moc"
