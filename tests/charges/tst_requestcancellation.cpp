/*
 * Exercises the request cancellation window in its two modes: per package, where each grid row is
 * a posting, and per exam, where each row is one charge line. Each test calls
 * testsupport::startComponents and then runs its steps inside inWindow, which loads the window and
 * hands it to chargetest::inWindow with a closer that clicks cmdClose. search types text into
 * txtSearch and presses Return; choose makes current the grid row whose column matches. The
 * assertions compare recorded statements, message texts, grid cells, reprinted slips and the
 * charge table's rows once the window is gone.
 */
#include "ChargeTestSupport.h"

#include "charges/frmRequestCancellation.h"
#include "controls/FlexGrid.h"
#include "controls/MsgBox.h"

#include <QTest>

using testsupport::Fixture;
using namespace platform;

namespace {

void inWindow(std::function<void(frmRequestCancellation &)> action)
{
    // The third argument, which clicks cmdClose, is the closer given to chargetest::inWindow, so
    // the window is shut through its own button.
    chargetest::inWindow<frmRequestCancellation>(Forms::load<frmRequestCancellation>(), action, [](frmRequestCancellation &w) { w.cmdClose->click(); });
}

void search(frmRequestCancellation &w, const QString &text)
{
    w.txtSearch->setFocus();
    // Clearing first makes the typed text replace the previous search instead of appending to it.
    w.txtSearch->clear();
    // The text is typed key by key and Return is sent, as a user would, rather than setting the
    // text directly.
    QTest::keyClicks(w.txtSearch, text);
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
}

// The line of the list that holds text in column, made current; 0 when none does.
int choose(frmRequestCancellation &w, int column, const QString &text)
{
    // Row 0 is the header, so the scan starts at 1, which leaves 0 free to mean no match; the
    // callers wrap choose in QVERIFY for that reason.
    for (int row = 1; row < w.grdDetails->Rows(); ++row) {
        if (w.grdDetails->TextMatrix(row, column) == text) {
            w.grdDetails->setRow(row);
            return row;
        }
    }
    return 0;
}

QString header(FlexGrid *grid, int column)
{
    // Header cells may carry padding, so they are trimmed before comparison.
    return grid->TextMatrix(0, column).trimmed();
}

} // namespace

class TestRequestCancellation : public QObject
{
    Q_OBJECT
private slots:
    void searchesPerPackageAndPerExam();
    void cancelsAPackagePostingAndSearchesAgain();
    void cancelsOneExamination();
    void refusesACancelledOrResultedPosting_data();
    void refusesACancelledOrResultedPosting();
    void anEmptiedListCancelsNothing();
    void windowFitsTheScreen();
    void reprintsWithTheModesSlipType_data();
    void reprintsWithTheModesSlipType();
    void perPackageAmountIsTheSlips();
    void perExamCancelsTheChosenLineAlone_data();
    void perExamCancelsTheChosenLineAlone();
};

void TestRequestCancellation::searchesPerPackageAndPerExam()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QStringList seen;
    inWindow([&](frmRequestCancellation &w) {
        seen << header(w.grdDetails, 3) << header(w.grdDetails, 4);
        search(w, QStringLiteral("dela cruz"));
        // Rows() counts the header row, so Rows() - 1 is the number of postings found: one here.
        seen << QString::number(w.grdDetails->Rows() - 1) << w.grdDetails->TextMatrix(1, 5)
             << w.grdDetails->TextMatrix(1, 6);
        // Switching to per exam runs the same search again in that mode: the headers change to
        // ItemID and Description, 14 lines appear, and the search text is kept.
        w.optPerExam->click();
        seen << header(w.grdDetails, 3) << header(w.grdDetails, 4) << QString::number(w.grdDetails->Rows() - 1)
             << w.txtSearch->text();
    });
    QCOMPARE(seen, (QStringList{"PackageID", "Package", "1", "00000001", "2860.00", "ItemID", "Description", "14",
                                "dela cruz"}));
    QCOMPARE(fx.statements().mid(0, 2),
             (QStringList{"Quinset..spQns_SearchRequestForCancellation 'dela cruz'",
                          "Quinset..spQns_SearchRequestCancellationPerExam 'dela cruz'"}));
}

void TestRequestCancellation::cancelsAPackagePostingAndSearchesAgain()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QString status;
    inWindow([&](frmRequestCancellation &w) {
        search(w, QStringLiteral("0000000002B"));
        fx.clearStatements();
        // Queues a Yes for the confirmation question that the cancel click asks.
        fx.answer(vbYes);
        w.cmdCancel->click();
        // Read after the search that follows cancelling, so the cell shows the posting's new
        // status.
        status = w.grdDetails->TextMatrix(1, 7);
    });
    // The cancel call takes the posting's reference number, the searched ID number and the user,
    // and is followed by the package search repeated with the same text.
    QCOMPARE(fx.statements(), (QStringList{"QuinSet..spQns_CancelRequest '00000002', '0000000002B', 'ADMIN'",
                                           "Quinset..spQns_SearchRequestForCancellation '0000000002B'"}));
    QCOMPARE(fx.messageTexts(), (QStringList{"Do you want to cancel this request? ", "Data successfuly cancelled."}));
    QCOMPARE(status, QStringLiteral("CANCELLED"));
    // All 7 charge lines carrying that reference number must end with status C.
    QCOMPARE(fx.query("SELECT count(*) AS n FROM QUINSET.tbQuinsetCharges WHERE RefNum = '00000002' AND Status = 'C'")
                 .field("n").toInt(),
             7);
}

