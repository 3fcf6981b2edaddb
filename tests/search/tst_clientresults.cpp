/*
 * Round-trips client examination results through the save and load paths, and checks how stored
 * codes come back as control states. In the main test a filled sheet is saved, its row is found
 * again through the company results listing, and one of the exam::client load functions reopens
 * it. snap records every named control as a window.control key with its text, so the saved and
 * loaded views can be compared key by key. The other tests write a single column of a fixture
 * result with store, load it through a listing that carries only the key, and read the chosen
 * option, date or text. cleanup unloads every form after each test, so each loader starts with no
 * windows open.
 */
#include "controls/ControlArray.h"
#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "controls/TypingLimit.h"
#include "db/Connection.h"
#include "exam/ExamSheet.h"
#include "exam/ResultEntryDialog.h"
#include "exam/client/ClientResults.h"
#include "exam/client/frmExamBrask.h"
#include "exam/client/frmExamDorvel.h"
#include "exam/client/frmPEBrask.h"
#include "exam/client/frmPEDorvel.h"
#include "exam/client/frmPETorvelDoctors.h"
#include "globals/Globals.h"
#include "search/ClientSearchStatements.h"
#include "support/Fixture.h"
#include "support/Windows.h"
#include "runtime/Error.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::Forms;
using testsupport::Fixture;

namespace {

using Snapshot = QMap<QString, QString>;

// True for controls given a name in the window design. Qt gives its own internal children names
// starting with qt_, so unnamed and internal widgets are left out of snapshots and fills.
bool named(const QObject *o)
{
    return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
}

// What a clerk sees in every named control of a window.
void snap(QWidget *window, Snapshot &seen)
{
    // Keys are prefixed with the window name, for example frmPEDorvel.txtSname, so the same
    // control name on a sheet and on its result entry gives two separate entries.
    const QString prefix = window->objectName() + QLatin1Char('.');
    for (auto *box : window->findChildren<QLineEdit *>())
        if (named(box))
            seen[prefix + box->objectName()] = box->text();
    for (auto *memo : window->findChildren<QPlainTextEdit *>())
        if (named(memo))
            seen[prefix + memo->objectName()] = memo->toPlainText();
    // Only checkable buttons are recorded, as on or off, because push buttons carry no value to
    // save.
    for (auto *option : window->findChildren<QAbstractButton *>())
        if (named(option) && option->isCheckable())
            seen[prefix + option->objectName()] = option->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    // Pickers are recorded by their date alone in ISO form, so the time of day takes no part in
    // the comparison. Unlike the other controls, they are not filtered by name.
    for (auto *picker : window->findChildren<platform::DatePicker *>())
        seen[prefix + picker->objectName()] = picker->Value().date().toString(Qt::ISODate);
}

// A distinct value for the n-th box that fits its length.
QString distinct(int n, int maxLength)
{
    // A one-character box gets a letter that cycles through a to z, so n = 5 gives f.
    if (maxLength == 1)
        return QString(QChar('a' + n % 26));
    const QString value = QStringLiteral("V%1").arg(n);
    // Otherwise the text is V followed by n, keeping its last maxLength characters when the limit
    // lies between 1 and 32766. For n = 123 and a limit of 2 this gives 23. A limit of 0, or 32767
    // (the QLineEdit default), keeps the whole text.
    return maxLength > 0 && maxLength < 32767 ? value.right(maxLength) : value;
}

// Gives every control a clerk can change a value other than its design one:
// the last choice of every option group, the given groups cleared, every
// writable box a distinct text.
void fillEvery(QWidget *window, int &n, const QStringList &cleared = {})
{
    // Only radio-button arrays are changed. Each is set to its last element, or to -1 (nothing
    // chosen) when its name is in cleared; other control arrays keep their design state.
    for (auto *group : window->findChildren<platform::ControlArrayBase *>()) {
        if (dynamic_cast<platform::ControlArray<QRadioButton> *>(group))
            group->setChecked(cleared.contains(group->objectName()) ? -1 : group->count() - 1);
    }
    // A box is ticked only when its name ends in _1, so of a pair such as chkRh_0 and chkRh_1 just
    // the second one ends up ticked.
    for (auto *box : window->findChildren<QCheckBox *>())
        box->setChecked(box->objectName().endsWith(QLatin1String("_1")));
    // n is passed by reference, so a sheet and its result entry filled one after the other never
    // reuse a number. txtTransNo keeps the value handOver gave it, because the round trip checks
    // that box separately.
    for (auto *box : window->findChildren<QLineEdit *>()) {
        if (named(box) && !box->isReadOnly() && box->objectName() != QLatin1String("txtTransNo"))
            box->setText(distinct(n++, platform::typingLimit(box)));
    }
    // Memos take NOTE and the same running counter, whether they are named or not.
    for (auto *memo : window->findChildren<QPlainTextEdit *>())
        memo->setPlainText(QStringLiteral("NOTE %1").arg(n++));
}

// Fills the identity fields of the sheet. The hospital, control and transaction numbers match the
// row pendingRequest inserts, so the save lines up with that pending request.
void handOver(exam::ExamSheet &sheet, const QString &idNum)
{
    sheet.txtSname->setText(QStringLiteral("O'NEIL"));
    sheet.txtFname->setText(QStringLiteral("ANA"));
    sheet.txtMname->setText(QStringLiteral("CRUZ"));
    sheet.txtContNo->setText(QStringLiteral("00777"));
    sheet.txtHospNo->setText(QStringLiteral("00000004"));
    sheet.txtTransNo->setText(QStringLiteral("00000777"));
    sheet.txtIDNum->setText(idNum);
    sheet.dtExamDate->setValue(QDateTime(QDate(2024, 3, 5), QTime(14, 35)));
}

// Inserts a pending request (blank Status) under the given account, for the patient and numbers
// that handOver sets. The apostrophe in the last name is doubled, as SQL requires inside a
// literal.
void pendingRequest(Fixture &fx, const QString &idNum, const QString &account)
{
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName,"
                            " FirstName, MiddleName, AccountNum, DoctorID, RefNum, Status)"
                            " VALUES ('00000777', '00000004', ?, '00777', 'O''NEIL', 'ANA', 'CRUZ', ?, '1012',"
                            " '00000777', '')"),
             {idNum, account});
}

