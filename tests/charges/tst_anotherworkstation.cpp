// Postings that another workstation changes while a window has them open: a
// control number taken for another patient before Save or while Save waits
// for the write lock, a request cancelled (and posted again) before its
// correction is saved, and a posting that got its result or was cancelled
// before the cancellation window's Cancel.
#include "ChargeTestSupport.h"

#include "charges/ChargeStatements.h"
#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "charges/frmRequestCancellation.h"
#include "controls/FlexGrid.h"
#include "controls/MsgBox.h"
#include "login/clsCurrentUser.h"
#include "search/EntryWindows.h"
#include "server/EmbeddedServer.h"
#include "server/Transactions.h"

#include <QDeadlineTimer>
#include <QTest>
#include <chrono>
#include <thread>
#include <utility>

using testsupport::Fixture;
using namespace platform;

namespace {

// Another workstation: its own connection to the fixture's file.
class OtherWorkstation
{
public:
    explicit OtherWorkstation(Fixture &fx) : m_server(fx.folder()) {}
    ~OtherWorkstation()
    {
        if (m_saving.joinable())
            m_saving.join();
    }

    // Posts package 01 to the visit of D'ANGELO, PAOLO under the control number.
    void postForDangelo(const QString &controlNum)
    {
        m_server.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum,"
                                      " LastName, FirstName, MiddleName, AccountNum, DoctorID, CaseType, Category,"
                                      " PackageID, RefNum, UserID) VALUES ('00000091', '00000008', '0000000008B', ?,"
                                      " 'D''ANGELO', 'PAOLO', 'CRUZ', '', '1012', 'P', '01', '01', '00000091', 'CLERK2')"),
                       {controlNum});
    }
    // The same posting, its save holding the write lock until another
    // workstation waits for it: then it commits, on a thread of its own.
    void postForDangeloOnceOthersWait(const QString &controlNum)
    {
        m_server.beginTrans();
        postForDangelo(controlNum);
        m_saving = std::thread([this] {
            const server::WaitingWriters writers(server::EmbeddedServer::writersMarker(m_server.folder()));
            // Never stuck: past the deadline it commits all the same, and the test says so.
            const QDeadlineTimer deadline(5000);
            while (!writers.othersWaiting() && !deadline.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_committedWhileOthersWaited = writers.othersWaiting();
            m_server.commitTrans();
        });
    }
    bool committedWhileOthersWaited()
    {
        if (m_saving.joinable())
            m_saving.join();
        return m_committedWhileOthersWaited;
    }
    // Posts package 04 to the visit of DELA CRUZ, JUAN under a charge slip of its own.
    void postForDelaCruz(const QString &controlNum, const QString &caseType, const QString &refNum)
    {
        m_server.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum,"
                                      " LastName, FirstName, MiddleName, AccountNum, DoctorID, CaseType, Category,"
                                      " PackageID, RefNum, UserID) VALUES (?, '00000001', '0000000001B', ?, 'DELA CRUZ',"
                                      " 'JUAN', 'SANTOS', 'C2', '1012', ?, '04', '04', ?, 'CLERK2')"),
                       {refNum, controlNum, caseType, refNum});
    }
    // Cancels the posting of a charge slip, as its cancellation does.
    void cancel(const QString &refNum)
    {
        m_server.query(QStringLiteral("UPDATE QUINSET.tbQuinsetCharges SET Status = 'C' WHERE RefNum = ?"), {refNum});
        m_server.query(QStringLiteral("UPDATE QUINSET.tbQuinsetRequest SET Status = 'C' WHERE RefNum = ?"), {refNum});
    }
    // Saves the result of the posting of a charge slip: its open lines follow.
    void saveResult(const QString &refNum)
    {
        m_server.query(QStringLiteral("UPDATE QUINSET.tbQuinsetRequest SET Status = 'R' WHERE RefNum = ?"), {refNum});
    }

private:
    server::EmbeddedServer m_server;
    std::thread m_saving;
    bool m_committedWhileOthersWaited = false;
};

// This workstation's connection, passing every call on; before the first
// transaction it begins, another workstation's save goes ahead of it.
class OvertakenAtTheLock : public db::Connection
{
public:
    OvertakenAtTheLock(db::Connection &inner, std::function<void()> overtake)
        : m_inner(inner), m_overtake(std::move(overtake))
    {
    }

