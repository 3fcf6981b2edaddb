// A visit's postings as the desk reaches them from the search window: a
// package posted to a visit that another workstation charged meanwhile, a
// control number that a cancelled posting gave up, and the search by a
// number that was cancelled and typed again.
#include "tst_search_support.h"

#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "controls/Form.h"
#include "globals/Globals.h"
#include "search/frmSearcher.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QTest>
#include <chrono>
#include <sqlite3.h>
#include <thread>

using testsupport::Fixture;
using namespace platform;

namespace {

// Opens the search window for posting and presses Enter on a hospital number.
void searchHospitalNumber(Fixture &fx, const QString &hospNum)
{
    searchtest::inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        testsupport::type(f.txtHospNo, hospNum);
        fx.clearStatements();
        testsupport::enter(f.txtHospNo);
    });
}

// Types a control number over the window's and leaves the box for Save, as a clerk's click does.
void typeControlNumberAndSave(PERegisterForm &w, const QString &number)
{
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w, 2000));
    w.txtControlNo->setFocus();
    w.txtControlNo->selectAll();
    QTest::keyClicks(w.txtControlNo, number);
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
}

QStringList requestsOf(Fixture &fx, const QString &idNum)
{
    QStringList requests;
    const db::Recordset rs = fx.query(QStringLiteral("SELECT ControlNum, Status, PackageID FROM QUINSET.tbQuinsetRequest"
                                                     " WHERE IDNum = ? ORDER BY RequestID"),
                                      {idNum});
    for (const auto &row : rs.rows())
        requests << row.value(0).toString() + QLatin1Char('/') + row.value(1).toString() + QLatin1Char('/')
                        + row.value(2).toString();
    return requests;
}

int linesOf(Fixture &fx, const QString &idNum)
{
    return fx.query(QStringLiteral("SELECT count(*) FROM QUINSET.tbQuinsetCharges WHERE IDNum = ?"), {idNum})
        .field(0)
        .toInt();
}

QString packageName(Fixture &fx, const QString &packageId)
{
    return fx.query(QStringLiteral("SELECT Description FROM BUILD_FILE.tbPackage WHERE PackageID = ?"), {packageId})
        .field(0)
        .toString();
}

// Another workstation, on its own connection to the same file, posts package
// 01 to the visit of NUÑEZ, RICARDO: two lines and the request, saved whole.
// Its save is under way from begun until committed; while it is, the
// workstation holds the file's write lock.
class OtherWorkstation
{
public:
    explicit OtherWorkstation(const QString &folder) : m_server(folder) {}
    ~OtherWorkstation()
    {
        if (m_saving.joinable())
            m_saving.join();
    }

    void begin() { exec("BEGIN IMMEDIATE"); }
    void post()
    {
        exec("INSERT INTO QUINSET__tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID, Description,"
             " Amount, DoctorID, UserID, RefNum, AccountNum, PackageID) VALUES"
             " ('00000005', '0000000005B', '00000090', 'XR', 'X001', 'CHEST PA', 250, '1012', 'CLERK2', '00000090', 'P19', '01'),"
             " ('00000005', '0000000005B', '00000090', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150, '1012', 'CLERK2', '00000090', 'P19', '01')");
        exec("INSERT INTO QUINSET__tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName,"
             " MiddleName, AccountNum, DoctorID, CaseType, Category, PackageID, RefNum, UserID) VALUES ('00000090',"
             " '00000005', '0000000005B', '00020', 'NUÑEZ', 'RICARDO', 'LIM', 'P19', '1012', 'A', '01', '01', '00000090', 'CLERK2')");
    }
    void commit() { exec("COMMIT"); }

    // Begins and writes the posting now, and commits it a moment later on a thread of its own.
    void saveWhileOthersWait()
    {
        begin();
        post();
        m_saving = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            commit();
        });
    }

private:
    void exec(const char *sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(m_server.handle(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
            qWarning("%s", error);
            sqlite3_free(error);
        }
    }

    server::EmbeddedServer m_server;
    std::thread m_saving;
};

} // namespace

class TestVisitPostings : public QObject
{
    Q_OBJECT
private slots:
    void aVisitChargedMeanwhileIsRefusedAtSave_data();
    void aVisitChargedMeanwhileIsRefusedAtSave();
    void cancelledPostingsNumberIsFreeAtSave_data();
    void cancelledPostingsNumberIsFreeAtSave();
    void numberCancelledAndTypedAgainOpensTheVisit();
};

void TestVisitPostings::aVisitChargedMeanwhileIsRefusedAtSave_data()
{
    QTest::addColumn<bool>("underWay");
    // Saved after the window had checked the visit, before Save.
    QTest::newRow("saved before") << false;
    // Still being saved when Save is clicked: the window's save waits for it.
    QTest::newRow("under way") << true;
}

