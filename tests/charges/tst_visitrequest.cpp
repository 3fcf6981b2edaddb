/*
 * Checks that each stored procedure and charges::data helper that reads a visit's request picks
 * the same one. init empties and reseeds a single visit with three requests whose times and
 * statuses decide that choice, plus a client result and a physical exam tied to request 801's
 * control number. cleanup drops the Fixture, so each run starts from fresh data. The data-driven
 * test runs each statement through the fixture's recorder, finds the visit's row by a key column
 * or takes the first row, and compares one column with request 801's value.
 */
#include "charges/ChargeData.h"
#include "db/Quote.h"
#include "support/Fixture.h"

#include <QTest>
#include <algorithm>

using testsupport::rowsOf;

// Every reader of "the visit's request" picks the same one: the latest that
// is not cancelled, the newer by time before the higher request number.
class TestVisitRequest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyReaderPicksTheLatestNotCancelled_data();
    void everyReaderPicksTheLatestNotCancelled();
    void chargeWindowsReadTheLatestNotCancelled();

private:
    // Created in init and reset in cleanup; QTest calls both around every data row, so each row
    // gets its own Fixture and seeded data.
    std::unique_ptr<testsupport::Fixture> m_fixture;
};

namespace {

const QString IDNum = QStringLiteral("0000000001B");
const QString HospNum = QStringLiteral("00000001");

// 801 is the one: 802 has the higher number but is older, 803 is newer but cancelled.
struct Request
{
    int id;
    // time is only the clock part; init puts the same date in front of it, so the requests differ
    // by time alone.
    const char *controlNum, *account, *doctorId, *packageId, *status, *time;
};
const Request requests[] = {{801, "V0801", "A0007", "1002", "01", "", "10:00:00"},
                            {802, "V0802", "M9", "1012", "03", "", "09:00:00"},
                            {803, "V0803", "P19", "1001", "06", "C", "11:00:00"}};

} // namespace

void TestVisitRequest::init()
{
    m_fixture = std::make_unique<testsupport::Fixture>();
    auto &fx = *m_fixture;
    // Deleting the visit's charges and requests first leaves exactly these three requests for the
    // ID number.
    fx.query(QStringLiteral("DELETE FROM QUINSET.tbQuinsetCharges WHERE IDNum = ?"), {IDNum});
    fx.query(QStringLiteral("DELETE FROM QUINSET.tbQuinsetRequest WHERE IDNum = ?"), {IDNum});
    for (const Request &r : requests) {
        // The package ID fills both Category and PackageID, and RefNum is T followed by the
        // request ID, T801 for the chosen request.
        fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestID, RequestNum, HospNum, IDNum, ControlNum,"
                                " LastName, FirstName, MiddleName, AccountNum, DoctorID, CaseType, Category, PackageID,"
                                " RefNum, Status, TransDate) VALUES (?, ?, ?, ?, ?, 'DELA CRUZ', 'JUAN', 'SANTOS', ?, ?,"
                                " 'A', ?, ?, ?, ?, ?)"),
                 {r.id, QString::number(r.id), HospNum, IDNum, QLatin1String(r.controlNum), QLatin1String(r.account),
                  QLatin1String(r.doctorId), QLatin1String(r.packageId), QLatin1String(r.packageId),
                  QStringLiteral("T%1").arg(r.id), QLatin1String(r.status),
                  QStringLiteral("2024-05-20 ") + QLatin1String(r.time)});
    }
    // Results of the visit saved without an account: they belong to the account of its request.
    fx.query(QStringLiteral("DELETE FROM QUINSET.tbQuinsetClientResult WHERE IDNum = ?"), {IDNum});
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetClientResult (Kind, HospNum, IDNum, ControlNum, LastName,"
                            " FirstName, MiddleName, CompanyCode, Transdate) VALUES ('1', ?, ?, 'V0801', '', '', '', '',"
                            " '2024-05-21')"),
             {HospNum, IDNum});
    fx.query(QStringLiteral("DELETE FROM QUINSET.tbQuinsetPhysicalExam WHERE IDNum = ?"), {IDNum});
    // The physical exam also carries 801's control number, so it belongs to the same request.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetPhysicalExam (HospNum, IDNum, ControlNum, Examdate, Type)"
                            " VALUES (?, ?, 'V0801', '2024-05-21', 'A')"),
             {HospNum, IDNum});
}

