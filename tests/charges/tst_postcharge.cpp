/*
 * Qt Test cases that drive the charge-posting window only through its editors, grid, buttons and
 * message answers, then check what it shows, the statements it sends, the rows it stores and the
 * item slip it prints. Each case builds a Fixture and starts the components. Data that must be in
 * place when the window loads is inserted before startComponents. The case then runs inside
 * inWindow, which loads the form, runs the action and closes the window if the action left it
 * open. Answers to the confirm box (fx.answer) and the slip viewer's closing (closeViewer) are
 * armed before Save is clicked, because both come up inside that click. Checks on fx.statements()
 * rely on clearStatements being called just before the step under test.
 */
#include "ChargeTestSupport.h"

#include "charges/ChargeGrid.h"
#include "charges/frmPostCharge.h"
#include "controls/FlexGrid.h"
#include "controls/MsgBox.h"

#include <QTest>

using testsupport::Fixture;
using namespace platform;

namespace {

// Shows the window, runs action inside it and, unless it closed, closes it.
void inWindow(std::function<void(frmPostCharge &)> action)
{
    // The third lambda is the closer handed to chargetest::inWindow; clicking cmdClose takes the
    // window down the same way a user would.
    chargetest::inWindow<frmPostCharge>(Forms::load<frmPostCharge>(), action, [](frmPostCharge &w) { w.cmdClose->click(); });
}

// Sends the keys, then Enter, so the widget's own Enter handling runs as if a clerk had typed;
// setText alone would not trigger it.
void type(QWidget *box, const QString &keys)
{
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

// Joins columns 1 to 4 of a grid row with '|' and leaves column 0 out, so a filled line reads
// "XR|X001|CHEST PA|300" and an untouched one reads "|||".
QString line(FlexGrid *grid, int row)
{
    QStringList texts;
    for (int c = 1; c <= 4; ++c)
        texts << grid->TextMatrix(row, c);
    return texts.join(QLatin1Char('|'));
}

// Finds patients by (the beginning of) a last name and moves to the row of the first name.
void findPatient(frmPostCharge &w, const QString &lastName, const QString &firstName = QStringLiteral("RICARDO"))
{
    // Focus is set first so the typed keys and the Enter reach the name box.
    w.txtPatname->setFocus();
    type(w.txtPatname, lastName);
    // Rows start at 1 because row 0 is never a patient row here. Every match calls setRow, so with
    // duplicate first names the last one stays current. With no match the current row is left
    // unchanged.
    for (int row = 1; row < w.grdPatient->Rows(); ++row) {
        if (w.grdPatient->TextMatrix(row, 2) == firstName)
            w.grdPatient->setRow(row);
    }
}

// Types a line through the editors: centre, code (looked up), then the amount
// (an empty one accepts what the editor shows; none stays in the amount cell).
void enterLine(frmPostCharge &w, const QString &centre, const QString &code, const QString &amount)
{
    // The centre goes in through setEditText because cboCharge is a combo box; Enter then makes
    // the window act on that text.
    w.cboCharge->setEditText(centre);
    QTest::keyClick(w.cboCharge, Qt::Key_Return);
    w.txtEntry->setText(code);
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    // With a null amount, as in enterLine(w, "CT", "C001", QString()), the line stops with the
    // focus in the amount cell. With "" Enter is pressed on whatever rate the editor already
    // shows.
    if (amount.isNull())
        return;
    if (!amount.isEmpty())
        w.txtAmount->setText(amount);
    QTest::keyClick(w.txtAmount, Qt::Key_Return);
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot of
// the same name without the suffix.
class TestPostCharge : public QObject
{
    Q_OBJECT
private slots:
    void opensWithCentresAndEmptyLines();
    void searchTakesThePatientAndRequestingDoctor();
    void gridFlow_data();
    void gridFlow();
    void duplicateItemOfTheSameCentreIsRefused();
    void doctorFromThePickListEnablesSave();
    void linesAreFilledFromTheTop();
    void enterOnTheLastLineAddsOne();
    void savesTheLinesAndPrintsTheItemSlip();
    void itemSlipTakesTheVisitsStandingControlNumber_data();
    void itemSlipTakesTheVisitsStandingControlNumber();
    void saveStopsAtTheFirstIncompleteLine();
    void noSaysNoAndDrawsNothing();
    void aRefusedLineSavesNothingAndPrintsNoSlip();
    void amountThatIsNoFiniteNumberIsNeverPosted_data();
    void amountThatIsNoFiniteNumberIsNeverPosted();
    void packageOfAnOpenRequest();
    void lineBeingTypedIsInView();
    void twentyLinesTypedAreSavedInOrder();
    void escInALineTakesBackOnlyThatCell();
};

// Opening the window must first list the revenue centres. It then shows nine empty lines, keeps
// Save disabled until a patient or doctor is chosen, and shows the centre box ready for the first
// line.
void TestPostCharge::opensWithCentresAndEmptyLines()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QStringList centres;
    int lines = 0;
    bool saveEnabled = true, centreBoxShown = false;
    QString total;
    inWindow([&](frmPostCharge &w) {
        for (int i = 0; i < w.cboCharge->count(); ++i)
            centres << w.cboCharge->itemText(i);
        // Rows() counts row 0 too, so ten rows mean nine charge lines.
        lines = w.grdCharges->Rows() - 1;
        saveEnabled = w.cmdSave->isEnabled();
        centreBoxShown = w.cboCharge->isVisible();
    });
    // value(0) is the first statement sent since startComponents, so the centre list must come
    // before any other query.
    QCOMPARE(fx.statements().value(0), QStringLiteral("QUINSET..spQuinset_ListofRevenueCenter"));
    QCOMPARE(centres.first(), QStringLiteral("AU"));
    QVERIFY(centres.contains(QStringLiteral("MD")));
    QCOMPARE(lines, 9);
    QVERIFY(!saveEnabled);
    QVERIFY(centreBoxShown);
}

// A name search fills the visit fields from the chosen row, looks up the requesting doctor of each
// visit listed, and enables Save. A second search, with the receivable box partly checked, sends
// the flag as '1'.
void TestPostCharge::searchTakesThePatientAndRequestingDoctor()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QStringList shown;
    inWindow([&](frmPostCharge &w) {
        // Clearing here keeps the window's opening queries out of the statements compared below.
        fx.clearStatements();
        // Typed in small letters on purpose: the statement below shows the name sent as 'NU'.
        findPatient(w, QStringLiteral("nu"));
        shown << w.lblNumber->text() << w.txtSname->text() << w.txtHospNo->text() << w.txtIDNum->text()
              << w.txtSex->text() << w.txtDoctorCode->text() << w.txtDoctorName->text() << w.txtAccountCode->text()
              << w.txtCompany->text() << (w.cmdSave->isEnabled() ? "save" : "no save");
        // PartiallyChecked is the state that turns the search's second argument from '0' into '1'.
        w.chkReceivable->setCheckState(Qt::PartiallyChecked);
        w.cmdSearch->click();
    });
    QCOMPARE(shown, (QStringList{"2", "NUÑEZ", "00000005", "0000000005B", "MALE", "1012", "IBAÑEZ, ROSARIO VALDEZ",
                                 "P19", "BRASK MARINE SERVICES", "save"}));
    QCOMPARE(fx.statements().value(0), QStringLiteral("QUINSET..spQuinset_ListofCharges 'NU', '0'"));
    // Only the first two lookups are compared; they follow the order of the listed visits,
    // 0000000031B before 0000000005B.
    QCOMPARE(chargetest::statementsStartingWith(fx, "QuinSet.dbo.spQns_GetRequestingDoctor").mid(0, 2),
             (QStringList{"QuinSet.dbo.spQns_GetRequestingDoctor '0000000031B'",
                          "QuinSet.dbo.spQns_GetRequestingDoctor '0000000005B'"}));
    QCOMPARE(chargetest::statementsStartingWith(fx, "QUINSET..spQuinset_ListofCharges").value(1),
             QStringLiteral("QUINSET..spQuinset_ListofCharges 'NU', '1'"));
}

// Rows of steps for gridFlow with the grid lines and total they should leave. Example, "the last
// line's amount left by a click": XR X001 keeps its rate of 300, then 450 is typed into LB L001's
// amount without Enter and the click on cell 1,2 leaves the cell. The total is 300 + 450 = 750.00.
// In the overflow row, 1e309 stays in the cell but adds nothing, leaving 300.00.
void TestPostCharge::gridFlow_data()
{
    // Each step: the editor to type into (c centre, e code, a amount), the text, then Enter;
    // or t: the amount typed without Enter, k: a click on the grid's cell "row,column".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("total");
    QTest::newRow("a rated item takes its rate, Enter keeps it")
        << QStringList{"c:XR", "e:X001", "a:"} << QStringList{"XR|X001|CHEST PA|300", "|||"} << "300.00";
    QTest::newRow("a typed amount replaces the rate; grouping read past")
        << QStringList{"c:LB", "e:L001", "a:1,500.00"} << QStringList{"LB|L001|COMPLETE BLOOD COUNT|1,500.00", "|||"}
        << "1,500.00";
    QTest::newRow("heart station and doctor's fee leave the amount to the user")
        << QStringList{"c:CT", "e:C001", "a:", "c:HS", "e:H001"}
        << QStringList{"CT|C001|CT SCAN OF THE HEAD, PLAIN|5200", "HS|H001|ELECTROCARDIOGRAM (ECG)|"} << "5,200.00";
    QTest::newRow("doctor's fee names the doctor as stored")
        << QStringList{"c:MD", "e:1007", "a:500"} << QStringList{"MD|1007|O'NEIL, PATRICK SY|500", "|||"} << "500.00";
    QTest::newRow("an unknown code leaves the line and moves to the amount")
        << QStringList{"c:XR", "e:NOPE", "a:50"} << QStringList{"XR|||50", "|||"} << "50.00";
    QTest::newRow("a small-letter centre is an other revenue centre")
        << QStringList{"c:xr", "e:X001"} << QStringList{"xr|||", "|||"} << "0.00";
    QTest::newRow("the last line's amount left by a click counts in the total")
        << QStringList{"c:XR", "e:X001", "a:", "c:LB", "e:L001", "t:450", "k:1,2"}
        << QStringList{"XR|X001|CHEST PA|300", "LB|L001|COMPLETE BLOOD COUNT|450", "|||"} << "750.00";
    QTest::newRow("an overflowing amount counts as no number in the total")
        << QStringList{"c:XR", "e:X001", "a:", "c:LB", "e:L001", "a:1e309"}
        << QStringList{"XR|X001|CHEST PA|300", "LB|L001|COMPLETE BLOOD COUNT|1e309", "|||"} << "300.00";
    QTest::newRow("an other revenue centre lists its own items")
        << QStringList{"c:DN", "e:T001", "a:"} << QStringList{"DN|T001|DENTAL EXAMINATION|200", "|||"} << "200.00";
}

// Replays one data row: each step's first letter picks the action and the text after "x:" is what
// it types.
void TestPostCharge::gridFlow()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, lines);
    QFETCH(QString, total);
    Fixture fx;
    testsupport::startComponents(fx);
    QStringList shown;
    QString shownTotal;
    inWindow([&](frmPostCharge &w) {
        for (const QString &step : steps) {
            // mid(2) strips the letter and colon, so "a:" gives an empty text, meaning Enter on
            // the editor's current content.
            const QString text = step.mid(2);
            if (step.startsWith('t')) {
                w.txtAmount->setText(text);
                continue;
            }
            if (step.startsWith('k')) {
                // cellRect is in grid coordinates while mouse events go to the viewport, hence the
                // mapFrom before the click.
                const QPoint at = w.grdCharges->cellRect(text.section(',', 0, 0).toInt(), text.section(',', 1).toInt()).center();
                QTest::mouseClick(w.grdCharges->viewport(), Qt::LeftButton, {}, w.grdCharges->viewport()->mapFrom(w.grdCharges, at));
                continue;
            }
            QWidget *box = step.startsWith('c') ? static_cast<QWidget *>(w.cboCharge)
                           : step.startsWith('e') ? static_cast<QWidget *>(w.txtEntry)
                                                  : static_cast<QWidget *>(w.txtAmount);
            // The centre always goes through setEditText. For code and amount an empty text leaves
            // the editor untouched, so Enter accepts what it shows, such as the item's rate.
            if (step.startsWith('c'))
                w.cboCharge->setEditText(text);
            else if (!text.isEmpty())
                static_cast<QLineEdit *>(box)->setText(text);
            QTest::keyClick(box, Qt::Key_Return);
        }
        // Only as many lines as the row expects are read, so a row lists one empty line to prove
        // nothing spilled past the last entry.
        for (int row = 1; row <= lines.size(); ++row)
            shown << line(w.grdCharges, row);
        shownTotal = w.txtTotal->text();
    });
    QCOMPARE(shown, lines);
    QCOMPARE(shownTotal, total);
}

