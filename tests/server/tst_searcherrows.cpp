#include "db/Quote.h"
#include "db/Statement.h"
#include "generator/PatientGenerator.h"
#include "server/EmbeddedServer.h"
#include "server/ProcedureFile.h"
#include "support/Fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using testsupport::rowsOf;

// The search window's patient and request searches read their rows from
// indexes and stop at the 500th: they must list what a plain reading of
// their rule lists, row for row, in the same order.
class TestSearcherRows : public QObject
{
    Q_OBJECT
private slots:
    // A search by control number: each visit once, the number's holder first of all.
    void controlNumberListsEachVisitOnce_data();
    void controlNumberListsEachVisitOnce();

    void initTestCase();
    void cleanupTestCase();
    void patientSearch_data();
    void patientSearch();
    void requestSearch_data();
    void requestSearch();
    void nameSearchesReadIndexesInOrder_data();
    void nameSearchesReadIndexesInOrder();
    void fewBearersAreReadByTheFirstNameIndex();
    void firstNameAloneChoosesByItsBearers_data();
    void firstNameAloneChoosesByItsBearers();
    void revokedVisitsAndLettersPastZ_data();
    void revokedVisitsAndLettersPastZ();

private:
    void revokeSomeVisits();
    std::shared_ptr<server::Procedure> procedure(const QString &name);
    QStringList planOf(const server::Procedure &branch);

    QTemporaryDir m_dir;
    std::unique_ptr<server::EmbeddedServer> m_server;
};

namespace {

// The out-patient visits of the patients found, each with the control number
// of its latest request that is not cancelled; a patient's newest visit first.
const QString patientsPlainly = QStringLiteral(R"(
SELECT m.LastName, m.FirstName, m.MiddleName,
       ifnull((SELECT r.ControlNum FROM QUINSET.tbQuinsetRequest r WHERE r.IDNum = o.IDNum AND r.Status <> 'C'
                ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1), ''),
       m.HospNum, ifnull(cs.ListCivilStatus, ''), m.Sex, ifnull(strftime('%m/%d/%Y', m.Birthdate), ''),
       m.Occupation, m.SSSNum, o.AccountNum, ifnull(c.Company, ''), o.IDNum
  FROM Patient_Data.tbMaster m NOT INDEXED
  JOIN Patient_Data.tbOutpatient o ON o.HospNum = m.HospNum
  LEFT JOIN Patient_Data.tbCivilStatus cs ON cs.CivilStatus = m.CivilStatus
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
 WHERE substr(m.LastName, 1, length(?1)) = ?1 AND substr(m.FirstName, 1, length(?2)) = ?2
   AND o.OPDStatus <> 'R' AND (?3 = 'W' OR o.PatientType = ?3) AND (?4 <> '1' OR o.HospPlan = 'C')
 ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum, o.AdmDate DESC, o.rowid DESC
 LIMIT 500)");

// The open requests whose last name begins with the text (or, contains = 1,
// holds it anywhere), in name order, a patient's newest request first.
const QString requestsPlainly = QStringLiteral(R"(
SELECT r.LastName, r.FirstName, r.MiddleName, r.ControlNum, r.HospNum, r.AccountNum, ifnull(c.Company, ''),
       r.RequestNum, r.IDNum, coalesce(nullif(r.ExaminerID, ''), r.DoctorID),
       ifnull(d.LastName || ', ' || d.FirstName || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END, '')
  FROM QUINSET.tbQuinsetRequest r NOT INDEXED
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = r.AccountNum AND r.AccountNum <> ''
  LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = coalesce(nullif(r.ExaminerID, ''), r.DoctorID)
 WHERE r.Status = ''
   AND CASE WHEN ?3 = 1 THEN instr(r.LastName, ?1) > 0 ELSE substr(r.LastName, 1, length(?1)) = ?1 END
   AND substr(r.FirstName, 1, length(?2)) = ?2
 ORDER BY r.LastName, r.FirstName, r.MiddleName, r.TransDate DESC
 LIMIT 500)");

} // namespace

