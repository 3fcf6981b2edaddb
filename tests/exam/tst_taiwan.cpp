/*
 * Tests the Taiwan examination. This covers the decoders that turn a stored code into an option
 * choice plus finding text. It also covers the save sent from frmPETaiwan with its frmExamTaiwan
 * entry window, loading a saved result back into both windows, and the remarks box limits. Further
 * cases cover patient details filled from the record, failure paths and printing. fillEverything
 * puts a distinct value in every saved field, with surrounding blanks and an apostrophe. The save
 * is clicked after clientsheet::resultEntry, and sent splits the statement so values can be
 * compared by position. The ClientFixture is built with an empty client code; its recorded
 * statements and messages carry the checks.
 */
#include "tst_clientsheet_support.h"
#include "tst_exam_support.h"

#include "db/Error.h"
#include "exam/MemoBox.h"
#include "exam/overseas/TaiwanCodes.h"
#include "exam/overseas/TaiwanResult.h"
#include "exam/overseas/frmExamTaiwan.h"
#include "exam/overseas/frmPETaiwan.h"
#include "reportengine/Report.h"
#include "reports/frmReportView.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>

using exam::taiwan::Choice;
using platform::Forms;

namespace {

// The head includes the opening quote of the first value, so sent can cut the body right after it.
const QString SaveHead = QStringLiteral("QUINSET..spQns_SavePETaiwan '");

// The save's values split back out of its text (no value of the tests holds
// "',"), with the numbers (1-based) of the values followed by "', '" rather than "','".
struct Sent
{
    // The values after undoing doubled quotes, in the order sent.
    QStringList values;
    // 1-based numbers of the values that are followed by a comma and a space instead of a bare
    // comma.
    QList<int> spacedAfter;
};

// Answers an empty Sent when the statement is not a Taiwan save or does not end in a quote.
// Otherwise the body between the head and the final quote is cut at each quote, comma, optional
// space, quote. For the body a','b', 'c the values are a, b and c, and spacedAfter is {2}.
Sent sent(const QString &statement)
{
    Sent s;
    if (!statement.startsWith(SaveHead) || !statement.endsWith(QLatin1Char('\'')))
        return s;
    QString body = statement.mid(SaveHead.size(), statement.size() - SaveHead.size() - 1);
    static const QRegularExpression separator(QStringLiteral("'(, ?)'"));
    int from = 0;
    for (auto it = separator.globalMatch(body); it.hasNext();) {
        const auto m = it.next();
        s.values << body.mid(from, m.capturedStart() - from).replace(QStringLiteral("''"), QStringLiteral("'"));
        if (m.captured(1).size() == 2)
            s.spacedAfter << int(s.values.size());
        from = int(m.capturedEnd());
    }
    s.values << body.mid(from).replace(QStringLiteral("''"), QStringLiteral("'"));
    return s;
}

// What the search window writes for a Taiwan request, and a date picked for it.
void handOver(frmPETaiwan &sheet)
{
    clientsheet::handOver(sheet);
}

// testsupport::control looks the child up by object name, which lets the fill list name fields as
// plain strings.
void setBox(QWidget *window, const char *name, const QString &text)
{
    testsupport::control<QLineEdit>(window, name)->setText(text);
}

void choose(QWidget *window, const char *name, int element)
{
    testsupport::control<platform::ControlArrayBase>(window, name)->setChecked(element);
}

// A distinct entry in every field the save sends, with blanks around the
// texts and an apostrophe in the passport number.
void fillEverything(frmPETaiwan &sheet, frmExamTaiwan &entry)
{
    const QList<std::pair<const char *, const char *>> sheetBoxes{
        {"txtPassportNum", " PP'123 "}, {"txtHt", " 170 "},   {"txtHTRemarks", "tall"},  {"txtWt", "65"},
        {"txtWTRemarks", "lean"},       {"txtBlood", "120/80"}, {"txtBloodRemarks", "ok"}, {"txtPulse", "72"},
        {"txtPulseRemarks", "reg"},     {"txtSkin", " rash "}, {"txtVisionR", "20/20"},   {"txtVisionL", "20/30"},
        {"txtVision", "glasses"},       {"txtEars", "wax"},     {"txtEyes", "red"},        {"txtHeart", "murmur"},
        {"txtLungs", "clear"},          {"txtLiver", "soft"},   {"txtSpleen", "nonpalp"},  {"txtThyroid", "small"},
        {"txtLymph", "none"},           {"txtExternal", "ok"},  {"txtHernia", "left"},     {"txtLocomotor", "limp"},
        {"txtOthers", "tattoo"},        {"txtLMP", "03/01/2024"}};
    for (const auto &[name, text] : sheetBoxes)
        setBox(&sheet, name, QLatin1String(text));
    // These three Normal/Abnormal lines are put on element 1, and the save sends A for each of
    // them.
    for (const char *line : {"optSkin", "optEyes", "optHernia"})
        choose(&sheet, line, 1);
    choose(&entry, "optHIV", 1);
    // Element 2 of the screening group is the Others choice; its box text is sent after OTHERS-
    // and trimmed.
    choose(&entry, "optScreen", 2);
    setBox(&entry, "txtScreen", QStringLiteral("  ELISA "));
    choose(&entry, "optConfirm", 0);
    choose(&entry, "optSyphilis", 0);
    choose(&entry, "optSyphil", 2);
    choose(&entry, "optHepa", 0);
    choose(&entry, "optHepaFind", 1);
    choose(&entry, "optMalaria", 0);
    setBox(&entry, "txtMalaria", QStringLiteral(" vivax "));
    choose(&entry, "optTB", 1);
    setBox(&entry, "txtTB", QStringLiteral(" scar "));
    choose(&entry, "optStool", 0);
    setBox(&entry, "txtStool", QStringLiteral("ascaris"));
    choose(&entry, "optPregnancy", 0);
    choose(&entry, "optMorph", 0);
    setBox(&entry, "txtMorphPos", QStringLiteral("350"));
    choose(&entry, "optAmph", 1);
    setBox(&entry, "txtAmphNeg", QStringLiteral("200"));
    testsupport::control<exam::MemoBox>(&entry, "txtRemarks")->setText(QStringLiteral(" fit to work "));
    // The examiner code has blanks around it, and the save sends it trimmed.
    entry.txtECode->setText(QStringLiteral(" 1001 "));
    entry.txtExaminer->setText(QStringLiteral("SANTOS, MARIA ELENA REYES"));
    entry.txtHCode->setText(QStringLiteral("1002"));
    entry.txtDeptHead->setText(QStringLiteral("DELA CRUZ, JOSE MANALO"));
}

// Every box and option group of a window, by name: what the clerk sees.
QMap<QString, QString> shown(QWidget *window)
{
    // Line edits named with txt are read by text, memo boxes by text, and option groups by checked
    // index as a number. One map per window lets a whole window be compared in a single QCOMPARE.
    QMap<QString, QString> seen;
    for (auto *box : window->findChildren<QLineEdit *>())
        if (box->objectName().startsWith(QLatin1String("txt")))
            seen.insert(box->objectName(), box->text());
    for (auto *box : window->findChildren<exam::MemoBox *>())
        seen.insert(box->objectName(), box->text());
    for (auto *group : window->findChildren<platform::ControlArrayBase *>())
        seen.insert(group->objectName(), QString::number(group->checkedIndex()));
    return seen;
}

} // namespace

