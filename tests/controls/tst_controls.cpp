/*
 * Qt Test cases for a layer of form controls: named control creation, masked and length-limited
 * text boxes, date pickers driven by keys and Tab, message boxes, control arrays, validation when
 * focus leaves a box, a tab control, a busy-cursor guard, and the test-support helpers for modal
 * windows and control lookup. Each data-driven test has a `_data` slot that builds named rows, and
 * the matching slot reads them with QFETCH. That slot builds a fresh window, shows it and waits
 * for it to become active before sending keys or clicks, because focus and key handling need an
 * active window. In every case here, the modal helpers from testsupport are armed before the exec
 * or MsgBox call that opens the window they act on.
 */
#include "controls/BusyPointer.h"
#include "controls/ControlArray.h"
#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "controls/MaskedBox.h"
#include "controls/MsgBox.h"
#include "controls/TabControl.h"
#include "controls/TypingLimit.h"
#include "controls/Validation.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

using platform::ControlArray;
using platform::ControlArrayBase;
using platform::DatePicker;
using platform::makeControl;
using platform::MaskedBox;

namespace {

// A window with a validated box, a plain box, a Save that validates and a
// Cancel that does not.
struct ValidationWindow : QWidget
{
    // The four controls are created and added in order, and Qt's default tab order follows
    // creation order, so Tab goes from txtAge to txtName. StrongFocus lets every control take
    // focus by Tab and by click, so a click on Save moves focus to it and the tests can read where
    // focus ended up.
    ValidationWindow()
    {
        auto *layout = new QVBoxLayout(this);
        txtAge = makeControl<QLineEdit>(this, "txtAge");
        txtName = makeControl<QLineEdit>(this, "txtName");
        cmdSave = makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
        cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
        for (QWidget *w : {static_cast<QWidget *>(txtAge), static_cast<QWidget *>(txtName),
                           static_cast<QWidget *>(cmdSave), static_cast<QWidget *>(cmdCancel)}) {
            w->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(w);
        }
        // Leaving txtAge for Cancel must not run the age check; the row "invalid, Cancel skips the
        // check" expects zero handler runs and a clicked Cancel.
        platform::setCausesValidation(cmdCancel, false);
        // The handler counts each run and passes only for a positive whole number: "30" passes,
        // while "x" converts to 0 and fails.
        platform::onValidate(txtAge, [this] {
            ++validations;
            return txtAge->text().toInt() > 0;
        });
    }
    QLineEdit *txtAge;
    QLineEdit *txtName;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    // How many times the age handler ran; tests compare it with the count each scenario expects.
    int validations = 0;
};

// A date box between two text boxes, at 06/15/2023 00:00, shown: the clerk's way in and out.
struct DateBoxWindow
{
    // The boxes are created in the order before, picker, after, so the default tab order runs
    // before → picker → after. The value is a date only, so the time part is 00:00, as
    // datePickerFormats checks. The window is shown here, but callers still wait for it to become
    // active before moving focus.
    explicit DateBoxWindow(const QString &customFormat)
    {
        auto *layout = new QVBoxLayout(&window);
        before = makeControl<QLineEdit>(&window, "txtBefore");
        picker = makeControl<DatePicker>(&window, "dtpReportDate");
        after = makeControl<QLineEdit>(&window, "txtAfter");
        layout->addWidget(before);
        layout->addWidget(picker);
        layout->addWidget(after);
        picker->setCustomFormat(customFormat);
        picker->setValue(QDate(2023, 6, 15));
        window.show();
    }
    QWidget window;
    QLineEdit *before = nullptr;
    DatePicker *picker = nullptr;
    QLineEdit *after = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test and, for a slot foo with a foo_data slot, first calls
// foo_data to build its rows. The class has Q_OBJECT inside a .cpp file, so the moc output is
// included at the end of the file.
class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void makeControlNamesAndParents();

    void maskedBoxTyping_data();
    void maskedBoxTyping();
    void maskedBoxSetTextAndMaxLength();

    void typingLimit_data();
    void typingLimit();
    void longGivenTextStillFinishesItsEdit();

    void datePickerFormats_data();
    void datePickerFormats();
    void datePickerTyping_data();
    void datePickerTyping();
    void datePickerRetyped_data();
    void datePickerRetyped();
    void tabLeavesDateBoxesSideBySide();
    void messageBoxIsWideEnoughForItsTitle();

    void controlArrayClicks_data();
    void controlArrayClicks();
    void controlArraysAreSeparateGroups();

    void validateOnLeave_data();
    void validateOnLeave();
    void validationPutOffByCancelRunsOnTheNextMove();
    void validationWithAMessageKeepsTheFocus();

    void tabControl();
    void busyPointerNestsAndSurvivesErrors();