// Entering a code already on the grid under the same centre brings up one message. The line stays
// with its centre only and the entry box is emptied. The same code under another centre is
// accepted.
void TestPostCharge::duplicateItemOfTheSameCentreIsRefused()
{
    Fixture fx;
    testsupport::startComponents(fx);
    // The same code under another centre.
    fx.query("INSERT INTO BUILD_FILE.tbRevenueItem (RevenueID, ItemID, Description, RateE, RateF) "
             "VALUES ('LB', 'C001', 'LAB C001', 90, 100)");
    QStringList shown;
    inWindow([&](frmPostCharge &w) {
        enterLine(w, "CT", "C001", "");
        enterLine(w, "CT", "C001", QString());
        shown << line(w.grdCharges, 2) << QString::number(w.grdCharges->Col()) << w.txtEntry->text();
        w.txtEntry->setText("C002");
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        QTest::keyClick(w.txtAmount, Qt::Key_Return);
        // LB C001 comes from the row inserted above; it shows 100, the RateF column, in this
        // window.
        enterLine(w, "LB", "C001", QString());
        shown << line(w.grdCharges, 3);
    });
    QCOMPARE(fx.messageTexts(), QStringList{"Examination already selected."});
    QCOMPARE(fx.messages.first().title, QStringLiteral("Message"));
    QCOMPARE(shown, (QStringList{"CT|||", "2", "", "LB|C001|LAB C001|100"}));
}