// The doctors as the results list names them.
template<class Holder>
void setDoctors(Holder &holder)
{
    // Works for any window that has the four doctor boxes: the Dorvel and Brask result entries, or
    // the Torvel sheet itself. The codes and names are the ones the results listing is then
    // expected to carry.
    holder.txtECode->setText(QStringLiteral("1012"));
    holder.txtExaminer->setText(QStringLiteral("IBAÑEZ, ROSARIO VALDEZ"));
    holder.txtHCode->setText(QStringLiteral("1001"));
    holder.txtDeptHead->setText(QStringLiteral("SANTOS, MARIA ELENA REYES"));
}

// The listing of the patient's result as the inquiry window reads it.
exam::client::ResultListing keyOnly(const QString &key)
{
    // Only the key is set and the other listing fields stay at their defaults, so a loader given
    // this listing has nothing to go on but the key.
    exam::client::ResultListing listing;
    listing.key = key;
    return listing;
}

exam::client::ResultListing listed(const QString &account, const QString &idNum)
{
    // Runs the company results statement for hospital number 00000004, then walks the rows to the
    // one whose ID No. column equals idNum.
    db::Recordset rows =
        Globals::connection().open(ClientSearchStatements::companyResults(account, QStringLiteral("00000004")));
    while (!rows.eof() && rows.text(QStringLiteral("ID No.")) != idNum)
        rows.moveNext();
    // When no row matches, a default listing is returned; its empty key makes the caller's
    // QCOMPARE on the key fail with a readable difference.
    if (rows.eof())
        return {};
    // Aggregate initialisation fills ResultListing's members in their declared order, key first,
    // from the listing's remark, examiner and department head columns.
    return {rows.text(QStringLiteral("ID No.")),          rows.text(QStringLiteral("Remarks")),
            rows.text(QStringLiteral("Medical Examiner")), rows.text(QStringLiteral("Examiner Code")),
            rows.text(QStringLiteral("Department Head")),  rows.text(QStringLiteral("Dept. Head Code"))};
}

// Opens the sheet's result entry, leaves it by "&Ok", and saves.
template<class Dialog>
void saveWithEntry(exam::ExamSheet &sheet)
{
    // The handler is registered before cmdNext is clicked, because the entry is shown modally from
    // that click and the test would otherwise wait on it. The entry is left by cmdOK before
    // cmdSave is pressed.
    testsupport::inModal<Dialog>([](Dialog &dialog) { dialog.cmdOK->click(); });
    sheet.cmdNext->click();
    sheet.cmdSave->click();
}

