/*
 * Drives the data-entry and informant windows with real key and mouse events on a shown, active
 * window, each test holding a Desk for its whole run. Results are read from the fixture the Desk
 * exposes as d.fx: the messages shown, the statements sent, and rows in the database. The tests
 * fix how name boxes filter keys, when Save is enabled, how a birth date gives an age, and the
 * exact procedure call a save sends, with its eighteen values in order. They also fix how the
 * informant window is built and unloaded when it is closed.
 */
#include "controls/Form.h"
#include "controls/MaskedBox.h"
#include "registration/frmDataEntry.h"
#include "registration/frmInformant.h"
#include "support/Desk.h"
#include "support/Windows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::Forms;
using testsupport::Desk;

namespace {

// Loads the window through Forms and shows it, then waits until it is active so typed keys reach
// it; a window that never becomes active only logs a warning.
frmDataEntry &shown()
{
    auto &f = Forms::load<frmDataEntry>();
    f.show();
    if (!QTest::qWaitForWindowActive(&f))
        qWarning("data entry not active");
    return f;
}

} // namespace

class TestDataEntry : public QObject
{
    Q_OBJECT
private slots:
    void opensEmptyWithSaveDisabled();
    void nameBoxKeys_data();
    void nameBoxKeys();
    void placeholderClearedAndEmptiedFirstNameDisablesSave();
    void blankLastNameHoldsTheFocus();
    void birthDateGivesAge_data();
    void birthDateGivesAge();
    void saveSendsEighteenValuesInOrder();
    void emptyRecordSendsEmptyCodesAndBlankDate();
    void informantOpensWithItsFramesAndOkUnloadsIt();
    void escKeepsTheWindowAndWhatWasTyped();
};

void TestDataEntry::opensEmptyWithSaveDisabled()
{
    Desk d;
    auto &f = shown();
    QVERIFY(!f.cmdSave->isEnabled());
    // The first option of civil status and of sex is checked on opening.
    QCOMPARE(f.optStatus->checkedIndex(), 0);
    QCOMPARE(f.optSex->checkedIndex(), 0);
    QVERIFY(f.txtSname->text().isEmpty() && f.txtFname->text().isEmpty() && f.txtAge->text().isEmpty());
    // The empty birth mask still shows its slashes and blanks.
    QCOMPARE(f.mskBirth->Text(), QStringLiteral("  /  /    "));
    QCOMPARE(f.windowTitle(), QStringLiteral("Data Entry"));
}

void TestDataEntry::nameBoxKeys_data()
{
    // box is a control's object name, looked up on the window; kept is what the box holds after
    // typing.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Letters are upper-cased, and the blank and hyphen are kept.
    QTest::newRow("capitals") << "txtSname" << "dela cruz-ya" << "DELA CRUZ-YA";
    // In the first name, digits and the period are dropped, so "jo3n." keeps only "JON".
    QTest::newRow("digits refused") << "txtFname" << "jo3n." << "JON";
    // The street box takes digits and the period as typed, upper-casing only the letters.
    QTest::newRow("street every key") << "txtStreet" << "12 rizal st." << "12 RIZAL ST.";
}

void TestDataEntry::nameBoxKeys()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Desk d;
    auto &f = shown();
    auto *edit = testsupport::control<QLineEdit>(&f, qPrintable(box));
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void TestDataEntry::placeholderClearedAndEmptiedFirstNameDisablesSave()
{
    Desk d;
    auto &f = shown();
    f.txtFname->setFocus();
    QTest::keyClicks(f.txtFname, QStringLiteral("-"));
    // A lone "-" typed into the first name leaves the box empty, and Save stays disabled.
    QVERIFY(f.txtFname->text().isEmpty());
    QVERIFY(!f.cmdSave->isEnabled());
    QTest::keyClicks(f.txtFname, QStringLiteral("ana"));
    // Save becomes enabled once the first name holds text.
    QVERIFY(f.cmdSave->isEnabled());
    // Erasing the first name again takes the save away: no record without one.
    f.txtFname->selectAll();
    QTest::keyClick(f.txtFname, Qt::Key_Backspace);
    QVERIFY(f.txtFname->text().isEmpty());
    QVERIFY(!f.cmdSave->isEnabled());

    f.txtMname->setFocus();
    QTest::keyClick(f.txtMname, Qt::Key_Space);
    // A space typed into an empty middle name box is dropped.
    QVERIFY(f.txtMname->text().isEmpty());
}

