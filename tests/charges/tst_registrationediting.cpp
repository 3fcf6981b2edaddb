#include "ChargeTestSupport.h"

#include "charges/ChargeStatements.h"
#include "charges/frmPERegisterEditing.h"
#include "controls/MsgBox.h"
#include "search/EntryWindows.h"

#include <QTest>

using testsupport::Fixture;
using namespace platform;

// Registration editing on a visit with several requests: the window shows the
// visit's latest request that is not cancelled, and Save corrects that one
// and its own package lines alone.
namespace editing {

// A request of the visit with its one package line. Its values are kept
// apart from what the test's Save sends, so a request written over shows.
struct Request
{
    int id;
    QString controlNum, caseType, status, time;
};

} // namespace editing

Q_DECLARE_METATYPE(editing::Request)

using editing::Request;

class TestRegistrationEditing : public QObject
{
    Q_OBJECT
private slots:
    void showsAndCorrectsTheLatestRequestAlone_data();
    void showsAndCorrectsTheLatestRequestAlone();
    void blankControlNumberIsRefused_data();
    void blankControlNumberIsRefused();
};

namespace {

const QString IDNum = QStringLiteral("0000000001B");
const QString HospNum = QStringLiteral("00000001");

QString requestsText(const QList<Request> &requests)
{
    QStringList texts;
    for (const Request &r : requests)
        texts << QStringLiteral("%1 %2 %3 %4 %5").arg(r.id).arg(r.controlNum, r.caseType, r.status, r.time);
    return texts.join(QStringLiteral("; "));
}

// The visit holds these requests only, each posted by CLERK with examiner
// 1012 and one line of its own ("LINE <id>", examiner 1012).
void postRequests(Fixture &fx, const QList<Request> &requests)
{
    fx.query(QStringLiteral("DELETE FROM QUINSET.tbQuinsetCharges WHERE IDNum = ?"), {IDNum});
    fx.query(QStringLiteral("DELETE FROM QUINSET.tbQuinsetRequest WHERE IDNum = ?"), {IDNum});
    for (const Request &r : requests) {
        const QString refNum = QStringLiteral("T%1").arg(r.id);
        const QString transDate = QStringLiteral("2024-05-20 ") + r.time;
        fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestID, RequestNum, HospNum, IDNum, ControlNum,"
                                " LastName, FirstName, MiddleName, AccountNum, DoctorID, CaseType, Category, PackageID,"
                                " RefNum, Status, TransDate, UserID) VALUES (?, ?, ?, ?, ?, 'DELA CRUZ', 'JUAN', 'SANTOS',"
                                " 'C2', '1012', ?, '04', '04', ?, ?, ?, 'CLERK')"),
                 {r.id, refNum, HospNum, IDNum, r.controlNum, r.caseType, refNum, r.status, transDate});
        fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID,"
                                " Description, Amount, DoctorID, UserID, RefNum, AccountNum, PackageID, TransDate, Status)"
                                " VALUES (?, ?, ?, 'XR', 'X001', ?, 250, '1012', 'CLERK', ?, 'C2', '04', ?, ?)"),
                 {HospNum, IDNum, refNum, QStringLiteral("LINE %1").arg(r.id), refNum, transDate,
                  r.status == QLatin1String("C") ? QStringLiteral("C") : r.status});
    }
}

// Every request of the visit with its line: request number, control number,
// case type, examiner, user, status, then the line's examiner.
QStringList visitRequests(Fixture &fx)
{
    const db::Recordset rows = fx.query(
        QStringLiteral("SELECT r.RequestID, r.ControlNum, r.CaseType, r.DoctorID, r.UserID, r.Status, ch.DoctorID"
                       "  FROM QUINSET.tbQuinsetRequest r LEFT JOIN QUINSET.tbQuinsetCharges ch ON ch.RefNum = r.RefNum"
                       " WHERE r.IDNum = ? ORDER BY r.RequestID"),
        {IDNum});
    QStringList texts;
    for (const QStringList &row : testsupport::rowsOf(rows))
        texts << row.join(QLatin1Char(' '));
    return texts;
}

// The search window's posting row of the visit; its control number is the
// list's, which the window replaces with the stored one.
HandOverRows::PostingRow postingRow()
{
    HandOverRows::PostingRow row;
    row.Sname = QStringLiteral("DELA CRUZ");
    row.Fname = QStringLiteral("JUAN");
    row.Mname = QStringLiteral("SANTOS");
    row.ControlNo = QStringLiteral("LISTED");
    row.HospNo = HospNum;
    row.Status = 0;
    row.Sex = 0;
    row.Birth = QStringLiteral("03/14/1985");
    row.Code = QStringLiteral("C2");
    row.Company = QStringLiteral("DORVEL SHIPPING CORPORATION");
    row.AdmNo = IDNum;
    return row;
}

} // namespace

