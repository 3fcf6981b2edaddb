/*
 * Checks that the master search procedures list exactly the rows of reference queries that compute
 * each patient's latest visit from the outpatient table, and that the stored LastVisit stays equal
 * to that maximum after every kind of save. compareSearches runs both forms side by side on a
 * fixture, on a generated 20000-patient database and on a database stripped back to its older
 * schema, while wrongLastVisits counts patients whose stored date disagrees. The registration
 * tests save through the registration functions and read the stored date back after each step.
 */
#include "db/Quote.h"
#include "db/Statement.h"
#include "generator/PatientGenerator.h"
#include "registration/RegistrationData.h"
#include "server/EmbeddedServer.h"
#include "server/Sqlite.h"
#include "support/Fixture.h"

#include <QTemporaryDir>

using testsupport::Fixture;
using testsupport::rowsOf;

// The master index searches read each patient's latest visit from the master
// record and their rows from one index: they must list what looking through
// the visits listed, row for row, and every save must keep that date right.
class TestMasterSearchRows : public QObject
{
    Q_OBJECT
private slots:
    void sameRowsAsReadFromTheVisits_data();
    void sameRowsAsReadFromTheVisits();
    void sameRowsOnAGeneratedDatabase();
    void registrationSavesKeepTheLastVisit();
    void correctedAndRemovedVisitsMoveTheLastVisit();
    void olderDatabaseGetsItsLastVisits();
};