    db::Recordset execute(const QString &text) override { return m_inner.execute(text); }
    std::unique_ptr<db::RowReader> openReader(const QString &text) override { return m_inner.openReader(text); }
    void beginTrans() override
    {
        if (const auto overtake = std::exchange(m_overtake, {}))
            overtake();
        m_inner.beginTrans();
    }
    void commitTrans() override { m_inner.commitTrans(); }
    void rollbackTrans() override { m_inner.rollbackTrans(); }
    QString executeWithOutput(const QString &procedure, const QString &parameter, int size) override
    {
        return m_inner.executeWithOutput(procedure, parameter, size);
    }

private:
    db::Connection &m_inner;
    std::function<void()> m_overtake;
};

HandOverRows::PostingRow nunez()
{
    HandOverRows::PostingRow row;
    row.Sname = QStringLiteral("NUÑEZ");
    row.Fname = QStringLiteral("RICARDO");
    row.Mname = QStringLiteral("LIM");
    row.ControlNo = QStringLiteral("99999");
    row.HospNo = QStringLiteral("00000005");
    row.Status = 3;
    row.Sex = 0;
    row.Birth = QStringLiteral("05/09/1969");
    row.Code = QStringLiteral("P19");
    row.Company = QStringLiteral("BRASK MARINE SERVICES");
    row.AdmNo = QStringLiteral("0000000005B");
    return row;
}

HandOverRows::PostingRow delaCruz()
{
    HandOverRows::PostingRow row;
    row.Sname = QStringLiteral("DELA CRUZ");
    row.Fname = QStringLiteral("JUAN");
    row.Mname = QStringLiteral("SANTOS");
    row.ControlNo = QStringLiteral("00001");
    row.HospNo = QStringLiteral("00000001");
    row.Status = 0;
    row.Sex = 0;
    row.Birth = QStringLiteral("03/14/1985");
    row.Code = QStringLiteral("C2");
    row.Company = QStringLiteral("DORVEL SHIPPING CORPORATION");
    row.AdmNo = QStringLiteral("0000000001B");
    return row;
}

// A visit's requests: control number, case type and status of each, oldest first.
QStringList requestsOf(Fixture &fx, const QString &idNum)
{
    QStringList requests;
    const db::Recordset rs = fx.query(QStringLiteral("SELECT ControlNum, CaseType, Status FROM QUINSET.tbQuinsetRequest"
                                                     " WHERE IDNum = ? ORDER BY RequestID"),
                                      {idNum});
    for (const QStringList &row : testsupport::rowsOf(rs))
        requests << row.join(QLatin1Char('/'));
    return requests;
}

void waitActive(QWidget &w)
{
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w, 2000));
}

} // namespace

class TestAnotherWorkstation : public QObject
{
    Q_OBJECT
private slots:
    void controlNumberTakenMeanwhile_data();
    void controlNumberTakenMeanwhile();
    void requestCancelledBeforeItsCorrection_data();
    void requestCancelledBeforeItsCorrection();
    void postingChangedBeforeItsCancellation_data();
    void postingChangedBeforeItsCancellation();
};

void TestAnotherWorkstation::controlNumberTakenMeanwhile_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("idNum");
    // Taken while the Save waits for the write lock that the other
    // workstation's save holds, rather than before Save.
    QTest::addColumn<bool>("whileSaveWaits");
    // The number the window proposed; no other box is left.
    QTest::newRow("package posting, the proposed number") << false << "00008" << "0000000005B" << false;
    // Typed and checked as the box was left, taken before Save.
    QTest::newRow("registration editing, a number typed") << true << "00050" << "0000000001B" << false;
    // Package posting draws its numbers before its lock: the other save
    // takes the lock only as the posting's own transaction begins.
    QTest::newRow("package posting, taken while Save waits") << false << "00008" << "0000000005B" << true;
    QTest::newRow("registration editing, taken while Save waits") << true << "00050" << "0000000001B" << true;
}