QWidget *loadedWindow(const QString &name)
{
    // Matches top-level widgets by object name and returns null when no such window is loaded.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// Stores one column of a saved result, Null for a null QVariant.
void store(Fixture &fx, const QString &table, const QString &idNum, const QString &column, const QVariant &value)
{
    // Table and column are spliced into the statement text, so they must be plain identifiers
    // taken from the test data. Value and key are bound, so a null QVariant writes Null and
    // strings keep their blanks.
    fx.query(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNum = ?").arg(table, column), {value, idNum});
}

// Keys of results already saved in the fixture, one each for the Dorvel, Brask and Torvel loaders.
const QString DorvelKey = QStringLiteral("0000000001B");
const QString BraskKey = QStringLiteral("0000000005B");
const QString KVNKey = QStringLiteral("0000000594B");

// The element chosen in a group of a loaded window; -1 when none.
int chosen(const QString &window, const QString &group)
{
    // Returns -2 when the window is not loaded and -3 when it has no such group, so a failed
    // comparison shows which of these cases occurred rather than a plain -1.
    QWidget *w = loadedWindow(window);
    if (!w)
        return -2;
    auto *options = w->findChild<platform::ControlArrayBase *>(group);
    return options ? options->checkedIndex() : -3;
}

} // namespace

// Each slot is a QtTest function, and a slot ending in _data supplies the rows for the test of the
// same name.
class TestClientResults : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void savedResultLoadsBackEveryControl_data();
    void savedResultLoadsBackEveryControl();
    void storedCodesChooseTheirOptions_data();
    void storedCodesChooseTheirOptions();
    void kvnXrayFindingFollowsItsChoice_data();
    void kvnXrayFindingFollowsItsChoice();
    void dateWithoutAValueShowsToday_data();
    void dateWithoutAValueShowsToday();
    void keyWithoutAResultLoadsNothing();
    void brokenRowLeavesNoHalfFilledSheet();
};

// QtTest calls this after every test function. Unloading all forms and then settling keeps windows
// opened by one test's loader out of the next test.
void TestClientResults::cleanup()
{
    Forms::unloadAll();
    testsupport::settle();
}

// The kind is also the first argument of spQns_ViewResult, as the statement check in the test
// shows.
void TestClientResults::savedResultLoadsBackEveryControl_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dorvel") << "1";
    QTest::newRow("kvn") << "2";
    QTest::newRow("brask") << "4";
}

