/*
 * Drives the outpatient index window through Qt Test, one slot per behaviour. Each slot builds a
 * Fixture, which queues answers to message boxes and records messages, statements and database
 * rows, and a Desk over it. It then opens the window either with platform::Forms::load or from the
 * main window's menu, and compares focus, button states, grid contents, sent statements and raised
 * messages. A window that opens modally is handled by a callback registered with
 * testsupport::inModal before the step that opens it, because that step blocks until the window
 * closes. The form type and return column are class-wide settings, so a slot that changes them
 * sets the form type back.
 */
#include "RegistrationDesk.h"

#include "app/frmVelmora.h"
#include "controls/FlexGrid.h"
#include "login/clsCurrentUser.h"
#include "registration/frmOutPatientIndex.h"
#include "reports/frmReportView.h"
#include "runtime/Runtime.h"
#include "support/Windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include "controls/MaskedBox.h"
#include <QTextBrowser>
#include "reportengine/Viewer.h"

using namespace registrationtest;
using testsupport::Fixture;

namespace {

// The index as the main window's command opens it, shown modally; action runs inside it.
void openFromMenu(Fixture &fx, std::function<void(frmOutPatientIndex &)> action)
{
    // The main window is handed a factory for its current user. The fixture's recorder is wrapped
    // in a shared_ptr with an empty deleter so that the user never deletes a connection the
    // fixture still owns.
    frmVelmora main([&fx]() {
        auto *user = new login::clsCurrentUser;
        user->adopt(std::shared_ptr<db::Connection>(&fx.recorder(), [](db::Connection *) {}), "NURSE1", "MARIA SANTOS");
        return user;
    });
    // This is registered before the menu is triggered because the command shows the index modally
    // and does not return until the action has closed it.
    testsupport::inModal<frmOutPatientIndex>(std::move(action));
    main.mnuOutPatientRegister->trigger();
    // Lets queued events, such as deferred deletion of the closed window, run before the caller
    // checks whether the form still exists.
    testsupport::settle();
}

// txtName is a control array: 0 is the last name, 1 the first name and 2 the middle name, as the
// keys table below uses them.
QLineEdit *name(frmOutPatientIndex &f, int index)
{
    return (*f.txtName)[index];
}

// Command1 is a control array. The slots use 0 as "&Search", 1 as "&Select", 2 as the exit button,
// and 3 as the button that opens a registration for a new patient.
QPushButton *button(frmOutPatientIndex &f, int index)
{
    return (*f.Command1)[index];
}

void typeIn(QLineEdit *box, const QString &text)
{
    // The box gets focus first so that the checks run when it is left later behave as they do
    // after a clerk has typed there.
    box->setFocus();
    QTest::keyClicks(box, text);
}

} // namespace

class TestFrmOutPatientIndex : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheMenu();
    void keys_data();
    void keys();
    void enterMovesOn();
    void lastAndMiddleNamesAreChecked_data();
    void lastAndMiddleNamesAreChecked();
    void searchStatements_data();
    void searchStatements();
    void firstAndMiddleNamesNarrowEachInItsPlace();
    void searchWithoutRowsLeavesNothingToPick();
    void pickOnTheHeaderRowIsRefused();
    void pickRegistersANewVisit();
    void visitOfTodayAnsweredNoLeavesBothClosed();
    void newRegistersANewPatient();
    void exitAsksFirst();
    void indexModePrintsTheIndexCard();
    void altWithALetterTypesNothing();
};

// The window opens with Search, Select and the new-patient button disabled and the focus in the
// last name. A hospital number alone does not enable Search, but a typed name does.
void TestFrmOutPatientIndex::opensFromTheMenu()
{
    Fixture fx;
    Desk desk(fx);
    bool seen = false;
    openFromMenu(fx, [&](frmOutPatientIndex &f) {
        seen = true;
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("New Registration"));
        QVERIFY(button(f, 3)->isVisible());
        QVERIFY(!button(f, 3)->isEnabled());
        QVERIFY(!button(f, 0)->isEnabled());
        QVERIFY(!button(f, 1)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), name(f, 0));
        QCOMPARE(f.grdPatient->TextMatrix(0, 3), QStringLiteral("Hospital #"));
        QCOMPARE(f.grdPatient->ColWidth(0), 2000 / 15);
        typeIn(f.txtHospitalNumber, "4");
        QVERIFY(!button(f, 0)->isEnabled());
        typeIn(name(f, 1), "A");
        QVERIFY(button(f, 0)->isEnabled());
        f.close();
    });
    QVERIFY(seen);
    // Once closed, the window is gone from the form registry, not just hidden.
    QVERIFY(!platform::Forms::exists<frmOutPatientIndex>());
}