class TestTaiwan : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Forms::unloadAll(); }
    void decoders_data();
    void decoders();
    void saveSendsTheValuesInOrder();
    void untouchedResultEntrySavesTheDesignCodes();
    void saveThenLoadShowsEveryControl();
    void failedLoadLeavesNoWindowBehind();
    void remarksTakeFiftyTypedCharactersOnSeveralLines();
    void loadedCodesChooseTheirOptions_data();
    void loadedCodesChooseTheirOptions();
    void sheetCompletesThePatient_data();
    void sheetCompletesThePatient();
    void detailsAreReadAgainAfterTheResultEntry();
    void failedSaveSaysWhyAndKeepsTheSheet();
    void emptyKeySavesNothing();
    void newEntryIsDatedToday();
    void printedFormShowsTheSavedExamination();
};

void TestTaiwan::decoders_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("writesText");
    // A null QString, distinct from the empty string in the rows before it.
    const QString null;
    // Methods: EIA, RIA, then "Others".
    QTest::newRow("method code") << "method" << "RIA" << 1 << "" << false;
    QTest::newRow("method code with blanks") << "method" << " EIA " << 0 << "" << false;
    // The OTHERS- prefix picks element 2 with the text after it trimmed. writesText is set even
    // when nothing follows the prefix.
    QTest::newRow("method OTHERS-x") << "method" << "OTHERS- latex " << 2 << "latex" << true;
    QTest::newRow("method OTHERS alone") << "method" << "OTHERS-" << 2 << "" << true;
    // Codes match case-sensitively. An unknown code gives element -1, which leaves no option
    // chosen.
    QTest::newRow("method in small letters") << "method" << "ria" << -1 << "" << false;
    QTest::newRow("method N") << "method" << "N" << -1 << "" << false;
    QTest::newRow("method empty") << "method" << "" << -1 << "" << false;
    QTest::newRow("method Null") << "method" << null << -1 << "" << false;
    // Positive findings: "P-" and the finding is element 0, anything else element 1.
    QTest::newRow("positive P-x") << "positive" << "P- vivax " << 0 << "vivax" << true;
    // P without a dash still counts as positive and writes an empty text.
    QTest::newRow("positive P alone") << "positive" << "P" << 0 << "" << true;
    QTest::newRow("positive A-x") << "positive" << "A-x" << 1 << "" << false;
    QTest::newRow("positive N") << "positive" << "N" << 1 << "" << false;
    QTest::newRow("positive OTHERS-x") << "positive" << "OTHERS-x" << 1 << "" << false;
    QTest::newRow("positive empty") << "positive" << "" << 1 << "" << false;
    QTest::newRow("positive Null") << "positive" << null << 1 << "" << false;
    // Tuberculosis: "A-" and the finding is element 1 (Abnormal), anything else Normal.
    QTest::newRow("abnormal A-x") << "abnormal" << "A-scar" << 1 << "scar" << true;
    QTest::newRow("abnormal P-x") << "abnormal" << "P-x" << 0 << "" << false;
    QTest::newRow("abnormal N") << "abnormal" << "N" << 0 << "" << false;
    QTest::newRow("abnormal empty") << "abnormal" << "" << 0 << "" << false;
    QTest::newRow("abnormal Null") << "abnormal" << null << 0 << "" << false;
}