void TestVisitRequest::cleanup()
{
    m_fixture.reset();
}

void TestVisitRequest::everyReaderPicksTheLatestNotCancelled_data()
{
    // The statement, the column naming the visit's row (none: the first row)
    // and its value, the column read, and request 801's value.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    QTest::newRow("medical examiner") << "Quinset..spQns_GetDoctorName '0000000001B'" << "" << "" << "DoctorId"
                                      << "1002";
    QTest::newRow("list of charges") << "QUINSET..spQuinset_ListofCharges 'DELA CRUZ', '0'" << "IDNum" << IDNum
                                     << "ControlNum" << "V0801";
    QTest::newRow("charge slip heading") << "QUINSET..spQns_ChargeSlipHeader 'NONE','0000000001B','1'" << "" << ""
                                         << "ControlNum" << "V0801";
    QTest::newRow("package already charged") << "Quinset..spQns_CheckIFCharge '0000000001B'" << "" << ""
                                             << "ControlNum" << "V0801";
    QTest::newRow("patients of a company's result")
        << "QUINSET..spQns_SearchCompanyResult '0','A0007','DELA CRUZ',''" << "Hospital No." << HospNum
        << "Control No." << "V0801";
    // Here the key column and the column read are the same, so finding the row is itself the
    // check.
    QTest::newRow("results of a company's patient") << "QUINSET..spQns_SearchCompanyResult ('1','A0007','','00000001')"
                                                    << "ID No." << IDNum << "ID No." << IDNum;
    QTest::newRow("general results of a patient") << "QUINSET..spQns_SearchResult ('4','','','00000001','','')"
                                                  << "ID No." << IDNum << "Account" << "A0007";
}

void TestVisitRequest::everyReaderPicksTheLatestNotCancelled()
{
    QFETCH(QString, statement);
    QFETCH(QString, keyColumn);
    QFETCH(QString, key);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    // The charge slip heading of a slip that is no request's.
    m_fixture->query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RevenueID, ItemID, Amount,"
                                    " RefNum, TransDate) VALUES (?, ?, 'XR', 'X001', 250, 'NONE', '2024-05-20 12:00:00')"),
                     {HospNum, IDNum});
    const db::Recordset rows = m_fixture->recorder().open(statement);
    const QStringList names = rows.fieldNames();
    // A missing column fails with the list of field names the statement did return.
    const int read = int(names.indexOf(column));
    QVERIFY2(read >= 0, qPrintable(names.join(QStringLiteral(", "))));
    // keyAt stays -1 when no key column is given, so the search below accepts the first row.
    const int keyAt = keyColumn.isEmpty() ? -1 : int(names.indexOf(keyColumn));
    QVERIFY(keyColumn.isEmpty() || keyAt >= 0);
    const auto all = rowsOf(rows);
    const auto row = std::find_if(all.begin(), all.end(), [&](const QStringList &r) { return keyAt < 0 || r.at(keyAt) == key; });
    QVERIFY2(row != all.end(), "the visit is not listed");
    QCOMPARE(row->at(read), expected);
}

void TestVisitRequest::chargeWindowsReadTheLatestNotCancelled()
{
    // The charges::data helpers must agree with the procedures: control number V0801, RefNum T801
    // and package 01, all from request 801.
    const auto request = charges::data::requestOf(IDNum);
    QVERIFY(request.has_value());
    QCOMPARE(request->controlNum, QStringLiteral("V0801"));
    QCOMPARE(charges::data::packageSlipOf(IDNum), QStringLiteral("T801"));
    QCOMPARE(charges::data::packageIdOf(IDNum), QStringLiteral("01"));
}

VELMORA_TEST_MAIN(TestVisitRequest)
#include "tst_visitrequest.moc"