// Two workstations take the same control number for two patients: the later
// Save tells whose it is, as the box's own check does, empties the box and
// keeps everything else the clerk has; a number typed again saves. The
// holder is asked once the lock is this Save's, so a commit that lands while
// it waits is seen too.
void TestAnotherWorkstation::controlNumberTakenMeanwhile()
{
    QFETCH(bool, editing);
    QFETCH(QString, number);
    QFETCH(QString, idNum);
    QFETCH(bool, whileSaveWaits);
    Fixture fx;
    testsupport::startComponents(fx);
    OtherWorkstation other(fx);
    QString box, package, examiner;
    int lines = 0;
    bool focusInBox = false, stayedOpen = false;
    QStringList messagesAtRefusal;
    auto race = [&](PERegisterForm &w) {
        waitActive(w);
        if (editing) {
            w.txtControlNo->setFocus();
            w.txtControlNo->selectAll();
            QTest::keyClicks(w.txtControlNo, number);
            QTest::keyClick(w.txtControlNo, Qt::Key_Return);
            QVERIFY(!w.txtControlNo->hasFocus());
        }
        QCOMPARE(w.txtControlNo->text(), number);
        if (whileSaveWaits) {
            Globals::CurrentUser->adopt(std::make_shared<OvertakenAtTheLock>(
                                            fx.recorder(), [&] { other.postForDangeloOnceOthersWait(number); }),
                                        Globals::CurrentUser->employeecode(), Globals::CurrentUser->EmployeeName());
        } else {
            other.postForDangelo(number);
        }
        w.optCase->setChecked(1);
        fx.messages.clear();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        messagesAtRefusal = fx.messageTexts();
        stayedOpen = w.isVisible();
        if (!stayedOpen)
            return;
        box = w.txtControlNo->text();
        focusInBox = w.txtControlNo->hasFocus();
        examiner = w.txtDoctorID->text() + QLatin1Char('/') + QString::number(w.optCase->checkedIndex());
        if (auto *posting = qobject_cast<frmPERegister *>(&w)) {
            package = posting->txtPackageCode->text();
            lines = posting->grdDetails->Rows();
        }
        // Another number: saved.
        fx.answer(vbNo);
        QTest::keyClicks(w.txtControlNo, QStringLiteral("00060"));
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        if (w.isVisible())
            w.cmdCancel->click();
    };
    if (editing) {
        testsupport::inModal<frmPERegisterEditing>([&](frmPERegisterEditing &w) { race(w); });
        EntryWindows::openRegistrationEditing(delaCruz());
    } else {
        testsupport::inModal<frmPERegister>([&](frmPERegister &w) { race(w); });
        EntryWindows::openPackagePosting(nunez());
    }
    testsupport::settle();
    QVERIFY(!whileSaveWaits || other.committedWhileOthersWaited());
    QCOMPARE(messagesAtRefusal, QStringList{"You have entered a duplicate Control No.\n(D'ANGELO, PAOLO)"});
    QCOMPARE(fx.messages.value(0).icon, int(vbExclamation));
    QCOMPARE(fx.messages.value(0).title, QStringLiteral("Message"));
    QVERIFY(stayedOpen);
    QCOMPARE(box, QString());
    QVERIFY(focusInBox);
    QCOMPARE(examiner, editing ? QStringLiteral("1002/1") : QStringLiteral("1012/1"));
    if (!editing) {
        QCOMPARE(package, QStringLiteral("04"));
        QCOMPARE(lines, 12);
    }
    QCOMPARE(fx.messageTexts().value(1), QStringLiteral("Data successfully saved. Do you want to print chargeslips?"));
    QCOMPARE(requestsOf(fx, idNum), QStringList{"00060/A/"});
    QCOMPARE(requestsOf(fx, QStringLiteral("0000000008B")), QStringList{number + QStringLiteral("/P/")});
}

void TestAnotherWorkstation::requestCancelledBeforeItsCorrection_data()
{
    // An older posting of the visit, still open, or none.
    QTest::addColumn<bool>("olderOpen");
    // Posted again after the cancellation under the same control number and
    // case type: a new charge slip.
    QTest::addColumn<bool>("postedAgain");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("an older posting open") << true << false << QStringList{"00001/P/C", "00031/A/"} << "00031";
    QTest::newRow("no other posting") << false << false << QStringList{"00001/P/C"} << "";
    QTest::newRow("posted again, same number and case type")
        << false << true << QStringList{"00001/P/C", "00001/P/"} << "00001";
}

