/*
 * Drives the patient generator into a temporary folder that starts with the sample database of 50
 * patients and 58 visits. It then opens the result with EmbeddedServer to check counts, links and
 * integrity. The checks also cover the restored indexes and check triggers, WAL mode, and
 * numbering that continues across runs. Each test uses its own QTemporaryDir, so runs do not share
 * files.
 */
#include "generator/PatientGenerator.h"
#include "support/Fixture.h"

#include <QTemporaryDir>

class TestGenerator : public QObject
{
    Q_OBJECT
private slots:
    void addsPatientsAfterTheSeed();
    void secondRunContinuesTheNumbers();
    void drawsAfterTheRunGiveNewNumbers();
    void searchesFindGeneratedPatients();
};

namespace {

// Returns the first column of the first row as a number, for the single-value queries below.
qint64 count(server::EmbeddedServer &server, const QString &sql)
{
    return server.query(sql).field(0).toLongLong();
}

} // namespace

void TestGenerator::addsPatientsAfterTheSeed()
{
    QTemporaryDir dir;
    tools::GeneratorOptions options;
    options.folder = dir.path();
    // With 50 seed patients, 500 new ones are numbered 00000051 to 00000550. The bounds on visits
    // allow one or two per patient.
    options.patients = 500;
    const tools::GeneratorResult result = tools::populate(options);
    QCOMPARE(result.patients, 500);
    QVERIFY(result.visits >= 500 && result.visits <= 1000);
    QCOMPARE(result.firstHospNum, QStringLiteral("00000051"));
    QCOMPARE(result.lastHospNum, QStringLiteral("00000550"));
    QVERIFY(result.seconds > 0);

    server::EmbeddedServer server(dir.path());
    QCOMPARE(count(server, QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster")), 550);
    // Counts only visits above the seed's last IDNum, by text order, which must equal the visits
    // the run reports.
    QCOMPARE(count(server, QStringLiteral("SELECT count(*) FROM Patient_Data.tbOutpatient WHERE IDNum > '0000000058B'")), result.visits);
    QCOMPARE(count(server, QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster m WHERE NOT EXISTS"
                                          " (SELECT 1 FROM Patient_Data.tbOutpatient o WHERE o.HospNum = m.HospNum)")), 0);
    // LEFT JOIN with IS NOT also catches a LastIDNum that matches no visit, because NULL is not
    // the patient's HospNum.
    QCOMPARE(count(server, QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster m LEFT JOIN Patient_Data.tbOutpatient o"
                                          " ON o.IDNum = m.LastIDNum WHERE o.HospNum IS NOT m.HospNum")), 0);
    // An empty result means no foreign key is broken.
    QVERIFY(server.query(QStringLiteral("PRAGMA foreign_key_check")).eof());
    QCOMPARE(server.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString(), QStringLiteral("ok"));
    // Common family names come back many times, rare ones once.
    QVERIFY(count(server, QStringLiteral("SELECT max(n) FROM (SELECT count(*) AS n FROM Patient_Data.tbMaster GROUP BY LastName)")) >= 20);
    QVERIFY(count(server, QStringLiteral("SELECT count(DISTINCT LastName) FROM Patient_Data.tbMaster")) >= 100);
    QCOMPARE(server.query(QStringLiteral("PRAGMA journal_mode")).field(0).toString(), QStringLiteral("wal"));
    // The indexes and checks dropped for the load are back.
    QCOMPARE(count(server, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"
                                          " AND name IN ('Patient_Data__ixMasterSearchLastName', 'Patient_Data__ixMasterSearchFirstName',"
                                          " 'Patient_Data__ixOutpatientHospNum', 'Patient_Data__ixOutpatientAdmDate',"
                                          " 'Patient_Data__ixOutpatientAccount')")), 5);
    // Check triggers on tbMaster carry "#check" in their names. At least four must exist again
    // after the load.
    QVERIFY(count(server, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"
                                         " AND tbl_name = 'Patient_Data__tbMaster' AND name LIKE '%#check%'")) >= 4);
}

void TestGenerator::secondRunContinuesTheNumbers()
{
    QTemporaryDir dir;
    tools::GeneratorOptions options;
    options.folder = dir.path();
    options.patients = 100;
    const tools::GeneratorResult first = tools::populate(options);
    // A different seed gives other names, but the numbers continue. For a first run ending at
    // 00000150, the second starts at 00000151.
    options.seed = 99;
    const tools::GeneratorResult second = tools::populate(options);
    QCOMPARE(second.firstHospNum, QStringLiteral("%1").arg(first.lastHospNum.toInt() + 1, 8, 10, QLatin1Char('0')));
    server::EmbeddedServer server(dir.path());
    // 50 seed patients plus 100 plus 100.
    QCOMPARE(count(server, QStringLiteral("SELECT count(*) FROM Patient_Data.tbMaster")), 250);
    QCOMPARE(count(server, QStringLiteral("SELECT count(*) FROM Patient_Data.tbOutpatient")), 58 + first.visits + second.visits);
}

void TestGenerator::drawsAfterTheRunGiveNewNumbers()
{
    QTemporaryDir dir;
    tools::GeneratorOptions options;
    options.folder = dir.path();
    options.patients = 50;
    const tools::GeneratorResult result = tools::populate(options);
    server::EmbeddedServer server(dir.path());
    // The stored counters must equal the last numbers used, so the next draw gives a number the
    // generator did not take.
    QCOMPARE(count(server, QStringLiteral("SELECT LastNumber FROM Patient_Data.tbNumberCounter WHERE Name = 'HospNum'")),
             result.lastHospNum.toLongLong());
    // The visit counter stands at the 58 seed visits plus those generated.
    QCOMPARE(count(server, QStringLiteral("SELECT LastNumber FROM Patient_Data.tbNumberCounter WHERE Name = 'OPDNum'")),
             58 + result.visits);
}

void TestGenerator::searchesFindGeneratedPatients()
{
    QTemporaryDir dir;
    tools::GeneratorOptions options;
    options.folder = dir.path();
    options.patients = 4000;
    tools::populate(options);
    server::EmbeddedServer server(dir.path());
    // A one-letter search is cut at 500 rows, in name order.
    db::Recordset rs = server.execute(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch 'S','',''"));
    QCOMPARE(rs.recordCount(), 500);
    QString previous;
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.field(0).toString() + QLatin1Char('\t') + rs.field(1).toString() + QLatin1Char('\t') + rs.field(2).toString();
        QVERIFY(rs.field(0).toString().startsWith(QLatin1Char('S')));
        // The first three columns joined by tabs must never decrease, which shows the rows come
        // back in name order.
        QVERIFY2(previous <= name, qPrintable(previous + " > " + name));
        previous = name;
    }
    // A short number is padded to eight digits and matches 00001234, which exists among 4000
    // patients.
    rs = server.execute(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum '1234'"));
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.field(3).toString(), QStringLiteral("00001234"));
}

VELMORA_TEST_MAIN(TestGenerator)
#include "tst_generator.moc"