void TestSearcherRows::initTestCase()
{
    QVERIFY(m_dir.isValid());
    tools::GeneratorOptions options;
    options.folder = m_dir.path();
    options.patients = 20000;
    tools::populate(options);
    m_server = std::make_unique<server::EmbeddedServer>(m_dir.path());
    // A request for every third visit; of those, every fifth has its result
    // and every seventh is cancelled, and some visits have a second request,
    // cancelled or later, so that the latest one standing must be chosen.
    m_server->query(QStringLiteral(
        "INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName,"
        " AccountNum, DoctorID, ExaminerID, CaseType, Category, PackageID, RefNum, TransDate, Status)"
        " SELECT 'R' || substr(o.IDNum, 2, 9), o.HospNum, o.IDNum, 'C' || substr(o.IDNum, 2, 9), m.LastName,"
        " m.FirstName, m.MiddleName, o.AccountNum, '1002', CASE WHEN o.rowid % 2 = 0 THEN '1001' ELSE '' END, 'P', '01',"
        " '01', 'F' || substr(o.IDNum, 2, 9), o.AdmDate,"
        " CASE WHEN o.rowid % 5 = 0 THEN 'R' WHEN o.rowid % 7 = 0 THEN 'C' ELSE '' END"
        " FROM Patient_Data.tbOutpatient o JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum"
        " WHERE o.rowid % 3 = 0"));
    m_server->query(QStringLiteral(
        "INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName,"
        " AccountNum, DoctorID, CaseType, Category, PackageID, RefNum, TransDate, Status)"
        " SELECT 'S' || substr(r.IDNum, 2, 9), r.HospNum, r.IDNum, 'D' || substr(r.IDNum, 2, 9), r.LastName,"
        " r.FirstName, r.MiddleName, r.AccountNum, '1001', 'P', '01', '01', 'G' || substr(r.IDNum, 2, 9),"
        " datetime(r.TransDate, '+1 hour'), CASE WHEN r.RequestID % 4 = 0 THEN 'C' ELSE '' END"
        " FROM QUINSET.tbQuinsetRequest r WHERE r.RequestID % 11 = 0"));
    revokeSomeVisits();
}

void TestSearcherRows::cleanupTestCase()
{
    m_server.reset();
}

// ---- The search by control number ----------------------------------------

namespace {

// The visits whose requests hold the number (neither cancelled nor, where no
// request holds it, those whose cancelled requests had it), each once, with
// the columns of the patient search.
const QString visitsOfNumberPlainly = patientsPlainly.section(QStringLiteral("\n WHERE "), 0, 0) + QStringLiteral(R"(
 WHERE o.OPDStatus <> 'R' AND o.PatientType = 'O'
   AND o.IDNum IN (SELECT r.IDNum FROM QUINSET.tbQuinsetRequest r NOT INDEXED
                    WHERE r.ControlNum = ?1
                      AND (r.Status <> 'C' OR NOT EXISTS (SELECT 1 FROM QUINSET.tbQuinsetRequest h NOT INDEXED
                                                           WHERE h.ControlNum = ?1 AND h.Status <> 'C')))
 ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum, o.AdmDate DESC, o.rowid DESC
 LIMIT 500)");

} // namespace

void TestSearcherRows::controlNumberListsEachVisitOnce_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("visits");
    QTest::newRow("cancelled and typed again on the visit") << "K1" << 1;
    QTest::newRow("cancelled, then another patient's") << "K2" << 1;
    QTest::newRow("cancelled only") << "K3" << 1;
    QTest::newRow("one patient's two visits") << "K4" << 2;
    QTest::newRow("nobody's") << "K9" << 0;
}