// Picking a doctor by name through the examiner pick list fills code and name and enables Save,
// with no patient chosen.
void TestPostCharge::doctorFromThePickListEnablesSave()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QStringList shown;
    inWindow([&](frmPostCharge &w) {
        shown << (w.cmdSave->isEnabled() ? "save" : "no save");
        testsupport::pickCode(QStringLiteral("SANTOS"), w.cmdExaminer);
        shown << w.txtDoctorCode->text() << w.txtDoctorName->text() << (w.cmdSave->isEnabled() ? "save" : "no save");
    });
    QCOMPARE(shown, (QStringList{"no save", "1001", "SANTOS, MARIA ELENA REYES", "save"}));
}

// After one line, asking for row 4 leaves row 2 current: the grid keeps the current line at the
// first empty one and keeps the centre box shown there.
void TestPostCharge::linesAreFilledFromTheTop()
{
    Fixture fx;
    testsupport::startComponents(fx);
    int row = 0;
    bool centreBoxThere = false;
    inWindow([&](frmPostCharge &w) {
        enterLine(w, "XR", "X001", "");
        w.grdCharges->setRow(4);
        row = w.grdCharges->Row();
        centreBoxThere = w.cboCharge->isVisible();
    });
    QCOMPARE(row, 2);
    QVERIFY(centreBoxThere);
}

