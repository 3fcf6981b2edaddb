/*
 * Exercises the window layer in platform: each form type has one lazily created instance, load<>()
 * runs Form_Load once, and every way of unloading (close box, unloadMe, Forms::unload) asks
 * Form_Unload, which may refuse, while hide() keeps the window and its contents. It also checks
 * Esc and Return routing to buttons, the Fixture recording message boxes and supplying default
 * answers, MsgBox throwing while a db::Transaction is open, an error thrown from a clicked slot
 * becoming a critical message, SendKeys tab order and one-based status bar panels. frmSample's
 * static counters outlive each instance, so tests can see loads, unloads and whether the object
 * was destroyed.
 */
#include "controls/Form.h"
#include "controls/ScriptHost.h"
#include "controls/StatusBar.h"
#include "db/Error.h"
#include "support/Fixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using testsupport::control;
using testsupport::Fixture;

namespace {

// Window under test: three line edits and a cancel button found by object name, plus counters the
// tests read back after load, unload and destruction.
class frmSample : public platform::Form
{
public:
    frmSample()
    {
        setObjectName(QStringLiteral("frmSample"));
        auto *layout = new QVBoxLayout(this);
        // These object names are what testsupport::control looks up, so renaming one breaks every
        // lookup of it in the tests below.
        for (const char *name : {"txtFirst", "txtSecond", "txtThird"}) {
            auto *box = new QLineEdit(this);
            box->setObjectName(QLatin1String(name));
            layout->addWidget(box);
        }
        // sendKeysTabMovesToTheNextControl turns this box off again to check that tab skips a
        // disabled box.
        txtSecond()->setEnabled(true);
        cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
        cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
        layout->addWidget(cmdCancel);
        // The click is counted before unloadMe(), so a test can read cancelClicks even when the
        // click has unloaded the window.
        connect(cmdCancel, &QPushButton::clicked, this, [this] { ++cancelClicks; unloadMe(); });
        // Esc presses this button; escPressesOnlyADeclaredButton clears it with nullptr to check
        // that Esc then does nothing.
        setEscapeButton(cmdCancel);
        // instances goes up here and down in the destructor, so after an unload it reaches 0 only
        // once the object is really gone, not merely hidden.
        ++instances;
    }
    ~frmSample() override { --instances; }

    QLineEdit *txtSecond() { return testsupport::control<QLineEdit>(this, "txtSecond"); }

    QPushButton *cmdCancel;
    // Counts Form_Load calls on this instance; oneInstanceLoadedOnce expects 1 after two load<>()
    // calls.
    int loads = 0;
    int cancelClicks = 0;
    // Read by Form_Unload as its answer: while true, every unload is refused until a test sets it
    // back.
    bool keepOpen = false;
    static int instances;
    // These statics are shared by every instance and every test row, so a test that sets failLoad
    // or relies on unloads resets them itself.
    static inline bool failLoad = false;
    static inline int unloads = 0;

protected:
    // The load is counted before the throw, so a failed load still shows as one attempt on the
    // half-built object.
    void Form_Load() override
    {
        ++loads;
        if (failLoad)
            throw db::Error(QStringLiteral("Invalid object name 'tbNothing'."));
    }
    // Counts every unload request, refused or not, then refuses when keepOpen is set.
    void Form_Unload(bool &cancel) override
    {
        ++unloads;
        cancel = keepOpen;
    }
};

int frmSample::instances = 0;

} // namespace

