#include "db/Connection.h"
#include "db/Quote.h"
#include "support/Fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using testsupport::Fixture;

// Saving an examination result marks the request the sheet was opened from,
// and its package lines, as having the result; the visit's other requests
// and their lines keep their status.
class TestResultMarks : public QObject
{
    Q_OBJECT
private slots:
    void saveMarksTheSheetsRequestAlone_data();
    void saveMarksTheSheetsRequestAlone();
    void kvnResultTakesTheAccountOfItsRequest();
};

namespace {

const QString IDNum = QStringLiteral("0000000001B");
const QString HospNum = QStringLiteral("00000001");

// The visit's requests: one cancelled, the one the sheet comes from (control
// number K0002), and a newer open one. Each has two package lines; one line
// of the sheet's request was cancelled on its own.
void postRequests(Fixture &fx)
{
    fx.query(QStringLiteral("DELETE FROM QUINSET.tbQuinsetCharges WHERE IDNum = ?"), {IDNum});
    fx.query(QStringLiteral("DELETE FROM QUINSET.tbQuinsetRequest WHERE IDNum = ?"), {IDNum});
    struct Request
    {
        int id;
        const char *control, *account, *status, *time;
    };
    const Request requests[] = {{701, "K0001", "A0007", "C", "08:00:00"},
                                {702, "K0002", "M9", "", "09:00:00"},
                                {703, "K0003", "C2", "", "10:00:00"}};
    for (const Request &r : requests) {
        const QString refNum = QStringLiteral("T%1").arg(r.id);
        const QString transDate = QStringLiteral("2024-05-20 ") + QLatin1String(r.time);
        fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestID, RequestNum, HospNum, IDNum, ControlNum,"
                                " LastName, FirstName, AccountNum, DoctorID, CaseType, Category, PackageID, RefNum, Status,"
                                " TransDate) VALUES (?, ?, ?, ?, ?, 'DELA CRUZ', 'JUAN', ?, '1012', 'A', '03', '03', ?, ?, ?)"),
                 {r.id, refNum, HospNum, IDNum, QLatin1String(r.control), QLatin1String(r.account), refNum,
                  QLatin1String(r.status), transDate});
        for (const char *item : {"X001", "L001"}) {
            const bool cancelledAlone = r.id == 702 && QLatin1String(item) == QLatin1String("L001");
            fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID,"
                                    " Amount, RefNum, AccountNum, PackageID, TransDate, Status)"
                                    " VALUES (?, ?, ?, 'LB', ?, 100, ?, ?, '03', ?, ?)"),
                     {HospNum, IDNum, refNum, QLatin1String(item), refNum, QLatin1String(r.account), transDate,
                      cancelledAlone ? QStringLiteral("C") : QLatin1String(r.status)});
        }
    }
}

// "<request> <status> <line status> <line status>" for every request of the visit.
QStringList marks(Fixture &fx)
{
    const db::Recordset rows = fx.query(
        QStringLiteral("SELECT r.RequestID || ' ' || r.Status || ' ' || (SELECT group_concat(Status, ' ') FROM"
                       " (SELECT ch.Status FROM QUINSET.tbQuinsetCharges ch WHERE ch.RefNum = r.RefNum ORDER BY ch.ChargeID))"
                       "  FROM QUINSET.tbQuinsetRequest r WHERE r.IDNum = ? ORDER BY r.RequestID"),
        {IDNum});
    return testsupport::columnOf(rows, 0);
}

// The save as its sheet sends it, with the sheet's identity, the examination
// date and type, and every other value blank.
QString saveStatement(const QString &procedure, const QString &controlNum)
{
    QFile file(QStringLiteral(":/server/QUINSET/procedures/%1.sql").arg(procedure));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression parameter(QStringLiteral("^@(\\w+)"));
    QStringList values;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed() == QLatin1String("AS"))
            break;
        const auto m = parameter.match(line);
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(1);
        if (name == QLatin1String("HospNum"))
            values << HospNum;
        else if (name == QLatin1String("IDNum"))
            values << IDNum;
        else if (name == QLatin1String("ControlNum"))
            values << controlNum;
        else if (name == QLatin1String("Type"))
            values << QStringLiteral("A");
        else if (name.contains(QLatin1String("date"), Qt::CaseInsensitive))
            values << QStringLiteral("05/22/2024");
        else
            values << QString();
    }
    QStringList quoted;
    for (const QString &v : values)
        quoted << db::quoted(v);
    return QStringLiteral("QUINSET..%1 %2").arg(procedure, quoted.join(QLatin1Char(',')));
}

} // namespace

void TestResultMarks::saveMarksTheSheetsRequestAlone_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::newRow("general") << "spQns_SavePhysicalExamination";
    QTest::newRow("dorvel") << "spQns_SavePEDorvel";
    QTest::newRow("kvn") << "spQns_SavePETorvel";
    QTest::newRow("selvan") << "spQns_SavePESelvan";
    QTest::newRow("brask") << "spQns_SavePEBrask";
    QTest::newRow("other country") << "spQns_SavePEOtherCountry";
    QTest::newRow("taiwan") << "spQns_SavePETaiwan";
}

void TestResultMarks::saveMarksTheSheetsRequestAlone()
{
    QFETCH(QString, procedure);
    Fixture fx;
    postRequests(fx);
    const QString statement = saveStatement(procedure, QStringLiteral("K0002"));
    QVERIFY(!statement.isEmpty());
    fx.recorder().execute(statement);
    QCOMPARE(marks(fx), (QStringList{"701 C C C", "702 R R C", "703   "}));

    // Saved again, as a correction opened from the inquiry: nothing more is marked.
    fx.recorder().execute(statement);
    QCOMPARE(marks(fx), (QStringList{"701 C C C", "702 R R C", "703   "}));
}

void TestResultMarks::kvnResultTakesTheAccountOfItsRequest()
{
    Fixture fx;
    postRequests(fx);
    // Saved on entry, the result comes without an account code.
    fx.recorder().execute(saveStatement(QStringLiteral("spQns_SavePETorvel"), QStringLiteral("K0002")));
    QCOMPARE(fx.query(QStringLiteral("SELECT CompanyCode FROM QUINSET.tbQuinsetTorvelResult WHERE IDNum = ?"), {IDNum})
                 .text(QStringLiteral("CompanyCode")),
             QStringLiteral("M9"));
}

VELMORA_TEST_MAIN(TestResultMarks)
#include "tst_resultmarks.moc"