void TestFrmOutPatientIndex::keys_data()
{
    QTest::addColumn<int>("box");  // 0 to 2 the names, 3 the hospital number
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    // Name boxes upper-case what is typed and drop apostrophes, digits and full stops. Here the
    // trailing "2" is dropped and leaves the space before it, giving "ONEIL-CRUZ, JR ". Hyphen and
    // comma are kept in the last name.
    QTest::newRow("last name") << 0 << "o'neil-cruz, jr 2" << "ONEIL-CRUZ, JR ";
    QTest::newRow("first name") << 1 << "ma. luz" << "MA LUZ";
    QTest::newRow("middle name") << 2 << "de'la" << "DELA";
    // The hospital number box keeps digits and letters, upper-casing the letters, and drops the
    // apostrophe.
    QTest::newRow("hospital number: capitals, apostrophe dropped") << 3 << "a'4" << "A4";
}

void TestFrmOutPatientIndex::keys()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    Fixture fx;
    Desk desk(fx);
    // The window is loaded and shown directly, not modally, so the test keeps control. Waiting for
    // activation makes sure the key events reach a live window.
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QLineEdit *target = box == 3 ? f.txtHospitalNumber : name(f, box);
    typeIn(target, typed);
    QCOMPARE(target->text(), held);
}

void TestFrmOutPatientIndex::enterMovesOn()
{
    Fixture fx;
    Desk desk(fx);
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    typeIn(name(f, 0), "SANTOS");
    QTest::keyClick(name(f, 0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), name(f, 1));
    QTest::keyClick(name(f, 1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), name(f, 2));
}

void TestFrmOutPatientIndex::lastAndMiddleNamesAreChecked_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    // answer is the message-box reply queued in advance; 0 means no question is expected. kept
    // tells whether the focus must stay in the box after leaving it.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("kept");
    QTest::newRow("empty last name") << 0 << "" << 0 << "" << true;
    QTest::newRow("known last name") << 0 << "SANTOS" << 0 << "" << false;
    // A suffix is refused in the last name whatever it is spelled against. The refusal keeps the
    // focus in the box.
    QTest::newRow("suffix in the last name") << 0 << "CRUZ JR" << 0
        << "Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname..." << true;
    // A last name the window does not recognise raises a question that quotes it with spaces
    // around it. Answering No keeps the focus there; answering Yes in the next row lets it go.
    QTest::newRow("unknown last name, not correct") << 0 << "ZZTOP" << int(platform::vbNo)
        << "The lastname ' ZZTOP ' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' botton if not..."
        << true;
    QTest::newRow("unknown last name, correct") << 0 << "ZZTOP" << int(platform::vbYes)
        << "The lastname ' ZZTOP ' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' botton if not..."
        << false;
    // Only the last name is refused when empty; an empty middle name raises nothing.
    QTest::newRow("empty middle name passes") << 2 << "" << 0 << "" << false;
}

void TestFrmOutPatientIndex::lastAndMiddleNamesAreChecked()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(bool, kept);
    Fixture fx;
    Desk desk(fx);
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    if (answer)
        fx.answer(answer);
    typeIn(name(f, box), typed);
    // Moving the focus away is what runs the check on the name box.
    f.txtHospitalNumber->setFocus();
    QCOMPARE(fx.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(QApplication::focusWidget() == name(f, box), kept);
    // In every row the box keeps the typed text, so the check only refuses or passes and never
    // edits.
    QCOMPARE(name(f, box)->text(), typed);
}

void TestFrmOutPatientIndex::searchStatements_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("rows");
    // A name search trims the last name, so "DELA CRUZ " becomes 'DELA CRUZ', and passes empty
    // first and middle names as ''. A row count of -1 means the expected count is read from the
    // table.
    QTest::newRow("by name") << "DELA CRUZ " << "" << "Patient_Data..sp_AOPD_MasterPatientSearch 'DELA CRUZ','',''" << -1;
    // The apostrophe is doubled inside the quoted argument. It reaches the box here through
    // setText, because typing would have dropped it.
    QTest::newRow("pasted apostrophe is quoted") << "O'BRIEN" << "" << "Patient_Data..sp_AOPD_MasterPatientSearch 'O''BRIEN','',''" << -1;
    // A non-blank hospital number switches to the by-number procedure with the trimmed number, and
    // the names are not sent at all.
    QTest::newRow("by hospital number, names ignored")
        << "SANTOS" << " 00000002 " << "Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum '00000002'" << 1;
}