class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void oneInstanceLoadedOnce();
    void closeBoxUnloadsHideKeeps();
    void failedLoadLeavesNoWindow();
    void unloadCanBeRefused();
    void everyWayOfUnloadingAsksTheWindow_data();
    void everyWayOfUnloadingAsksTheWindow();
    void escPressesOnlyADeclaredButton_data();
    void escPressesOnlyADeclaredButton();
    void enterPressesOnlyTheFocusedOrDefaultButton_data();
    void enterPressesOnlyTheFocusedOrDefaultButton();
    void messageBoxesAreRecorded();
    void unansweredBoxTakesItsDefaultButton_data();
    void unansweredBoxTakesItsDefaultButton();
    void uncaughtErrorIsReportedAndTheProgramGoesOn();
    void noMessageWhileASaveHoldsTheDatabase();
    void noMessageInASaveAfterAnEarlierOne_data();
    void noMessageInASaveAfterAnEarlierOne();
    void sendKeysTabMovesToTheNextControl();
    void statusBarPanelsCountFromOne();
};

// instance<>() hands out the window without running Form_Load; load<>() on the same type returns
// that same object and loads it once only, however often it is called.
void TestForms::oneInstanceLoadedOnce()
{
    Fixture f;
    frmSample &a = platform::Forms::instance<frmSample>();
    QCOMPARE(a.loads, 0); // a public property alone does not load the window
    frmSample &b = platform::Forms::load<frmSample>();
    QCOMPARE(&a, &b);
    platform::Forms::load<frmSample>();
    QCOMPARE(b.loads, 1);
    QCOMPARE(frmSample::instances, 1);
}

// Hiding from inside a modal loop ends showModal but keeps the object and its typed text; closing
// unloads it, so the next load<>() builds a new window with an empty box.
void TestForms::closeBoxUnloadsHideKeeps()
{
    Fixture f;
    frmSample &form = platform::Forms::load<frmSample>();
    form.txtSecond()->setText(QStringLiteral("KEPT"));
    // inModal registers a callback that runs on the window while the following showModal() blocks;
    // each callback in these tests ends the modal loop by hiding, closing or unloading the window.
    testsupport::inModal<frmSample>([](frmSample &w) { w.hide(); });
    form.showModal();
    QVERIFY(platform::Forms::exists<frmSample>());
    QCOMPARE(platform::Forms::instance<frmSample>().txtSecond()->text(), QStringLiteral("KEPT"));

    testsupport::inModal<frmSample>([](frmSample &w) { w.close(); });
    platform::Forms::instance<frmSample>().showModal();
    QVERIFY(!platform::Forms::exists<frmSample>());
    // instances is compared only after settle(), so the object may be destroyed later than the
    // close itself.
    testsupport::settle();
    QCOMPARE(frmSample::instances, 0);
    QCOMPARE(platform::Forms::load<frmSample>().txtSecond()->text(), QString());
}

// A Form_Load that throws lets the error leave load<>(), runs no Form_Unload and registers no
// window, so the following load<>() builds and loads a new one with loads at 1.
void TestForms::failedLoadLeavesNoWindow()
{
    Fixture f;
    frmSample::failLoad = true;
    frmSample::unloads = 0;
    QVERIFY_THROWS_EXCEPTION(db::Error, platform::Forms::load<frmSample>());
    // Restored before the next load<>(), which would otherwise throw again.
    frmSample::failLoad = false;
    QCOMPARE(frmSample::unloads, 0); // a half-loaded window runs no closing code
    QVERIFY(!platform::Forms::exists<frmSample>());
    // The next use loads afresh rather than finding a half-loaded window.
    QCOMPARE(platform::Forms::load<frmSample>().loads, 1);
}

// With keepOpen set, close() leaves the window visible and registered; keepOpen is cleared at the
// end so later unloads of this window are not refused.
void TestForms::unloadCanBeRefused()
{
    Fixture f;
    frmSample &form = platform::Forms::load<frmSample>();
    form.keepOpen = true;
    form.show();
    form.close();
    QVERIFY(form.isVisible());
    QVERIFY(platform::Forms::exists<frmSample>());
    form.keepOpen = false;
}