void TestTaiwan::decoders()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    QFETCH(int, element);
    QFETCH(QString, text);
    QFETCH(bool, writesText);
    // decodeMethod takes the known codes in element order, so Others lands on the element after
    // them. decodeFinding takes the marker letter, then the element for a marked value, then the
    // element for anything else.
    Choice decoded;
    if (kind == QLatin1String("method"))
        decoded = exam::taiwan::decodeMethod({QStringLiteral("EIA"), QStringLiteral("RIA")}, stored);
    else if (kind == QLatin1String("positive"))
        decoded = exam::taiwan::decodeFinding(stored, QLatin1Char('P'), 0, 1);
    else
        decoded = exam::taiwan::decodeFinding(stored, QLatin1Char('A'), 1, 0);
    QCOMPARE(decoded.element, element);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.writesText, writesText);
}

void TestTaiwan::saveSendsTheValuesInOrder()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    handOver(sheet);
    auto &entry = Forms::load<frmExamTaiwan>();
    fillEverything(sheet, entry);
    // The box of the answer not chosen is never sent.
    setBox(&entry, "txtMorphNeg", QStringLiteral("100"));
    setBox(&entry, "txtAmphPos", QStringLiteral("600"));
    clientsheet::resultEntry<frmExamTaiwan>(sheet);
    f.clearStatements();
    sheet.cmdSave->click();
    // A successful save closes the sheet and shows exactly the success message.
    QVERIFY(!Forms::exists<frmPETaiwan>());
    QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("Data successfully saved.")});
    QCOMPARE(f.statements().size(), 1);
    const Sent s = sent(f.statements().first());
    // The expected values show trimmed texts, the passport apostrophe kept, and each
    // Normal/Abnormal line as N or A. Screening Others is sent as OTHERS- plus its text, findings
    // as P- or A- plus their text, and each unchosen drug answer as an empty box.
    const QStringList expected{
        "00000001", "0000000001B", "00001", "DELA CRUZ", "JUAN", "SANTOS", "03/05/2024", "PP'123", "",
        "170", "tall", "65", "lean", "120/80", "ok", "72", "reg", "A", "rash", "20/20", "20/30", "glasses",
        "N", "wax", "A", "red", "N", "murmur", "N", "clear", "N", "soft", "N", "nonpalp", "N", "small",
        "N", "none", "N", "ok", "A", "left", "N", "limp", "", "", "tattoo", "03/01/2024",
        "I", "OTHERS-ELISA", "WESTERN BLOT", "P", "TPHA", "P", "RIA", "P-vivax", "", "A-scar", "P-ascaris", "P",
        "350", "", "", "200", "", "", "fit to work", "1001", "1002"};
    QCOMPARE(s.values.size(), 69);
    QCOMPARE(s.values, expected);
    // The values at these positions are followed by a spaced separator, and the comparison pins
    // exactly where the save puts them.
    QCOMPARE(s.spacedAfter, (QList<int>{6, 44, 45, 46, 56, 57}));
    // The apostrophe appears doubled once in the raw text, so the single passport value is the
    // only place it is sent.
    QCOMPARE(f.statements().first().count(QStringLiteral("PP''123")), 1);
    // The request has its result: it leaves the pending list.
    QCOMPARE(f.query(QStringLiteral("SELECT Status FROM QUINSET.tbQuinsetRequest WHERE IDNum = '0000000001B'"))
                 .text(QStringLiteral("Status")),
             QStringLiteral("R"));
}