// The request the window shows is cancelled at another workstation before
// Save: nothing is written, not over another of the visit's requests either,
// nor over the one posted in its place that looks the same but for its slip;
// the clerk is told, and the window shows what the visit now has.
void TestAnotherWorkstation::requestCancelledBeforeItsCorrection()
{
    QFETCH(bool, olderOpen);
    QFETCH(bool, postedAgain);
    QFETCH(QStringList, after);
    QFETCH(QString, shownAfter);
    Fixture fx;
    testsupport::startComponents(fx);
    if (olderOpen) {
        fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName,"
                                " FirstName, MiddleName, AccountNum, DoctorID, CaseType, Category, PackageID, RefNum,"
                                " TransDate, UserID) VALUES ('00000080', '00000001', '0000000001B', '00031', 'DELA CRUZ',"
                                " 'JUAN', 'SANTOS', 'C2', '1012', 'A', '01', '01', '00000080', '2024-01-10 09:00:00',"
                                " 'CLERK')"));
    }
    QString shown, shownLater;
    bool stayedOpen = false;
    testsupport::inModal<frmPERegisterEditing>([&](frmPERegisterEditing &w) {
        waitActive(w);
        shown = w.txtControlNo->text();
        OtherWorkstation other(fx);
        other.cancel(QStringLiteral("00000001"));
        if (postedAgain)
            other.postForDelaCruz(QStringLiteral("00001"), QStringLiteral("P"), QStringLiteral("00000096"));
        w.optCase->setChecked(5);
        fx.clearStatements();
        fx.answer(vbNo);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        stayedOpen = w.isVisible();
        shownLater = w.txtControlNo->text();
        if (stayedOpen)
            w.cmdCancel->click();
    });
    EntryWindows::openRegistrationEditing(delaCruz());
    testsupport::settle();
    QCOMPARE(shown, QStringLiteral("00001"));
    QCOMPARE(fx.messageTexts(), QStringList{charges::postingChangedMessage()});
    QCOMPARE(requestsOf(fx, QStringLiteral("0000000001B")), after);
    QVERIFY(stayedOpen);
    QCOMPARE(shownLater, shownAfter);
}

void TestAnotherWorkstation::postingChangedBeforeItsCancellation_data()
{
    QTest::addColumn<bool>("perExam");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("statusAfter");
    QTest::newRow("per package, its result saved") << false << true << "WITH RESULT";
    QTest::newRow("per exam, its result saved") << true << true << "WITH RESULT";
    QTest::newRow("per package, cancelled") << false << false << "CANCELLED";
}

// The posting on the chosen line changes at another workstation between the
// search and Cancel: the clerk is told nothing was cancelled, and the list is
// read again.
void TestAnotherWorkstation::postingChangedBeforeItsCancellation()
{
    QFETCH(bool, perExam);
    QFETCH(bool, result);
    QFETCH(QString, statusAfter);
    Fixture fx;
    testsupport::startComponents(fx);
    QString statusBefore, status, sent;
    chargetest::inWindow<frmRequestCancellation>(
        Forms::load<frmRequestCancellation>(),
        [&](frmRequestCancellation &w) {
            if (perExam)
                w.optPerExam->setChecked(true);
            w.txtSearch->setFocus();
            QTest::keyClicks(w.txtSearch, QStringLiteral("0000000002B"));
            QTest::keyClick(w.txtSearch, Qt::Key_Return);
            w.grdDetails->setRow(1);
            statusBefore = w.grdDetails->TextMatrix(1, 7);
            OtherWorkstation other(fx);
            if (result)
                other.saveResult(QStringLiteral("00000002"));
            else
                other.cancel(QStringLiteral("00000002"));
            fx.clearStatements();
            fx.answer(vbYes);
            w.cmdCancel->click();
            status = w.grdDetails->TextMatrix(1, 7);
        },
        [](frmRequestCancellation &w) { w.cmdClose->click(); });
    QCOMPARE(statusBefore, QString());
    QCOMPARE(fx.messageTexts(),
             (QStringList{QStringLiteral("Do you want to cancel this request? "), charges::postingChangedMessage()}));
    QCOMPARE(fx.messages.value(1).title, QStringLiteral("Message"));
    QCOMPARE(fx.statements().value(0).section(QLatin1Char(' '), 0, 0),
             perExam ? QStringLiteral("QuinSet..spQns_CancelRequestPerExam") : QStringLiteral("QuinSet..spQns_CancelRequest"));
    QCOMPARE(fx.statements().value(1),
             (perExam ? QStringLiteral("Quinset..spQns_SearchRequestCancellationPerExam '0000000002B'")
                      : QStringLiteral("Quinset..spQns_SearchRequestForCancellation '0000000002B'")));
    QCOMPARE(status, statusAfter);
}

VELMORA_TEST_MAIN(TestAnotherWorkstation)
#include "tst_anotherworkstation.moc"