// way 0 uses the close box, 1 clicks cmdCancel (which calls unloadMe), 2 calls
// Forms::unload<frmSample>().
void TestForms::everyWayOfUnloadingAsksTheWindow_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("close box") << 0;
    QTest::newRow("Unload Me") << 1;
    QTest::newRow("Unload frmSample") << 2;
}

void TestForms::everyWayOfUnloadingAsksTheWindow()
{
    QFETCH(int, way);
    Fixture f;
    frmSample &form = platform::Forms::load<frmSample>();
    form.show();
    const auto unload = [way, &form] {
        if (way == 0)
            form.close();
        else if (way == 1)
            form.cmdCancel->click();
        else
            platform::Forms::unload<frmSample>();
    };
    // Reset here because unloads is static and carries counts from earlier rows.
    frmSample::unloads = 0;
    form.keepOpen = true;
    // The first pass is refused, so Form_Unload runs once and the window stays; the second pass is
    // accepted, so unloads is 2 and the window is gone.
    unload();
    QCOMPARE(frmSample::unloads, 1);
    QVERIFY(platform::Forms::exists<frmSample>());
    QVERIFY(form.isVisible());

    form.keepOpen = false;
    unload();
    QCOMPARE(frmSample::unloads, 2);
    QVERIFY(!platform::Forms::exists<frmSample>());
    testsupport::settle();
    QCOMPARE(frmSample::instances, 0);
}

void TestForms::escPressesOnlyADeclaredButton_data()
{
    QTest::addColumn<bool>("declared");
    QTest::newRow("declared") << true;
    QTest::newRow("none: Esc does nothing") << false;
}

// With a declared escape button Esc clicks cmdCancel once and unloads the window; without one Esc
// neither clicks nor clears the text typed into txtFirst.
void TestForms::escPressesOnlyADeclaredButton()
{
    QFETCH(bool, declared);
    Fixture f;
    frmSample &form = platform::Forms::load<frmSample>();
    if (!declared)
        form.setEscapeButton(nullptr);
    // Stays -1 if the modal callback never ran, so the comparison below would fail.
    int clicks = -1;
    bool open = false;
    QString typed;
    testsupport::inModal<frmSample>([&](frmSample &w) {
        auto *box = control<QLineEdit>(&w, "txtFirst");
        testsupport::type(box, QStringLiteral("KEPT"));
        QTest::keyClick(box, Qt::Key_Escape);
        clicks = w.cancelClicks;
        open = w.isVisible();
        typed = box->text();
        // When Esc did nothing the window is still open, and it is unloaded here so showModal()
        // returns.
        if (open)
            w.unloadMe();
    });
    form.showModal();
    QCOMPARE(clicks, declared ? 1 : 0);
    QCOMPARE(open, !declared);
    if (!declared)
        QCOMPARE(typed, QStringLiteral("KEPT"));
    testsupport::settle();
    QVERIFY(!platform::Forms::exists<frmSample>());
}

void TestForms::enterPressesOnlyTheFocusedOrDefaultButton_data()
{
    QTest::addColumn<bool>("madeDefault");
    QTest::addColumn<bool>("onTheButton");
    QTest::addColumn<int>("clicks");
    QTest::newRow("in a box") << false << false << 0;
    QTest::newRow("in a box, a default button") << true << false << 1;
    QTest::newRow("on the button") << false << true << 1;
}

// Return in a line edit clicks cmdCancel only when it is the default button, while Return on the
// focused button clicks it whatever its default flag; the rows expect 0, 1 and 1 clicks.
void TestForms::enterPressesOnlyTheFocusedOrDefaultButton()
{
    QFETCH(bool, madeDefault);
    QFETCH(bool, onTheButton);
    QFETCH(int, clicks);
    Fixture f;
    frmSample &form = platform::Forms::load<frmSample>();
    form.cmdCancel->setDefault(madeDefault);
    int seen = -1;
    testsupport::inModal<frmSample>([&seen, onTheButton](frmSample &sample) {
        // The cast gives both branches of the conditional one pointer type.
        QWidget *target = onTheButton ? static_cast<QWidget *>(sample.cmdCancel)
                                      : control<QLineEdit>(&sample, "txtFirst");
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        seen = sample.cancelClicks;
        sample.hide();
    });
    form.showModal();
    QCOMPARE(seen, clicks);
}