    void inModalActsInTheNamedWindow();
    void controlFindsByName();
    void missingWindowOrControlFailsTheTest();
};

// The test expects makeControl to set the object name and the parent and to pass extra arguments,
// such as a caption, on to the control's constructor. The first element added to an array is named
// after the array plus "_0", and the array itself is parented to the window.
void TestControls::makeControlNamesAndParents()
{
    QWidget window;
    auto *save = makeControl<QPushButton>(&window, "cmdSave", QStringLiteral("&Save"));
    auto *box = makeControl<QLineEdit>(&window, "txtSname");
    auto *array = makeControl<ControlArray<QRadioButton>>(&window, "optSex");
    QCOMPARE(save->objectName(), QStringLiteral("cmdSave"));
    QCOMPARE(save->text(), QStringLiteral("&Save"));
    QCOMPARE(save->parentWidget(), &window);
    QCOMPARE(box->objectName(), QStringLiteral("txtSname"));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("txtSname")), box);
    QCOMPARE(array->add(&window, QStringLiteral("Male"))->objectName(), QStringLiteral("optSex_0"));
    QCOMPARE(array->parent(), &window);
}

// Columns: the mask, the keys typed from the box's first position, the Backspaces pressed
// afterwards, the expected Text with unfilled places shown as spaces, and the expected ClipText
// without literals or blanks. For example, "123" under "##/##/####" gives "12/3 /    " and "123".
void TestControls::maskedBoxTyping_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipText");
    QTest::newRow("empty date") << "##/##/####" << "" << 0 << "  /  /    " << "";
    QTest::newRow("partly typed keeps its blanks") << "##/##/####" << "12" << 0 << "12/  /    " << "12";
    QTest::newRow("into the day") << "##/##/####" << "123" << 0 << "12/3 /    " << "123";
    QTest::newRow("whole date, no slashes") << "##/##/####" << "12252023" << 0 << "12/25/2023" << "12252023";
    QTest::newRow("whole date with slashes") << "##/##/####" << "12/25/2023" << 0 << "12/25/2023" << "12252023";
    // A slash typed before a part is full pads that part with a leading zero: "1" then "/" gives
    // "01/", so "1/5/1990" becomes "01/05/1990".
    QTest::newRow("one-digit parts") << "##/##/####" << "1/5/1990" << 0 << "01/05/1990" << "01051990";
    QTest::newRow("one-digit month") << "##/##/####" << "1/12/1990" << 0 << "01/12/1990" << "01121990";
    QTest::newRow("one-digit day") << "##/##/####" << "12/5/1990" << 0 << "12/05/1990" << "12051990";
    QTest::newRow("letters dropped") << "##/##/####" << "1a2b" << 0 << "12/  /    " << "12";
    // The two digits past the last place have nowhere to go and are dropped.
    QTest::newRow("too much dropped") << "##/##/####" << "1225202399" << 0 << "12/25/2023" << "12252023";
    QTest::newRow("backspace leaves a blank") << "##/##/####" << "123" << 1 << "12/  /    " << "12";
    QTest::newRow("time") << "##:##" << "0930" << 0 << "09:30" << "0930";
    // The parentheses, space and hyphen stay as literals between the digit places, and ClipText
    // keeps only the ten digits.
    QTest::newRow("phone, literals Qt would read") << "(###) ###-####" << "0281234567" << 0 << "(028) 123-4567"
                                                   << "0281234567";
    // The C++ string is `\###`; the backslash makes the first `#` a literal, so only two digit
    // places remain and "12" fills them as "#12".
    QTest::newRow("escaped placeholder") << "\\###" << "12" << 0 << "#12" << "12";
    // With no mask the box behaves as plain text, and Text and ClipText are the same.
    QTest::newRow("no mask") << "" << "Dela Cruz" << 0 << "Dela Cruz" << "Dela Cruz";
}

void TestControls::maskedBoxTyping()
{
    QFETCH(QString, mask);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, text);
    QFETCH(QString, clipText);
    QWidget window;
    auto *box = makeControl<MaskedBox>(&window, "mskDate");
    box->setMask(mask);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    // Home puts the cursor on the first place, so the typed keys fill the mask from its start.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->Mask(), mask);
    QCOMPARE(box->Text(), text);
    QCOMPARE(box->ClipText(), clipText);
}

// Three rules are checked: setText ignores MaxLength (seven characters are kept under a limit of
// 5); with a mask, an empty setText leaves the mask's blanks in Text and nothing in ClipText; and
// removing the mask restores the limit of 5, which cuts typed keys but not setText.
void TestControls::maskedBoxSetTextAndMaxLength()
{
    MaskedBox box;
    box.setMaxLength(5);
    box.setText(QStringLiteral("ABCDEFG"));
    QCOMPARE(box.Text(), QStringLiteral("ABCDEFG"));

    box.setMask(QStringLiteral("##/##/####"));
    box.setText(QStringLiteral("01/02/2023"));
    QCOMPARE(box.Text(), QStringLiteral("01/02/2023"));
    QCOMPARE(box.ClipText(), QStringLiteral("01022023"));
    box.setText(QString());
    QCOMPARE(box.Text(), QStringLiteral("  /  /    "));
    QCOMPARE(box.ClipText(), QString());

    // Without its mask the box has its own length again.
    box.setMask(QString());
    QCOMPARE(box.MaxLength(), 5);
    box.setText(QStringLiteral("1234567"));
    QCOMPARE(box.Text(), QStringLiteral("1234567"));
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("1234567"));
    QCOMPARE(box.Text(), QStringLiteral("12345"));
}