void TestSearcherRows::controlNumberListsEachVisitOnce()
{
    QFETCH(QString, number);
    QFETCH(int, visits);
    if (m_server->query(QStringLiteral("SELECT count(*) FROM QUINSET.tbQuinsetRequest WHERE ControlNum LIKE 'K_'"))
            .field(0).toInt() == 0) {
        // Out-patient visits without a request: of three patients, and a second visit of the first one.
        const QList<QStringList> free = rowsOf(m_server->query(QStringLiteral(
            "SELECT o.IDNum, o.HospNum FROM Patient_Data.tbOutpatient o"
            " WHERE o.PatientType = 'O' AND o.OPDStatus <> 'R'"
            "   AND NOT EXISTS (SELECT 1 FROM QUINSET.tbQuinsetRequest r WHERE r.IDNum = o.IDNum)"
            "   AND (SELECT count(*) FROM Patient_Data.tbOutpatient v WHERE v.HospNum = o.HospNum"
            "          AND v.PatientType = 'O' AND v.OPDStatus <> 'R'"
            "          AND NOT EXISTS (SELECT 1 FROM QUINSET.tbQuinsetRequest r WHERE r.IDNum = v.IDNum)) >= 2"
            " ORDER BY o.HospNum, o.IDNum LIMIT 12")));
        QVERIFY(free.size() >= 6);
        auto visitOfAnother = [&](const QStringList &patients) {
            for (const QStringList &visit : free) {
                if (!patients.contains(visit.at(1)))
                    return visit;
            }
            return QStringList{};
        };
        const QStringList a = free.at(0), aAgain = free.at(1);
        const QStringList b = visitOfAnother({a.at(1)});
        const QStringList c = visitOfAnother({a.at(1), b.value(1)});
        QCOMPARE(aAgain.at(1), a.at(1));
        QVERIFY(!c.isEmpty());
        const QList<QStringList> requests{{a.at(0), a.at(1), "K1", "C"},      {a.at(0), a.at(1), "K1", ""},
                                          {a.at(0), a.at(1), "K2", "C"},      {b.at(0), b.at(1), "K2", ""},
                                          {c.at(0), c.at(1), "K3", "C"},      {a.at(0), a.at(1), "K4", "R"},
                                          {aAgain.at(0), aAgain.at(1), "K4", ""}};
        int n = 0;
        for (const QStringList &r : requests) {
            m_server->query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (HospNum, IDNum, ControlNum, RefNum, Status,"
                                           " TransDate) VALUES (?, ?, ?, ?, ?, datetime('2024-05-20 08:00:00', ?))"),
                            {r.at(1), r.at(0), r.at(2), QStringLiteral("K%1").arg(++n), r.at(3),
                             QStringLiteral("+%1 minutes").arg(n)});
        }
    }
    const auto expected = rowsOf(m_server->query(visitsOfNumberPlainly, {number}));
    const auto actual = rowsOf(m_server->execute(
        QStringLiteral("QUINSET..spQns_SearchPatient_New '1','-','','-',%1, 'O', '0'").arg(db::quoted(number))));
    QCOMPARE(expected.size(), visits);
    QCOMPARE(actual, expected);
}

// ---- The name and number searches -----------------------------------------

void TestSearcherRows::patientSearch_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("receivable");
    QTest::newRow("surname") << "0" << "SANTOS" << "" << "O" << "0";
    QTest::newRow("one letter, 500 visits") << "0" << "M" << "" << "O" << "0";
    QTest::newRow("first name narrows") << "0" << "GARCIA" << "MA" << "O" << "0";
    QTest::newRow("in-patients") << "0" << "DELA" << "" << "I" << "0";
    QTest::newRow("either type") << "0" << "TAN" << "" << "W" << "0";
    QTest::newRow("billed to a company") << "0" << "REYES" << "" << "O" << "1";
    QTest::newRow("apostrophe") << "0" << "O'B" << "" << "O" << "0";
    QTest::newRow("Ñ") << "0" << "PEÑ" << "" << "O" << "0";
    QTest::newRow("nobody") << "0" << "ZZZ" << "" << "O" << "0";
    QTest::newRow("first name alone") << "0" << "" << "MA" << "O" << "0";
    QTest::newRow("first name, billed to a company") << "0" << "" << "MA" << "O" << "1";
    QTest::newRow("first name, either type") << "0" << "" << "JO" << "W" << "0";
    QTest::newRow("no name at all") << "0" << "" << "" << "O" << "0";
    // As the window sends them: '2' once the first name box has the focus,
    // the last name as it stands, "-" when the clerk came from another box.
    QTest::newRow("2: first name alone") << "2" << "" << "MA" << "O" << "0";
    QTest::newRow("2: first name, billed to a company") << "2" << "" << "MA" << "O" << "1";
    QTest::newRow("2: first name, no last name") << "2" << "-" << "MA" << "O" << "1";
    QTest::newRow("2: last and first name") << "2" << "GARCIA" << "MA" << "O" << "0";
    QTest::newRow("2: last and first name, billed to a company") << "2" << "REYES" << "J" << "O" << "1";
    QTest::newRow("2: first name, either type") << "2" << "" << "JO" << "W" << "1";
    // A first name that few bear (a sample patient's, one of the generated
    // ones) or nobody bears, alone and billed to a company.
    QTest::newRow("2: one bearer") << "2" << "" << "HIROSHI" << "O" << "0";
    QTest::newRow("2: one bearer, billed to a company") << "2" << "" << "HIROSHI" << "O" << "1";
    QTest::newRow("2: one bearer, either type") << "2" << "-" << "HIROSHI" << "W" << "0";
    QTest::newRow("2: a generated name") << "2" << "" << "JUNE" << "O" << "0";
    QTest::newRow("2: a generated name, billed to a company") << "2" << "" << "JUNE" << "O" << "1";
    QTest::newRow("2: a generated name, in-patients") << "2" << "" << "JUNE" << "I" << "0";
    QTest::newRow("2: a prefix") << "2" << "" << "LOU" << "W" << "1";
    QTest::newRow("2: nobody") << "2" << "" << "XAVIERA" << "O" << "0";
    QTest::newRow("2: nobody, billed to a company") << "2" << "" << "XAVIERA" << "O" << "1";
    QTest::newRow("0: one bearer") << "0" << "" << "HIROSHI" << "O" << "0";
    QTest::newRow("0: a generated name") << "0" << "-" << "JUNE" << "W" << "1";
}