// f.answer() supplies the reply to the next box; the second box gets none and returns vbOK. Each
// record splits the style into icon, buttons and the one-based default button, here 2 from
// vbDefaultButton2, and a box without a title is recorded with applicationTitle().
void TestForms::messageBoxesAreRecorded()
{
    Fixture f;
    f.answer(platform::vbNo);
    QCOMPARE(platform::MsgBox(QStringLiteral("Do you really want to exit ?"),
                              platform::vbQuestion | platform::vbYesNo | platform::vbDefaultButton2,
                              QStringLiteral("Exit Application")),
             int(platform::vbNo));
    QCOMPARE(platform::MsgBox(QStringLiteral("Saved.")), int(platform::vbOK));
    QCOMPARE(f.messages.size(), 2);
    const auto &ask = f.messages.first();
    QCOMPARE(ask.text, QStringLiteral("Do you really want to exit ?"));
    QCOMPARE(ask.icon, int(platform::vbQuestion));
    QCOMPARE(ask.buttons, int(platform::vbYesNo));
    QCOMPARE(ask.defaultButton, 2);
    QCOMPARE(ask.title, QStringLiteral("Exit Application"));
    QCOMPARE(f.messages.last().title, platform::applicationTitle());
}

// Unanswered, MsgBox returns the button at the default position of its set; a default past the
// last button falls back to the first, so OK only with vbDefaultButton3 still gives vbOK.
void TestForms::unansweredBoxTakesItsDefaultButton_data()
{
    using namespace platform;
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(vbOKOnly | vbInformation) << int(vbOK);
    QTest::newRow("Yes/No") << int(vbYesNo | vbQuestion) << int(vbYes);
    QTest::newRow("Yes/No, No first") << int(vbYesNo | vbQuestion | vbDefaultButton2) << int(vbNo);
    QTest::newRow("Yes/No/Cancel, third") << int(vbYesNoCancel | vbDefaultButton3) << int(vbCancel);
    QTest::newRow("OK/Cancel, second") << int(vbOKCancel | vbDefaultButton2) << int(vbCancel);
    QTest::newRow("Retry/Cancel") << int(vbRetryCancel | vbCritical) << int(vbRetry);
    QTest::newRow("Retry/Cancel, second") << int(vbRetryCancel | vbDefaultButton2) << int(vbCancel);
    QTest::newRow("Abort/Retry/Ignore, second") << int(vbAbortRetryIgnore | vbDefaultButton2) << int(vbRetry);
    QTest::newRow("a default it lacks") << int(vbOKOnly | vbDefaultButton3) << int(vbOK);
}

void TestForms::unansweredBoxTakesItsDefaultButton()
{
    QFETCH(int, style);
    QFETCH(int, answer);
    Fixture f;
    QCOMPARE(platform::MsgBox(QStringLiteral("Continue?"), style), answer);
}

// The error thrown inside the clicked slot does not escape mouseClick; the Fixture records it as
// one message with its description and the vbCritical icon.
void TestForms::uncaughtErrorIsReportedAndTheProgramGoesOn()
{
    Fixture f;
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, [] { throw db::Error(QStringLiteral("Invalid object name 'tbNothing'.")); });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("Invalid object name 'tbNothing'.")});
    QCOMPARE(f.messages.first().icon, int(platform::vbCritical));
}