void TestTaiwan::untouchedResultEntrySavesTheDesignCodes()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    handOver(sheet);
    // Text in a box whose answer is not the one it belongs to is not sent.
    auto &entry = Forms::load<frmExamTaiwan>();
    setBox(&entry, "txtMalaria", QStringLiteral("text"));
    setBox(&entry, "txtStool", QStringLiteral("text"));
    clientsheet::resultEntry<frmExamTaiwan>(sheet);
    f.clearStatements();
    sheet.cmdSave->click();
    const Sent s = sent(f.statements().value(0));
    QCOMPARE(s.values.size(), 69);
    // Values 49 to 60 hold the laboratory design codes. Tuberculosis sends A- because its design
    // choice is Abnormal. Malaria and stool send N because their answers are not positive, which
    // drops the typed text.
    QCOMPARE(s.values.mid(48, 12), (QStringList{"N", "", "", "N", "", "N", "", "N", "", "A-", "N", "N"}));
    // Values 61 to 66, the drug results, are all empty when nothing is chosen.
    QCOMPARE(s.values.mid(60, 6), QStringList(6, QString()));
    // Every Normal/Abnormal line on its design choice, Normal.
    for (int value : {18, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43})
        QCOMPARE(s.values.at(value - 1), QStringLiteral("N"));
}

void TestTaiwan::saveThenLoadShowsEveryControl()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    handOver(sheet);
    auto &entry = Forms::load<frmExamTaiwan>();
    fillEverything(sheet, entry);
    // What is saved comes back as saved: trimmed.
    for (QLineEdit *box : sheet.findChildren<QLineEdit *>())
        box->setText(box->text().trimmed());
    for (QLineEdit *box : entry.findChildren<QLineEdit *>())
        box->setText(box->text().trimmed());
    entry.txtRemarks->setText(entry.txtRemarks->text().trimmed());
    clientsheet::resultEntry<frmExamTaiwan>(sheet);
    QMap<QString, QString> before = shown(&sheet);
    const QMap<QString, QString> entryBefore = shown(&entry);
    sheet.cmdSave->click();
    QVERIFY(!Forms::exists<frmPETaiwan>());

    // loadSavedResult takes the key, which has blanks here, then the examiner name and code and
    // the department head name and code. It answers true when the result is found, and the windows
    // are then reached through Forms::load.
    QVERIFY(exam::taiwan::loadSavedResult(Globals::connection(),
                                          {QStringLiteral(" 0000000001B "), QStringLiteral("SANTOS, MARIA ELENA REYES"),
                                           QStringLiteral("1001"), QStringLiteral("DELA CRUZ, JOSE MANALO")}));
    auto &again = Forms::load<frmPETaiwan>();
    QMap<QString, QString> after = shown(&again);
    // Kept nowhere: the transaction number; the applicant's details come from the patient's record.
    for (const char *unsaved : {"txtTransNo", "txtBirthDate", "txtAge", "txtNationality", "txtSex", "txtStatus"}) {
        before.remove(QLatin1String(unsaved));
        after.remove(QLatin1String(unsaved));
    }
    QCOMPARE(after, before);
    QCOMPARE(shown(&Forms::load<frmExamTaiwan>()), entryBefore);
    // The exam date is restored from the saved result, not set to today.
    QCOMPARE(again.dtExamDate->Value().date(), QDate(2024, 3, 5));
}