// Columns: the text the program gives the box, a key script applied at the end of that text, and
// the text expected under a typing limit of 5.
void TestControls::typingLimit_data()
{
    QTest::addColumn<QString>("given");
    // Typed at the end: '<' is Backspace, '{' Left, '}' End, '^' pastes "CDEFG", '*' selects all,
    // '~' undoes (Ctrl+Z), '!' redoes, '=' gives the box "AB", '0' clears it.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("typing stops at the limit") << "" << "ABCDEFG" << "ABCDE";
    QTest::newRow("typing up to the limit") << "AB" << "CDE" << "ABCDE";
    QTest::newRow("a given text is kept whole") << "BUENAVENTURA-MAC" << "" << "BUENAVENTURA-MAC";
    QTest::newRow("a long given text takes no typing") << "BUENAVENTURA-MAC" << "X" << "BUENAVENTURA-MAC";
    QTest::newRow("a long given text may be shortened") << "BUENAVENTURA-MAC" << "<<" << "BUENAVENTURA-M";
    QTest::newRow("a letter of it corrected") << "BUENAVENTURA-MAC" << "<XY" << "BUENAVENTURA-MAX";
    // Tracing it: the cursor starts at 16, and three Lefts put it at 13, before "M". Backspace
    // removes "-", leaving 15 characters. "E" brings the text back to 16, and "X" is refused
    // because 16 is the given text's length.
    QTest::newRow("a letter inside it corrected") << "BUENAVENTURA-MAC" << "{{{<EX" << "BUENAVENTURAEMAC";
    QTest::newRow("retyped whole, up to its length") << "BUENAVENTURA-MAC" << "*ABCDEFGHIJKLMNOPQ"
                                                     << "ABCDEFGHIJKLMNOP";
    QTest::newRow("a paste takes what fits") << "AB" << "^" << "ABCDE";
    QTest::newRow("a paste into a full box") << "ABCDE" << "^" << "ABCDE";
    QTest::newRow("a paste into a long given text") << "BUENAVENTURA-MAC" << "^" << "BUENAVENTURA-MAC";
    // Three Backspaces leave the 13 characters "BUENAVENTURA-". The paste of "CDEFG" then takes
    // only 3 letters, because 13 + 3 reaches the given length of 16; the cap is that length, not
    // the limit of 5.
    QTest::newRow("a paste into a shortened given text") << "BUENAVENTURA-MAC" << "<<<^" << "BUENAVENTURA-CDE";
    QTest::newRow("a paste over the whole text") << "BUENAVENTURA-MAC" << "*^" << "CDEFG";
    QTest::newRow("undone and redone, then typing") << "BUENAVENTURA-MAC" << "<X~!YZ" << "BUENAVENTURA-MAX";
    // The backspace, left and backspace leave "BUENAVENTURA-A" with the cursor before "A". After
    // the undo and redo, X and Y fit and Z is refused at 16 characters.
    QTest::newRow("a shortening partly redone") << "BUENAVENTURA-MAC" << "<{<~!XYZ" << "BUENAVENTURA-XYA";
    QTest::newRow("a shortening partly undone") << "BUENAVENTURA-MAC" << "<{<~XYZ" << "BUENAVENTURA-MXA";
    // Once the program gives the shorter text "AB", the cap falls back to the limit: only "CDE" of
    // the typed letters fit.
    QTest::newRow("a shorter text given later") << "BUENAVENTURA-MAC" << "=CDEFG" << "ABCDE";
    QTest::newRow("cleared by the program") << "BUENAVENTURA-MAC" << "0ABCDEFG" << "ABCDE";
    // After a Backspace to 15 characters, a clear and an undo, End and X leave the text unchanged,
    // so the expected text shows the 15 characters brought back setting the cap.
    QTest::newRow("a clearing undone keeps what it brings back") << "BUENAVENTURA-MAC" << "<0~}X" << "BUENAVENTURA-MA";
}