void TestRequestCancellation::cancelsOneExamination()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QString sent;
    inWindow([&](frmRequestCancellation &w) {
        w.optPerExam->setChecked(true);
        search(w, QStringLiteral("00000005"));
        // Column 3 holds the item code in per-exam mode.
        QVERIFY(choose(w, 3, QStringLiteral("X002")));
        // Column 8 is echoed as the fourth argument of the cancel call; reading it from the grid
        // keeps its value out of the test.
        sent = w.grdDetails->TextMatrix(w.grdDetails->Row(), 8);
        fx.clearStatements();
        fx.answer(vbYes);
        w.cmdCancel->click();
    });
    QCOMPARE(fx.statements().value(0),
             QStringLiteral("QuinSet..spQns_CancelRequestPerExam '00000005', '0000000001B', 'X002', '%1', 'ADMIN', 'XR'").arg(sent));
    const db::Recordset lines = fx.query("SELECT ItemID, Status FROM QUINSET.tbQuinsetCharges WHERE RefNum = '00000005' ORDER BY ChargeID");
    QStringList states;
    for (const auto &row : lines.rows())
        states << row.value(0).toString() + QLatin1Char('=') + row.value(1).toString();
    // The expected states show the X002 line as C and the line coded 1002 with an empty status.
    QCOMPARE(states, (QStringList{"X002=C", "1002=", "L007=C"}));
}

void TestRequestCancellation::refusesACancelledOrResultedPosting_data()
{
    QTest::addColumn<QString>("idNum");
    // One posting already cancelled and one with a result; both must be refused with the same
    // message.
    QTest::newRow("cancelled") << "0000000003B";
    QTest::newRow("with result") << "0000000007B";
}

void TestRequestCancellation::refusesACancelledOrResultedPosting()
{
    QFETCH(QString, idNum);
    Fixture fx;
    testsupport::startComponents(fx);
    inWindow([&](frmRequestCancellation &w) {
        search(w, idNum);
        fx.clearStatements();
        // No answer is queued: the refusal comes without any confirmation question.
        w.cmdCancel->click();
    });
    QCOMPARE(fx.messageTexts(), QStringList{"You cannot cancel request.(Cancelled/With Result Status)"});
    QCOMPARE(fx.messages.first().icon, int(vbInformation));
    // The refusal must come before any statement is sent.
    QVERIFY(fx.statements().isEmpty());
}

void TestRequestCancellation::anEmptiedListCancelsNothing()
{
    Fixture fx;
    testsupport::startComponents(fx);
    int rows = 0;
    inWindow([&](frmRequestCancellation &w) {
        search(w, QStringLiteral("DELA CRUZ"));
        // A search with no match leaves Rows() at 2, the header and one line holding no posting,
        // so the earlier results must no longer be cancellable.
        search(w, QStringLiteral("NOBODY"));
        rows = w.grdDetails->Rows();
        fx.clearStatements();
        w.cmdCancel->click();
    });
    QCOMPARE(rows, 2);
    QVERIFY(fx.messages.isEmpty());
    QVERIFY(fx.statements().isEmpty());
}

void TestRequestCancellation::windowFitsTheScreen()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QRect window, screen;
    inWindow([&](frmRequestCancellation &w) {
        window = w.frameGeometry();
        screen = w.screen()->availableGeometry();
    });
    // The test screen (800 px wide) is narrower than the list's design; the list scrolls instead.
    QVERIFY2(screen.contains(window), qPrintable(QStringLiteral("%1 px wide").arg(window.width())));
}

void TestRequestCancellation::reprintsWithTheModesSlipType_data()
{
    QTest::addColumn<bool>("perPackage");
    QTest::addColumn<QString>("title");
    // Per-package mode must reprint the package slip, per-exam mode the plain charge slip.
    QTest::newRow("per package") << true << "PACKAGE CHARGE SLIP";
    QTest::newRow("per exam") << false << "CHARGE SLIP";
}

void TestRequestCancellation::reprintsWithTheModesSlipType()
{
    QFETCH(bool, perPackage);
    QFETCH(QString, title);
    Fixture fx;
    testsupport::startComponents(fx);
    std::shared_ptr<chargetest::Slip> slip;
    inWindow([&](frmRequestCancellation &w) {
        (perPackage ? w.optPerPack : w.optPerExam)->setChecked(true);
        // A cancelled posting can still be reprinted.
        search(w, QStringLiteral("0000000003B"));
        // The slip handle is taken before clicking Reprint and is read only after the window has
        // closed.
        slip = chargetest::closeViewer();
        w.cmdReprint->click();
    });
    QVERIFY(slip->shown);
    QVERIFY2(slip->text.contains(QStringLiteral("00000003")) && slip->text.contains(title), qPrintable(slip->text));
    // CHARGE SLIP is part of PACKAGE CHARGE SLIP, so the title check alone cannot tell the modes
    // apart; this comparison does.
    QCOMPARE(slip->text.contains(QStringLiteral("PACKAGE CHARGE SLIP")), perPackage);
    QVERIFY(fx.messages.isEmpty());
}