void TestSearcherRows::patientSearch()
{
    QFETCH(QString, code);
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, type);
    QFETCH(QString, receivable);
    const QString prefix = last == QLatin1String("-") ? QString() : last;
    const auto expected = rowsOf(m_server->query(patientsPlainly, {prefix, first, type, receivable}));
    const auto actual = rowsOf(m_server->execute(
        QStringLiteral("QUINSET..spQns_SearchPatient_New %1,%2,%3,'-','-', %4, %5")
            .arg(db::quoted(code), db::quoted(last), db::quoted(first), db::quoted(type), db::quoted(receivable))));
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual, expected);
}

void TestSearcherRows::requestSearch_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::newRow("surname") << "0" << "SANTOS" << "";
    QTest::newRow("one letter, 500 rows") << "0" << "M" << "";
    QTest::newRow("last and first name") << "2" << "GARCIA" << "MA";
    QTest::newRow("everybody") << "0" << "-" << "";
    QTest::newRow("apostrophe") << "0" << "O'B" << "";
    QTest::newRow("contains") << "5" << "AN" << "";
    QTest::newRow("contains, first name narrows") << "5" << "EZ" << "J";
    QTest::newRow("contains Ñ") << "5" << "ÑA" << "";
    QTest::newRow("contains nothing") << "5" << "QQQ" << "";
}

void TestSearcherRows::requestSearch()
{
    QFETCH(QString, code);
    QFETCH(QString, last);
    QFETCH(QString, first);
    const QString prefix = last == QLatin1String("-") ? QString() : last;
    const auto expected = rowsOf(m_server->query(requestsPlainly, {prefix, first, code == QLatin1String("5") ? 1 : 0}));
    const auto actual = rowsOf(m_server->execute(QStringLiteral("QUINSET..spQns_SearchRequestForResult %1,%2,%3,'-','-',''")
                                                     .arg(db::quoted(code), db::quoted(last), db::quoted(first))));
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual, expected);
}

std::shared_ptr<server::Procedure> TestSearcherRows::procedure(const QString &name)
{
    QFile file(QStringLiteral(":/server/QUINSET/procedures/%1.sql").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto parsed = server::parseProcedureFile(QStringLiteral("QUINSET"), name, QString::fromUtf8(file.readAll()));
    server::prepareBodies(*parsed, [&](const QString &text) { return m_server->forEngine(text, QStringLiteral("QUINSET")); });
    return parsed;
}

// The steps of a branch's plan, as the engine would run its statement.
QStringList TestSearcherRows::planOf(const server::Procedure &branch)
{
    const QString body = branch.body.trimmed();
    const db::Recordset plan = m_server->query(QStringLiteral("EXPLAIN QUERY PLAN ") + body.chopped(body.endsWith(QLatin1Char(';')) ? 1 : 0));
    return testsupport::columnOf(plan, 3);
}

void TestSearcherRows::nameSearchesReadIndexesInOrder_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("index");
    QTest::newRow("patients") << "spQns_SearchPatient_New" << "ixMasterSearchLastName";
    QTest::newRow("requests") << "spQns_SearchRequestForResult" << "ixQuinsetRequestOpenName";
}

// The name branch's plan: its rows from the index in the list's order, so
// that it stops at the 500th; no temporary B-tree, which would read every
// row of the name first. (The patient search first asks whether a first
// name alone is borne by few; its name branch is the one after.)
void TestSearcherRows::nameSearchesReadIndexesInOrder()
{
    QFETCH(QString, procedure);
    QFETCH(QString, index);
    const auto parsed = this->procedure(procedure);
    QVERIFY(parsed && parsed->chooses());
    const server::Procedure *names = parsed->whenTrue.get();
    if (procedure == QLatin1String("spQns_SearchPatient_New")) {
        QVERIFY(parsed->whenFalse->chooses());
        names = parsed->whenFalse->whenTrue.get();
    }
    const QStringList steps = planOf(*names);
    const QString shown = steps.join(QStringLiteral(" | "));
    QVERIFY2(steps.value(0).contains(index), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("TEMP B-TREE")), qPrintable(shown));
}