// A box's limit stops the clerk's typing and pasting, never the program's
// text; a longer text the program gave it may be corrected within its length.
void TestControls::typingLimit()
{
    QFETCH(QString, given);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QWidget window;
    auto *box = makeControl<QLineEdit>(&window, "txtSname");
    platform::limitTyping(box, 5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The program's text is kept whole even when it is longer than the limit of 5.
    box->setText(given);
    QCOMPARE(box->text(), given);
    testsupport::focus(box);
    // end(false) moves the cursor after the last character without selecting, so every key script
    // starts at the end of the text.
    box->end(false);
    // A known clipboard text makes the '^' paste predictable.
    QApplication::clipboard()->setText(QStringLiteral("CDEFG"));
    for (const QChar key : keys) {
        if (key == QLatin1Char('<'))
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (key == QLatin1Char('{'))
            QTest::keyClick(box, Qt::Key_Left);
        else if (key == QLatin1Char('}'))
            QTest::keyClick(box, Qt::Key_End);
        else if (key == QLatin1Char('^'))
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else if (key == QLatin1Char('*'))
            box->selectAll();
        else if (key == QLatin1Char('~'))
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        else if (key == QLatin1Char('!'))
            QTest::keySequence(box, QKeySequence::Redo);
        else if (key == QLatin1Char('='))
            box->setText(QStringLiteral("AB"));
        else if (key == QLatin1Char('0'))
            box->clear();
        else
            QTest::keyClicks(box, QString(key));
    }
    QCOMPARE(box->text(), text);
    // The limit itself stays at 5 whatever the edits did to the cap for a longer given text.
    QCOMPARE(platform::typingLimit(box), 5);
    // Enter still reports the edit.
    QVERIFY(box->hasAcceptableInput());
}

// Enter and leaving a box report a long text the program gave it as they do
// in a box without a limit: the windows act on them.
void TestControls::longGivenTextStillFinishesItsEdit()
{
    // Builds a fresh window with the given limit and returns a log of focus, input acceptability
    // and signal counts after each step, so runs with different limits can be compared as whole
    // lists. A window that never becomes active yields a single "not shown" entry, which the fixed
    // expected list then rejects.
    const auto signalsOf = [](int limit) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = makeControl<QLineEdit>(&window, "txtFname");
        auto *next = makeControl<QPushButton>(&window, "cmdSave", QStringLiteral("&Save"));
        layout->addWidget(box);
        layout->addWidget(next);
        platform::limitTyping(box, limit);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return QStringList{QStringLiteral("not shown")};
        box->setText(QStringLiteral("MARIA CRISTINA ANGELICA"));
        // The spies are created after setText, so they count only the signals caused by keys and
        // focus moves.
        QSignalSpy returned(box, &QLineEdit::returnPressed);
        QSignalSpy finished(box, &QLineEdit::editingFinished);
        QStringList seen;
        box->setFocus();
        seen << QStringLiteral("focus %1, acceptable %2").arg(box->hasFocus()).arg(box->hasAcceptableInput());
        QTest::keyClick(box, Qt::Key_Return);
        seen << QStringLiteral("Enter: %1 %2").arg(returned.count()).arg(finished.count());
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
        seen << QStringLiteral("edited, Enter: %1 %2").arg(returned.count()).arg(finished.count());
        // After the second Backspace, moving the focus to Save emits editingFinished but not
        // returnPressed (counts 2 and 3). The two Backspaces leave "MARIA CRISTINA ANGELI".
        QTest::keyClick(box, Qt::Key_Backspace);
        next->setFocus();
        seen << QStringLiteral("left: %1 %2").arg(returned.count()).arg(finished.count()) << box->text();
        return seen;
    };
    // signalsOf(0) is the baseline named unlimited, and limit 5 must give exactly the same log.
    const QStringList unlimited = signalsOf(0);
    QCOMPARE(signalsOf(5), unlimited);
    QCOMPARE(unlimited, (QStringList{"focus 1, acceptable 1", "Enter: 1 1", "edited, Enter: 2 2", "left: 2 3",
                                      "MARIA CRISTINA ANGELI"}));
}

// Columns: the custom format, the value set, the text shown, and whether a calendar popup is
// offered. In the rows, the formats with date parts have a popup and the time-only ones do not. tt
// shows AM or PM and hh pads 12-hour time: 13:45 shows as "01:45 PM", 9:05 as "09:05 AM", and h
// gives "9:05 AM".
void TestControls::datePickerFormats_data()
{
    QTest::addColumn<QString>("customFormat");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("calendar");
    const QDateTime afternoon(QDate(2023, 1, 5), QTime(13, 45));
    const QDateTime morning(QDate(2023, 11, 25), QTime(9, 5));
    QTest::newRow("mm/dd/yyyy is month/day/year") << "mm/dd/yyyy" << afternoon << "01/05/2023" << true;
    QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy" << morning << "11/25/2023" << true;
    QTest::newRow("hh:mm tt afternoon") << "hh:mm tt" << afternoon << "01:45 PM" << false;
    QTest::newRow("hh:mm tt morning") << "hh:mm tt" << morning << "09:05 AM" << false;
    QTest::newRow("h:mm tt") << "h:mm tt" << morning << "9:05 AM" << false;
    QTest::newRow("HH:mm") << "HH:mm" << afternoon << "13:45" << false;
    QTest::newRow("MMM d, yyyy") << "MMM d, yyyy" << morning << "Nov 25, 2023" << true;
}

// Besides the text and popup, this checks that setting a QDate alone keeps the date and sets the
// time to 00:00: the afternoon row's 13:45 becomes 00:00 on 2023-01-05.
void TestControls::datePickerFormats()
{
    QFETCH(QString, customFormat);
    QFETCH(QDateTime, value);
    QFETCH(QString, shown);
    QFETCH(bool, calendar);
    DatePicker picker;
    picker.setCustomFormat(customFormat);
    picker.setValue(value);
    QCOMPARE(picker.CustomFormat(), customFormat);
    QCOMPARE(picker.text(), shown);
    QCOMPARE(picker.Value(), value);
    QCOMPARE(picker.calendarPopup(), calendar);

    picker.setValue(value.date());
    QCOMPARE(picker.Value(), QDateTime(value.date(), QTime(0, 0)));
}