void TestTaiwan::failedLoadLeavesNoWindowBehind()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    handOver(sheet);
    fillEverything(sheet, Forms::load<frmExamTaiwan>());
    clientsheet::resultEntry<frmExamTaiwan>(sheet);
    sheet.cmdSave->click();
    QVERIFY(!Forms::exists<frmPETaiwan>());

    // The sheet is filled by the time the result entry misses a column.
    examtest::CannedConnection canned(examtest::withoutColumn(
        Globals::connection().open(QStringLiteral("QUINSET..spQns_ViewResult '5','0000000001B'")),
        QStringLiteral("Remarks")));
    QVERIFY_THROWS_EXCEPTION(db::Error,
                             exam::taiwan::loadSavedResult(canned, {QStringLiteral("0000000001B"), {}, {}, {}}));
    // After settle neither window may remain, so a failed load closes what it had opened.
    testsupport::settle();
    QVERIFY(!Forms::exists<frmPETaiwan>());
    QVERIFY(!Forms::exists<frmExamTaiwan>());
}

void TestTaiwan::remarksTakeFiftyTypedCharactersOnSeveralLines()
{
    clientsheet::ClientFixture f{QString()};
    auto &entry = Forms::load<frmExamTaiwan>();
    exam::MemoBox *remarks = entry.txtRemarks;
    QCOMPARE(remarks->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    remarks->setFocus();
    // Typing stops at 50 characters with the line break counted: 45 letters, one newline, then
    // only four of the seven letters typed next.
    QTest::keyClicks(remarks, QString(45, QLatin1Char('A')));
    QTest::keyClick(remarks, Qt::Key_Return);
    QTest::keyClicks(remarks, QStringLiteral("BCDEFGH"));
    QCOMPARE(remarks->text(), QString(45, QLatin1Char('A')) + QStringLiteral("\nBCDE"));
    // A saved text is shown whole, and typing still adds nothing beyond it.
    const QString saved = QString(60, QLatin1Char('X'));
    remarks->setText(saved);
    QTest::keyClick(remarks, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(remarks, QStringLiteral("Y"));
    // A saved text of 60 characters is shown whole, and typing at its end adds nothing.
    QCOMPARE(remarks->text(), saved);
}

void TestTaiwan::loadedCodesChooseTheirOptions_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Skin reads N as Normal; an empty value or a lower-case n picks Abnormal. In every case the
    // skin remark box shows the stored R.
    QTest::newRow("skin N") << "Skin" << "N" << "optSkin" << 0 << "txtSkin" << "R";
    QTest::newRow("skin empty is abnormal") << "Skin" << "" << "optSkin" << 1 << "txtSkin" << "R";
    QTest::newRow("skin small n is abnormal") << "Skin" << "n" << "optSkin" << 1 << "txtSkin" << "R";
    // An unknown screening code chooses no element and leaves the box empty.
    QTest::newRow("screening Serodia chooses none") << "Screening" << "Serodia" << "optScreen" << -1 << "txtScreen" << "";
    QTest::newRow("syphilis TPHA") << "SyphilisA" << "TPHA" << "optSyphil" << 2 << "txtSyphil" << "";
    // The Others element of syphilis is 3, and the text after OTHERS- goes to its box.
    QTest::newRow("syphilis others") << "SyphilisA" << "OTHERS-FTA" << "optSyphil" << 3 << "txtSyphil" << "FTA";
    QTest::newRow("malaria P- alone") << "Malaria" << "P-" << "optMalaria" << 0 << "txtMalaria" << "";
    // NULL here is a marker: the column is set to SQL NULL instead of to that text.
    QTest::newRow("tuberculosis Null") << "Tuberculosis" << "NULL" << "optTB" << 0 << "txtTB" << "";
    // An unknown HIV code leaves the design choice, element 2, in place.
    QTest::newRow("HIV unknown keeps negative") << "HIV" << "X" << "optHIV" << 2 << "" << "";
    // A blank morphine value still chooses positive, and the blank is shown in the box untrimmed.
    QTest::newRow("morphine positive without value") << "MorphinePos" << " " << "optMorph" << 1 << "txtMorphPos" << " ";
}

void TestTaiwan::loadedCodesChooseTheirOptions()
{
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, group);
    QFETCH(int, element);
    QFETCH(QString, box);
    QFETCH(QString, text);
    clientsheet::ClientFixture f{QString()};
    // A minimal row keyed T1 with a skin remark of R, so the skin cases have a known box text.
    f.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetTaiwanResult (IDNum, HospNum, SkinRemarks) VALUES ('T1', '00000001', 'R')"));
    if (stored == QLatin1String("NULL"))
        f.query(QStringLiteral("UPDATE QUINSET.tbQuinsetTaiwanResult SET %1 = NULL").arg(column));
    else
        f.query(QStringLiteral("UPDATE QUINSET.tbQuinsetTaiwanResult SET %1 = ?").arg(column), {stored});
    QVERIFY(exam::taiwan::loadSavedResult(Globals::connection(), {QStringLiteral("T1"), {}, {}, {}}));
    QVERIFY(f.messages.isEmpty());
    // Skin lives on the sheet; every other group is on the entry window.
    QWidget *window = group.startsWith(QLatin1String("optSkin")) ? static_cast<QWidget *>(&Forms::load<frmPETaiwan>())
                                                                  : &Forms::load<frmExamTaiwan>();
    QCOMPARE(testsupport::control<platform::ControlArrayBase>(window, qPrintable(group))->checkedIndex(), element);
    if (!box.isEmpty())
        QCOMPARE(testsupport::control<QLineEdit>(window, qPrintable(box))->text(), text);
}

