/*
 * Drives the registration window through Qt Test. Each slot opens it with openRegistration over a
 * fresh Fixture and Desk, passing a mode, a hospital number and, for edits, a case number. Text is
 * entered with real key events and boxes are left with Tab, so the window's key filters and leave
 * checks run as they do for a clerk. Slots then compare box text, focus, recorded statements and
 * message boxes. Code boxes come in control arrays, with element 0 for the code and element 1 for
 * the name looked up from it, which the helpers map from the names in the data tables. The
 * class-wide flags FocusOnTabChange and PickListRequested are reset or checked so that one slot
 * cannot change the next.
 */
#include "RegistrationDesk.h"

#include "codesearch/PickList.h"
#include "controls/DatePicker.h"
#include "controls/MaskedBox.h"
#include "controls/TabControl.h"
#include "controls/TypingLimit.h"
#include "support/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace registrationtest;
using testsupport::Fixture;

namespace {

// Leaves the focused box with Tab, as the clerk does.
void leave(QWidget *box)
{
    // Tab moves the focus on, and leaving the box runs its check.
    QTest::keyClick(box, Qt::Key_Tab);
}

// Leaves a code box for the field after its "..." button, which does not
// cause validation: the look-up runs as the focus reaches that field.
void leaveCode(QWidget *box)
{
    // The first Tab lands on the code's "..." button, and the second leaves that button for the
    // next field, where the look-up runs.
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// Types text key by key; a letter beyond ASCII (Ñ) comes as the keyboard sends it.
void typeKeys(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        // keyClick takes a char, so only ASCII goes through it.
        if (c.unicode() < 128) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        // A character beyond ASCII is sent as a key press that carries only text and no key code,
        // the way such keys arrive. No release is sent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Cleared first so that the typed keys replace any default or earlier text instead of adding
    // to it.
    box->clear();
    typeKeys(box, text);
}

// Maps a data-table name to its code box. The four listed names are returned directly; any other
// name is found by object name.
QLineEdit *box(frmRegistration &f, const QString &name)
{
    if (name == QLatin1String("txtZipcode")) return f.txtZipcode;
    if (name == QLatin1String("txtService0")) return (*f.txtService)[0];
    if (name == QLatin1String("txtDoctor0")) return (*f.txtDoctor)[0];
    if (name == QLatin1String("txtAccount0")) return (*f.txtAccount)[0];
    return testsupport::control<QLineEdit>(&f, name.toLatin1().constData());
}

// Returns the name box paired with each code box. Any name not listed falls through to the
// account's name box.
QLineEdit *nameBoxOf(frmRegistration &f, const QString &name)
{
    if (name == QLatin1String("txtZipcode")) return f.txtZipCodeName;
    if (name == QLatin1String("txtService0")) return (*f.txtService)[1];
    if (name == QLatin1String("txtDoctor0")) return (*f.txtDoctor)[1];
    return (*f.txtAccount)[1];
}

} // namespace

class TestFrmRegistration : public QObject
{
    Q_OBJECT
private slots:
    void newPatientOpensAsDesigned();
    void keys_data();
    void keys();
    void enterMovesOn();
    void enterInRemarksShowsTheSecondTab();
    void lookUpByCode_data();
    void lookUpByCode();
    void accountIsNotLookedUpForPersonalPlan();
    void pickListFillsOrKeepsTheFocus_data();
    void pickListFillsOrKeepsTheFocus();
    void packageLookUp();
    void birthDateChecks_data();
    void birthDateChecks();
    void childAboveFourteenIsRefused_data();
    void childAboveFourteenIsRefused();
    void admissionDateBounds_data();
    void admissionDateBounds();
    void revokeAndRestore_data();
    void revokeAndRestore();
    void cancelAsksFirst();
};

void TestFrmRegistration::newPatientOpensAsDesigned()
{
    Fixture fx;
    Desk desk(fx);
    // Opens a new registration for a new patient.
    frmRegistration &f = openRegistration("NEW", "NEW");
    QCOMPARE(f.windowTitle(), QStringLiteral("Registration"));
    QCOMPARE(f.txtHospNum->text(), QStringLiteral("NEW"));
    QCOMPARE(f.txtOPDNum->text(), QStringLiteral("(TO BE GENERATED)"));
    QVERIFY(f.optMale->isChecked());
    QCOMPARE(f.cboCivilStatus->currentText(), QStringLiteral("Single"));
    // The civil status list holds six entries, with "Single" preselected.
    QCOMPARE(f.cboCivilStatus->count(), 6);
    QCOMPARE(f.dtpAdmDate->Value().date(), Globals::ServerDate.date());
    // Only the minute is compared, since the window takes its time from the server date fetched at
    // load, and seconds may differ.
    QCOMPARE(f.txtAdmTime->Value().time().minute(), Globals::ServerDate.time().minute());
    QVERIFY(f.txtBloodType->isEnabled());
    QCOMPARE(f.cmdSave->text(), QStringLiteral("&Register"));
    QVERIFY(f.cmdCancel->isEnabled());
    QVERIFY(!f.cmdRevoke->isVisible() && !f.cmdUnRevoke->isVisible() && !f.lblAdmissionStatus->isVisible());
    // An empty birth date shows only the mask's slashes and spaces.
    QCOMPARE(f.txtBirthDate->Text(), QStringLiteral("  /  /    "));
    QCOMPARE(f.tabOPD->TabCaption(0), QStringLiteral("Personal Information"));
    QCOMPARE(f.tabOPD->TabCaption(1), QStringLiteral("Consultation Information"));
    QCOMPARE((*f.optHospPlan)[0]->text(), QStringLiteral("Personal"));
    QVERIFY((*f.optHospPlan)[0]->isChecked());
    QVERIFY((*f.optConsType)[0]->isChecked());
    // Typing limits are 30 characters for the last name and 60 for the remarks.
    QCOMPARE(platform::typingLimit(f.txtLastName), 30);
    QCOMPARE(platform::typingLimit(f.txtRemarks), 60);
    // Loading sends a single statement, the server-date query.
    QCOMPARE(fx.statements(), QStringList{"Select GetDate() As CurDate from patient_Data..tbHospitalInfo"});
}

void TestFrmRegistration::keys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("handlingOff");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");

