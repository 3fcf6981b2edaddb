/*
 * Drives the out-patient consultation window through a test desk that records every statement sent
 * and every message box shown. It checks what Save sends and stores, which blank fields it
 * refuses, the duplicate check on the control number, and how Cancel, Enter and Esc behave. Most
 * tests start from handOver, which fills the patient boxes as a search window would, then show the
 * window and act through clicks and keys. The desk's statements are cleared just before the step
 * under test, so only what that step sends is compared.
 */
#include "charges/frmOutConsultation.h"
#include "controls/Form.h"
#include "support/Desk.h"
#include "support/Windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::Forms;
using testsupport::Desk;

namespace {

// The information message Save shows once the consultation is written; tests also check its icon
// and its "Message" title.
const QString kSaved = QStringLiteral("Data successfully saved.");

// What the search window writes from an out-patient row of a company patient.
frmOutConsultation &handOver()
{
    // Loaded through Forms, so a test can later ask Forms::exists whether Save or Cancel unloaded
    // the window.
    auto &f = Forms::load<frmOutConsultation>();
    f.txtSname->setText(QStringLiteral("O'BRIEN"));
    f.txtFname->setText(QStringLiteral("MARY ANNE"));
    f.txtMname->setText(QStringLiteral("REYES"));
    f.txtHospNo->setText(QStringLiteral("00000002"));
    (*f.optStatus)[1]->setChecked(true);
    (*f.optSex)[1]->setChecked(true);
    f.txtBirth->setText(QStringLiteral("03/15/1990"));
    (*f.optPlan)[1]->setChecked(true);
    // With plan option 1 chosen, this account code is sent as the sixth value of the save
    // statement; option 0 sends it empty, as personalPlanSendsEmptyAccount shows.
    f.txtCompCode->setText(QStringLiteral("M9"));
    f.txtCompany->setText(QStringLiteral("MARIS LINES"));
    return f;
}

} // namespace

class TestConsultation : public QObject
{
    Q_OBJECT
private slots:
    void saveSendsThirteenTrimmedValuesAndCloses();
    void personalPlanSendsEmptyAccount();
    void blankControlNumberOrPhysicianRefused_data();
    void blankControlNumberOrPhysicianRefused();
    void heldControlNumberEmptiedEvenForSamePatient();
    void cancelSkipsTheCheckAndSavesNothing();
    void enterMovesOnWithoutTyping();
    void escKeepsTheWindowAndWhatWasTyped();
};

void TestConsultation::saveSendsThirteenTrimmedValuesAndCloses()
{
    Desk d;
    auto &f = handOver();
    f.show();
    f.txtContNo->setText(QStringLiteral(" C777 "));
    // The blanks around this text and around the control number are trimmed before sending. The
    // apostrophe is doubled in the statement but stored single, as the row read back below shows.
    f.txtHistory->setText(QStringLiteral("  cough's three days                  "));
    f.txtFindings->setText(QStringLiteral("clear lungs"));
    f.txtDiagnosis->setText(QStringLiteral("URTI"));
    f.txtTreatment->setText(QStringLiteral("rest"));
    f.txtWorkup->setText(QStringLiteral("CXR"));
    f.txtDisposition->setText(QStringLiteral("home"));
    // Picking physician 1002 fills both the code box and the name box, but Save sends only the
    // code, as the last value.
    testsupport::pickCode(QStringLiteral("1002"), f.cmdPhysician);
    QCOMPARE(f.txtCode->text(), QStringLiteral("1002"));
    QCOMPARE(f.txtPhysician->text(), QStringLiteral("DELA CRUZ, JOSE MANALO"));
    // Cleared after the pick so that any lookup the pick sent is not among the compared
    // statements.
    d.fx.clearStatements();
    f.cmdSave->click();

    QCOMPARE(d.fx.statements(),
             QStringList{QStringLiteral("QUINSET..spQns_SaveConsultation '00000002','C777','O''BRIEN','MARY ANNE',"
                                        "'REYES','M9','cough''s three days','clear lungs','URTI','rest','CXR','home',"
                                        "'1002'")});
    QCOMPARE(d.fx.messageTexts(), QStringList{kSaved});
    QCOMPARE(d.fx.messages.last().icon, int(platform::vbInformation));
    QCOMPARE(d.fx.messages.last().title, QStringLiteral("Message"));
    auto rows = d.fx.query(QStringLiteral("SELECT ControlNum, History, Physician, AccountNum FROM "
                                          "QUINSET.tbQuinsetConsultation WHERE HospNum = '00000002'"));
    QVERIFY(!rows.eof());
    QCOMPARE(rows.text("ControlNum"), QStringLiteral("C777"));
    QCOMPARE(rows.text("History"), QStringLiteral("cough's three days"));
    QCOMPARE(rows.text("Physician"), QStringLiteral("1002"));
    testsupport::settle();
    QVERIFY(!Forms::exists<frmOutConsultation>());
}

void TestConsultation::personalPlanSendsEmptyAccount()
{
    Desk d;
    auto &f = Forms::load<frmOutConsultation>();
    f.txtHospNo->setText(QStringLiteral("00000001"));
    (*f.optPlan)[0]->setChecked(true);
    f.txtContNo->setText(QStringLiteral("C1"));
    f.txtCode->setText(QStringLiteral("1002"));
    // saveStatement builds the text without showing the window or clicking Save. Every box left
    // untouched gives '', and plan option 0 leaves the account slot empty too.
    QCOMPARE(f.saveStatement(),
             QStringLiteral("QUINSET..spQns_SaveConsultation '00000001','C1','','','','','','','','','','','1002'"));
}

