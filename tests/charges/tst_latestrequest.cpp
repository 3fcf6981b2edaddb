/*
 * Checks that every procedure reading a visit's request, and the package slip lookup, picks the
 * newer of two requests saved in the same second. init finds a billed visit with no request,
 * inserts two requests for it and one item charge, and cleanup drops the fixture, so each data row
 * starts from fresh data. Each data row names a statement with placeholders in braces. The
 * placeholders are filled with the visit's quoted values, the statement is run, and one column of
 * the visit's row is compared with the newer request's value.
 */
#include "charges/ChargeData.h"
#include "db/Quote.h"
#include "support/Fixture.h"

#include <QTest>
#include <algorithm>

using testsupport::rowsOf;

// A visit's latest request, wherever it is read: of two saved in the same
// second, the newer (the higher request number) is the one shown.
class TestLatestRequest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theNewerOfTwoInOneSecondWins_data();
    void theNewerOfTwoInOneSecondWins();
    void packageSlipIsTheNewerRequests();

private:
    // Created in init and reset in cleanup, which run around every data row, so inserted requests
    // never pile up from one row to the next.
    std::unique_ptr<testsupport::Fixture> m_fixture;
    QString m_idNum, m_hospNum, m_lastName, m_firstName, m_account;
};

namespace {

// The two requests: the older one sorts higher on every other column (its
// control, reference and request numbers as texts), so that only the
// request number, read as a number, can pick the newer.
struct Request
{
    int id;
    const char *controlNum, *refNum, *packageId, *doctorId;
};
// As texts, '999' sorts after '1000', and B0999 and F0999 sort after A1000 and E1000, so any text
// ordering would pick this older request; only 1000 > 999 read as numbers picks the newer.
const Request older{999, "B0999", "F0999", "06", "1012"};
const Request newer{1000, "A1000", "E1000", "03", "1002"};

} // namespace

void TestLatestRequest::init()
{
    m_fixture = std::make_unique<testsupport::Fixture>();
    // A sample visit billed to a company that has no request yet.
    const db::Recordset visit = m_fixture->query(QStringLiteral(
        "SELECT o.IDNum, o.HospNum, m.LastName, o.AccountNum, m.FirstName FROM Patient_Data.tbOutpatient o"
        " JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum"
        " WHERE o.AccountNum <> '' AND o.OPDStatus <> 'R'"
        "   AND NOT EXISTS (SELECT 1 FROM QUINSET.tbQuinsetRequest r WHERE r.IDNum = o.IDNum)"
        " ORDER BY o.IDNum LIMIT 1"));
    // Without such a visit the members stay empty and nothing below could name the visit's row.
    QVERIFY(!visit.eof());
    // Read by column position, so these indexes must follow the order of the SELECT list above.
    m_idNum = visit.value(0, 0).toString();
    m_hospNum = visit.value(0, 1).toString();
    m_lastName = visit.value(0, 2).toString();
    m_account = visit.value(0, 3).toString();
    m_firstName = visit.value(0, 4).toString();
    // Both requests carry the same TransDate to the second, so time alone cannot order them. The
    // package ID is written into Category as well as PackageID.
    for (const Request &r : {older, newer}) {
        m_fixture->query(QStringLiteral(
                             "INSERT INTO QUINSET.tbQuinsetRequest (RequestID, RequestNum, HospNum, IDNum, ControlNum, LastName,"
                             " AccountNum, DoctorID, CaseType, Category, PackageID, RefNum, TransDate)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'P', ?, ?, ?, '2024-05-20 09:15:00')"),
                         {r.id, QString::number(r.id), m_hospNum, m_idNum, QString::fromLatin1(r.controlNum), m_lastName,
                          m_account, QString::fromLatin1(r.doctorId), QString::fromLatin1(r.packageId),
                          QString::fromLatin1(r.packageId), QString::fromLatin1(r.refNum)});
    }
    // An item charge of the visit, whose slip is no request's.
    m_fixture->query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RevenueID, ItemID, Amount, RefNum,"
                                    " AccountNum, TransDate) VALUES (?, ?, 'XR', 'X001', 250, 'S0001', ?, '2024-05-20 10:00:00')"),
                     {m_hospNum, m_idNum, m_account});
}