    // The last name upper-cases and drops apostrophes. The next row shows that digits and full
    // stops are dropped too, so "sta. ana 2" keeps its spaces and becomes "STA ANA ".
    QTest::newRow("last name: capitals, apostrophe dropped") << "txtLastName" << false << "o'neil-cruz, jr" << "ONEIL-CRUZ, JR";
    QTest::newRow("last name: digits and full stop dropped") << "txtLastName" << false << "sta. ana 2" << "STA ANA ";
    QTest::newRow("last name: Ñ passes") << "txtLastName" << false << QString::fromUtf8("nuñez") << QString::fromUtf8("NUÑEZ");
    QTest::newRow("middle name: the name filter") << "txtMiddleName" << false << "de'la 1" << "DELA ";
    // The first name keeps the full stop but drops the comma, unlike the last name.
    QTest::newRow("first name: full stop passes, comma does not") << "txtFirstName" << false << "ma. luz,a" << "MA. LUZA";
    QTest::newRow("street: capitals, apostrophe dropped") << "txtHousestreet" << false << "12 o'brien st." << "12 OBRIEN ST.";
    // The remarks box is left alone by the window's key handling and keeps case and apostrophe.
    QTest::newRow("remarks: the window stays out") << "txtRemarks" << false << "patient's own" << "patient's own";
    // With the window's handling switched off, the street keeps what is typed, but the last name's
    // own filter still applies.
    QTest::newRow("handling off: street as typed") << "txtHousestreet" << true << "12 o'brien st." << "12 o'brien st.";
    QTest::newRow("handling off: last name keeps its own filter") << "txtLastName" << true << "o'neil" << "ONEIL";
}