void TestConsultation::blankControlNumberOrPhysicianRefused_data()
{
    QTest::addColumn<QString>("controlNo");
    QTest::addColumn<bool>("withDoctor");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("empty control") << "" << true << "Cannot save data if CONTROL No. is blank." << "txtContNo";
    // A control number made only of blanks counts as blank, so the check trims before testing.
    QTest::newRow("blanks only") << "   " << true << "Cannot save data if CONTROL No. is blank." << "txtContNo";
    QTest::newRow("no physician") << "C9" << false << "Cannot save data if ATTENDING PHYSICIAN is blank."
                                  << "cmdPhysician";
}

void TestConsultation::blankControlNumberOrPhysicianRefused()
{
    QFETCH(QString, controlNo);
    QFETCH(bool, withDoctor);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Desk d;
    auto &f = handOver();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.txtContNo->setText(controlNo);
    if (withDoctor)
        f.txtCode->setText(QStringLiteral("1002"));
    d.fx.clearStatements();
    f.cmdSave->click();
    QCOMPARE(d.fx.messageTexts(), QStringList{message});
    QCOMPARE(d.fx.messages.last().icon, int(platform::vbExclamation));
    // Each refusal moves focus to the field at fault, compared here by object name.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Leaving the control number may check it; nothing is saved.
    QVERIFY(!d.fx.statements().join(QLatin1Char('\n')).contains(QLatin1String("spQns_SaveConsultation")));
    QVERIFY(Forms::exists<frmOutConsultation>() && f.isVisible());
}

void TestConsultation::heldControlNumberEmptiedEvenForSamePatient()
{
    Desk d;
    auto &f = Forms::load<frmOutConsultation>();
    // 00001 is held by DELA CRUZ's own posting: the consultation refuses it all the same.
    f.txtHospNo->setText(QStringLiteral("00000001"));
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.txtContNo->setFocus();
    QTest::keyClicks(f.txtContNo, QStringLiteral("00001"));
    d.fx.clearStatements();
    // Leaving the box with Tab runs the duplicate lookup, and it is the only statement sent.
    QTest::keyClick(f.txtContNo, Qt::Key_Tab);
    QCOMPARE(d.fx.statements(), QStringList{QStringLiteral("QUINSET..spQns_DuplicateControlNo '00001'")});
    QCOMPARE(d.fx.messageTexts(), QStringList{QStringLiteral("You have entered a duplicate Control No.")});
    QCOMPARE(d.fx.messages.last().title, QStringLiteral("Message"));
    // A duplicate empties the box and keeps focus in it, so the clerk cannot move on until another
    // number is typed.
    QVERIFY(f.txtContNo->text().isEmpty());
    QVERIFY(f.txtContNo->hasFocus());

    // A free number passes on.
    QTest::keyClicks(f.txtContNo, QStringLiteral("99999"));
    QTest::keyClick(f.txtContNo, Qt::Key_Tab);
    QCOMPARE(f.txtContNo->text(), QStringLiteral("99999"));
    QVERIFY(f.txtHistory->hasFocus());
    // Still the one message from before: the free number raised none.
    QCOMPARE(d.fx.messages.size(), 1);
}

void TestConsultation::cancelSkipsTheCheckAndSavesNothing()
{
    Desk d;
    auto &f = handOver();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.txtContNo->setFocus();
    QTest::keyClicks(f.txtContNo, QStringLiteral("00001"));
    d.fx.clearStatements();
    // A real mouse click, not click(), so focus leaves the control number box as it would for a
    // clerk; even so, no duplicate check runs and the window unloads.
    QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
    testsupport::settle();
    QVERIFY(!Forms::exists<frmOutConsultation>());
    QVERIFY(d.fx.statements().isEmpty());
    QVERIFY(d.fx.messages.isEmpty());
}

void TestConsultation::enterMovesOnWithoutTyping()
{
    Desk d;
    auto &f = handOver();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // The clerk starts typing the control number straight away.
    QTRY_VERIFY(f.txtContNo->hasFocus());
    QTest::keyClicks(f.txtContNo, QStringLiteral("C5"));
    const QList<QLineEdit *> boxes{f.txtContNo, f.txtHistory, f.txtFindings, f.txtDiagnosis,
                                   f.txtTreatment, f.txtWorkup, f.txtDisposition};
    // Return in each of the seven boxes moves focus to the next one without changing its text, and
    // the last leads on to the physician button.
    for (int i = 0; i < boxes.size(); ++i) {
        QVERIFY2(boxes[i]->hasFocus(), qPrintable(boxes[i]->objectName()));
        QTest::keyClick(boxes[i], Qt::Key_Return);
    }
    QVERIFY(f.cmdPhysician->hasFocus());
    QCOMPARE(f.txtContNo->text(), QStringLiteral("C5"));
    QVERIFY(f.txtHistory->text().isEmpty());
}

void TestConsultation::escKeepsTheWindowAndWhatWasTyped()
{
    Desk d;
    auto &f = handOver();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    testsupport::type(f.txtHistory, QStringLiteral("cough"));
    // escapeLeavesTheWindowOpen presses Esc and expects the window to survive; the typed text must
    // survive with it.
    testsupport::escapeLeavesTheWindowOpen(f.txtHistory);
    QCOMPARE(f.txtHistory->text(), QStringLiteral("cough"));
    // Esc left the window loaded, so it is unloaded here by hand.
    Forms::unload<frmOutConsultation>();
}

VELMORA_TEST_MAIN(TestConsultation)
#include "tst_consultation.moc"