void TestClientResults::savedResultLoadsBackEveryControl()
{
    QFETCH(QString, kind);
    Fixture fx;
    const QString idNum = QStringLiteral("0000000777B");
    // Each kind is saved under its own account, so that listed later finds the row under the
    // company the sheet was saved for.
    const QString account = kind == QLatin1String("1") ? QStringLiteral("C2")
                            : kind == QLatin1String("2") ? QStringLiteral("M9")
                                                         : QStringLiteral("P19");
    pendingRequest(fx, idNum, account);
    Snapshot saved;
    // One running counter shared by both windows of a kind keeps every filled value distinct.
    int n = 0;
    if (kind == QLatin1String("1")) {
        Globals::ClientCompanyCode = QStringLiteral("C2");
        // Dorvel and Brask split their controls between a sheet and a result entry, and both are
        // loaded and filled before saving. Torvel keeps everything, the doctors included, on one
        // sheet and is saved directly.
        auto &sheet = Forms::load<frmPEDorvel>();
        auto &entry = Forms::load<frmExamDorvel>();
        handOver(sheet, idNum);
        fillEvery(&sheet, n);
        fillEvery(&entry, n);
        // The doctors are set after fillEvery, so its distinct texts do not overwrite them.
        setDoctors(entry);
        // The snapshot is taken before saving, so it holds exactly what was entered.
        snap(&sheet, saved);
        snap(&entry, saved);
        saveWithEntry<frmExamDorvel>(sheet);
    } else if (kind == QLatin1String("2")) {
        Globals::ClientCompanyCode = QStringLiteral("M9");
        auto &sheet = Forms::load<frmPETorvelDoctors>();
        handOver(sheet, idNum);
        fillEvery(&sheet, n);
        setDoctors(sheet);
        snap(&sheet, saved);
        sheet.cmdSave->click();
    } else {
        Globals::ClientCompanyCode = QStringLiteral("P19");
        auto &sheet = Forms::load<frmPEBrask>();
        auto &entry = Forms::load<frmExamBrask>();
        handOver(sheet, idNum);
        fillEvery(&sheet, n);
        // One result row left without an answer, as a double-click leaves it.
        fillEvery(&entry, n, {QStringLiteral("optHepa")});
        setDoctors(entry);
        snap(&sheet, saved);
        snap(&entry, saved);
        saveWithEntry<frmExamBrask>(sheet);
    }
    // Lets the close triggered by the save finish before the test checks that the forms no longer
    // exist.
    testsupport::settle();
    QVERIFY2(!Forms::exists<frmPEDorvel>() && !Forms::exists<frmPETorvelDoctors>() && !Forms::exists<frmPEBrask>(),
             "the save closes the sheet");

    // A saved request has its result: it leaves the pending list.
    QCOMPARE(fx.query(QStringLiteral("SELECT Status FROM QUINSET.tbQuinsetRequest WHERE IDNum = ?"), {idNum})
                 .text(QStringLiteral("Status")),
             QStringLiteral("R"));

    // Finds the saved row the way the listing would, for the same account the sheet was saved
    // under.
    const exam::client::ResultListing listing = listed(Globals::ClientCompanyCode, idNum);
    QCOMPARE(listing.key, idNum);
    // Statements are cleared so the check below sees only what the loader sends: exactly one
    // spQns_ViewResult call carrying the kind and the key.
    fx.clearStatements();
    bool found = false;
    if (kind == QLatin1String("1"))
        found = exam::client::loadDorvelResult(Globals::connection(), listing);
    else if (kind == QLatin1String("2"))
        found = exam::client::loadKVNResult(Globals::connection(), listing);
    else
        found = exam::client::loadBraskResult(Globals::connection(), listing);
    QVERIFY(found);
    QCOMPARE(fx.statements(), QStringList{QStringLiteral("QUINSET..spQns_ViewResult '%1','%2'").arg(kind, idNum)});

    Snapshot loaded;
    // Every one of the five windows that is loaded gets snapped, and windows the loader did not
    // open add nothing. A window that failed to open therefore shows up as missing keys.
    for (const QString &window : {QStringLiteral("frmPEDorvel"), QStringLiteral("frmExamDorvel"),
                                  QStringLiteral("frmPETorvelDoctors"), QStringLiteral("frmPEBrask"),
                                  QStringLiteral("frmExamBrask")})
        if (QWidget *w = loadedWindow(window))
            snap(w, loaded);
    // Keeps the comparison from passing with almost nothing compared; the fill must have reached
    // more than a hundred controls.
    QVERIFY(saved.size() > 100);
    // The key sets are compared first, then each value, so any failure message names the control
    // along with both values.
    QCOMPARE(loaded.keys(), saved.keys());
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        // The transaction number is never saved.
        if (it.key().endsWith(QLatin1String(".txtTransNo"))) {
            // The transaction number must come back empty, whatever was typed before the save.
            QCOMPARE(loaded.value(it.key()), QString());
            continue;
        }
        QVERIFY2(loaded.value(it.key()) == it.value(),
                 qPrintable(it.key() + QStringLiteral(": saved '") + it.value() + QStringLiteral("', loaded '")
                            + loaded.value(it.key()) + QLatin1Char('\'')));
    }
    // A loaded result is saved again only after its result entry was looked at.
    QCOMPARE(Globals::ResultEntryViewed, 0);
}

