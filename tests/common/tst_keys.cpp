/*
 * Tests the single-byte key codes of KeyAscii and the ModFunc functions that capitalise or drop a
 * code, then KeyFilter installed on a QLineEdit. KeyEvents built by hand carry the exact text a
 * keyboard reports, so the filter is tested as it meets real keys. The code tests pass ints and
 * compare what is returned or left in the argument, where 0 means dropped. The event tests check
 * that control keys, Delete, cursor keys and Ctrl commands still work, that letters with Alt, Ctrl
 * or Meta type nothing, and that Ctrl with Alt still types.
 */
#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "support/Fixture.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Presses and releases a key as the keyboard reports it, its text included.
void press(QWidget *widget, int key, Qt::KeyboardModifiers held, const QString &text)
{
    // Building both events here, rather than through QTest::keyClick, lets a test choose the text
    // as well as the key and modifiers, such as a letter with Alt held.
    QKeyEvent down(QEvent::KeyPress, key, held, text);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, held, text);
    QCoreApplication::sendEvent(widget, &up);
}

// Types text key by key, characters beyond ASCII included.
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // A blank maps to Key_Space. Any other character uses its capital's Unicode value as the
        // key code, so ñ is sent as key Ñ (U+00D1) with the text ñ.
        const int key = c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode());
        press(widget, key, Qt::NoModifier, QString(c));
    }
}

// The key filter a row names: "name", "upper", "allowed" (the first-name
// keys), or none for anything else.
void installFilter(QLineEdit &box, const QString &filter)
{
    // Any other value, such as "none", installs no filter.
    if (filter == QLatin1String("name"))
        KeyFilter::install(&box, KeyFilter::nameKeys());
    else if (filter == QLatin1String("upper"))
        KeyFilter::install(&box, KeyFilter::upperCase());
    else if (filter == QLatin1String("allowed"))
        KeyFilter::install(&box, KeyFilter::allowedKeys(ModFunc::NameAlphabet() + QStringLiteral(" .-")));
}

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT
private slots:
    void codePage_data();
    void codePage();
    void upperKeyAscii_data();
    void upperKeyAscii();
    void filterNameKey_data();
    void filterNameKey();
    void filterAllowedKey_data();
    void filterAllowedKey();
    void nameAlphabet();
    void filtersOnTypedText_data();
    void filtersOnTypedText();
    void keysWithoutCodePassThrough();
    void deleteKeyStillDeletes_data();
    void deleteKeyStillDeletes();
    void lettersWithAltCtrlOrMetaTypeNothing_data();
    void lettersWithAltCtrlOrMetaTypeNothing();
    void altGrStillTypes_data();
    void altGrStillTypes();
};

// Each row pairs a character with its single-byte code, where -1 means the character has no code.
void TestKeys::codePage_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("code");
    QTest::newRow("letter") << "A" << 65;
    QTest::newRow("capital N tilde") << "Ñ" << 209;
    QTest::newRow("small n tilde") << "ñ" << 241;
    QTest::newRow("euro") << "€" << 128;
    QTest::newRow("S caron") << "Š" << 138;
    QTest::newRow("Y diaeresis") << "Ÿ" << 159;
    QTest::newRow("not in the code page") << "中" << -1;
}

void TestKeys::codePage()
{
    QFETCH(QString, character);
    QFETCH(int, code);
    QCOMPARE(KeyAscii::fromChar(character.at(0)), code);
    // Only characters with a code must map back, so the -1 row skips toChar.
    if (code >= 0)
        QCOMPARE(KeyAscii::toChar(code), character.at(0));
}

// Small letters map to their capitals, above 127 too: 241 becomes 209. 255 goes to 159, far from
// it, and 223 stays because it has no capital. Digits, Enter and the apostrophe come back
// unchanged.
void TestKeys::upperKeyAscii_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("small letter") << int('a') << int('A');
    QTest::newRow("capital stays") << int('Q') << int('Q');
    QTest::newRow("small n tilde") << 241 << 209;
    QTest::newRow("small e acute") << 233 << 201;
    QTest::newRow("y diaeresis to 159") << 255 << 159;
    QTest::newRow("s caron") << 154 << 138;
    QTest::newRow("sharp s has no capital") << 223 << 223;
    QTest::newRow("digit") << int('7') << int('7');
    QTest::newRow("Enter") << 13 << 13;
    QTest::newRow("apostrophe") << int('\'') << int('\'');
}

void TestKeys::upperKeyAscii()
{
    QFETCH(int, key);
    QFETCH(int, result);
    QCOMPARE(ModFunc::UpperKeyAscii(key), result);
}