void TestFrmRegistration::keys()
{
    QFETCH(QString, box);
    QFETCH(bool, handlingOff);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    if (handlingOff)
        (*f.optConsType)[1]->setFocus();  // a consultation-type option switches the window's keys off
    QLineEdit *target = testsupport::control<QLineEdit>(&f, box.toLatin1().constData());
    target->setFocus();
    typeKeys(target, typed);
    QCOMPARE(target->text(), held);
}

void TestFrmRegistration::enterMovesOn()
{
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    f.txtLastName->setFocus();
    QTest::keyClick(f.txtLastName, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.txtFirstName);
    // Enter on the zip code moves to its "..." button, which it does not press.
    f.txtZipcode->setFocus();
    QTest::keyClick(f.txtZipcode, Qt::Key_Return);
    // Enter on the zip code moves to its "..." button (cmdSearch element 8) and runs no look-up,
    // so no message is raised.
    QCOMPARE(QApplication::focusWidget(), (*f.cmdSearch)[8]);
    QVERIFY(fx.messages.isEmpty());
    // A date picker moves on once.
    f.dtpAdmDate->setFocus();
    QTest::keyClick(f.dtpAdmDate, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.txtAdmTime);
    // After a consultation-type option had the focus, Enter stays until the remarks box has had and lost it.
    (*f.optConsType)[0]->setFocus();
    f.txtHousestreet->setFocus();
    QTest::keyClick(f.txtHousestreet, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.txtHousestreet);
    f.txtRemarks->setFocus();
    f.txtHousestreet->setFocus();
    QTest::keyClick(f.txtHousestreet, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.txtBarangay);
}

void TestFrmRegistration::enterInRemarksShowsTheSecondTab()
{
    Fixture fx;
    Desk desk(fx);
    // The class-wide flag is forced off because an earlier slot may have left it set.
    frmRegistration::FocusOnTabChange = false;
    frmRegistration &f = openRegistration("NEW", "NEW");
    // Before Enter in the remarks box a tab click moves no focus.
    f.txtLastName->setFocus();
    f.tabOPD->setTab(1);
    QCOMPARE(QApplication::focusWidget(), f.txtLastName);
    f.tabOPD->setTab(0);
    f.txtRemarks->setFocus();
    QTest::keyClick(f.txtRemarks, Qt::Key_Return);
    QCOMPARE(f.tabOPD->Tab(), 1);
    // Enter in the remarks switches to tab 1, puts the focus on the first guarantor box, and sets
    // FocusOnTabChange.
    QCOMPARE(QApplication::focusWidget(), (*f.txtGuarantor)[0]);
    // From now on a tab click moves the focus to the tab's first field.
    f.tabOPD->setTab(0);
    QCOMPARE(QApplication::focusWidget(), f.txtHousestreet);
    QVERIFY(frmRegistration::FocusOnTabChange);
    // Cleared again so that the next slot starts with tab clicks moving no focus.
    frmRegistration::FocusOnTabChange = false;
}

void TestFrmRegistration::lookUpByCode_data()
{
    QTest::addColumn<QString>("codeBox");
    // plan is the index of the checked plan option, with 0 being "Personal". focusStays tells
    // whether a failed look-up keeps the focus in the code box.
    QTest::addColumn<int>("plan");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusStays");

    QTest::newRow("zip code") << "txtZipcode" << 0 << false << "1000" << "1000" << "ERMITA, METRO VELMORA" << "" << false;
    QTest::newRow("zip code unknown") << "txtZipcode" << 0 << false << "9999" << "9999" << "" << "" << true;
    QTest::newRow("doctor") << "txtDoctor0" << 0 << false << "1007" << "1007" << "O'NEIL, PATRICK" << "" << false;
    QTest::newRow("doctor unknown") << "txtDoctor0" << 0 << false << "0000" << "0000" << "" << "" << true;
    QTest::newRow("service") << "txtService0" << 0 << false << "04" << "04" << "RADIOLOGY" << "" << false;
    // Service 09 is refused for a man and leaves its name empty. The next row accepts it once the
    // patient is female.
    QTest::newRow("service refused for a man") << "txtService0" << 0 << false << "09" << "09" << ""
                                               << "Cannot use this service for male patient..." << true;
    QTest::newRow("service for a woman") << "txtService0" << 0 << true << "09" << "09" << "DENTAL" << "" << false;
    // Account codes are looked up only under a non-personal plan, hence plan 1.
    QTest::newRow("account") << "txtAccount0" << 1 << false << "C2" << "C2" << "DORVEL SHIPPING CORPORATION" << ""
                             << false;
    QTest::newRow("account unknown") << "txtAccount0" << 1 << false << "ZZZ" << "ZZZ" << ""
                                     << "Account Code does not exist..." << true;
    // Under plan 2 an account of class S is refused, yet its name is still filled in.
    QTest::newRow("account of class S keeps the company shown")
        << "txtAccount0" << 2 << false << "STAFF" << "STAFF" << "VELMORA MEDICAL CENTER STAFF"
        << "Invalid Account Code..." << true;
}