// A posting with a line cancelled per exam: its amount in the per-package
// list is what its slip adds up to.
void TestRequestCancellation::perPackageAmountIsTheSlips()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QStringList amounts;
    std::shared_ptr<chargetest::Slip> slip;
    inWindow([&](frmRequestCancellation &w) {
        search(w, QStringLiteral("0000000019B"));
        // Before any cancelling, the posting's per-package amount is 1210.00.
        amounts << w.grdDetails->TextMatrix(1, 6);
        w.optPerExam->click();
        QVERIFY(choose(w, 3, QStringLiteral("L007")));
        fx.answer(vbYes);
        w.cmdCancel->click();
        w.optPerPack->click();
        // After L007 is cancelled per exam, the same row reads 1090.00: 1210.00 - 1090.00 = 120.00
        // left with that line.
        amounts << w.grdDetails->TextMatrix(1, 5) + QLatin1Char(' ') + w.grdDetails->TextMatrix(1, 6);
        slip = chargetest::closeViewer();
        w.cmdReprint->click();
        // A posting cancelled whole counts nothing, as its slip does.
        search(w, QStringLiteral("0000000003B"));
        amounts << w.grdDetails->TextMatrix(1, 6) + QLatin1Char(' ') + w.grdDetails->TextMatrix(1, 7);
    });
    QCOMPARE(amounts, (QStringList{"1210.00", "00000008 1090.00", "0.00 CANCELLED"}));
    QVERIFY(slip->shown);
    // The slip must show the reduced total in its comma-grouped form and must no longer show the
    // old one.
    QVERIFY2(slip->text.contains(QStringLiteral("1,090.00")) && !slip->text.contains(QStringLiteral("1,210.00")),
             qPrintable(slip->text));
}

void TestRequestCancellation::perExamCancelsTheChosenLineAlone_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("centre");
    QTest::newRow("the x-ray's line") << "CHEST PA AND LATERAL" << "XR";
    QTest::newRow("the same code under another centre") << "DELA CRUZ, JOSE" << "MD";
}

// The item slip 00000005 gets a second line coded X002, a doctor's fee of a
// doctor whose code is the x-ray's item code, posted with the slip.
void TestRequestCancellation::perExamCancelsTheChosenLineAlone()
{
    QFETCH(QString, description);
    QFETCH(QString, centre);
    Fixture fx;
    testsupport::startComponents(fx);
    // Copies the X002 line of slip 00000005 as a second line under centre MD with another
    // description and amount, so two lines share one item code.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID,"
                            " Description, Amount, DoctorID, UserID, RefNum, AccountNum, PackageID, TransDate)"
                            " SELECT HospNum, IDNum, RequestNum, 'MD', 'X002', 'DELA CRUZ, JOSE', 400, DoctorID, UserID,"
                            " RefNum, AccountNum, PackageID, TransDate FROM QUINSET.tbQuinsetCharges"
                            " WHERE RefNum = '00000005' AND ItemID = 'X002'"));
    QString sent;
    inWindow([&](frmRequestCancellation &w) {
        w.optPerExam->setChecked(true);
        search(w, QStringLiteral("00000005"));
        // Column 4 is the description, and choosing by it picks one of the two X002 rows; the next
        // line confirms the code.
        QVERIFY(choose(w, 4, description));
        QCOMPARE(w.grdDetails->TextMatrix(w.grdDetails->Row(), 3), QStringLiteral("X002"));
        sent = w.grdDetails->TextMatrix(w.grdDetails->Row(), 8);
        fx.clearStatements();
        fx.answer(vbYes);
        w.cmdCancel->click();
    });
    const db::Recordset lines = fx.query(QStringLiteral("SELECT RevenueID, ItemID, Status FROM QUINSET.tbQuinsetCharges"
                                                        " WHERE RefNum = '00000005' AND ItemID = 'X002' ORDER BY ChargeID"));
    QStringList states;
    for (const auto &row : lines.rows())
        states << row.value(0).toString() + QLatin1Char('=') + row.value(2).toString();
    // Only the chosen centre's line becomes C; the other X002 line keeps an empty status.
    QCOMPARE(states, (QStringList{centre == QLatin1String("XR") ? "XR=C" : "XR=",
                                  centre == QLatin1String("MD") ? "MD=C" : "MD="}));
    // The centre sent as the last argument must be the chosen row's own centre.
    QCOMPARE(fx.statements().value(0),
             QStringLiteral("QuinSet..spQns_CancelRequestPerExam '00000005', '0000000001B', 'X002', '%1', 'ADMIN', '%2'")
                 .arg(sent, centre));
}

VELMORA_TEST_MAIN(TestRequestCancellation)
#include "tst_requestcancellation.moc"