// Letters become capitals, and comma, hyphen and blank are kept. Other printing keys become 0,
// even an accented capital such as 201, though Ñ (209) is kept. Backspace and Enter pass.
void TestKeys::filterNameKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("small letter to capital") << int('m') << int('M');
    QTest::newRow("capital") << int('Z') << int('Z');
    QTest::newRow("small n tilde to capital") << 241 << 209;
    QTest::newRow("capital N tilde") << 209 << 209;
    QTest::newRow("comma") << int(',') << int(',');
    QTest::newRow("hyphen") << int('-') << int('-');
    QTest::newRow("blank") << int(' ') << int(' ');
    QTest::newRow("digit dropped") << int('5') << 0;
    QTest::newRow("apostrophe dropped") << int('\'') << 0;
    QTest::newRow("full stop dropped") << int('.') << 0;
    QTest::newRow("accented capital dropped") << 201 << 0;
    QTest::newRow("Backspace kept") << 8 << 8;
    QTest::newRow("Enter kept") << 13 << 13;
}

void TestKeys::filterNameKey()
{
    QFETCH(int, key);
    QFETCH(int, result);
    // FilterNameKey writes its result into its argument, so a copy is passed and checked.
    int k = key;
    ModFunc::FilterNameKey(k);
    QCOMPARE(k, result);
}

// result is what FilterAllowedKey returns, and keyAfter is what it leaves in its argument. A
// dropped key returns 0 but keeps its code, while a kept small letter becomes a capital in both.
// Small ñ is not capitalised and, missing from the set, is dropped.
void TestKeys::filterAllowedKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("keyAfter");
    QTest::newRow("small letter to capital") << int('j') << int('J') << int('J');
    QTest::newRow("capital") << int('J') << int('J') << int('J');
    QTest::newRow("capital N tilde") << 209 << 209 << 209;
    QTest::newRow("small n tilde dropped") << 241 << 0 << 241;
    QTest::newRow("blank") << int(' ') << int(' ') << int(' ');
    QTest::newRow("full stop") << int('.') << int('.') << int('.');
    QTest::newRow("hyphen") << int('-') << int('-') << int('-');
    QTest::newRow("comma dropped") << int(',') << 0 << int(',');
    QTest::newRow("digit dropped") << int('1') << 0 << int('1');
    QTest::newRow("apostrophe dropped") << int('\'') << 0 << int('\'');
    QTest::newRow("Backspace") << 8 << 8 << 8;
    QTest::newRow("Tab") << 9 << 9 << 9;
    QTest::newRow("Enter") << 13 << 13 << 13;
    QTest::newRow("Esc") << 27 << 27 << 27;
    // Control keys other than Backspace, Tab, Enter and Esc are dropped.
    QTest::newRow("other control key") << 1 << 0 << 1;
}

void TestKeys::filterAllowedKey()
{
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(int, keyAfter);
    int k = key;
    // The allowed set is the name alphabet plus blank, full stop and hyphen, the same set
    // installFilter uses for "allowed".
    QCOMPARE(ModFunc::FilterAllowedKey(ModFunc::NameAlphabet() + QStringLiteral(" .-"), k), result);
    QCOMPARE(k, keyAfter);
}

void TestKeys::nameAlphabet()
{
    // A to Z, then Ñ: 27 letters.
    QCOMPARE(ModFunc::NameAlphabet(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÑ"));
}

// Traced for "allowed": "ma. cristiña, 3" keeps M A . blank C R I S T I, drops ñ, keeps A, drops
// the comma, keeps the blank and drops 3, giving "MA. CRISTIA ". The "upper" filter only
// capitalises, so its apostrophe and digit stay.
void TestKeys::filtersOnTypedText_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("name keys") << "name" << "dela cruz-o'hara, 2ñ" << "DELA CRUZ-OHARA, Ñ";
    QTest::newRow("capitals") << "upper" << "abc'1ñ" << "ABC'1Ñ";
    QTest::newRow("first-name keys") << "allowed" << "ma. cristiña, 3" << "MA. CRISTIA ";
}

void TestKeys::filtersOnTypedText()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit box;
    installFilter(box, filter);
    type(&box, typed);
    QCOMPARE(box.text(), shown);
    // Control keys still work through the filter.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), shown.chopped(1));
}

void TestKeys::keysWithoutCodePassThrough()
{
    QLineEdit box;
    // This filter drops every key that has a code, yet Left still moves the cursor from 2 to 1.
    // Keys without a character code pass untouched, while x is dropped and the text stays AB.
    KeyFilter::install(&box, [](int &keyAscii) { keyAscii = 0; });
    box.setText(QStringLiteral("AB"));
    box.setCursorPosition(2);
    QTest::keyClick(&box, Qt::Key_Left);
    QCOMPARE(box.cursorPosition(), 1);
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(box.text(), QStringLiteral("AB"));
}