void TestLatestRequest::cleanup()
{
    m_fixture.reset();
}

void TestLatestRequest::theNewerOfTwoInOneSecondWins_data()
{
    // The statement (the visit's values in braces), the column naming the
    // visit's row (none: the first row), the column read, and the newer
    // request's value.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("visitColumn");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    const QString control = QString::fromLatin1(newer.controlNum);
    // Search results list many visits, so the visit's row is found by matching its ID No. column
    // against the visit's IDNum.
    QTest::newRow("patients by name") << "QUINSET..spQns_SearchPatient_New '0',{last},'','-','-', 'W', '0'" << "ID No."
                                      << "Control No." << control;
    QTest::newRow("patients by first name") << "QUINSET..spQns_SearchPatient_New '2','',{first},'-','-', 'W', '0'" << "ID No."
                                            << "Control No." << control;
    QTest::newRow("patient by hospital number") << "QUINSET..spQns_SearchPatient_New '0','-','',{hosp},'-', 'W', '0'"
                                                << "ID No." << "Control No." << control;
    QTest::newRow("patients of a company") << "QUINSET..spQns_SearchByCompany ({account})" << "ID No." << "Control No."
                                           << control;
    // An empty visit column means the statement returns the visit's own data, so its first row is
    // read.
    QTest::newRow("charge slip heading") << "QUINSET..spQns_ChargeSlipHeader 'S0001',{id},'1'" << "" << "ControlNum"
                                         << control;
    // The expected value is the name of the newer request's package, not a code.
    QTest::newRow("package already charged") << "Quinset..spQns_CheckIFCharge {id}" << "" << "Package"
                                             << "ANNUAL PHYSICAL EXAMINATION";
    QTest::newRow("list of charges") << "QUINSET..spQuinset_ListofCharges {last}, '0'" << "IDNum" << "ControlNum" << control;
    QTest::newRow("medical examiner") << "Quinset..spQns_GetDoctorName {id}" << "" << "DoctorId"
                                      << QString::fromLatin1(newer.doctorId);
}

void TestLatestRequest::theNewerOfTwoInOneSecondWins()
{
    QFETCH(QString, statement);
    QFETCH(QString, visitColumn);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    const QList<QPair<QString, QString>> values = {{"{id}", m_idNum},          {"{hosp}", m_hospNum},
                                                   {"{last}", m_lastName},     {"{first}", m_firstName},
                                                   {"{account}", m_account}};
    // Each placeholder becomes the value already quoted by db::quoted, so the statement texts hold
    // braces exactly where quoted values belong.
    for (const auto &[name, value] : values)
        statement.replace(name, db::quoted(value));
    const db::Recordset rows = m_fixture->recorder().open(statement);
    const QStringList names = rows.fieldNames();
    const int read = names.indexOf(column);
    QVERIFY2(read >= 0, qPrintable(names.join(QStringLiteral(", "))));
    // -1 marks "no visit column", and the find_if below then accepts the first row.
    const int key = visitColumn.isEmpty() ? -1 : names.indexOf(visitColumn);
    QVERIFY(visitColumn.isEmpty() || key >= 0);
    const auto all = rowsOf(rows);
    // rowsOf gives each record as its cell texts; a row matches when its visit column equals the
    // visit's IDNum.
    const auto visitRow = std::find_if(all.begin(), all.end(), [&](const QStringList &row) { return key < 0 || row.at(key) == m_idNum; });
    QVERIFY2(visitRow != all.end(), "the visit is not listed");
    QCOMPARE(visitRow->at(read), expected);
}

void TestLatestRequest::packageSlipIsTheNewerRequests()
{
    // The newer request's slip, E1000, must win over F0999, although F0999 sorts higher as text.
    QCOMPARE(charges::data::packageSlipOf(m_idNum), QString::fromLatin1(newer.refNum));
}

VELMORA_TEST_MAIN(TestLatestRequest)
#include "tst_latestrequest.moc"