// Each row gives a format, the keys typed after tabbing into the box, and the full date and time
// expected afterwards.
void TestControls::datePickerTyping_data()
{
    QTest::addColumn<QString>("customFormat");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDateTime>("value");
    // The box starts at 06/15/2023 00:00; typing a date keeps the time, and a time the date.
    const QTime midnight(0, 0);
    QTest::newRow("with slashes") << "MM/dd/yyyy" << "01/01/2023" << QDateTime(QDate(2023, 1, 1), midnight);
    QTest::newRow("without slashes") << "MM/dd/yyyy" << "01012023" << QDateTime(QDate(2023, 1, 1), midnight);
    QTest::newRow("year end with slashes") << "MM/dd/yyyy" << "12/31/2024" << QDateTime(QDate(2024, 12, 31), midnight);
    QTest::newRow("year end without") << "MM/dd/yyyy" << "12312024" << QDateTime(QDate(2024, 12, 31), midnight);
    QTest::newRow("short parts") << "MM/dd/yyyy" << "1/5/2023" << QDateTime(QDate(2023, 1, 5), midnight);
    QTest::newRow("mixed") << "mm/dd/yyyy" << "01/5/2023" << QDateTime(QDate(2023, 1, 5), midnight);
    // A time format keeps the box's starting date 2023-06-15: "08:30 PM" gives 20:30 on that day.
    QTest::newRow("time with separators") << "hh:mm tt" << "08:30 PM" << QDateTime(QDate(2023, 6, 15), QTime(20, 30));
    QTest::newRow("time without") << "hh:mm tt" << "0830PM" << QDateTime(QDate(2023, 6, 15), QTime(20, 30));
}

void TestControls::datePickerTyping()
{
    QFETCH(QString, customFormat);
    QFETCH(QString, typed);
    QFETCH(QDateTime, value);
    DateBoxWindow w(customFormat);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    auto *before = w.before;
    auto *picker = w.picker;
    // The clerk tabs into the box and types.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(picker->hasFocus());
    QTest::keyClicks(picker, typed);
    QTest::keyClick(before, Qt::Key_Tab);
    // The comparison includes the time, so a typed date must leave the time at the starting 00:00.
    QCOMPARE(picker->Value(), value);
}

// Columns: the format, the first entry, how the clerk comes back to the box, the retyped text, and
// the value expected after leaving the box again.
void TestControls::datePickerRetyped_data()
{
    QTest::addColumn<QString>("customFormat");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("backwards"); // returns with Shift+Tab from the next box, else Tab from the one before
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QDateTime>("value");
    const QTime midnight(0, 0);
    QTest::newRow("shift+tab back, with slashes") << "MM/dd/yyyy" << "1/5/2024" << true << "01/01/2023"
                                                  << QDateTime(QDate(2023, 1, 1), midnight);
    QTest::newRow("shift+tab back, short parts") << "MM/dd/yyyy" << "1/5/2024" << true << "12/14/2026"
                                                 << QDateTime(QDate(2026, 12, 14), midnight);
    QTest::newRow("shift+tab back, without slashes") << "MM/dd/yyyy" << "01052024" << true << "07042025"
                                                     << QDateTime(QDate(2025, 7, 4), midnight);
    QTest::newRow("tab back") << "MM/dd/yyyy" << "1/5/2024" << false << "3/9/2022"
                              << QDateTime(QDate(2022, 3, 9), midnight);
    QTest::newRow("time, shift+tab back") << "hh:mm tt" << "0830PM" << true << "0715AM"
                                          << QDateTime(QDate(2023, 6, 15), QTime(7, 15));
}