// A first name few bear: its bearers straight from the first-name index
// (their visits are then sorted), never a walk through every patient.
void TestSearcherRows::fewBearersAreReadByTheFirstNameIndex()
{
    const auto parsed = procedure(QStringLiteral("spQns_SearchPatient_New"));
    QVERIFY(parsed && parsed->chooses());
    const QString shown = planOf(*parsed->whenTrue).join(QStringLiteral(" | "));
    QVERIFY2(shown.contains(QStringLiteral("COVERING INDEX Patient_Data__ixMasterSearchFirstName (FirstName>? AND FirstName<?)")),
             qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("SCAN m")), qPrintable(shown));
}

void TestSearcherRows::firstNameAloneChoosesByItsBearers_data()
{
    // On 20,000 patients the bound is 6 times the square root: 849 bearers.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<bool>("few");
    QTest::newRow("one bearer") << "2" << "" << "HIROSHI" << "-" << true;
    QTest::newRow("nobody") << "2" << "-" << "XAVIERA" << "-" << true;
    QTest::newRow("a generated name, some 200") << "0" << "" << "JUNE" << "-" << true;
    QTest::newRow("a prefix many bear") << "2" << "" << "MA" << "-" << false;
    QTest::newRow("with a last name") << "2" << "SANTOS" << "HIROSHI" << "-" << false;
    QTest::newRow("no first name") << "2" << "" << "" << "-" << false;
    QTest::newRow("a hospital number") << "0" << "" << "HIROSHI" << "00000001" << false;
}

// The choice the rows above rely on: they cover both ways of reading.
void TestSearcherRows::firstNameAloneChoosesByItsBearers()
{
    QFETCH(QString, code);
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, hospNum);
    QFETCH(bool, few);
    const auto parsed = procedure(QStringLiteral("spQns_SearchPatient_New"));
    QVERIFY(parsed && parsed->chooses());
    QString condition = parsed->condition;
    const QList<QPair<QString, QString>> values = {
        {"@SearchCode", code}, {"@LastName", last}, {"@FirstName", first}, {"@HospNum", hospNum}};
    for (const auto &[name, value] : values)
        condition.replace(name, db::quoted(value));
    QCOMPARE(m_server->query(QStringLiteral("SELECT CASE WHEN (%1) THEN 1 ELSE 0 END").arg(condition)).value(0, 0).toInt(),
             few ? 1 : 0);
}

namespace {

// Every branch of the patient search read plainly: by control number ('1'),
// by hospital number ('0' with one), else by last and first name. A revoked
// visit is listed only where ?6 is 1, to show what a row tries. The values:
// code, control number, hospital number, last name, first name, ?6, patient
// type, receivable.
const QString visitsPlainly = patientsPlainly.section(QStringLiteral("\n WHERE "), 0, 0) + QStringLiteral(R"(
 WHERE CASE WHEN ?1 = '1'
            THEN EXISTS (SELECT 1 FROM QUINSET.tbQuinsetRequest r WHERE r.IDNum = o.IDNum AND r.ControlNum = ?2)
            WHEN ?1 = '0' AND ?3 NOT IN ('', '-') THEN m.HospNum = ?3
            ELSE substr(m.LastName, 1, length(?4)) = ?4 AND substr(m.FirstName, 1, length(?5)) = ?5 END
   AND (o.OPDStatus <> 'R' OR ?6 = 1)
   AND (?7 = 'W' OR o.PatientType = ?7) AND (?8 <> '1' OR o.HospPlan = 'C')
 ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum, o.AdmDate DESC, o.rowid DESC
 LIMIT 500)");

} // namespace

// One visit in ten revoked, so that every branch's rows meet some.
void TestSearcherRows::revokeSomeVisits()
{
    m_server->query(QStringLiteral("UPDATE Patient_Data.tbOutpatient SET OPDStatus = 'R' WHERE rowid % 10 = 7"));
}