// Each row gives a stored column value, the window and option group it drives, and the element
// expected to be chosen; -1 means none is chosen.
void TestClientResults::storedCodesChooseTheirOptions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("element");

    // A default QVariant is null, and store binds it as Null.
    const QVariant null;
    // Shortens QTest::newRow so that each row fits on one line.
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // Dorvel rating: the design "A" stays for anything but a grade; a grade in small letters is still that grade.
    row("rating A") << "1" << "Rating" << QVariant("A") << "frmExamDorvel" << "optRating" << 0;
    row("rating B") << "1" << "Rating" << QVariant("B") << "frmExamDorvel" << "optRating" << 1;
    row("rating small c") << "1" << "Rating" << QVariant("c") << "frmExamDorvel" << "optRating" << 2;
    row("rating D") << "1" << "Rating" << QVariant("D") << "frmExamDorvel" << "optRating" << 3;
    row("rating null") << "1" << "Rating" << null << "frmExamDorvel" << "optRating" << 0;
    row("rating E") << "1" << "Rating" << QVariant("E") << "frmExamDorvel" << "optRating" << 0;
    // A value with a leading blank is not trimmed, so " B" falls back to the design element 0.
    row("rating blank B") << "1" << "Rating" << QVariant(" B") << "frmExamDorvel" << "optRating" << 0;
    // Brask assessment, the same rule.
    row("assessment C") << "4" << "Recommendation" << QVariant("C") << "frmExamBrask" << "optReco" << 2;
    row("assessment small b") << "4" << "Recommendation" << QVariant("b") << "frmExamBrask" << "optReco" << 1;
    row("assessment null") << "4" << "Recommendation" << null << "frmExamBrask" << "optReco" << 0;
    row("assessment X") << "4" << "Recommendation" << QVariant("X") << "frmExamBrask" << "optReco" << 0;
    // Brask yes/no: only "Y" is Yes.
    row("yes") << "4" << "LastYear" << QVariant("Y") << "frmPEBrask" << "optYear" << 0;
    // A small y is not Yes, so the No element is chosen.
    row("small y") << "4" << "LastYear" << QVariant("y") << "frmPEBrask" << "optYear" << 1;
    row("no") << "4" << "Drink" << QVariant("N") << "frmPEBrask" << "optDrink" << 1;
    row("yes/no null") << "4" << "Eyes" << null << "frmPEBrask" << "optEyes" << 1;
    row("yes/no empty") << "4" << "Breasts" << QVariant("") << "frmPEBrask" << "optBreast" << 1;
    // Brask colour vision: only "N" is Normal.
    row("vision N") << "4" << "Vision" << QVariant("N") << "frmPEBrask" << "optColor" << 0;
    row("vision small n") << "4" << "Vision" << QVariant("n") << "frmPEBrask" << "optColor" << 1;
    row("vision A") << "4" << "Vision" << QVariant("A") << "frmPEBrask" << "optColor" << 1;
    row("vision null") << "4" << "Vision" << null << "frmPEBrask" << "optColor" << 1;
    // Brask result rows: "Y", "N", or neither.
    row("three-state Y") << "4" << "Hepatitis" << QVariant("Y") << "frmExamBrask" << "optHepa" << 0;
    row("three-state N") << "4" << "Hepatitis" << QVariant("N") << "frmExamBrask" << "optHepa" << 1;
    // A small y is neither Y nor N, so no element is chosen.
    row("three-state small y") << "4" << "Hepatitis" << QVariant("y") << "frmExamBrask" << "optHepa" << -1;
    row("three-state empty") << "4" << "Chest" << QVariant("") << "frmExamBrask" << "optChest" << -1;
    row("three-state null") << "4" << "Stress" << null << "frmExamBrask" << "optStress" << -1;
    // Brask blood group.
    row("blood AB") << "4" << "BT" << QVariant("AB") << "frmPEBrask" << "optBT" << 2;
    row("blood O") << "4" << "BT" << QVariant("O") << "frmPEBrask" << "optBT" << 3;
    // Small letters match no blood group, so the group is left without a choice.
    row("blood small ab") << "4" << "BT" << QVariant("ab") << "frmPEBrask" << "optBT" << -1;
    row("blood null") << "4" << "BT" << null << "frmPEBrask" << "optBT" << -1;
    // Brask Rh: the ticked box (chkRh_0 "Rh+", chkRh_1 "Rh-"), -1 for neither.
    row("rh plus") << "4" << "RH" << QVariant("Rh+") << "frmPEBrask" << "chkRh" << 0;
    row("rh minus") << "4" << "RH" << QVariant("Rh-") << "frmPEBrask" << "chkRh" << 1;
    // Matching is exact: RH+ in capitals ticks neither box.
    row("rh capitals") << "4" << "RH" << QVariant("RH+") << "frmPEBrask" << "chkRh" << -1;
    row("rh null") << "4" << "RH" << null << "frmPEBrask" << "chkRh" << -1;
    // Torvel answers, x-ray view, colour vision and dental.
    row("kvn yes") << "2" << "Skin" << QVariant("Y") << "frmPETorvelDoctors" << "optSkin" << 0;
    // Torvel also picks the second element for anything but a capital Y, a small y included.
    row("kvn small y") << "2" << "Fecalysis" << QVariant("y") << "frmPETorvelDoctors" << "optFeca" << 1;
    row("kvn null") << "2" << "Head" << null << "frmPETorvelDoctors" << "optHead" << 1;
    row("kvn x-ray PA") << "2" << "Xray" << QVariant("P") << "frmPETorvelDoctors" << "optXray" << 0;
    // Only a capital P chooses element 0 of the x-ray view.
    row("kvn x-ray small p") << "2" << "Xray" << QVariant("p") << "frmPETorvelDoctors" << "optXray" << 1;
    row("kvn x-ray null") << "2" << "Xray" << null << "frmPETorvelDoctors" << "optXray" << 1;
    row("kvn vision adequate") << "2" << "Vision" << QVariant("A") << "frmPETorvelDoctors" << "optColor" << 0;
    row("kvn vision defective") << "2" << "Vision" << QVariant("D") << "frmPETorvelDoctors" << "optColor" << 1;
    row("kvn vision null") << "2" << "Vision" << null << "frmPETorvelDoctors" << "optColor" << 1;
    row("kvn dental yes") << "2" << "Dental" << QVariant("Y") << "frmPETorvelDoctors" << "optDent" << 0;
    row("kvn dental no") << "2" << "Dental" << QVariant("N") << "frmPETorvelDoctors" << "optDent" << 1;
}