void TestPostCharge::enterOnTheLastLineAddsOne()
{
    Fixture fx;
    testsupport::startComponents(fx);
    int rows = 0, row = 0, column = 0;
    bool addedLineShown = false;
    inWindow([&](frmPostCharge &w) {
        for (int line = 1; line <= 9; ++line) {
            for (int c = 1; c <= 3; ++c)
                w.grdCharges->setTextMatrix(line, c, QStringLiteral("X%1").arg(c));
        }
        w.grdCharges->setRow(9);
        w.grdCharges->setCol(4);
        w.txtAmount->setText(QStringLiteral("10"));
        QTest::keyClick(w.txtAmount, Qt::Key_Return);
        rows = w.grdCharges->Rows();
        addedLineShown = chargetest::cellInView(w.grdCharges, 10, 1);
        row = w.grdCharges->Row();
        column = w.grdCharges->Col();
    });
    QCOMPARE(rows, 11);
    // The new line is entered, scrolled into view.
    QCOMPARE(row, 10);
    QCOMPARE(column, 1);
    QVERIFY(addedLineShown);
}

// A confirmed save draws a reference number and a request number, then sends one save statement
// per line in grid order. It stores both lines, unloads the window and shows the item slip. The
// slip total 1,230.50 is X002's rate of 480 plus the typed 750.5.
void TestPostCharge::savesTheLinesAndPrintsTheItemSlip()
{
    Fixture fx;
    testsupport::startComponents(fx);
    std::shared_ptr<chargetest::Slip> slip;
    inWindow([&](frmPostCharge &w) {
        findPatient(w, "NU");
        enterLine(w, "XR", "X002", "");
        enterLine(w, "MD", "1007", "750.5");
        // Cleared after the lines are typed, so the comparison starts at the number draws.
        fx.clearStatements();
        fx.answer(vbYes);
        slip = chargetest::closeViewer();
        w.cmdSave->click();
    });
    QVERIFY(!Forms::exists<frmPostCharge>());
    QCOMPARE(fx.statements().mid(0, 2),
             (QStringList{"Patient_Data..sp_Velmora_GetNewRefNum", "Patient_Data..sp_Velmora_GetNewRequestNum "}));
    // '00000009' is the reference number drawn above and appears in both statements; 480 is X002's
    // catalogue rate, 750.5 the typed amount.
    QCOMPARE(chargetest::statementsStartingWith(fx, "QuinSet..spQns_SaveBilling"),
             (QStringList{"QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster '00000005', '0000000005B','00000009', "
                          "'X002', '480', '1012', 'ADMIN',  '00000009', 'P19', 'XR', '' ",
                          "QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster '00000005', '0000000005B','00000009', "
                          "'1007', '750.5', '1012', 'ADMIN',  '00000009', 'P19', 'MD', '' "}));
    QCOMPARE(fx.messageTexts(), QStringList{"Saving charges. Are you sure?"});
    // The same reference number selects exactly the two stored lines.
    const db::Recordset saved = fx.query("SELECT Description FROM QUINSET.tbQuinsetCharges WHERE RefNum = '00000009' ORDER BY ChargeID");
    QCOMPARE(saved.recordCount(), 2);
    QVERIFY(slip->shown);
    QVERIFY2(slip->text.contains("O'NEIL, PATRICK SY") && slip->text.contains("1,230.50"), qPrintable(slip->text));
    // The item charges carry the visit's control number.
    QVERIFY2(slip->text.contains("Control No.: 00005"), qPrintable(slip->text));
}