void TestFrmRegistration::lookUpByCode()
{
    QFETCH(QString, codeBox);
    QFETCH(int, plan);
    QFETCH(bool, female);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, focusStays);
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    // setChecked with an index checks that element of the option array.
    f.optHospPlan->setChecked(plan);
    if (female)
        f.optFemale->setChecked(true);
    // The service and doctor boxes are on tab 1 and the rest on tab 0, so the right tab is shown
    // before typing.
    f.tabOPD->setTab(codeBox.startsWith("txtService") || codeBox.startsWith("txtDoctor") ? 1 : 0);
    QLineEdit *target = box(f, codeBox);
    type(target, typed);
    leaveCode(target);
    QCOMPARE(target->text(), code);
    QCOMPARE(nameBoxOf(f, codeBox)->text(), name);
    QCOMPARE(fx.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(fx.messages.first().icon, int(platform::vbCritical));
    QCOMPARE(QApplication::focusWidget() == target, focusStays);

    // Clearing the code and leaving empties its name.
    if (!focusStays) {
        type(target, QString());
        leaveCode(target);
        QCOMPARE(nameBoxOf(f, codeBox)->text(), QString());
    }
}

void TestFrmRegistration::accountIsNotLookedUpForPersonalPlan()
{
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    // The account box is enabled by the design, but under the Personal plan leaving it looks
    // nothing up. No message is raised and the name box keeps its text.
    QVERIFY((*f.txtAccount)[0]->isEnabled());  // enabled in the design until a plan is clicked
    (*f.txtAccount)[1]->setText("KEPT");
    type((*f.txtAccount)[0], "ZZZ");
    leaveCode((*f.txtAccount)[0]);
    QVERIFY(fx.messages.isEmpty());
    QCOMPARE((*f.txtAccount)[1]->text(), QStringLiteral("KEPT"));
    // Plan 1 enables the account's search button (element 5). Going back to plan 0 disables both
    // the box and the button.
    f.optHospPlan->setChecked(1);
    QVERIFY((*f.cmdSearch)[5]->isEnabled());
    f.optHospPlan->setChecked(0);
    QVERIFY(!(*f.txtAccount)[0]->isEnabled());
    QVERIFY(!(*f.cmdSearch)[5]->isEnabled());
}

void TestFrmRegistration::pickListFillsOrKeepsTheFocus_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestFrmRegistration::pickListFillsOrKeepsTheFocus()
{
    QFETCH(bool, choose);
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    // The pick list opens even when the box already holds a code. On cancel that code is kept and
    // its name stays empty.
    f.txtZipcode->setText("1000");  // the pick list opens even with a code in the box
    // Registered before the zip code's "..." click, which opens the list modally. Typing into the
    // list narrows it before it is chosen or cancelled.
    testsupport::inModal<codesearch::PickList>([choose](codesearch::PickList &list) {
        QTest::keyClicks(list.txtSearch, "CEBU");
        if (choose)
            list.cmdSelect->click();
        else
            list.cmdCancel->click();
    });
    (*f.cmdSearch)[8]->click();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    if (choose) {
        QCOMPARE(f.txtZipcode->text(), QStringLiteral("6000"));
        QCOMPARE(f.txtZipCodeName->text(), QStringLiteral("CEBU CITY, CEBU"));
        QCOMPARE(QApplication::focusWidget(), (*f.cmdSearch)[8]);
        // Moving on looks nothing up again.
        const int before = fx.statements().size();
        QTest::keyClick((*f.cmdSearch)[8], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.txtTelNum);
        QCOMPARE(fx.statements().size(), before);
    } else {
        QCOMPARE(f.txtZipcode->text(), QStringLiteral("1000"));
        QCOMPARE(f.txtZipCodeName->text(), QString());
        // On cancel the focus goes back to the code box.
        QCOMPARE(QApplication::focusWidget(), f.txtZipcode);
    }
    // The request flag is cleared in both outcomes.
    QVERIFY(!frmRegistration::PickListRequested);
}