// Writes one column of a fixture result, loads it through a listing that carries only the key, and
// reads the resulting choice.
void TestClientResults::storedCodesChooseTheirOptions()
{
    QFETCH(QString, kind);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, window);
    QFETCH(QString, group);
    QFETCH(int, element);
    Fixture fx;
    // Dorvel and Brask share the client result table under different keys, while Torvel has a
    // table of its own.
    if (kind == QLatin1String("1")) {
        store(fx, QStringLiteral("QUINSET.tbQuinsetClientResult"), DorvelKey, column, stored);
        QVERIFY(exam::client::loadDorvelResult(Globals::connection(), keyOnly(DorvelKey)));
    } else if (kind == QLatin1String("2")) {
        store(fx, QStringLiteral("QUINSET.tbQuinsetTorvelResult"), KVNKey, column, stored);
        QVERIFY(exam::client::loadKVNResult(Globals::connection(), keyOnly(KVNKey)));
    } else {
        store(fx, QStringLiteral("QUINSET.tbQuinsetClientResult"), BraskKey, column, stored);
        QVERIFY(exam::client::loadBraskResult(Globals::connection(), keyOnly(BraskKey)));
    }
    // Rh is shown by two independent check boxes rather than a group. Their states are therefore
    // mapped to 0, 1 or -1 here, and having both ticked is rejected.
    if (group == QLatin1String("chkRh")) {
        QWidget *sheet = loadedWindow(window);
        QVERIFY(sheet);
        const bool plus = testsupport::control<QCheckBox>(sheet, "chkRh_0")->isChecked();
        const bool minus = testsupport::control<QCheckBox>(sheet, "chkRh_1")->isChecked();
        QCOMPARE(plus ? 0 : minus ? 1 : -1, element);
        QVERIFY(!(plus && minus));
        return;
    }
    QCOMPARE(chosen(window, group), element);
}

// A stored finding with text chooses element 1 and is shown exactly as stored, blanks included.
// Blanks alone, or null, choose element 0 and leave the box empty.
void TestClientResults::kvnXrayFindingFollowsItsChoice_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("shown");
    QTest::newRow("finding") << QVariant("  SMALL NODULE ") << 1 << "  SMALL NODULE ";
    QTest::newRow("blanks only") << QVariant("   ") << 0 << "";
    QTest::newRow("null") << QVariant() << 0 << "";
}

void TestClientResults::kvnXrayFindingFollowsItsChoice()
{
    QFETCH(QVariant, stored);
    QFETCH(int, element);
    QFETCH(QString, shown);
    Fixture fx;
    // The finding is written before the load, and the sheet is then fetched to read both its
    // option group and its box.
    store(fx, QStringLiteral("QUINSET.tbQuinsetTorvelResult"), KVNKey, QStringLiteral("XrayFinding"), stored);
    QVERIFY(exam::client::loadKVNResult(Globals::connection(), keyOnly(KVNKey)));
    auto &sheet = Forms::load<frmPETorvelDoctors>();
    QCOMPARE(sheet.optXrayFind->checkedIndex(), element);
    QCOMPARE(sheet.txtXrayFind->text(), shown);
}