// The clerk types a first entry and tabs on to after. The clerk then comes back either by
// Shift+Tab from after or by Tab from before, and the whole text must be selected on the way in.
// The retyped entry then replaces the first one.
void TestControls::datePickerRetyped()
{
    QFETCH(QString, customFormat);
    QFETCH(QString, first);
    QFETCH(bool, backwards);
    QFETCH(QString, retyped);
    QFETCH(QDateTime, value);
    DateBoxWindow w(customFormat);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    auto *before = w.before;
    auto *picker = w.picker;
    auto *after = w.after;
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QTest::keyClicks(picker, first);
    QTest::keyClick(picker, Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    if (backwards) {
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier.
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
    }
    QVERIFY(picker->hasFocus());
    // The whole date is chosen: what is typed next replaces it.
    QCOMPARE(picker->findChild<QLineEdit *>()->selectedText(), picker->text());
    QTest::keyClicks(picker, retyped);
    QTest::keyClick(picker, Qt::Key_Tab);
    QCOMPARE(picker->Value(), value);
}

void TestControls::tabLeavesDateBoxesSideBySide()
{
    // A report's begin and end dates: Tab and Shift+Tab go from box to box,
    // never into the other box's parts, and a retyped date replaces the old.
    DateBoxWindow w(QStringLiteral("MM/dd/yyyy"));
    // end is created after after, so without the setTabOrder call Tab from the picker would reach
    // after; the call makes end the picker's next stop.
    auto *end = makeControl<DatePicker>(&w.window, "dtpEndDate");
    w.window.layout()->addWidget(end);
    end->setCustomFormat(QStringLiteral("MM/dd/yyyy"));
    end->setValue(QDate(2023, 6, 15));
    QWidget::setTabOrder(w.picker, end);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    QTest::keyClicks(w.picker, QStringLiteral("1/5/2024"));
    QTest::keyClick(w.picker, Qt::Key_Tab);
    QVERIFY(end->hasFocus());
    QTest::keyClick(end, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(w.picker->hasFocus());
    QTest::keyClicks(w.picker, QStringLiteral("01/01/2023"));
    QTest::keyClick(w.picker, Qt::Key_Tab);
    QVERIFY(end->hasFocus());
    QTest::keyClick(end, Qt::Key_Tab);
    QCOMPARE(w.picker->Value(), QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
    // end was only tabbed through, so it keeps its starting 06/15/2023.
    QCOMPARE(end->Value(), QDateTime(QDate(2023, 6, 15), QTime(0, 0)));
}

void TestControls::messageBoxIsWideEnoughForItsTitle()
{
    // A short message under the application's title: the title must not be cut.
    int width = 0;
    int titleWidth = 0;
    // MsgBox blocks until its box closes, so the action is armed first. When the box shows, the
    // action records the box's width and the pixel width of its title, then clicks OK so MsgBox
    // returns vbOK.
    testsupport::inModal<QMessageBox>([&](QMessageBox &box) {
        width = box.width();
        titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle());
        box.button(QMessageBox::Ok)->click();
    });
    QCOMPARE(platform::MsgBox(QStringLiteral("Invalid date..."), platform::vbOKOnly), int(platform::vbOK));
    // Room besides the title for the title bar's icon and buttons.
    QVERIFY2(width >= titleWidth + 120, qPrintable(QStringLiteral("%1 < %2 + 120").arg(width).arg(titleWidth)));
}

// Columns: the kind of element, how the element is acted on, the element's index, the Click
// indexes expected, and the checkedIndex expected afterwards (-1 when none is checked).
void TestControls::controlArrayClicks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("checked");
    QTest::newRow("option clicked") << "option" << "mouse" << 1 << QList<int>{1} << 1;
    QTest::newRow("option chosen by key") << "option" << "space" << 2 << QList<int>{2} << 2;
    // Setting a different option by code raises Click with its index, as a mouse click would.
    QTest::newRow("option set by code") << "option" << "code" << 2 << QList<int>{2} << 2;
    // Setting the option that is already checked raises no Click.
    QTest::newRow("option already chosen") << "option" << "code" << 0 << QList<int>{} << 0;
    // setChecked(-1) unchecks every option without a Click, and checkedIndex becomes -1.
    QTest::newRow("options cleared") << "option" << "code" << -1 << QList<int>{} << -1;
    // Push buttons and labels never count as checked, so checkedIndex stays -1 after their clicks.
    QTest::newRow("button clicked") << "button" << "mouse" << 1 << QList<int>{1} << -1;
    QTest::newRow("button clicked by code") << "button" << "click" << 0 << QList<int>{0} << -1;
    QTest::newRow("check box clicked") << "check" << "mouse" << 1 << QList<int>{1} << 1;
    // Unlike an option, a check box set by code raises no Click, though checkedIndex still reports
    // it.
    QTest::newRow("check box set by code") << "check" << "code" << 1 << QList<int>{} << 1;
    QTest::newRow("label clicked") << "label" << "mouse" << 2 << QList<int>{2} << -1;
}

void TestControls::controlArrayClicks()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);
    QFETCH(int, index);
    QFETCH(QList<int>, clicks);
    QFETCH(int, checked);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    ControlArrayBase *array = nullptr;
    const QStringList captions{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    QList<QWidget *> elements;
    // Generic lambda: it keeps the typed array through its base pointer and adds three captioned
    // elements, collecting them for the layout and for the action.
    auto fill = [&](auto *typed) {
        array = typed;
        for (const QString &caption : captions)
            elements << typed->add(&window, caption);
    };
    if (kind == QLatin1String("option")) {
        fill(new ControlArray<QRadioButton>(QStringLiteral("optChoice"), &window));
        // Option arrays start with element 0 checked, so the "already chosen" and "cleared" rows
        // have a checked option to act on.
        static_cast<QRadioButton *>(elements.at(0))->setChecked(true);
    } else if (kind == QLatin1String("button")) {
        fill(new ControlArray<QPushButton>(QStringLiteral("cmdChoice"), &window));
    } else if (kind == QLatin1String("check")) {
        fill(new ControlArray<QCheckBox>(QStringLiteral("chkChoice"), &window));
    } else {
        fill(new ControlArray<QLabel>(QStringLiteral("lblChoice"), &window));
    }
    for (QWidget *w : elements)
        layout->addWidget(w);
    QCOMPARE(array->count(), 3);
    QCOMPARE(elements.at(2)->objectName(), array->objectName() + QStringLiteral("_2"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSignalSpy spy(array, &ControlArrayBase::Click);
    // QList::value returns nullptr for index -1, which only the "code" path reaches, and that path
    // uses the index rather than the widget.
    QWidget *target = elements.value(index);
    if (how == QLatin1String("mouse")) {
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    } else if (how == QLatin1String("space")) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Space);
    } else if (how == QLatin1String("click")) {
        static_cast<QAbstractButton *>(target)->click();
    } else {
        array->setChecked(index);
    }
    QList<int> seen;
    // The first argument of each Click emission is the element's index.
    for (const QList<QVariant> &args : spy)
        seen << args.at(0).toInt();
    QCOMPARE(seen, clicks);
    QCOMPARE(array->checkedIndex(), checked);
}