void TestFrmRegistration::packageLookUp()
{
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    type(f.txtPackageCode, "03");
    // Enter in the package box looks the code up. The statement shows the patient's sex passed as
    // 'M' for the default male patient.
    QTest::keyClick(f.txtPackageCode, Qt::Key_Return);
    QCOMPARE(f.txtPackageName->text(), QStringLiteral("ANNUAL PHYSICAL EXAMINATION"));
    QVERIFY(fx.statements().contains("Build_file.dbo.Help_SearchAdmPackage '1', '03', 'M'"));
    // A woman's package for a man is not found by its code; the list opens and is given up.
    testsupport::inModal<QDialog>([](QDialog &list) { list.reject(); });
    type(f.txtPackageCode, "02");
    f.cmdSearchPackage->click();
    QCOMPARE(f.txtPackageCode->text(), QStringLiteral("02"));
    QCOMPARE(f.txtPackageName->text(), QStringLiteral("ANNUAL PHYSICAL EXAMINATION"));
}

void TestFrmRegistration::birthDateChecks_data()
{
    QTest::addColumn<QString>("typed");
    // admissionDays moves the admission date from today, so the two "tomorrow" rows differ only in
    // whether the birth date is also after the admission.
    QTest::addColumn<int>("admissionDays");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("age");

    QTest::newRow("nothing typed") << "" << 0 << "Please enter the patient's Birthdate" << "";
    QTest::newRow("no calendar date") << "02302000" << 0 << "Invalid date..." << "";
    // With admission today, a birth date of tomorrow is reported as "Invalid date...". With
    // admission two days ahead, the next row gets the "greater than today" message instead.
    QTest::newRow("after the admission date") << QDate::currentDate().addDays(1).toString("MMddyyyy") << 0
                                              << "Invalid date..." << "";
    QTest::newRow("after today, not after the admission") << QDate::currentDate().addDays(1).toString("MMddyyyy") << 2
                                                          << "Birthdate must not be greater than the date today!" << "";
    const QDate birth = QDate::currentDate().addYears(-30);
    // A birth date exactly 30 years back gives an age of "30".
    QTest::newRow("valid date fills the age") << birth.toString("MMddyyyy") << 0 << "" << "30";
    // A slash after one digit moves on to the next part, as in the date boxes.
    const QDate january(QDate::currentDate().year() - 30, 1, 5);
    // "1/5/yyyy" means January 5. The age is 30 if that birthday has already come this year,
    // otherwise 29.
    QTest::newRow("one-digit parts") << QStringLiteral("1/5/%1").arg(january.year()) << 0 << ""
                                     << (QDate::currentDate() >= january.addYears(30) ? "30" : "29");
}