void TestFrmOutPatientIndex::searchStatements()
{
    QFETCH(QString, last);
    QFETCH(QString, hospNum);
    QFETCH(QString, statement);
    QFETCH(int, rows);
    Fixture fx;
    Desk desk(fx);
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    name(f, 0)->setText(last);
    f.txtHospitalNumber->setText(hospNum);
    // Statements sent while the window loaded are dropped, so exactly the search's statement is
    // compared.
    fx.clearStatements();
    button(f, 0)->click();
    QCOMPARE(fx.statements(), QStringList{statement});
    if (rows < 0)
        rows = fx.query("SELECT count(*) FROM Patient_Data.tbMaster WHERE LastName LIKE ?", {vb::Trim(last) + "%"}).field(0).toInt();
    // Rows() includes the header row, hence the subtraction of one.
    QCOMPARE(f.grdPatient->Rows() - 1, rows);
    QCOMPARE(f.grdPatient->TextMatrix(0, 3), QStringLiteral("Hospital #"));
    // After a search, Select and the new-patient button are enabled and Search disables itself.
    QVERIFY(button(f, 3)->isEnabled() && button(f, 1)->isEnabled() && !button(f, 0)->isEnabled());
}

// First and middle names are each matched as a prefix in their own column, never crossed. Of the
// three inserted rows, only ANA/BELEN matches ' ANA' and 'BE '. BELEN/ANA fails on position and
// ANA/CRUZ fails on the middle name.
void TestFrmOutPatientIndex::firstAndMiddleNamesNarrowEachInItsPlace()
{
    Fixture fx;
    // Two patients whose first and middle names are each other's.
    fx.query("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES"
             " ('00000901', 'QUIBAL', 'ANA', 'BELEN'), ('00000902', 'QUIBAL', 'BELEN', 'ANA'),"
             " ('00000903', 'QUIBAL', 'ANA', 'CRUZ')");
    Desk desk(fx);
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    name(f, 0)->setText("QUIBAL");
    name(f, 1)->setText(" ANA");
    name(f, 2)->setText("BE ");
    fx.clearStatements();
    button(f, 0)->click();
    // Both partial names are trimmed before they are quoted into the call.
    QCOMPARE(fx.statements(), QStringList{"Patient_Data..sp_AOPD_MasterPatientSearch 'QUIBAL','ANA','BE'"});
    QCOMPARE(f.grdPatient->Rows() - 1, 1);
    QCOMPARE(f.grdPatient->TextMatrix(1, 3), QStringLiteral("00000901"));
}

void TestFrmOutPatientIndex::searchWithoutRowsLeavesNothingToPick()
{
    Fixture fx;
    Desk desk(fx);
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    name(f, 0)->setText("SANTOS");
    button(f, 0)->click();
    // A first search that fills rows makes sure the empty second search has earlier rows to clear.
    QVERIFY(f.grdPatient->Rows() > 1);
    name(f, 0)->setText("ZZZZ");
    button(f, 0)->click();
    QCOMPARE(fx.messageTexts(), QStringList{"No Patients Found."});
    QCOMPARE(fx.messages.first().title, QStringLiteral("Message"));
    // After an empty result the grid is disabled, but Select stays enabled and is refused when
    // clicked.
    QVERIFY(!f.grdPatient->isEnabled());
    QVERIFY(button(f, 1)->isEnabled());
    // "&Select" now finds no earlier patient to act on.
    button(f, 1)->click();
    QCOMPARE(fx.messageTexts().last(), QStringLiteral("Sorry There Are No Names On The List..."));
    // The refusal opens no registration window.
    QVERIFY(!platform::Forms::exists<frmRegistration>());
}

void TestFrmOutPatientIndex::pickOnTheHeaderRowIsRefused()
{
    Fixture fx;
    Desk desk(fx);
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    // With no search run, only the header row exists, so a double-click lands on row 0 and is
    // refused.
    f.grdPatient->DblClick();
    QCOMPARE(fx.messageTexts(), QStringList{"Sorry There Are No Names On The List..."});
    QCOMPARE(fx.messages.first().icon, int(platform::vbExclamation));
    QCOMPARE(fx.messages.first().title, QStringLiteral("Input Check"));
    // Even the refused pick leaves HospNumber() holding column 3 of the current row, here the
    // header caption.
    QCOMPARE(frmOutPatientIndex::HospNumber(), QStringLiteral("Hospital #"));
}