// All four radio buttons share one parent window, where Qt's auto-exclusive behaviour would
// normally link them. The test expects each array to act as its own group, so clicking Male leaves
// Single checked.
void TestControls::controlArraysAreSeparateGroups()
{
    // Two option arrays on one frame: choosing in one leaves the other alone.
    QWidget window;
    ControlArray<QRadioButton> optSex(QStringLiteral("optSex"));
    ControlArray<QRadioButton> optStatus(QStringLiteral("optStatus"));
    optSex.add(&window, QStringLiteral("Male"));
    optSex.add(&window, QStringLiteral("Female"));
    optStatus.add(&window, QStringLiteral("Single"));
    optStatus.add(&window, QStringLiteral("Married"));
    optSex.setChecked(1);
    optStatus.setChecked(0);
    QCOMPARE(optSex.checkedIndex(), 1);
    QCOMPARE(optStatus.checkedIndex(), 0);
    optSex[0]->click();
    QCOMPARE(optSex.checkedIndex(), 0);
    QCOMPARE(optStatus.checkedIndex(), 0);
    QVERIFY(!optSex[1]->isChecked());
}

// Columns: the age typed, how the focus leaves txtAge, the expected number of handler runs, the
// object name expected to hold the focus, and the expected Save and Cancel click counts.
void TestControls::validateOnLeave_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("leaveBy");
    QTest::addColumn<int>("validations");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("cancels");
    QTest::newRow("valid, Tab") << "30" << "tab" << 1 << "txtName" << 0 << 0;
    QTest::newRow("invalid, Tab keeps the focus") << "x" << "tab" << 1 << "txtAge" << 0 << 0;
    QTest::newRow("valid, Save clicked") << "30" << "save" << 1 << "cmdSave" << 1 << 0;
    // A failed check on a click to Save keeps the focus in txtAge and the click emits no clicked
    // signal.
    QTest::newRow("invalid, Save not pressed") << "x" << "save" << 1 << "txtAge" << 0 << 0;
    QTest::newRow("invalid, Cancel skips the check") << "x" << "cancel" << 0 << "cmdCancel" << 0 << 1;
    // Moving the focus by code also runs the check, and a failure takes the focus back to txtAge.
    QTest::newRow("invalid, focus moved by code") << "x" << "code" << 1 << "txtAge" << 0 << 0;
}