void TestFrmRegistration::birthDateChecks()
{
    QFETCH(QString, typed);
    QFETCH(int, admissionDays);
    QFETCH(QString, message);
    QFETCH(QString, age);
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    // The admission date is set before typing because the birth-date check compares against it.
    f.dtpAdmDate->setValue(QDate::currentDate().addDays(admissionDays));
    f.txtBirthDate->setFocus();
    QTest::keyClicks(f.txtBirthDate, typed);
    leave(f.txtBirthDate);
    QCOMPARE(fx.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The focus stays in the birth date only when a message was raised.
    QCOMPARE(QApplication::focusWidget() == f.txtBirthDate, !message.isEmpty());
    QCOMPARE(f.txtAge->text(), age);
    // The age box is filled by the window and stays disabled in every row.
    QVERIFY(!f.txtAge->isEnabled());
}

void TestFrmRegistration::childAboveFourteenIsRefused_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<bool>("refused");
    QTest::newRow("14 passes") << "14" << false;
    QTest::newRow("15 is refused") << "15" << true;
}

void TestFrmRegistration::childAboveFourteenIsRefused()
{
    QFETCH(QString, age);
    QFETCH(bool, refused);
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    // The age is set directly, so only the civil status check is exercised.
    f.txtAge->setText(age);
    f.cboCivilStatus->setFocus();
    f.cboCivilStatus->setCurrentText("Child");
    leave(f.cboCivilStatus);
    QCOMPARE(fx.messageTexts(), refused ? QStringList{"Child is not allowed for patient's above pediatric age..."}
                                        : QStringList());
    // Ages above 14 are refused for "Child", and the focus stays on the civil status.
    QCOMPARE(QApplication::focusWidget() == f.cboCivilStatus, refused);
}

void TestFrmRegistration::admissionDateBounds_data()
{
    QTest::addColumn<QDate>("admission");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("message");
    // Admission may be today but not tomorrow. It may not be before the birth date, and 1980-01-01
    // is the earliest accepted day.
    QTest::newRow("today") << QDate::currentDate() << "  /  /    " << "";
    QTest::newRow("tomorrow") << QDate::currentDate().addDays(1) << "  /  /    "
                              << "Admission must not be later than the current date...";
    QTest::newRow("before the birth date") << QDate(2001, 1, 1) << "02/03/2001"
                                           << "Admission date must not be earlier than the patient's birthdate...";
    QTest::newRow("1980/01/01 accepted") << QDate(1980, 1, 1) << "  /  /    " << "";
    QTest::newRow("1979/12/31 refused") << QDate(1979, 12, 31) << "  /  /    " << "Invalid admission date...";
}