void TestTaiwan::sheetCompletesThePatient_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("sexShown");
    QTest::addColumn<QString>("statusShown");
    QTest::newRow("M single") << "M" << "1" << "MALE" << "SINGLE";
    QTest::newRow("F married") << "F" << "2" << "FEMALE" << "MARRIED";
    // A blank sex, and a status of 3 or blank, show as FEMALE and MARRIED, the same as F with 2.
    QTest::newRow("blank, widow") << "" << "3" << "FEMALE" << "MARRIED";
    QTest::newRow("blank, blank") << "" << "" << "FEMALE" << "MARRIED";
}

void TestTaiwan::sheetCompletesThePatient()
{
    QFETCH(QString, sex);
    QFETCH(QString, status);
    QFETCH(QString, sexShown);
    QFETCH(QString, statusShown);
    clientsheet::ClientFixture f{QString()};
    f.query(QStringLiteral("UPDATE Patient_Data.tbMaster SET Sex = ?, CivilStatus = ?, NationalityID = '06', "
                           "Birthdate = '1990-02-03', Age = 34 WHERE HospNum = '00000001'"),
            {sex, status});
    auto &sheet = Forms::load<frmPETaiwan>();
    handOver(sheet);
    // The number has blanks around it, and the search statement must carry it trimmed.
    sheet.txtHospNo->setText(QStringLiteral(" 00000001 "));
    f.clearStatements();
    QStringList seen;
    // The handler is queued before showModal. It records what the sheet shows on opening, then
    // cancels to end the modal loop.
    testsupport::inModal<frmPETaiwan>([&seen](frmPETaiwan &s) {
        seen = QStringList{s.txtBirthDate->text(), s.txtNationality->text(), s.txtAge->text(), s.txtSex->text(),
                           s.txtStatus->text()};
        s.cmdCancel->click();
    });
    sheet.showModal();
    QCOMPARE(f.statements().value(0), QStringLiteral("QUINSET..spQns_SearchTaiwanRequest '00000001'"));
    // The birth date is shown month first and the record's nationality code as TAIWANESE.
    QCOMPARE(seen, (QStringList{"02/03/1990", "TAIWANESE", "34", sexShown, statusShown}));
}

void TestTaiwan::detailsAreReadAgainAfterTheResultEntry()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    // A number with no patient, so opening the sheet fills nothing.
    sheet.txtHospNo->setText(QStringLiteral("99999999"));
    testsupport::inModal<frmPETaiwan>([&](frmPETaiwan &s) {
        // Nobody under the number: the boxes stay as they were.
        QCOMPARE(s.txtSex->text(), QString());
        s.txtPassportNum->setText(QStringLiteral("P1"));
        s.txtHospNo->setText(QStringLiteral("00000006"));
        f.clearStatements();
        // The result entry searches again with the new number and fills sex and status, but keeps
        // the passport number already typed.
        clientsheet::resultEntry<frmExamTaiwan>(s);
        QCOMPARE(f.statements(), QStringList{QStringLiteral("QUINSET..spQns_SearchTaiwanRequest '00000006'")});
        QCOMPARE(s.txtSex->text(), QStringLiteral("FEMALE"));
        QCOMPARE(s.txtStatus->text(), QStringLiteral("SINGLE"));
        QCOMPARE(s.txtPassportNum->text(), QStringLiteral("P1"));
        s.cmdCancel->click();
    });
    sheet.showModal();
}