void TestSearcherRows::revokedVisitsAndLettersPastZ_data()
{
    // A patient with a revoked visit beside a standing one, and a visit
    // revoked after its package was posted.
    const auto firstOf = [this](const QString &sql) { return m_server->query(sql).value(0, 0).toString(); };
    const QString revokedBesideStanding = firstOf(QStringLiteral(
        "SELECT r.HospNum FROM Patient_Data.tbOutpatient r JOIN Patient_Data.tbOutpatient s ON s.HospNum = r.HospNum"
        " WHERE r.OPDStatus = 'R' AND s.OPDStatus <> 'R' ORDER BY r.rowid LIMIT 1"));
    const QString revokedControlNum = firstOf(QStringLiteral(
        "SELECT q.ControlNum FROM QUINSET.tbQuinsetRequest q JOIN Patient_Data.tbOutpatient o ON o.IDNum = q.IDNum"
        " WHERE o.OPDStatus = 'R' AND q.Status = '' ORDER BY q.RequestID LIMIT 1"));
    QVERIFY(!revokedBesideStanding.isEmpty() && !revokedControlNum.isEmpty());

    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("controlNum");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("receivable");
    QTest::addColumn<bool>("enye"); // each name searched for is found with an Ñ
    // "Ñ" sorts after every unaccented capital and after "z": a bound cut
    // short there misses the names that hold it right after the prefix.
    QTest::newRow("first name alone, Ñ after it") << "2" << "" << "NI" << "-" << "-" << "W" << "0" << true;
    QTest::newRow("first name alone, Ñ after it, out-patients") << "0" << "-" << "NI" << "-" << "-" << "O" << "0" << true;
    QTest::newRow("first name alone, Ñ after it, billed") << "2" << "-" << "NI" << "-" << "-" << "W" << "1" << true;
    QTest::newRow("first name alone, Ñ in it") << "2" << "" << "NIÑ" << "-" << "-" << "W" << "0" << true;
    QTest::newRow("first name alone, many bear it") << "2" << "" << "MA" << "-" << "-" << "W" << "0" << false;
    QTest::newRow("last name, Ñ after it") << "0" << "PE" << "" << "-" << "-" << "W" << "0" << true;
    QTest::newRow("last name of two words, Ñ after it") << "0" << "DE LA PE" << "" << "-" << "-" << "W" << "0" << true;
    QTest::newRow("last and first name, Ñ after both") << "2" << "PE" << "NI" << "-" << "-" << "W" << "0" << true;
    QTest::newRow("hospital number, a visit revoked") << "0" << "" << "" << revokedBesideStanding << "-" << "W" << "0" << false;
    QTest::newRow("control number of a revoked visit") << "1" << "-" << "" << "-" << revokedControlNum << "W" << "0" << false;
}

// Revoked visits are never listed, and a prefix finds every name that
// begins with it, whichever branch reads them.
void TestSearcherRows::revokedVisitsAndLettersPastZ()
{
    QFETCH(QString, code);
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, hospNum);
    QFETCH(QString, controlNum);
    QFETCH(QString, type);
    QFETCH(QString, receivable);
    QFETCH(bool, enye);
    const auto plainly = [&](int withRevoked) {
        return rowsOf(m_server->query(visitsPlainly,
                                      {code, controlNum, hospNum, last == QLatin1String("-") ? QString() : last,
                                       first, withRevoked, type, receivable}));
    };
    const auto expected = plainly(0);
    // What the row tries: a revoked visit to leave out, and names with Ñ to list.
    QVERIFY2(plainly(1) != expected, "no revoked visit among the visits found");
    const auto holdsEnye = [&](int column) {
        return std::any_of(expected.cbegin(), expected.cend(),
                           [column](const QStringList &row) { return row.value(column).contains(QStringLiteral("Ñ")); });
    };
    const bool byName = code != QLatin1String("1") && (code != QLatin1String("0") || hospNum == QLatin1String("-"));
    const bool lastHoldsIt = !byName || last.isEmpty() || last == QLatin1String("-") || holdsEnye(0);
    const bool firstHoldsIt = !byName || first.isEmpty() || holdsEnye(1);
    QCOMPARE(byName && lastHoldsIt && firstHoldsIt, enye);
    const auto actual = rowsOf(m_server->execute(
        QStringLiteral("QUINSET..spQns_SearchPatient_New %1,%2,%3,%4,%5, %6, %7")
            .arg(db::quoted(code), db::quoted(last), db::quoted(first), db::quoted(hospNum), db::quoted(controlNum),
                 db::quoted(type), db::quoted(receivable))));
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual, expected);
}

VELMORA_TEST_MAIN(TestSearcherRows)
#include "tst_searcherrows.moc"