// Each row sets up the visit's requests and gives the control-number text the slip should show, or
// "" for none. In the template, %1 gives request 0000070%1, control number 0070%1 and hour 0%1, so
// openEarlier has control number 00701 at 01:00 with an empty status. cancelledLater has 00702 at
// 02:00 with status C, and noResult removes the visit's client result.
void TestPostCharge::itemSlipTakesTheVisitsStandingControlNumber_data()
{
    // The visit (NUÑEZ's) has a saved client result with control number 00005 and no request.
    const QString request = QStringLiteral(
        "INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName,"
        " AccountNum, DoctorID, RefNum, Status, TransDate) VALUES ('0000070%1', '00000005', '0000000005B', '0070%1',"
        " 'NUÑEZ', 'RICARDO', 'P19', '1012', '0000070%1', '%2', '2024-05-08 0%1:00:00')");
    const QString openEarlier = request.arg(QStringLiteral("1"), QString());
    const QString cancelledLater = request.arg(QStringLiteral("2"), QStringLiteral("C"));
    const QString noResult = QStringLiteral("DELETE FROM QUINSET.tbQuinsetClientResult WHERE IDNum = '0000000005B'");
    QTest::addColumn<QStringList>("setUp");
    QTest::addColumn<QString>("shown");
    QTest::newRow("only a saved client result") << QStringList{} << "Control No.: 00005";
    QTest::newRow("an open request") << QStringList{openEarlier} << "Control No.: 00701";
    QTest::newRow("newest request cancelled, an older one open")
        << QStringList{openEarlier, cancelledLater} << "Control No.: 00701";
    QTest::newRow("every request cancelled") << QStringList{cancelledLater} << "Control No.: 00005";
    QTest::newRow("every request cancelled, no result") << QStringList{cancelledLater, noResult} << "";
    QTest::newRow("none") << QStringList{noResult} << "";
}