void TestTaiwan::failedSaveSaysWhyAndKeepsTheSheet()
{
    clientsheet::ClientFixture f{QString()};
    // Without the result table, both the save and the print fail at the server.
    f.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetTaiwanResult"));
    auto &sheet = Forms::load<frmPETaiwan>();
    handOver(sheet);
    sheet.txtHt->setText(QStringLiteral("170"));
    clientsheet::resultEntry<frmExamTaiwan>(sheet);
    // Each button must keep the sheet and the typed height, and show one message naming the
    // missing table. It must also leave no current report.
    for (QPushButton *button : {sheet.cmdSave, sheet.cmdPrint}) {
        f.messages.clear();
        button->click();
        QVERIFY(Forms::exists<frmPETaiwan>());
        QCOMPARE(sheet.txtHt->text(), QStringLiteral("170"));
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages.first().text.contains(QLatin1String("tbQuinsetTaiwanResult")));
        QVERIFY(!Globals::CurrentReport);
    }
    sheet.cmdCancel->click();
}

void TestTaiwan::emptyKeySavesNothing()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    // No handOver means no key, so the save is refused with a message other than success and
    // nothing is sent.
    clientsheet::resultEntry<frmExamTaiwan>(sheet);
    f.clearStatements();
    sheet.cmdSave->click();
    QVERIFY(Forms::exists<frmPETaiwan>());
    QVERIFY(f.statements().isEmpty());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().text != QLatin1String("Data successfully saved."));

    // A list row without a key opens nothing.
    sheet.cmdCancel->click();
    // A blank key opens no sheet.
    exam::taiwan::ViewTaiwanResult(Globals::connection(), {QStringLiteral("  "), {}, {}, {}});
    QVERIFY(!Forms::exists<frmPETaiwan>());
}

void TestTaiwan::newEntryIsDatedToday()
{
    clientsheet::ClientFixture f{QString()};
    QCOMPARE(Forms::load<frmPETaiwan>().dtExamDate->Value().date(), QDate::currentDate());
    // A new entry window starts with tuberculosis on element 1, the design choice that the
    // untouched save sends as A-.
    QCOMPARE(Forms::load<frmExamTaiwan>().optTB->checkedIndex(), 1);
}

void TestTaiwan::printedFormShowsTheSavedExamination()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    handOver(sheet);
    auto &entry = Forms::load<frmExamTaiwan>();
    fillEverything(sheet, entry);
    clientsheet::resultEntry<frmExamTaiwan>(sheet);
    QString text;
    QString caption;
    testsupport::inModal<frmReportView>([&](frmReportView &v) {
        text = Globals::CurrentReport->document().toPlainText();
        caption = v.windowTitle();
        v.close();
    });
    // Printing saves and closes the sheet without any message.
    sheet.cmdPrint->click();
    QVERIFY(!Forms::exists<frmPETaiwan>());
    QVERIFY(f.messageTexts().isEmpty());
    QCOMPARE(caption, QStringLiteral("Report Generation"));
    // Besides the saved values, the page must show the height followed by cms, and the birth date
    // and sex taken from the patient's record.
    for (const QString &expected :
         {Globals::HospitalName, QStringLiteral("( TAIWAN FORM )"), QStringLiteral("DELA CRUZ, JUAN SANTOS"),
          QStringLiteral("0000000001B"), QStringLiteral("03/05/2024"), QStringLiteral("PP'123"),
          QStringLiteral("170 cms"), QStringLiteral("murmur"), QStringLiteral("OTHERS-ELISA"),
          QStringLiteral("A-scar"), QStringLiteral("fit to work"), QStringLiteral("SANTOS, MARIA ELENA REYES"),
          QStringLiteral("DELA CRUZ, JOSE MANALO"), QStringLiteral("03/14/1985"), QStringLiteral("MALE")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

VELMORA_TEST_MAIN(TestTaiwan)
#include "tst_taiwan.moc"