void TestDataEntry::blankLastNameHoldsTheFocus()
{
    Desk d;
    auto &f = shown();
    f.txtSname->setFocus();
    QTest::keyClick(f.txtSname, Qt::Key_Return);
    // Return on an empty last name shows one message with this text and the title "Message".
    QCOMPARE(d.fx.messageTexts(), QStringList{QStringLiteral("Cannot accept blank entry.")});
    QCOMPARE(d.fx.messages.first().title, QStringLiteral("Message"));
    QVERIFY(f.txtSname->hasFocus());
    // Cancel leaves without the check.
    QTest::mouseClick(f.cmdClose, Qt::LeftButton);
    // Lets the unload run before checking that the window is gone and that no second message
    // appeared.
    testsupport::settle();
    QCOMPARE(d.fx.messages.size(), 1);
    QVERIFY(!Forms::exists<frmDataEntry>());
}

void TestDataEntry::birthDateGivesAge_data()
{
    // Rows are built from today's date, so the expected ages hold on whatever day the test runs.
    const QDate today = QDate::currentDate();
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<int>("age");
    QTest::newRow("thirty years and three days") << today.addYears(-30).addDays(-3) << 30;
    const QDate leadingZeros(today.year() - 40, 1, 2);
    // Born on January 2 forty years back: on January 1 (day 1) the birthday has not come yet,
    // giving 39; any later day gives 40.
    QTest::newRow("leading zeros") << leadingZeros << (today.dayOfYear() < 2 ? 39 : 40);
}

void TestDataEntry::birthDateGivesAge()
{
    QFETCH(QDate, birth);
    QFETCH(int, age);
    Desk d;
    auto &f = shown();
    // A clerk types the last name first: an empty one keeps the focus.
    f.txtSname->setFocus();
    QTest::keyClicks(f.txtSname, QStringLiteral("santos"));
    QTest::keyClick(f.txtSname, Qt::Key_Tab);
    f.mskBirth->setFocus(Qt::TabFocusReason);
    QVERIFY(f.mskBirth->hasFocus());
    // Only the digits are typed; the mask supplies the slashes.
    QTest::keyClicks(f.mskBirth, birth.toString(QStringLiteral("MMddyyyy")));
    QCOMPARE(f.mskBirth->Text(), birth.toString(QStringLiteral("MM/dd/yyyy")));
    // Return works out the age and moves the focus to the street box without showing any message.
    QTest::keyClick(f.mskBirth, Qt::Key_Return);
    QCOMPARE(f.txtAge->text(), QString::number(age));
    QVERIFY(f.txtStreet->hasFocus());
    QVERIFY(d.fx.messages.isEmpty());

    // An impossible date gives no age; an empty box leaves the age as it was.
    f.mskBirth->setFocus();
    f.mskBirth->setText(QStringLiteral("13/45/1990"));
    f.txtStreet->setFocus();
    // Month 13 is not a date, so leaving the box empties the age.
    QVERIFY(f.txtAge->text().isEmpty());
    f.txtAge->setText(QStringLiteral("41"));
    f.mskBirth->setFocus();
    f.mskBirth->setText(QString());
    f.txtStreet->setFocus();
    QCOMPARE(f.txtAge->text(), QStringLiteral("41"));
}

void TestDataEntry::saveSendsEighteenValuesInOrder()
{
    Desk d;
    auto &f = shown();
    f.txtSname->setText(QStringLiteral("O'BRIEN "));
    f.txtFname->setText(QStringLiteral("MARY"));
    f.txtMname->setText(QStringLiteral("REYES"));
    f.cboSuffix->setCurrentText(QStringLiteral("JR."));
    (*f.optStatus)[3]->setChecked(true);
    (*f.optSex)[1]->setChecked(true);
    // Set as digits only; the statement below shows it sent as 03/15/1990.
    f.mskBirth->setText(QStringLiteral("03151990"));
    f.txtAge->setText(QStringLiteral("34"));
    f.txtStreet->setText(QStringLiteral("12 RIZAL"));
    f.txtBarangay->setText(QStringLiteral("BGY 5"));
    // Picks the code through the window's code search button; the box shows the description while
    // the save sends the code.
    testsupport::pickCode(QStringLiteral("1008"), f.cmdTown);
    QCOMPARE(f.txtTown->text(), QStringLiteral("SAMPALOC, METRO VELMORA"));
    testsupport::pickCode(QStringLiteral("02"), f.cmdNation);
    QCOMPARE(f.txtNation->text(), QStringLiteral("CHINESE"));
    testsupport::pickCode(QStringLiteral("C002"), f.cmdCompany);
    QCOMPARE(f.txtCompany->text(), QStringLiteral("TORVEL ELECTRONICS PHILIPPINES"));
    f.txtTelNo->setText(QStringLiteral("555"));
    f.txtSpouse->setText(QStringLiteral("S"));
    f.txtFather->setText(QStringLiteral("F"));
    f.txtMother->setText(QStringLiteral("M"));
    f.txtWork->setText(QStringLiteral("CLERK"));
    f.txtSSS->setText(QStringLiteral("SSS1"));
    // Clears earlier statements so only the save's own call is compared.
    d.fx.clearStatements();
    f.cmdSave->click();
    // The trailing blank of the last name is gone and its apostrophe doubled; sex option 1 is sent
    // as 'F' and status option 3 as '4'.
    QCOMPARE(d.fx.statements(),
             QStringList{QStringLiteral("QUINSET..spQns_NewRecord ('O''BRIEN','MARY','REYES','C002','12 RIZAL',"
                                        "'BGY 5','1008','F','03/15/1990','4','CLERK','34','555','SSS1','02','S',"
                                        "'F','M')")});
    QCOMPARE(d.fx.messageTexts(), QStringList{QStringLiteral("Record successfully saved.")});
    QCOMPARE(d.fx.messages.first().icon, 0);
    auto row = d.fx.query(QStringLiteral("SELECT * FROM QUINSET.tbQuinsetPatient WHERE LastName = 'O''BRIEN'"));
    QVERIFY(!row.eof());
    // The stored birth date is the real date 1990-03-15, not the mask text.
    QCOMPARE(row.field("Birthdate").toDate(), QDate(1990, 3, 15));
    QCOMPARE(row.text("CivilStatus"), QStringLiteral("4"));
    // After settling, the window is gone, so a successful save closes it.
    testsupport::settle();
    QVERIFY(!Forms::exists<frmDataEntry>());
}