// A cancelled request's control number never reaches the slip; with none
// standing, the slip leaves the label out.
void TestPostCharge::itemSlipTakesTheVisitsStandingControlNumber()
{
    // The setup statements run before startComponents, so the window loads with these requests
    // already stored.
    QFETCH(QStringList, setUp);
    QFETCH(QString, shown);
    Fixture fx;
    for (const QString &statement : setUp)
        fx.query(statement);
    testsupport::startComponents(fx);
    std::shared_ptr<chargetest::Slip> slip;
    inWindow([&](frmPostCharge &w) {
        findPatient(w, "NU");
        enterLine(w, "XR", "X002", "");
        fx.answer(vbYes);
        slip = chargetest::closeViewer();
        w.cmdSave->click();
    });
    QVERIFY(slip->shown);
    QVERIFY2(slip->text.contains("NUÑEZ, RICARDO LIM"), qPrintable(slip->text));
    // An empty expectation means the slip must not carry the "Control No." label at all.
    if (shown.isEmpty())
        QVERIFY2(!slip->text.contains("Control No."), qPrintable(slip->text));
    else
        QVERIFY2(slip->text.contains(shown), qPrintable(slip->text));
}

// The second line's amount is 0. Save posts the first line only: one save statement and one stored
// row, so nothing after the zero line is sent.
void TestPostCharge::saveStopsAtTheFirstIncompleteLine()
{
    Fixture fx;
    testsupport::startComponents(fx);
    inWindow([&](frmPostCharge &w) {
        findPatient(w, "NU");
        enterLine(w, "XR", "X001", "");
        enterLine(w, "LB", "L001", "0");
        enterLine(w, "LB", "L002", "");
        fx.clearStatements();
        fx.answer(vbYes);
        chargetest::closeViewer();
        w.cmdSave->click();
    });
    QCOMPARE(chargetest::statementsStartingWith(fx, "QuinSet..spQns_SaveBillingChargesAndDepartmentsMaster").size(), 1);
    QCOMPARE(fx.query("SELECT * FROM QUINSET.tbQuinsetCharges WHERE RefNum = '00000009'").recordCount(), 1);
}

// Answering No leaves the window open and sends no statement at all, not even the number draws
// that a Yes starts with.
void TestPostCharge::noSaysNoAndDrawsNothing()
{
    Fixture fx;
    testsupport::startComponents(fx);
    bool open = false;
    inWindow([&](frmPostCharge &w) {
        findPatient(w, "NU");
        enterLine(w, "XR", "X001", "");
        fx.clearStatements();
        fx.answer(vbNo);
        w.cmdSave->click();
        open = w.isVisible();
    });
    QVERIFY(open);
    QVERIFY(fx.statements().isEmpty());
}

// The trigger aborts the insert of the L002 line. The error then appears as a second message
// starting "Error " with the database's text. No row of the visit is left, the X001 line included,
// the window stays open and no report is set.
void TestPostCharge::aRefusedLineSavesNothingAndPrintsNoSlip()
{
    Fixture fx;
    testsupport::startComponents(fx);
    fx.query("CREATE TRIGGER QUINSET.trRefuseUrinalysis BEFORE INSERT ON tbQuinsetCharges WHEN NEW.ItemID = 'L002' "
             "BEGIN SELECT RAISE(ABORT, 'urinalysis refused'); END");
    bool open = false;
    inWindow([&](frmPostCharge &w) {
        findPatient(w, "NU");
        enterLine(w, "XR", "X001", "");
        enterLine(w, "LB", "L002", "");
        fx.answer(vbYes);
        w.cmdSave->click();
        open = w.isVisible();
    });
    QVERIFY(open);
    QCOMPARE(fx.messages.size(), 2);
    QVERIFY(fx.messages.at(1).text.startsWith(QStringLiteral("Error ")));
    QVERIFY(fx.messages.at(1).text.contains(QStringLiteral("urinalysis refused")));
    QCOMPARE(fx.query("SELECT * FROM QUINSET.tbQuinsetCharges WHERE IDNum = '0000000005B'").recordCount(), 0);
    QVERIFY(!Globals::CurrentReport);
}

// Amounts that are not finite numbers, each entered as the second line's amount after an XR X001
// line.
void TestPostCharge::amountThatIsNoFiniteNumberIsNeverPosted_data()
{
    QTest::addColumn<QString>("amount");
    // refused true: the amount message and nothing posted. false: the first line is posted and the
    // bad line ends the save.
    QTest::addColumn<bool>("refused"); // with the amount message; else the line ends the save unposted
    QTest::newRow("overflow") << "1e309" << true;
    QTest::newRow("overflow, capital E") << "2E400" << true;
    QTest::newRow("negative overflow") << "-1e309" << true;
    QTest::newRow("inf reads as no number") << "inf" << false;
    QTest::newRow("nan reads as no number") << "nan" << false;
}