void TestControls::validateOnLeave()
{
    QFETCH(QString, age);
    QFETCH(QString, leaveBy);
    QFETCH(int, validations);
    QFETCH(QString, focusAfter);
    QFETCH(int, saves);
    QFETCH(int, cancels);
    ValidationWindow window;
    QSignalSpy saved(window.cmdSave, &QPushButton::clicked);
    QSignalSpy cancelled(window.cmdCancel, &QPushButton::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.txtAge->setFocus();
    QTest::keyClicks(window.txtAge, age);
    if (leaveBy == QLatin1String("tab"))
        QTest::keyClick(window.txtAge, Qt::Key_Tab);
    else if (leaveBy == QLatin1String("save"))
        QTest::mouseClick(window.cmdSave, Qt::LeftButton);
    else if (leaveBy == QLatin1String("cancel"))
        QTest::mouseClick(window.cmdCancel, Qt::LeftButton);
    else
        window.txtName->setFocus();
    QCOMPARE(window.validations, validations);
    // The focused widget is identified by its object name, matching the row's focusAfter.
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(saved.count(), saves);
    QCOMPARE(cancelled.count(), cancels);
}

// A check skipped by Cancel stays pending. The next move from Cancel to a control that validates
// runs it, and the check still counts each run afterwards.
void TestControls::validationPutOffByCancelRunsOnTheNextMove()
{
    ValidationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.txtAge->setFocus();
    QTest::keyClicks(window.txtAge, QStringLiteral("x"));
    window.cmdCancel->setFocus();
    QCOMPARE(window.validations, 0);
    // On from Cancel to a box that validates: the age is checked then, and the
    // focus goes back to it.
    window.txtName->setFocus();
    QCOMPARE(window.validations, 1);
    QVERIFY(window.txtAge->hasFocus());
    // Mended, it lets the focus go.
    window.txtAge->setText(QStringLiteral("41"));
    QTest::keyClick(window.txtAge, Qt::Key_Tab);
    QCOMPARE(window.validations, 2);
    QVERIFY(window.txtName->hasFocus());
    // Once valid it is not checked again on every later move.
    QTest::keyClick(window.txtName, Qt::Key_Tab);
    // txtName has no handler and the age no longer has a pending check, so Tab from txtName leaves
    // the count at 2.
    QCOMPARE(window.validations, 2);
}

void TestControls::validationWithAMessageKeepsTheFocus()
{
    // A handler that tells the clerk why, in a window of its own, as handlers do.
    ValidationWindow window;
    // The test expects a count of exactly 1, so this handler takes the place of the constructor's
    // rather than running beside it. The action is armed inside the handler, before exec, so the
    // nested dialog is accepted and exec returns.
    platform::onValidate(window.txtAge, [&window] {
        ++window.validations;
        QDialog message(&window);
        testsupport::inModal<QDialog>([](QDialog &d) { d.accept(); });
        message.exec();
        return false;
    });
    QSignalSpy saved(window.cmdSave, &QPushButton::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.txtAge->setFocus();
    QTest::mouseClick(window.cmdSave, Qt::LeftButton);
    // Without a window manager nothing hands the activation back once the message closes.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window.txtAge));
    QCOMPARE(window.validations, 1);
    QCOMPARE(saved.count(), 0);
}

// Tab() follows currentIndex and TabCaption reads a tab's text. Adding tabs raises no Click; each
// setTab raises one carrying the previously selected tab: 0 when moving to 2, then 2 when moving
// to 1.
void TestControls::tabControl()
{
    platform::TabControl tabs;
    tabs.addTab(new QWidget, QStringLiteral("Personal"));
    tabs.addTab(new QWidget, QStringLiteral("Employment"));
    tabs.addTab(new QWidget, QStringLiteral("History"));
    QSignalSpy clicks(&tabs, &platform::TabControl::Click);
    QCOMPARE(tabs.Tab(), 0);
    tabs.setTab(2);
    QCOMPARE(tabs.Tab(), 2);
    QCOMPARE(tabs.currentIndex(), 2);
    QCOMPARE(tabs.TabCaption(1), QStringLiteral("Employment"));
    tabs.setTab(1);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 0);
    QCOMPARE(clicks.at(1).at(0).toInt(), 2);
}

// Nested guards keep the wait cursor until the outer one ends, and no override cursor is left
// after either scope.
void TestControls::busyPointerNestsAndSurvivesErrors()
{
    QVERIFY(!QApplication::overrideCursor());
    {
        platform::BusyPointer outer;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            platform::BusyPointer inner;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
    try {
        platform::BusyPointer busy;
        // The throw unwinds the try block and destroys busy before the handler runs, so the cursor
        // is already restored at the check that follows.
        throw std::runtime_error("server gone");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(!QApplication::overrideCursor());
}

// Inner is its own type, so the inModal action is tied to it rather than to any QDialog such as
// outer. The whenModal callback receives the first modal window, outer, opens Inner inside it, and
// finally accepts outer so that outer.exec() returns.
void TestControls::inModalActsInTheNamedWindow()
{
    // A plain dialog shows first and is passed over; the action runs in the window it names.
    struct Inner : QDialog {};
    QDialog outer;
    bool outerSeen = false;
    QString innerName;
    testsupport::whenModal([&](QWidget *w) {
        outerSeen = true;
        Inner inner;
        inner.setObjectName(QStringLiteral("inner"));
        testsupport::inModal<Inner>([&](Inner &d) {
            innerName = d.objectName();
            d.accept();
        });
        inner.exec();
        static_cast<QDialog *>(w)->accept();
    });
    outer.exec();
    QVERIFY(outerSeen);
    QCOMPARE(innerName, QStringLiteral("inner"));
}

void TestControls::controlFindsByName()
{
    QWidget window;
    auto *box = makeControl<QLineEdit>(&window, "txtSname");
    // control looks a child up by type and object name and returns the same pointer makeControl
    // gave.
    QCOMPARE(testsupport::control<QLineEdit>(&window, "txtSname"), box);
}

void TestControls::missingWindowOrControlFailsTheTest()
{
    // Both failures are expected here; each names what was missing.
    QWidget window;
    // An empty data tag applies the expected failure to this test whatever row it runs, and
    // Continue lets it go on past the failed check.
    QEXPECT_FAIL("", "no control txtNone", Continue);
    QLineEdit *missing = testsupport::control<QLineEdit>(&window, "txtNone");
    QVERIFY(missing);
    QVERIFY(missing != window.findChild<QLineEdit *>());

    // The action is armed, but no QDialog is ever opened, so the watch is never met;
    // endModalWatches is marked as an expected failure for that.
    testsupport::inModal<QDialog>([](QDialog &d) { d.accept(); });
    QEXPECT_FAIL("", "no dialog ever shown", Continue);
    testsupport::endModalWatches();
}

VELMORA_TEST_MAIN(TestControls)
#include "tst_controls.moc"