void TestKeys::deleteKeyStillDeletes_data()
{
    QTest::addColumn<QString>("filter");
    QTest::newRow("name keys") << "name";
    QTest::newRow("first-name keys") << "allowed";
}

void TestKeys::deleteKeyStillDeletes()
{
    QFETCH(QString, filter);
    QLineEdit box;
    KeyFilter::install(&box, filter == QLatin1String("name")
                                 ? KeyFilter::nameKeys()
                                 : KeyFilter::allowedKeys(ModFunc::NameAlphabet() + QStringLiteral(" .-")));
    box.setText(QStringLiteral("XAB"));
    box.setCursorPosition(0);
    // As the X11 keyboard sends it: the key with the text DEL.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QCoreApplication::sendEvent(&box, &press);
    QCOMPARE(box.text(), QStringLiteral("AB"));
}

void TestKeys::lettersWithAltCtrlOrMetaTypeNothing_data()
{
    QTest::addColumn<QString>("filter");
    QTest::newRow("capitals") << "upper";
    QTest::newRow("name keys") << "name";
    QTest::newRow("first-name keys") << "allowed";
    QTest::newRow("no filter") << "none";
}

// A letter pressed with Alt that is no access key (or with Ctrl or Meta)
// reaches the box as X11 sends it, the letter as its text: it types nothing.
void TestKeys::lettersWithAltCtrlOrMetaTypeNothing()
{
    QFETCH(QString, filter);
    QLineEdit box;
    installFilter(box, filter);
    box.setText(QStringLiteral("SANTOS-"));
    box.end(false);
    // Each press carries the text the platform sends with it. None may change "SANTOS-".
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } presses[] = {
        {Qt::Key_X, Qt::AltModifier, QStringLiteral("x")},
        {Qt::Key_K, Qt::AltModifier, QStringLiteral("k")},
        {Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("X")},
        {Qt::Key_Minus, Qt::AltModifier, QStringLiteral("-")},
        {Qt::Key_X, Qt::MetaModifier, QStringLiteral("x")},
        {Qt::Key_Q, Qt::ControlModifier, QString(QChar(0x11))},
        {Qt::Key_Q, Qt::ControlModifier, QStringLiteral("q")},
    };
    QStringList typed;
    for (const auto &p : presses) {
        press(&box, p.key, p.modifiers, p.text);
        // Each change is recorded with its key sequence and reset, so one wrong press does not
        // hide another. QVERIFY2 then lists them all.
        if (box.text() != QLatin1String("SANTOS-")) {
            typed << QKeySequence(p.key | p.modifiers).toString() + QStringLiteral(" gave ") + box.text();
            box.setText(QStringLiteral("SANTOS-"));
        }
    }
    QVERIFY2(typed.isEmpty(), qPrintable(typed.join(QStringLiteral("; "))));
    // Without a modifier the letter is typed as ever, and Ctrl's commands still work.
    type(&box, QStringLiteral("x"));
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.selectedText(), filter == QLatin1String("none") ? QStringLiteral("SANTOS-x") : QStringLiteral("SANTOS-X"));
}

void TestKeys::altGrStillTypes_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("text");
    QTest::newRow("at sign") << "none" << "@" << "SANTOS-@";
    QTest::newRow("euro sign") << "none" << "€" << "SANTOS-€";
    QTest::newRow("at sign through capitals") << "upper" << "@" << "SANTOS-@";
    // The filter sends the capital on with the keys held.
    QTest::newRow("n tilde made a capital") << "upper" << "ñ" << "SANTOS-Ñ";
    QTest::newRow("n tilde through name keys") << "name" << "ñ" << "SANTOS-Ñ";
}

// Ctrl with Alt is how Windows reports AltGr, which types @ or € on many
// keyboards: unlike Alt alone it still types, through a control's key filter too.
void TestKeys::altGrStillTypes()
{
    QFETCH(QString, filter);
    QFETCH(QString, character);
    QFETCH(QString, text);
    QLineEdit box;
    installFilter(box, filter);
    box.setText(QStringLiteral("SANTOS-"));
    box.end(false);
    // @ is sent as Key_At. Other characters use their capital's Unicode value, as type() does.
    const int key = character == QLatin1String("@") ? int(Qt::Key_At) : int(character.at(0).toUpper().unicode());
    press(&box, key, Qt::ControlModifier | Qt::AltModifier, character);
    QCOMPARE(box.text(), text);
}

VELMORA_TEST_MAIN(TestKeys)
#include "tst_keys.moc"