void TestPostCharge::amountThatIsNoFiniteNumberIsNeverPosted()
{
    QFETCH(QString, amount);
    QFETCH(bool, refused);
    Fixture fx;
    testsupport::startComponents(fx);
    bool open = false;
    int row = 0, column = 0;
    inWindow([&](frmPostCharge &w) {
        findPatient(w, "NU");
        enterLine(w, "XR", "X001", "");
        enterLine(w, "LB", "L002", amount);
        fx.clearStatements();
        fx.answer(vbYes);
        // The viewer only comes up when the save goes through, so it is armed only for rows that
        // are not refused.
        if (!refused)
            chargetest::closeViewer();
        w.cmdSave->click();
        open = w.isVisible();
        row = w.grdCharges->Row();
        column = w.grdCharges->Col();
    });
    QCOMPARE(open, refused);
    QCOMPARE(fx.query("SELECT count(*) FROM QUINSET.tbQuinsetCharges WHERE IDNum = '0000000005B'").field(0).toInt(),
             refused ? 0 : 1);
    if (refused) {
        QCOMPARE(fx.messageTexts(), (QStringList{"Saving charges. Are you sure?", "Invalid Amount..."}));
        QCOMPARE(fx.messages.at(1).icon, int(vbCritical));
        // Refused before a number is drawn, with the amount in question current.
        QVERIFY(fx.statements().isEmpty());
        QCOMPARE(row, 2);
        QCOMPARE(column, 4);
    } else {
        QCOMPARE(chargetest::statementsStartingWith(fx, "QuinSet..spQns_SaveBilling").size(), 1);
    }
}

// GetPackageID is called straight on the loaded form. Only 0000000001B has a request that counts,
// giving category "04". The statement shows that cancelled requests are skipped and the newest is
// taken by TransDate, then RequestID.
void TestPostCharge::packageOfAnOpenRequest()
{
    Fixture fx;
    testsupport::startComponents(fx);
    auto &w = Forms::load<frmPostCharge>();
    fx.clearStatements();
    const QStringList packages{w.GetPackageID("0000000001B"), w.GetPackageID("0000000003B"), w.GetPackageID("NONE")};
    QCOMPARE(packages, (QStringList{"04", "", ""}));
    QCOMPARE(fx.statements().value(0), QStringLiteral("Select Top 1 Category from Quinset..tbQuinsetRequest Where IDNum = "
                                                      "'0000000001B' and isnull(Status,'') <> 'C' "
                                                      "Order By TransDate Desc, RequestID Desc"));
}

// Sixteen lines are entered one by one. After each Enter the current line must be the next one,
// with its cell and the whole centre box visible.
void TestPostCharge::lineBeingTypedIsInView()
{
    Fixture fx;
    testsupport::startComponents(fx);
    const QStringList items{"LB L001", "LB L002", "LB L003", "LB L004", "LB L005", "LB L006", "LB L007", "LB L008",
                            "XR X001", "XR X002", "XR X003", "XR X004", "US U001", "US U002", "CT C001", "CT C002"};
    QStringList notInView;
    bool enteredBelowTheView = false;
    inWindow([&](frmPostCharge &w) {
        for (const QString &item : items) {
            const int line = w.grdCharges->Row();
            enterLine(w, item.section(' ', 0, 0), item.section(' ', 1), QString());
            // Measured before Enter, so it shows whether the next line started out below the
            // visible part of the grid.
            const bool nextInView = chargetest::roomBelow(w.grdCharges, line);
            QTest::keyClick(w.txtAmount, Qt::Key_Return);
            QCOMPARE(w.grdCharges->Row(), line + 1);
            enteredBelowTheView = enteredBelowTheView || !nextInView;
            if (!chargetest::cellInView(w.grdCharges, w.grdCharges->Row(), w.grdCharges->Col())
                || !chargetest::seenWhole(w.cboCharge))
                notInView << QStringLiteral("line %1").arg(w.grdCharges->Row());
        }
    });
    // Guards the test itself: unless some Enter had to scroll, visibility was never tried.
    QVERIFY2(enteredBelowTheView, "every line entered was in view already: the test tries nothing");
    QVERIFY2(notInView.isEmpty(), qPrintable(notInView.join(QStringLiteral(", "))));
}