void TestRegistrationEditing::showsAndCorrectsTheLatestRequestAlone_data()
{
    // The visit's requests; the control number and case-type element shown;
    // every request after Save, which sends control number 90009, case type
    // "U" and examiner 1002 (user ADMIN); the slip's own line.
    QTest::addColumn<QList<Request>>("requests");
    QTest::addColumn<QString>("shownControl");
    QTest::addColumn<int>("shownCase");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("slipLine");

    QTest::newRow("cancelled older, open newer")
        << QList<Request>{{101, "90003", "A", "C", "09:00:00"}, {102, "90008", "C", "", "10:00:00"}} << "90008" << 3
        << QStringList{"101 90003 A 1012 CLERK C 1012", "102 90009 U 1002 ADMIN  1002"} << "LINE 102";
    // Of two saved in the same second the higher request number is the newer.
    QTest::newRow("two open in one second")
        << QList<Request>{{201, "90011", "A", "", "10:00:00"}, {202, "90012", "C", "", "10:00:00"}} << "90012" << 3
        << QStringList{"201 90011 A 1012 CLERK  1012", "202 90009 U 1002 ADMIN  1002"} << "LINE 202";
    // The time decides before the request number.
    QTest::newRow("two open at different times")
        << QList<Request>{{301, "90021", "C", "", "11:00:00"}, {302, "90022", "A", "", "10:00:00"}} << "90021" << 3
        << QStringList{"301 90009 U 1002 ADMIN  1002", "302 90022 A 1012 CLERK  1012"} << "LINE 301";
    QTest::newRow("one open only") << QList<Request>{{401, "90031", "A", "", "10:00:00"}} << "90031" << 1
                                   << QStringList{"401 90009 U 1002 ADMIN  1002"} << "LINE 401";
    // A request with its result is still the visit's: corrected, and its slip printed.
    QTest::newRow("one with its result, an older cancelled")
        << QList<Request>{{501, "90041", "P", "C", "09:00:00"}, {502, "90042", "A", "R", "10:00:00"}} << "90042" << 1
        << QStringList{"501 90041 P 1012 CLERK C 1012", "502 90009 U 1002 ADMIN R 1002"} << "LINE 502";
}

void TestRegistrationEditing::showsAndCorrectsTheLatestRequestAlone()
{
    QFETCH(QList<Request>, requests);
    QFETCH(QString, shownControl);
    QFETCH(int, shownCase);
    QFETCH(QStringList, after);
    QFETCH(QString, slipLine);
    Fixture fx;
    testsupport::startComponents(fx);
    postRequests(fx, requests);

    QString control;
    int caseType = -1;
    std::shared_ptr<chargetest::Slip> slip;
    testsupport::inModal<frmPERegisterEditing>([&](frmPERegisterEditing &w) {
        control = w.txtControlNo->text();
        caseType = w.optCase->checkedIndex();
        w.txtControlNo->setText(QStringLiteral("90009"));
        w.optCase->setChecked(5);
        w.txtDoctorID->setText(QStringLiteral("1002"));
        fx.answer(vbYes);
        slip = chargetest::closeViewer();
        w.cmdSave->click();
    });
    EntryWindows::openRegistrationEditing(postingRow());
    testsupport::settle();

    const QString context = requestsText(requests);
    QVERIFY2(control == shownControl, qPrintable(control + QStringLiteral(" shown of ") + context));
    QCOMPARE(caseType, shownCase);
    QCOMPARE(visitRequests(fx), after);
    QVERIFY2(slip && slip->shown, qPrintable(fx.messageTexts().join('|')));
    QVERIFY2(slip->text.contains(slipLine) && slip->text.contains(QStringLiteral("90009")), qPrintable(slip->text));
    for (const Request &r : requests) {
        const QString line = QStringLiteral("LINE %1").arg(r.id);
        QVERIFY2(line == slipLine || !slip->text.contains(line), qPrintable(slip->text));
    }
}

void TestRegistrationEditing::blankControlNumberIsRefused_data()
{
    // Typed over the request's 00001 before Save; the messages shown.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    // The duplicate check empties the box and keeps the click; Save is clicked again.
    QTest::newRow("emptied by the duplicate check")
        << "00002"
        << QStringList{"You have entered a duplicate Control No.\n(O'BRIEN, MARY ANNE)", charges::blankControlNumberMessage()};
    QTest::newRow("emptied by the clerk") << "" << QStringList{charges::blankControlNumberMessage()};
}

// Save never writes an empty control number over the request's.
void TestRegistrationEditing::blankControlNumberIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    Fixture fx;
    testsupport::startComponents(fx);
    bool stayedOpen = false, focusInBox = false;
    testsupport::inModal<frmPERegisterEditing>([&](frmPERegisterEditing &w) {
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w, 2000));
        QCOMPARE(w.txtControlNo->text(), QStringLiteral("00001"));
        w.txtControlNo->setFocus();
        w.txtControlNo->selectAll();
        QTest::keyClick(w.txtControlNo, Qt::Key_Delete);
        QTest::keyClicks(w.txtControlNo, typed);
        fx.clearStatements();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        // Save again, the focus still in the emptied box.
        if (w.isVisible() && !typed.isEmpty())
            w.cmdSave->click();
        stayedOpen = w.isVisible();
        focusInBox = w.txtControlNo->hasFocus();
        if (stayedOpen)
            w.cmdCancel->click();
    });
    EntryWindows::openRegistrationEditing(postingRow());
    testsupport::settle();
    QCOMPARE(fx.messageTexts().join(QStringLiteral(" | ")), messages.join(QStringLiteral(" | ")));
    QCOMPARE(fx.messages.last().icon, int(vbExclamation));
    QCOMPARE(fx.messages.last().title, QStringLiteral("Message"));
    QVERIFY(stayedOpen);
    QVERIFY(focusInBox);
    QVERIFY2(chargetest::statementsStartingWith(fx, "Quinset..spQns_SaveEditedRegistration").isEmpty(),
             qPrintable(fx.statements().join('|')));
    QCOMPARE(visitRequests(fx).value(0), QStringLiteral("1 00001 P 1002 ADMIN  1002"));
}

VELMORA_TEST_MAIN(TestRegistrationEditing)
#include "tst_registrationediting.moc"