void TestClientResults::dateWithoutAValueShowsToday_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("dorvel null") << "1" << QVariant();
    QTest::newRow("kvn null") << "2" << QVariant();
    QTest::newRow("brask null") << "4" << QVariant();
    // A text that is not a date is treated like null.
    QTest::newRow("brask no date") << "4" << QVariant("NOT A DATE");
}

void TestClientResults::dateWithoutAValueShowsToday()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, stored);
    Fixture fx;
    // Points at whichever sheet of the kind holds the exam date.
    exam::ExamSheet *sheet = nullptr;
    if (kind == QLatin1String("1")) {
        store(fx, QStringLiteral("QUINSET.tbQuinsetClientResult"), DorvelKey, QStringLiteral("Transdate"), stored);
        QVERIFY(exam::client::loadDorvelResult(Globals::connection(), keyOnly(DorvelKey)));
        sheet = &Forms::load<frmPEDorvel>();
    } else if (kind == QLatin1String("2")) {
        store(fx, QStringLiteral("QUINSET.tbQuinsetTorvelResult"), KVNKey, QStringLiteral("Transdate"), stored);
        QVERIFY(exam::client::loadKVNResult(Globals::connection(), keyOnly(KVNKey)));
        sheet = &Forms::load<frmPETorvelDoctors>();
    } else {
        store(fx, QStringLiteral("QUINSET.tbQuinsetClientResult"), BraskKey, QStringLiteral("Transdate"), stored);
        QVERIFY(exam::client::loadBraskResult(Globals::connection(), keyOnly(BraskKey)));
        sheet = &Forms::load<frmPEBrask>();
    }
    // Only the date part is compared: for a null or unparsable Transdate the picker shows the
    // current date.
    QCOMPARE(sheet->dtExamDate->Value().date(), QDate::currentDate());
}

// Each loader trims the key before sending it, as the recorded statements show, and returns false
// when no result exists.
void TestClientResults::keyWithoutAResultLoadsNothing()
{
    Fixture fx;
    const exam::client::ResultListing listing{QStringLiteral(" 0000009999B "), QStringLiteral("REMARK"),
                                              QStringLiteral("IBAÑEZ, ROSARIO VALDEZ"), QStringLiteral("1012"),
                                              QStringLiteral("SANTOS, MARIA ELENA REYES"), QStringLiteral("1001")};
    QVERIFY(!exam::client::loadKVNResult(Globals::connection(), listing));
    QVERIFY(!exam::client::loadBraskResult(Globals::connection(), listing));
    QVERIFY(!exam::client::loadDorvelResult(Globals::connection(), listing));
    // Statements are recorded in call order: Torvel, then Brask, then Dorvel.
    QCOMPARE(fx.statements(), (QStringList{"QUINSET..spQns_ViewResult '2','0000009999B'",
                                           "QUINSET..spQns_ViewResult '4','0000009999B'",
                                           "QUINSET..spQns_ViewResult '1','0000009999B'"}));
    // Not even the examiner of the list is written.
    auto &kvn = Forms::load<frmPETorvelDoctors>();
    // The listing carried an examiner code and remarks, yet after a failed load the Torvel sheet's
    // boxes stay empty.
    QCOMPARE(kvn.txtECode->text(), QString());
    QCOMPARE(kvn.txtRemarks->toPlainText(), QString());
    QCOMPARE(Forms::load<frmExamBrask>().txtExaminer->text(), QString());
}

void TestClientResults::brokenRowLeavesNoHalfFilledSheet()
{
    Fixture fx;
    // A saved Brask row that lacks a column its loader reads.
    fx.query(QStringLiteral("ALTER TABLE QUINSET.tbQuinsetClientResult DROP COLUMN SGOT"));
    bool failed = false;
    // The load must raise platform::Error rather than return false.
    try {
        exam::client::loadBraskResult(Globals::connection(), keyOnly(BraskKey));
    } catch (const platform::Error &) {
        failed = true;
    }
    QVERIFY(failed);
    // Once the exception has passed and events have settled, neither Brask window may remain, so
    // no half-filled sheet is left open.
    testsupport::settle();
    QVERIFY(!Forms::exists<frmPEBrask>());
    QVERIFY(!Forms::exists<frmExamBrask>());
}

// The moc include below is needed because the Q_OBJECT test class is declared in this .cpp file.
VELMORA_TEST_MAIN(TestClientResults)
#include "tst_clientresults.moc"