// A clerk types line after line where the focus stands, past the lines the
// grid shows: Enter in an amount always goes on to a new line, so nothing
// typed lands on a line already entered.
void TestPostCharge::twentyLinesTypedAreSavedInOrder()
{
    Fixture fx;
    testsupport::startComponents(fx);
    const QStringList &items = chargetest::twentyCatalogueLines;
    QStringList typed;
    QStringList wrongPlace;
    std::shared_ptr<chargetest::Slip> slip;
    inWindow([&](frmPostCharge &w) {
        findPatient(w, "NU");
        w.cboCharge->setFocus();
        // keys types into focusWidget(), so where text lands depends only on where the window puts
        // the focus after each Enter.
        const auto keys = [](const QString &text) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        for (int i = 0; i < items.size(); ++i) {
            const QString amount = QString::number(101 + i);
            keys(items.at(i).section(' ', 0, 0));
            keys(items.at(i).section(' ', 1));
            keys(amount);
            typed << items.at(i) + QLatin1Char(' ') + amount;
            const int line = i + 1;
            const int row = w.grdCharges->Row();
            const int column = w.grdCharges->Col();
            // After line n, line n+1 must be current in the centre column, with the focus in the
            // centre box and both visible.
            if (row != line + 1 || column != charges::ChargeGrid::Centre || QApplication::focusWidget() != w.cboCharge
                || !chargetest::cellInView(w.grdCharges, row, column) || !chargetest::seenWhole(w.cboCharge))
                wrongPlace << QStringLiteral("after line %1: line %2, column %3").arg(line).arg(row).arg(column);
        }
        fx.answer(vbYes);
        slip = chargetest::closeViewer();
        w.cmdSave->click();
    });
    QVERIFY2(wrongPlace.isEmpty(), qPrintable(wrongPlace.join(QStringLiteral("; "))));
    QStringList stored;
    // printf's %g prints 101.0 as "101", matching the typed text.
    for (const QStringList &row : testsupport::rowsOf(fx.query(
             "SELECT printf('%s %s %g', RevenueID, ItemID, Amount) FROM QUINSET.tbQuinsetCharges "
             "WHERE RefNum = '00000009' ORDER BY ChargeID")))
        stored << row.value(0);
    QCOMPARE(stored, typed);
    // The slip's rows, on whatever pages: number, centre, code, description, amount.
    QVERIFY(slip->shown);
    QStringList cells;
    for (const QString &text : slip->text.split(QLatin1Char('\n')))
        cells << text.trimmed();
    QStringList onSlip;
    // Rows are read after the "Amount" heading. at > 0 stops at once when indexOf returns -1. A
    // cell is taken as a row start only when it equals the next running number, so page headings
    // between rows are skipped.
    for (qsizetype at = cells.indexOf(QStringLiteral("Amount")) + 1; at > 0 && at + 4 < cells.size(); ++at) {
        if (cells.at(at) != QString::number(onSlip.size() + 1))
            continue;
        onSlip << QStringLiteral("%1 %2 %3").arg(cells.at(at + 1), cells.at(at + 2),
                                               QString::number(cells.at(at + 4).toDouble()));
        // Jumps past the row just read; the loop's ++at then moves to the next candidate.
        at += 4;
    }
    QVERIFY2(onSlip == typed, qPrintable(slip->text));
}

void TestPostCharge::escInALineTakesBackOnlyThatCell()
{
    Fixture fx;
    testsupport::startComponents(fx);
    QStringList seen;
    inWindow([&](frmPostCharge &w) {
        enterLine(w, "XR", "X001", QString());
        // The amount shows the rate; the clerk types over it and thinks better of it.
        QTest::keyClicks(w.txtAmount, QStringLiteral("999"));
        testsupport::escapeLeavesTheWindowOpen(w.txtAmount);
        seen << w.txtAmount->text() << (w.txtAmount->hasFocus() ? "amount has the focus" : "amount lost the focus");
        QTest::keyClick(w.txtAmount, Qt::Key_Return);
        QTest::keyClicks(w.cboCharge, QStringLiteral("CT"));
        testsupport::escapeLeavesTheWindowOpen(w.cboCharge);
        seen << w.cboCharge->currentText() << line(w.grdCharges, 1) << line(w.grdCharges, 2);
    });
    QCOMPARE(seen, (QStringList{"300", "amount has the focus", "", "XR|X001|CHEST PA|300", "|||"}));
}

VELMORA_TEST_MAIN(TestPostCharge)
#include "tst_postcharge.moc"