void TestFrmOutPatientIndex::pickRegistersANewVisit()
{
    // The whole road from the keyboard: menu, index, search, Enter in the list,
    // registration, save.
    Fixture fx;
    Desk desk(fx);
    bool registered = false;
    openFromMenu(fx, [&](frmOutPatientIndex &index) {
        typeIn(name(index, 0), "santos");
        QTest::keyClick(name(index, 0), Qt::Key_Return);
        QTest::keyClick(name(index, 1), Qt::Key_Return);
        QTest::keyClick(name(index, 2), Qt::Key_Return);
        // Enter walks the three name boxes and lands on Search without pressing it.
        QCOMPARE(QApplication::focusWidget(), button(index, 0));
        QTest::keyClick(button(index, 0), Qt::Key_Return);  // "&Search"
        // Pressing Search by Enter moves the focus into the result grid.
        QCOMPARE(QApplication::focusWidget(), index.grdPatient);
        int row = 1;
        // The search starts at row 1 to skip the header and looks for the patient's hospital
        // number in column 3.
        while (row < index.grdPatient->Rows() && index.grdPatient->TextMatrix(row, 3) != "00000004")
            ++row;
        QVERIFY(row < index.grdPatient->Rows());
        index.grdPatient->setRow(row);
        // The registration callback is registered before Enter in the grid, since that Enter opens
        // it modally.
        testsupport::inModal<frmRegistration>([&](frmRegistration &f) {
            QCOMPARE(f.txtHospNum->text(), QStringLiteral("00000004"));
            QCOMPARE(f.txtOPDNum->text(), QStringLiteral("(TO BE GENERATED)"));
            QCOMPARE(f.txtLastName->text(), QStringLiteral("SANTOS"));
            f.txtPackageCode->setText("03");
            f.cmdSave->click();
            registered = true;
        });
        QTest::keyClick(index.grdPatient, Qt::Key_Return);
    });
    QVERIFY(registered);
    // The picked hospital number stays readable through the static accessor after both windows
    // have closed.
    QCOMPARE(frmOutPatientIndex::HospNumber(), QStringLiteral("00000004"));
    QVERIFY(!platform::Forms::exists<frmOutPatientIndex>());
    QVERIFY(!platform::Forms::exists<frmRegistration>());
    // The save added exactly one outpatient row for the picked patient, under the case number it
    // generated.
    QCOMPARE(fx.query("SELECT count(*) FROM Patient_Data.tbOutpatient WHERE IDNum = '0000000059B' AND HospNum = '00000004'")
                 .field(0).toInt(), 1);
}

void TestFrmOutPatientIndex::visitOfTodayAnsweredNoLeavesBothClosed()
{
    Fixture fx;
    Desk desk(fx);
    // The patient is given a visit dated today (0 days ago) before the search, which makes Select
    // ask the "Verification" question.
    addVisit(fx, "0000009001B", "00000004", 0);
    // Set explicitly because the form type is class-wide and another slot changes it.
    frmOutPatientIndex::setFormType("New Registration");
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    name(f, 0)->setText("S");  // a name typed first enables "&Search"
    f.txtHospitalNumber->setText("00000004");
    button(f, 0)->click();
    // The queued No answers the question raised by Select.
    fx.answer(platform::vbNo);
    button(f, 1)->click();
    testsupport::settle();
    // Exactly one question is asked. The No then closes the index and opens no registration.
    QCOMPARE(fx.messages.size(), 1);
    QCOMPARE(fx.messages.first().title, QStringLiteral("Verification"));
    QVERIFY(!platform::Forms::exists<frmOutPatientIndex>());
    QVERIFY(!platform::Forms::exists<frmRegistration>());
}

void TestFrmOutPatientIndex::newRegistersANewPatient()
{
    Fixture fx;
    Desk desk(fx);
    bool registered = false;
    openFromMenu(fx, [&](frmOutPatientIndex &index) {
        typeIn(name(index, 0), "villa");
        button(index, 0)->click();
        // Registered before the click on the new-patient button, which opens the registration
        // modally with "NEW" as hospital number.
        testsupport::inModal<frmRegistration>([&](frmRegistration &f) {
            QCOMPARE(f.txtHospNum->text(), QStringLiteral("NEW"));
            QCOMPARE(f.txtOPDNum->text(), QStringLiteral("(TO BE GENERATED)"));
            QVERIFY(f.optMale->isChecked());
            f.txtLastName->setText("VILLA");
            f.txtFirstName->setText("PEDRO");
            f.txtZipcode->setText("1000");
            f.txtBirthDate->setText("01/02/1980");
            f.txtPackageCode->setText("01");
            f.cmdSave->click();
            registered = true;
        });
        button(index, 3)->click();
    });
    QVERIFY(registered);
    // The hospital number and the case number are assigned at save and reported in the final
    // message.
    QCOMPARE(fx.messageTexts().last(), QStringLiteral("VILLA, PEDRO  was admitted as Hosp. # (00000051) and Case # (0000000059B)."));
    QCOMPARE(fx.query("SELECT LastName FROM Patient_Data.tbMaster WHERE HospNum = '00000051'").text("LastName"),
             QStringLiteral("VILLA"));
}