void TestForms::noMessageWhileASaveHoldsTheDatabase()
{
    // A save that asks the clerk anything before its transaction has ended
    // would make every other workstation wait for the answer to write.
    Fixture f;
    // MsgBox inside the open transaction throws std::logic_error before anything is shown; the
    // update is rolled back, no transaction stays open, and the error reaches the caller of
    // click().
    QPushButton save;
    QObject::connect(&save, &QPushButton::clicked, [&f] {
        db::Transaction transaction(f.recorder());
        f.recorder().execute(QStringLiteral("Update Patient_Data..tbHospitalInfo set TelNum = '2'"));
        platform::MsgBox(QStringLiteral("Error refused"), platform::vbCritical);
        transaction.commit();
    });
    // Refused: the save was rolled back and the error reported after it.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, save.click());
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.query(QStringLiteral("SELECT TelNum FROM Patient_Data..tbHospitalInfo")).field(0).toString() != QLatin1String("2"));
    QVERIFY(!db::Transaction::anyOpen());
    // Another workstation draws a number at once.
    server::EmbeddedServer other(f.folder());
    // A second EmbeddedServer on the same folder stands for another workstation; its draw must
    // finish within 1000 ms, and on failure the elapsed time is printed.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!other.executeWithOutput(QStringLiteral("Patient_Data..sp_adm_GetNewHospNum"), QStringLiteral("@HospNum"), 8).isEmpty());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestForms::noMessageInASaveAfterAnEarlierOne_data()
{
    QTest::addColumn<bool>("earlierCommitted");
    QTest::newRow("after a committed save") << true;
    QTest::newRow("after a rolled-back save") << false;
}

// However the earlier save ended, the next one is as open as the first was.
void TestForms::noMessageInASaveAfterAnEarlierOne()
{
    // earlier ends either by commit or by leaving its scope uncommitted; either way no transaction
    // stays open, yet MsgBox inside the next one still throws.
    QFETCH(bool, earlierCommitted);
    Fixture f;
    {
        db::Transaction earlier(f.recorder());
        if (earlierCommitted)
            earlier.commit();
    }
    QVERIFY(!db::Transaction::anyOpen());
    {
        db::Transaction next(f.recorder());
        QVERIFY(db::Transaction::anyOpen());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, platform::MsgBox(QStringLiteral("Saved"), platform::vbInformation));
    }
    // Leaving the block ends next without commit, and after that MsgBox is recorded normally.
    QVERIFY(!db::Transaction::anyOpen());
    // Once it has ended, the clerk is told.
    platform::MsgBox(QStringLiteral("Saved"), platform::vbInformation);
    QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("Saved")});
}

// With txtSecond disabled, a tab sent from txtFirst skips it and focus lands on txtThird; the
// window is made active first because focus follows the active window.
void TestForms::sendKeysTabMovesToTheNextControl()
{
    Fixture f;
    frmSample &form = platform::Forms::load<frmSample>();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *first = control<QLineEdit>(&form, "txtFirst");
    auto *third = control<QLineEdit>(&form, "txtThird");
    form.txtSecond()->setEnabled(false); // a disabled box is passed over
    first->setFocus();
    platform::ScriptHost().SendKeys(QStringLiteral("{tab}"));
    QCOMPARE(QApplication::focusWidget(), third);
}

// No Fixture is needed. Panels are numbered from 1 in the order added; setting text on panel 9 of
// two is ignored, and reading panel 3 gives an empty string.
void TestForms::statusBarPanelsCountFromOne()
{
    platform::StatusBar bar;
    bar.addPanel(QStringLiteral("User I.D. :"), 1590);
    bar.addPanel(QString(), 1410);
    bar.setPanelText(2, QStringLiteral("ADMIN"));
    bar.setPanelText(9, QStringLiteral("ignored"));
    QCOMPARE(bar.panelText(1), QStringLiteral("User I.D. :"));
    QCOMPARE(bar.panelText(2), QStringLiteral("ADMIN"));
    QCOMPARE(bar.panelText(3), QString());
}

VELMORA_TEST_MAIN(TestForms)
#include "tst_forms.moc"