void TestDataEntry::emptyRecordSendsEmptyCodesAndBlankDate()
{
    Desk d;
    auto &f = shown();
    f.txtSname->setText(QStringLiteral("UY"));
    f.txtFname->setText(QStringLiteral("ANA"));
    // With nothing picked, codes go as empty strings, the blank mask is sent as typed, the first
    // status option as '1' and the first sex option as 'M'.
    QCOMPARE(f.saveStatement(), QStringLiteral("QUINSET..spQns_NewRecord ('UY','ANA','','','','','','M','  /  /    ',"
                                               "'1','','','','','','','','')"));
    f.cmdSave->click();
    auto row = d.fx.query(QStringLiteral("SELECT Birthdate, Age FROM QUINSET.tbQuinsetPatient WHERE LastName = 'UY'"));
    QVERIFY(!row.eof());
    // The blank mask date and the empty age are stored as NULL.
    QVERIFY(row.isNull("Birthdate"));
    QVERIFY(row.isNull("Age"));
}

void TestDataEntry::informantOpensWithItsFramesAndOkUnloadsIt()
{
    Desk d;
    QStringList frames, labels;
    int boxes = 0;
    // The callback runs while the modal window is open and collects its frames, labels and boxes
    // before clicking OK.
    testsupport::inModal<frmInformant>([&](frmInformant &f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("Information"));
        for (const QGroupBox *g : f.findChildren<QGroupBox *>())
            frames << g->title();
        for (const QLabel *l : f.findChildren<QLabel *>())
            labels << l->text();
        boxes = f.findChildren<QLineEdit *>().size();
        QCOMPARE(testsupport::control<QPushButton>(&f, "cmdOK")->text(), QStringLiteral("&Ok"));
        f.cmdOK->click();
    });
    // Returns once the OK click inside the callback has closed the window.
    Forms::instance<frmInformant>().showModal();
    // The first group box has no title.
    QCOMPARE(frames, (QStringList{"", "Responsible for the Bill", "Informant"}));
    QCOMPARE(labels, (QStringList{"Employer", "Address", "Tel. No.", "Name", "Address", "Tel. No.", "Employer",
                                  "Address", "Hospital Plan", "Account Code", "Name", "Address", "Relationship",
                                  "Tel. Number"}));
    QCOMPARE(boxes, 13);
    // OK unloads the informant window rather than just hiding it.
    QVERIFY(!Forms::exists<frmInformant>());
}

void TestDataEntry::escKeepsTheWindowAndWhatWasTyped()
{
    Desk d;
    auto &f = shown();
    testsupport::type(f.txtSname, QStringLiteral("dela cruz"));
    testsupport::type(f.txtStreet, QStringLiteral("12 rizal st."));
    // Escape in the street box leaves the window open.
    testsupport::escapeLeavesTheWindowOpen(f.txtStreet);
    // Both boxes keep their upper-cased text after Escape.
    QCOMPARE(f.txtSname->text(), QStringLiteral("DELA CRUZ"));
    QCOMPARE(f.txtStreet->text(), QStringLiteral("12 RIZAL ST."));
}

VELMORA_TEST_MAIN(TestDataEntry)
#include "tst_dataentry.moc"