void TestFrmOutPatientIndex::exitAsksFirst()
{
    Fixture fx;
    Desk desk(fx);
    // QPointer turns null once the window is deleted, which is how closing is detected.
    QPointer<frmOutPatientIndex> f = &platform::Forms::load<frmOutPatientIndex>();
    // Cancel answers the close question raised by the exit button and keeps the window open.
    fx.answer(platform::vbCancel);
    button(*f, 2)->click();
    testsupport::settle();
    QVERIFY(f);
    QCOMPARE(fx.messages.first().text, QStringLiteral("Are you sure to close this program?"));
    QCOMPARE(fx.messages.first().title, QStringLiteral("OPD Registration System"));
    // The second click has no answer queued, and the window is gone afterwards.
    button(*f, 2)->click();
    testsupport::settle();
    QVERIFY(!f);
}

void TestFrmOutPatientIndex::indexModePrintsTheIndexCard()
{
    Fixture fx;
    Desk desk(fx);
    // Index mode, with column 3 as the returned column. In this mode Select prints an index card
    // instead of registering.
    frmOutPatientIndex::setFormType("OUT PATIENT INDEX");
    frmOutPatientIndex::setReturnColumn(3);
    auto &f = platform::Forms::load<frmOutPatientIndex>();
    // isVisibleTo is used because the window is never shown; the new-patient button is hidden in
    // this mode.
    QVERIFY(!button(f, 3)->isVisibleTo(&f));
    name(f, 0)->setText("D");
    f.txtHospitalNumber->setText("00000001");
    button(f, 0)->click();
    QString caption;
    QString shown;
    // The report viewer opens modally on Select, so its caption and preview text are captured here
    // and it is closed.
    testsupport::inModal<frmReportView>([&](frmReportView &viewer) {
        caption = viewer.windowTitle();
        shown = viewer.CRViewer1->preview()->toPlainText();
        viewer.close();
    });
    button(f, 1)->click();
    testsupport::settle();
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // class-wide form type changed.
    frmOutPatientIndex::setFormType("New Registration");
    QCOMPARE(fx.messageTexts(), QStringList());
    QCOMPARE(caption, QStringLiteral("Out Patient Index"));
    // QVERIFY2 prints the whole preview when the name or the case number is missing.
    QVERIFY2(shown.contains("DELA CRUZ, JUAN SANTOS") && shown.contains("0000000001B"), qPrintable(shown));
    QVERIFY(!platform::Forms::exists<frmOutPatientIndex>());
}

// Alt with a letter that no button has types nothing into the name boxes;
// Alt S still searches, as the window's note says.
void TestFrmOutPatientIndex::altWithALetterTypesNothing()
{
    Fixture fx;
    Desk desk(fx);
    QString last;
    int searches = 0;
    openFromMenu(fx, [&](frmOutPatientIndex &f) {
        QVERIFY(QTest::qWaitForWindowActive(&f));
        typeIn(name(f, 0), QStringLiteral("santos"));
        // Alt with letters that no button uses must leave the box unchanged. The Qt key code is
        // built from the upper-case letter, which is the value Qt uses for letter keys.
        for (const char letter : {'x', 'k'})
            QTest::sendKeyEvent(QTest::Click, name(f, 0), Qt::Key(QChar(letter).toUpper().unicode()),
                                QString(QChar(letter)), Qt::AltModifier);
        last = name(f, 0)->text();
        // The spy is created before Alt+S so that a click delivered asynchronously is not missed.
        QSignalSpy clicked(button(f, 0), &QPushButton::clicked);
        QTest::keyClick(name(f, 0), Qt::Key_S, Qt::AltModifier);
        // An access key clicks its button as the mouse would, a moment later.
        QVERIFY(clicked.count() > 0 || clicked.wait(2000));
        searches = int(clicked.count());
        f.close();
    });
    QCOMPARE(last, QStringLiteral("SANTOS"));
    // Alt+S clicks Search exactly once.
    QCOMPARE(searches, 1);
}

VELMORA_TEST_MAIN(TestFrmOutPatientIndex)
#include "tst_frmoutpatientindex.moc"