namespace {

// The searches as they were answered by looking through the visits for
// every row, patients of the same name in the order they were written: the
// reference the stored dates and the new indexes must agree with.
const QString byNameFromVisits = QStringLiteral(R"(
SELECT * FROM (
    SELECT m.LastName, m.FirstName, m.MiddleName, m.HospNum, m.Sex, strftime('%m/%d/%Y', m.Birthdate),
           trim(m.HouseStreet || ' ' || m.Barangay),
           (SELECT strftime('%m/%d/%Y', max(o.AdmDate)) FROM Patient_Data.tbOutpatient o WHERE o.HospNum = m.HospNum)
      FROM Patient_Data.tbMaster m
     WHERE ?1 <> '' AND m.LastName >= ?1 AND m.LastName < ?1 || char(1114111)
       AND substr(m.FirstName, 1, length(?2)) = ?2 AND substr(m.MiddleName, 1, length(?3)) = ?3
     ORDER BY m.LastName, m.FirstName, m.MiddleName, m.rowid LIMIT 500)
UNION ALL
SELECT * FROM (
    SELECT m.LastName, m.FirstName, m.MiddleName, m.HospNum, m.Sex, strftime('%m/%d/%Y', m.Birthdate),
           trim(m.HouseStreet || ' ' || m.Barangay),
           (SELECT strftime('%m/%d/%Y', max(o.AdmDate)) FROM Patient_Data.tbOutpatient o WHERE o.HospNum = m.HospNum)
      FROM Patient_Data.tbMaster m
     WHERE ?1 = '' AND m.FirstName >= ?2 AND m.FirstName < ?2 || char(1114111)
       AND substr(m.MiddleName, 1, length(?3)) = ?3
     ORDER BY m.FirstName, m.LastName, m.MiddleName, m.rowid LIMIT 500))");

// Matches the number as given and, when it is non-empty and all digits, also its last eight
// characters after eight zeros are put in front: 7 becomes 00000007. For ABC or an empty string
// the CASE gives NULL, which IN never matches, so only an exact HospNum can match.
const QString byNumberFromVisits = QStringLiteral(R"(
SELECT m.LastName, m.FirstName, m.MiddleName, m.HospNum, m.Sex, strftime('%m/%d/%Y', m.Birthdate),
       trim(m.HouseStreet || ' ' || m.Barangay),
       (SELECT strftime('%m/%d/%Y', max(o.AdmDate)) FROM Patient_Data.tbOutpatient o WHERE o.HospNum = m.HospNum)
  FROM Patient_Data.tbMaster m
 WHERE m.HospNum IN (?1, CASE WHEN ?1 <> '' AND ?1 NOT GLOB '*[^0-9]*' THEN substr('00000000' || ?1, -8) END))");

// Passes the raw parts to db::statement to fill the placeholders, where the reference queries bind
// the same parts as parameters.
QString nameSearch(const QString &last, const QString &first, const QString &middle)
{
    return db::statement(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch %1,%2,%3"), last, first, middle);
}

// Compares every search of the table on one database; answers how many rows it compared.
int compareSearches(server::EmbeddedServer &server, const QList<QStringList> &names, const QStringList &numbers)
{
    // Rows are compared in order, so the right patients in another order also fail. The first
    // difference is logged and returns -1; otherwise the number of compared rows lets callers
    // check that the searches found anything.
    int compared = 0;
    for (const QStringList &name : names) {
        // The reference takes one half by whether the last name is empty: with one, LastName must
        // lie from the prefix up to the prefix followed by char(1114111), the highest code point,
        // so SANT takes SANTOS but not SANZ, since Z sorts after T. With an empty last name the
        // same range applies to FirstName. Ties fall to rowid and each half stops at 500 rows.
        const auto expected = rowsOf(server.query(byNameFromVisits, {name.at(0), name.at(1), name.at(2)}));
        const auto actual = rowsOf(server.execute(nameSearch(name.at(0), name.at(1), name.at(2))));
        if (actual != expected) {
            qWarning() << "search" << name << "listed" << actual.size() << "rows, from the visits" << expected.size();
            return -1;
        }
        compared += int(actual.size());
    }
    for (const QString &number : numbers) {
        const auto expected = rowsOf(server.query(byNumberFromVisits, {number}));
        const auto actual = rowsOf(server.execute(
            db::statement(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum %1"), number)));
        if (actual != expected) {
            qWarning() << "hospital number" << number << "listed" << actual << "from the visits" << expected;
            return -1;
        }
        compared += int(actual.size());
    }
    return compared;
}

qint64 wrongLastVisits(server::EmbeddedServer &server)
{
    // IS NOT treats two NULLs as equal, so a patient without visits is right only with a NULL
    // LastVisit, and one with visits only when it equals the latest AdmDate.
    return server.query(QStringLiteral(
                            "SELECT count(*) FROM Patient_Data.tbMaster m WHERE m.LastVisit IS NOT"
                            " (SELECT max(o.AdmDate) FROM Patient_Data.tbOutpatient o WHERE o.HospNum = m.HospNum)"))
        .field(0)
        .toLongLong();
}

QString lastVisit(Fixture &f, const QString &hospNum)
{
    // Gives the stored date as yyyy-MM-dd HH:mm text so the tests compare it to the minute.
    return f.query(QStringLiteral("SELECT LastVisit FROM Patient_Data.tbMaster WHERE HospNum = ?"), {hospNum})
        .field(0)
        .toDateTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

registration::RegistrationEntries registrationOf(const QString &hospNum, const QString &opdNum, const QString &admitted)
{
    // Every field but hospital number, visit number and admission time is fixed, so saves with the
    // same hospital number differ only in visit and date.
    registration::RegistrationEntries e;
    e.hospNum = hospNum;
    e.opdNum = opdNum;
    e.lastName = QStringLiteral("ZAMORA");
    e.firstName = QStringLiteral("LIZA");
    e.middleName = QStringLiteral("CRUZ");
    e.houseStreet = QStringLiteral("7 ACACIA LANE");
    e.barangay = QStringLiteral("SAN ROQUE");
    e.sex = QStringLiteral("F");
    e.birthDate = QStringLiteral("02/11/1991");
    e.civilStatus = QStringLiteral("1");
    e.services = {QStringLiteral("01"), "", "", "", ""};
    e.doctors = {QStringLiteral("1002"), ""};
    e.planCode = QStringLiteral("P");
    e.patientType = QStringLiteral("N");
    e.userCode = QStringLiteral("ADMIN");
    e.admDateTime = admitted;
    return e;
}

} // namespace

void TestMasterSearchRows::sameRowsAsReadFromTheVisits_data()
{
    QTest::addColumn<QStringList>("name");
    QTest::newRow("one letter") << QStringList{"S", "", ""};
    QTest::newRow("surname") << QStringList{"SANTOS", "", ""};
    QTest::newRow("apostrophe") << QStringList{"O'", "", ""};
    QTest::newRow("Ñ") << QStringList{"PEÑ", "", ""};
    QTest::newRow("first and middle narrow") << QStringList{"D", "J", "S"};
    QTest::newRow("first name alone") << QStringList{"", "MA", ""};
    QTest::newRow("everybody") << QStringList{"", "", ""};
    QTest::newRow("nobody") << QStringList{"ZZZ", "", ""};
}

void TestMasterSearchRows::sameRowsAsReadFromTheVisits()
{
    QFETCH(QStringList, name);
    Fixture f;
    // The stored dates are checked first, so a later mismatch in the searches points at the
    // procedures rather than the data.
    QCOMPARE(wrongLastVisits(f.server()), 0);
    QVERIFY(compareSearches(f.server(), {name}, {}) >= 0);
    // 1 needs padding, 00000004 and 00000050 match as given, 99999999 is unknown, and ABC and the
    // empty string must not be padded.
    QVERIFY(compareSearches(f.server(), {}, {"1", "00000004", "00000050", "99999999", "ABC", ""}) >= 0);
}

void TestMasterSearchRows::sameRowsOnAGeneratedDatabase()
{
    // QTemporaryDir removes the generated database when the test ends.
    QTemporaryDir dir;
    tools::GeneratorOptions options;
    options.folder = dir.path();
    options.patients = 20000;
    tools::populate(options);
    server::EmbeddedServer server(dir.path());
    QCOMPARE(wrongLastVisits(server), 0);
    const QList<QStringList> names = {{"SANTOS", "", ""}, {"DELA", "", ""},   {"MA", "", ""},      {"GARCIA", "MA", ""},
                                      {"A", "", ""},      {"REYES", "", "D"}, {"", "MARIA", ""},   {"", "JO", "S"},
                                      {"O'B", "", ""},    {"PEÑ", "", ""},    {"TAN", "", ""},     {"", "", ""}};
    QStringList numbers;
    // Steps of 997 from 1 give 21 numbers up to 19941, each sent bare and padded to eight digits,
    // for example 998 and 00000998.
    for (int n = 1; n <= 20050; n += 997)
        numbers << QString::number(n) << QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    const int compared = compareSearches(server, names, numbers);
    QVERIFY(compared > 3000); // many full lists of 500, not a run of empty ones
}

void TestMasterSearchRows::registrationSavesKeepTheLastVisit()
{
    Fixture f;
    // A new patient: no visit, then his first.
    registration::RegistrationEntries e = registrationOf(registration::drawHospNum(f.recorder()),
                                                         registration::drawOPDNum(f.recorder()), "05/06/2024 02:05 PM");
    // The first save of a new patient sets LastVisit from none to the admission time, and the
    // number search shows it as 05/06/2024.
    registration::writeRegistration(f.recorder(), e);
    QCOMPARE(lastVisit(f, e.hospNum), QStringLiteral("2024-05-06 14:05"));
    const db::Recordset found = f.recorder().open(
        db::statement(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum %1"), e.hospNum));
    QCOMPARE(found.field(QStringLiteral("Last Visit")).toString(), QStringLiteral("05/06/2024"));

    // He comes again: the later visit is his last.
    e.opdNum = registration::drawOPDNum(f.recorder());
    e.admDateTime = QStringLiteral("05/20/2024 09:00 AM");
    e.patientType = QStringLiteral("O");
    registration::writeRegistration(f.recorder(), e);
    QCOMPARE(lastVisit(f, e.hospNum), QStringLiteral("2024-05-20 09:00"));

    // A visit entered late for an earlier day leaves it.
    e.opdNum = registration::drawOPDNum(f.recorder());
    e.admDateTime = QStringLiteral("01/15/2024 10:30 AM");
    // A January visit saved after the May one leaves May, since the stored date is the maximum,
    // not the latest written.
    registration::writeRegistration(f.recorder(), e);
    QCOMPARE(lastVisit(f, e.hospNum), QStringLiteral("2024-05-20 09:00"));

    // Correcting the master record alone keeps it.
    f.recorder().execute(registration::masterRecordStatement(e));
    QCOMPARE(lastVisit(f, e.hospNum), QStringLiteral("2024-05-20 09:00"));
    // Checks every patient, not only this one, against the visits.
    QCOMPARE(wrongLastVisits(f.server()), 0);
}

void TestMasterSearchRows::correctedAndRemovedVisitsMoveTheLastVisit()
{
    Fixture f;
    registration::RegistrationEntries e = registrationOf(registration::drawHospNum(f.recorder()),
                                                         registration::drawOPDNum(f.recorder()), "03/01/2024 08:00 AM");
    registration::writeRegistration(f.recorder(), e);
    // The first visit's number is kept before opdNum is drawn again; visitNumber gives the IDNum
    // the revoke and delete statements use.
    const QString first = registration::visitNumber(e.opdNum);
    e.opdNum = registration::drawOPDNum(f.recorder());
    e.admDateTime = QStringLiteral("04/01/2024 08:00 AM");
    registration::writeRegistration(f.recorder(), e);
    const QString second = registration::visitNumber(e.opdNum);
    QCOMPARE(lastVisit(f, e.hospNum), QStringLiteral("2024-04-01 08:00"));

    // The latest visit corrected to an earlier day: the other one is the last now.
    e.admDateTime = QStringLiteral("02/01/2024 08:00 AM");
    // Cleared as a correction sends it; the statement rewrites the visit in e.opdNum, the second,
    // from April to February, so the stored date falls back to the first visit's March.
    e.patientType.clear();
    f.recorder().execute(registration::visitStatement(e));
    QCOMPARE(lastVisit(f, e.hospNum), QStringLiteral("2024-03-01 08:00"));

    // A revoked visit still counts, as a visit of the day it was.
    f.recorder().execute(registration::revokeStatement(first));
    QCOMPARE(lastVisit(f, e.hospNum), QStringLiteral("2024-03-01 08:00"));

    // Removed visits take their dates with them, down to none.
    f.query(QStringLiteral("DELETE FROM Patient_Data.tbOutpatient WHERE IDNum = ?"), {first});
    // Deleting the March visit leaves the corrected February one; deleting that too must leave
    // LastVisit NULL.
    QCOMPARE(lastVisit(f, e.hospNum), QStringLiteral("2024-02-01 08:00"));
    f.query(QStringLiteral("DELETE FROM Patient_Data.tbOutpatient WHERE IDNum = ?"), {second});
    QVERIFY(f.query(QStringLiteral("SELECT LastVisit FROM Patient_Data.tbMaster WHERE HospNum = ?"), {e.hospNum}).field(0).isNull());
    QCOMPARE(wrongLastVisits(f.server()), 0);
}

void TestMasterSearchRows::olderDatabaseGetsItsLastVisits()
{
    QTemporaryDir dir;
    {
        tools::GeneratorOptions options;
        options.folder = dir.path();
        options.patients = 300;
        tools::populate(options);
    }
    {
        // Back to a database made before the master record kept the date.
        sqlite::Database old(server::EmbeddedServer::databaseFile(dir.path()), false);
        QStringList drops;
        // Finds every trigger and index whose SQL mentions LastVisit and queues a DROP for each.
        sqlite::Statement added = old.prepare(QStringLiteral(
            "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'index') AND sql LIKE '%LastVisit%'"));
        while (added.step())
            drops << QStringLiteral("DROP %1 \"%2\";").arg(added.text(0), added.text(1));
        // Releases the schema query before the drops run, since SQLite can refuse to drop schema
        // objects while a statement is still pending.
        added = sqlite::Statement();
        old.exec(drops.join(QString()));
        // The raw file names tables Patient_Data__ where server queries write Patient_Data. The
        // columns are dropped, the two name indexes recreated, and the record of
        // schema/500_master_search.sql deleted, so opening the folder applies that script again as
        // to an older database.
        old.exec(QStringLiteral(
            "ALTER TABLE Patient_Data__tbMaster DROP COLUMN LastVisitShown;"
            "ALTER TABLE Patient_Data__tbMaster DROP COLUMN AddressShown;"
            "ALTER TABLE Patient_Data__tbMaster DROP COLUMN BirthDateShown;"
            "ALTER TABLE Patient_Data__tbMaster DROP COLUMN LastVisit;"
            "CREATE INDEX Patient_Data__ixMasterLastName ON Patient_Data__tbMaster (LastName, FirstName, MiddleName);"
            "CREATE INDEX Patient_Data__ixMasterFirstName ON Patient_Data__tbMaster (FirstName, LastName, MiddleName);"
            "DELETE FROM Patient_Data__tbAppliedScript WHERE Name = 'schema/500_master_search.sql';"));
    }
    // Opens after the scope has closed the raw database; the open must fill LastVisit for exactly
    // the patients who have visits.
    server::EmbeddedServer server(dir.path());
    QCOMPARE(server.query(QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster WHERE LastVisit IS NOT NULL")).field(0),
             server.query(QStringLiteral("SELECT count(DISTINCT HospNum) FROM Patient_Data.tbOutpatient")).field(0));
    QCOMPARE(wrongLastVisits(server), 0);
    // 51 is padded to 00000051 while 00000300 is sent as stored; a count above zero shows the
    // searches list rows at all.
    QVERIFY(compareSearches(server, {{"S", "", ""}, {"", "M", ""}}, {"51", "00000300"}) > 0);
}

VELMORA_TEST_MAIN(TestMasterSearchRows)
#include "tst_mastersearchrows.moc"