// The window checked the visit when it opened; another workstation posts to
// it before Save: the save refuses it, with the search's message, and writes nothing.
void TestVisitPostings::aVisitChargedMeanwhileIsRefusedAtSave()
{
    QFETCH(bool, underWay);
    Fixture fx;
    bool stayedOpen = false;
    testsupport::inModal<frmPERegister>([&](frmPERegister &w) {
        QCOMPARE(w.txtAdmNo->text(), QStringLiteral("0000000005B"));
        OtherWorkstation other(fx.folder());
        if (underWay) {
            other.saveWhileOthersWait();
        } else {
            other.begin();
            other.post();
            other.commit();
        }
        fx.clearStatements();
        fx.answer(vbOK);
        w.cmdSave->click();
        stayedOpen = w.isVisible();
        w.close();
    });
    searchHospitalNumber(fx, QStringLiteral("00000005"));
    QVERIFY(stayedOpen);
    QCOMPARE(fx.messageTexts(), QStringList{"Package " + packageName(fx, "01") + " was already charged to this patient."});
    QVERIFY(fx.statements().contains(QStringLiteral("Quinset..spQns_CheckIFCharge '0000000005B'")));
    QCOMPARE(requestsOf(fx, QStringLiteral("0000000005B")), QStringList{"00020//01"});
    QCOMPARE(linesOf(fx, QStringLiteral("0000000005B")), 2);
}

void TestVisitPostings::cancelledPostingsNumberIsFreeAtSave_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("requests");

    // 00003 is the cancelled posting of PEÑA, JOSE MARI.
    QTest::newRow("package posting, cancelled posting's number")
        << false << "00000005" << "00003" << QStringList{"00003//04"};
    QTest::newRow("registration editing, cancelled posting's number")
        << true << "00000001" << "00003" << QStringList{"00003//04"};
}

void TestVisitPostings::cancelledPostingsNumberIsFreeAtSave()
{
    QFETCH(bool, editing);
    QFETCH(QString, hospNum);
    QFETCH(QString, number);
    QFETCH(QStringList, requests);
    Fixture fx;
    const QString idNum = fx.query(QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutpatient WHERE HospNum = ?"),
                                   {hospNum}).field(0).toString();
    auto save = [&](PERegisterForm &w) {
        fx.messages.clear();
        fx.answer(vbNo);
        typeControlNumberAndSave(w, number);
        if (w.isVisible())
            w.close();
    };
    if (editing) {
        fx.answer(vbOK);
        fx.answer(vbYes);
        testsupport::inModal<frmPERegisterEditing>([&](frmPERegisterEditing &w) { save(w); });
    } else {
        testsupport::inModal<frmPERegister>([&](frmPERegister &w) { save(w); });
    }
    searchHospitalNumber(fx, hospNum);
    QCOMPARE(requestsOf(fx, idNum), requests);
    QCOMPARE(fx.messageTexts().value(0), QStringLiteral("Data successfully saved. Do you want to print chargeslips?"));
    // The cancelled posting keeps its number.
    QCOMPARE(requestsOf(fx, QStringLiteral("0000000003B")), QStringList{"00003/C/01"});
}

// A visit whose posting was cancelled and posted again under the same
// number is one line of the search by that number, and the search opens it.
void TestVisitPostings::numberCancelledAndTypedAgainOpensTheVisit()
{
    Fixture fx;
    testsupport::inModal<frmPERegister>([&](frmPERegister &w) {
        // The visit's package and examiner come with it.
        QCOMPARE(w.txtPackageCode->text(), QStringLiteral("01"));
        fx.answer(vbNo);
        typeControlNumberAndSave(w, QStringLiteral("00003"));
        if (w.isVisible())
            w.close();
    });
    searchHospitalNumber(fx, QStringLiteral("00000003"));
    QCOMPARE(requestsOf(fx, QStringLiteral("0000000003B")), (QStringList{"00003/C/01", "00003//01"}));

    fx.messages.clear();
    fx.answer(vbOK);
    fx.answer(vbNo);
    QString listed;
    searchtest::inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        testsupport::type(f.txtControlNo, QStringLiteral("00003"));
        fx.clearStatements();
        testsupport::enter(f.txtControlNo);
        listed = f.lblNumber->text();
    });
    QCOMPARE(listed, QStringLiteral("1"));
    QCOMPARE(fx.messageTexts(), (QStringList{"Package " + packageName(fx, "01") + " was already charged to this patient.",
                                             "Do you want to edit information?"}));
}

VELMORA_TEST_MAIN(TestVisitPostings)
#include "tst_visitpostings.moc"