void TestFrmRegistration::admissionDateBounds()
{
    QFETCH(QDate, admission);
    QFETCH(QString, birth);
    QFETCH(QString, message);
    Fixture fx;
    Desk desk(fx);
    frmRegistration &f = openRegistration("NEW", "NEW");
    // Only the birth-date row fills the mask; the others leave it empty so that check does not
    // apply.
    f.txtBirthDate->setText(birth);
    f.dtpAdmDate->setFocus();
    // The picker has the focus before its value changes, so moving the focus to the street runs
    // the admission check.
    f.dtpAdmDate->setValue(admission);
    f.txtHousestreet->setFocus();
    QCOMPARE(fx.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(QApplication::focusWidget() == f.dtpAdmDate, !message.isEmpty());
}

void TestFrmRegistration::revokeAndRestore_data()
{
    QTest::addColumn<bool>("revoke");
    QTest::addColumn<int>("daysAgo");
    // bill -1.0 means no pending-bill row is inserted; 0.0 inserts a zero bill, which does not
    // block revoking.
    QTest::addColumn<double>("bill");  // -1: no bill row
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    // status is the expected OPDStatus after the click: 'R' only for a confirmed revoke.
    QTest::addColumn<QString>("status");

    const QString ask = QStringLiteral("Are you sure you want this patient's admission to be revoked.");
    QTest::newRow("revoke, no bill") << true << 0 << -1.0 << int(platform::vbYes) << QStringList{ask} << "R";
    QTest::newRow("revoke, bill of 0") << true << 0 << 0.0 << int(platform::vbYes) << QStringList{ask} << "R";
    QTest::newRow("revoke answered no") << true << 0 << -1.0 << int(platform::vbNo) << QStringList{ask} << "";
    QTest::newRow("revoke with a pending bill")
        << true << 0 << 850.0 << int(platform::vbYes)
        << QStringList{"You are not allowed to revoke admissions with pending hospital bills."} << "";
    QTest::newRow("revoke a visit of yesterday") << true << 1 << -1.0 << int(platform::vbYes)
                                                 << QStringList{"You can only revoke admissions made today."} << "";
    QTest::newRow("restore")
        << false << 0 << 850.0 << int(platform::vbYes)
        << QStringList{"Are you sure you want this patient's admission to be Restored."} << "";
}

void TestFrmRegistration::revokeAndRestore()
{
    QFETCH(bool, revoke);
    QFETCH(int, daysAgo);
    QFETCH(double, bill);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(QString, status);
    Fixture fx;
    Desk desk(fx);
    // The revoke rows start from an active visit and the restore row from one already revoked
    // ('R').
    addVisit(fx, "0000009001B", "00000004", daysAgo, revoke ? QString() : QStringLiteral("R"));
    if (bill >= 0)
        fx.query("INSERT INTO billing.tbPendingBill (IDNum, HospNum, HospitalBill) VALUES ('0000009001B', '00000004', ?)",
                 {bill});
    // An edit of an existing visit shows "&Update" and, depending on its status, either Revoke or
    // Restore with the status label.
    frmRegistration &f = openRegistration("EDIT", "00000004", "0000009001B");
    QPointer<frmRegistration> window = &f;
    QCOMPARE(f.cmdSave->text(), QStringLiteral("&Update"));
    QCOMPARE(f.cmdRevoke->isVisible(), revoke);
    QCOMPARE(f.lblAdmissionStatus->isVisible(), !revoke);
    QCOMPARE(f.cmdUnRevoke->isVisible(), !revoke);
    // Cleared so that the first recorded statement is the one the click sends.
    fx.clearStatements();
    fx.answer(answer);
    (revoke ? f.cmdRevoke : f.cmdUnRevoke)->click();
    testsupport::settle();
    QCOMPARE(fx.messageTexts(), messages);
    const QString written = revoke ? "update Patient_Data..tbOutpatient set opdstatus = 'R' where idnum = '0000009001B'"
                                   : "update Patient_Data..tboutpatient set opdstatus = '' where idnum = '0000009001B'";
    const bool wrote = fx.statements().contains(written);
    QCOMPARE(fx.query("SELECT OPDStatus FROM Patient_Data.tbOutpatient WHERE IDNum = '0000009001B'").text("OPDStatus"),
             status);
    // A revoke writes only when it ends with status 'R'. The restore row, answered Yes, always
    // writes.
    QCOMPARE(wrote, revoke ? status == "R" : true);
    // The window closes exactly when a status was written.
    QCOMPARE(window.isNull(), wrote);  // the window closes after a write
    if (revoke)
        QCOMPARE(fx.statements().first(), QStringLiteral("billing..sp_OPD_ComputeHospitalBill'0000009001B'"));
    if (!messages.isEmpty() && messages.first().startsWith("Are you sure")) {
        // Confirmation questions use the critical icon, the second button as default, and the
        // title "Notification".
        QCOMPARE(fx.messages.first().icon, int(platform::vbCritical));
        QCOMPARE(fx.messages.first().defaultButton, 2);
        QCOMPARE(fx.messages.first().title, QStringLiteral("Notification"));
    }
}

void TestFrmRegistration::cancelAsksFirst()
{
    Fixture fx;
    Desk desk(fx);
    QPointer<frmRegistration> window = &openRegistration("NEW", "NEW");
    fx.answer(platform::vbCancel);
    // Escape in a box asks the same question as Cancel, and the queued Cancel answer keeps the
    // window.
    QTest::keyClick(window->txtLastName, Qt::Key_Escape);
    QVERIFY(window);
    QCOMPARE(fx.messages.first().title, QStringLiteral("OPD Registration System"));
    // OK confirms the question from the Cancel button, and the window is deleted.
    fx.answer(platform::vbOK);
    window->cmdCancel->click();
    testsupport::settle();
    QVERIFY(!window);
}

VELMORA_TEST_MAIN(TestFrmRegistration)
#include "tst_frmregistration.moc"
