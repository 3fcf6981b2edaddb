/*
 * Drives the Selvan client sheet frmPESelvan and its result-entry window frmExamSelvan through a
 * ClientFixture for client code SELV. It checks the single save statement they send, the reload of
 * a saved result into every control, and printing of both pages. Each test loads the sheet and
 * lets clientsheet::handOver fill in the patient. It may then edit either window, and it calls
 * clientsheet::resultEntry before saving, because the sheet refuses a save without it. sentValues
 * splits the save back into its values, so the assertions refer to positions in a list of 113
 * values. cleanup unloads every form, so no window carries over into the next test.
 */
#include "tst_clientsheet_support.h"

#include "controls/TypingLimit.h"
#include "db/Connection.h"
#include "exam/ResultRow.h"
#include "exam/client/frmExamSelvan.h"
#include "exam/client/frmPESelvan.h"
#include "reportengine/Report.h"
#include "reports/frmReportView.h"

#include <QTextDocument>

#include <QPlainTextEdit>
#include <QRadioButton>

using platform::Forms;
using testsupport::Fixture;

namespace {

QStringList sentValues(const QString &statement)
{
    // Fixes the save procedure name so callers pass only the statement; the splitting itself is
    // done by clientsheet::sentValues.
    return clientsheet::sentValues(QStringLiteral("QUINSET..spQns_SavePESelvan"), statement);
}

// Every data box of a window gets a distinct text that fits its length;
// answers box name -> text. The named boxes are left alone.
QMap<QString, QString> fillBoxes(QWidget *window, const QStringList &skip, int &seed)
{
    // Only QLineEdit children whose names start with txt are filled, and the skipped names are
    // left as they were.
    QMap<QString, QString> written;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        const QString name = box->objectName();
        if (!name.startsWith(QLatin1String("txt")) || skip.contains(name))
            continue;
        const int max = platform::typingLimit(box);
        // A box limited to one character gets a letter from a to z picked by seed modulo 26. Other
        // boxes get V followed by the seed, cut from the left to the typing limit: seed 123 with a
        // limit of 2 gives 23.
        QString value = max == 1 ? QString(QChar('a' + seed % 26)) : QStringLiteral("V%1").arg(seed);
        if (max < value.size())
            value = value.right(max);
        box->setText(value);
        written.insert(name, value);
        // seed is passed by reference, so numbers keep rising from one window to the next when
        // fillBoxes is called for both windows.
        ++seed;
    }
    return written;
}

// These identity boxes are filled by handOver or restored from the patient's record. The reload
// test checks the ones it needs against fixed values, not seeded text.
const QStringList IdentitySkip{QStringLiteral("txtSname"), QStringLiteral("txtFname"), QStringLiteral("txtMname"),
                               QStringLiteral("txtContNo"), QStringLiteral("txtHospNo"), QStringLiteral("txtTransNo"),
                               QStringLiteral("txtIDNum")};

} // namespace

class TestSelvan : public QObject
{
    Q_OBJECT
private slots:
    // Unloading all forms after each test keeps a sheet closed or left open by one test from
    // affecting the next.
    void cleanup() { Forms::unloadAll(); }
    void untouchedEntrySendsDesignCodes();
    void choicesAndTextsGoToTheirPlaces();
    void savedResultComesBackIntoEveryControl();
    void aNewEntryNeverShowsThePreviousPatient();
    void saveRefusedBeforeResultEntry();
    void printsFrontThenBackPage();
};

void TestSelvan::untouchedEntrySendsDesignCodes()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    // Sent exactly as the menu command left it, blanks included.
    Globals::ClientCompanyCode = QStringLiteral(" SELV ");
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    auto &entry = Forms::load<frmExamSelvan>();
    entry.txtECode->setText(QStringLiteral("1002"));
    // resultEntry must run before the save, or the sheet refuses it. Clearing the statement log
    // after it leaves only the save to inspect.
    clientsheet::resultEntry<frmExamSelvan>(sheet);
    f.clearStatements();
    sheet.cmdSave->click();
    QCOMPARE(f.statements().size(), 1);
    const QStringList v = sentValues(f.statements().at(0));
    QCOMPARE(v.size(), 113);
    // The first seven values are the handed-over keys and names, followed by the client code
    // exactly as the menu left it, blanks and all.
    QCOMPARE(v.mid(0, 7), (QStringList{QStringLiteral("00000001"), QStringLiteral("0000000001B"), QStringLiteral("00001"),
                                      QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("SANTOS"),
                                      QStringLiteral(" SELV ")}));
    QCOMPARE(v.at(21), QStringLiteral("A"));
    QCOMPARE(v.at(26), QStringLiteral("A"));
    // Values 27 to 64 alternate between a Y design code and an empty finding text, giving nineteen
    // pairs when nothing is touched.
    for (int i = 27; i < 65; i += 2) {
        QCOMPARE(v.at(i), QStringLiteral("Y"));
        QCOMPARE(v.at(i + 1), QString());
    }
    // Values 65 to 96 are boxes left empty, and they are sent as empty strings.
    for (int i = 65; i < 97; ++i)
        QCOMPARE(v.at(i), QString());
    QCOMPARE(v.at(97), QStringLiteral("P"));
    QCOMPARE(v.at(102), QStringLiteral("2"));
    QCOMPARE(v.at(103), QStringLiteral("0"));
    QCOMPARE(v.at(104), QStringLiteral("0"));
    QCOMPARE(v.at(108), QStringLiteral("P"));
    QCOMPARE(v.at(109), QStringLiteral("1002"));
    QCOMPARE(v.at(112), QStringLiteral("03/05/2024"));
    // The exam date is the last value. It follows a comma and a space, unlike the other values,
    // and this check pins that separator.
    QVERIFY(f.statements().at(0).endsWith(QStringLiteral("','', '03/05/2024'")));
    // A successful save closes the sheet.
    QVERIFY(!Forms::exists<frmPESelvan>());
}

void TestSelvan::choicesAndTextsGoToTheirPlaces()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    // The apostrophe is doubled inside the statement text but comes back single once the values
    // are split.
    sheet.txtSname->setText(QStringLiteral("O'NEIL"));
    sheet.optHead->setChecked(1);
    sheet.txtFaceFind->setText(QStringLiteral(" SCAR "));
    sheet.txtNeckFind->setText(QStringLiteral("GOITER"));
    sheet.optColor->setChecked(1);
    // A box holding only a blank is sent as a single blank at value 67. The face finding, by
    // contrast, loses its outer blanks at value 30.
    sheet.txtUpperR[2]->setText(QStringLiteral(" "));
    auto &entry = Forms::load<frmExamSelvan>();
    entry.optVDRL->setChecked(1);
    entry.optRecommend->setChecked(1);
    entry.optXray->setChecked(1);
    entry.txtDetails->setPlainText(QStringLiteral("LINE ONE\nLINE TWO"));
    clientsheet::resultEntry<frmExamSelvan>(sheet);
    f.clearStatements();
    sheet.cmdSave->click();
    QCOMPARE(f.statements().size(), 1);
    QVERIFY(f.statements().at(0).contains(QStringLiteral("'O''NEIL'")));
    const QStringList sent = sentValues(f.statements().at(0));
    QCOMPARE(sent.size(), 113);
    QCOMPARE(sent.at(3), QStringLiteral("O'NEIL"));
    // Choosing element 1 in each group changes its design code. The groups expect D at value 21, N
    // at 29, L at 97, 1 at 102 and U at 108, while the neck finding text is sent next to its
    // unchanged Y.
    QCOMPARE(sent.at(21), QStringLiteral("D"));
    QCOMPARE(sent.at(29), QStringLiteral("N"));
    QCOMPARE(sent.at(30), QStringLiteral("SCAR"));
    QCOMPARE(sent.at(41), QStringLiteral("Y"));
    QCOMPARE(sent.at(42), QStringLiteral("GOITER"));
    QCOMPARE(sent.at(67), QStringLiteral(" "));
    QCOMPARE(sent.at(97), QStringLiteral("L"));
    QCOMPARE(sent.at(102), QStringLiteral("1"));
    QCOMPARE(sent.at(108), QStringLiteral("U"));
    // Multi-line details keep their newline in the sent value.
    QCOMPARE(sent.at(111), QStringLiteral("LINE ONE\nLINE TWO"));
}

void TestSelvan::savedResultComesBackIntoEveryControl()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    auto &entry = Forms::load<frmExamSelvan>();
    // One seed serves both fillBoxes calls, so the sheet's and the entry's texts do not start from
    // the same number.
    int seed = 0;
    const QMap<QString, QString> onSheet = fillBoxes(&sheet, IdentitySkip, seed);
    const QMap<QString, QString> onEntry =
        fillBoxes(&entry, {QStringLiteral("txtExaminer"), QStringLiteral("txtDeptHead")}, seed);
    // The codes are set after fillBoxes and overwrite its seeded text, so the reload can resolve
    // them to names.
    entry.txtECode->setText(QStringLiteral("1002"));
    entry.txtHCode->setText(QStringLiteral("1001"));
    entry.txtDetails->setPlainText(QStringLiteral("FIRST LINE\nSECOND LINE"));
    // Every group on a choice other than its design one; laboratory findings written above.
    QMap<QString, int> choices;
    // Every group goes into one map, so the same expected element can be checked after the reload.
    for (auto *group : sheet.findChildren<platform::ControlArrayBase *>())
        choices.insert(group->objectName(), 1);
    for (auto *group : entry.findChildren<platform::ControlArrayBase *>())
        choices.insert(group->objectName(), 1);
    choices[QStringLiteral("optCBC")] = 0;
    choices[QStringLiteral("optUrine")] = 0;
    choices[QStringLiteral("optStool")] = 0;
    choices[QStringLiteral("optVDRL")] = 0;
    // The choices are applied to both windows from the map, keyed by group name.
    for (QWidget *window : {static_cast<QWidget *>(&sheet), static_cast<QWidget *>(&entry)})
        for (auto *group : window->findChildren<platform::ControlArrayBase *>())
            group->setChecked(choices.value(group->objectName()));
    clientsheet::resultEntry<frmExamSelvan>(sheet);
    sheet.cmdSave->click();
    QVERIFY(!Forms::exists<frmPESelvan>());

    // instance gives the form object without loading it, so AdmissionNumber can be set first. load
    // then reads the saved result under that number.
    auto &again = Forms::instance<frmPESelvan>();
    again.AdmissionNumber = QStringLiteral("  0000000001B ");
    f.clearStatements();
    Forms::load<frmPESelvan>();
    // Loading sends exactly one view statement, with kind 3 and the key trimmed of its blanks.
    QCOMPARE(f.statements(), QStringList{QStringLiteral("QUINSET..spQns_ViewResult '3','0000000001B'")});
    auto &loadedEntry = Forms::load<frmExamSelvan>();
    QCOMPARE(again.txtSname->text(), QStringLiteral("DELA CRUZ"));
    QCOMPARE(again.txtIDNum->text(), QStringLiteral("0000000001B"));
    // The transaction number is not restored and comes back empty.
    QCOMPARE(again.txtTransNo->text(), QString());
    QCOMPARE(again.dtExamDate->Value().date(), QDate(2024, 3, 5));
    for (auto it = onSheet.begin(); it != onSheet.end(); ++it)
        QCOMPARE(testsupport::control<QLineEdit>(&again, qPrintable(it.key()))->text(), it.value());
    for (auto it = onEntry.begin(); it != onEntry.end(); ++it) {
        // The two code boxes hold codes set after seeding, so their seeded text is stale; txtECode
        // is checked on its own below.
        if (it.key() == QLatin1String("txtECode") || it.key() == QLatin1String("txtHCode"))
            continue;
        QCOMPARE(testsupport::control<QLineEdit>(&loadedEntry, qPrintable(it.key()))->text(), it.value());
    }
    QCOMPARE(loadedEntry.txtECode->text(), QStringLiteral("1002"));
    // The names are looked up from the saved codes, not read back from the boxes.
    QCOMPARE(loadedEntry.txtExaminer->text(), QStringLiteral("DELA CRUZ, JOSE MANALO"));
    QCOMPARE(loadedEntry.txtDeptHead->text(), QStringLiteral("SANTOS, MARIA ELENA REYES"));
    QCOMPARE(loadedEntry.txtDetails->toPlainText(), QStringLiteral("FIRST LINE\nSECOND LINE"));
    for (QWidget *window : {static_cast<QWidget *>(&again), static_cast<QWidget *>(&loadedEntry)})
        for (auto *group : window->findChildren<platform::ControlArrayBase *>())
            QVERIFY2(group->checkedIndex() == choices.value(group->objectName()), qPrintable(group->objectName()));
}

void TestSelvan::aNewEntryNeverShowsThePreviousPatient()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    sheet.txtHt->setText(QStringLiteral("170"));
    clientsheet::resultEntry<frmExamSelvan>(sheet);
    sheet.cmdSave->click();

    // Patient A's result opened for correction, then left.
    auto &correction = Forms::instance<frmPESelvan>();
    correction.AdmissionNumber = QStringLiteral("0000000001B");
    // Loading with AdmissionNumber set brings back the saved height for correction.
    Forms::load<frmPESelvan>();
    QCOMPARE(correction.txtHt->text(), QStringLiteral("170"));
    correction.cmdCancel->click();

    // A new entry for patient B starts empty and reads nothing.
    f.clearStatements();
    // After the cancel, AdmissionNumber must be empty on the next load. No view statement is sent
    // and the boxes start blank, otherwise the previous patient's data would reappear.
    auto &entry = Forms::load<frmPESelvan>();
    QCOMPARE(entry.AdmissionNumber, QString());
    QCOMPARE(f.statements(), QStringList());
    QCOMPARE(entry.txtHt->text(), QString());
    QCOMPARE(entry.txtSname->text(), QString());
    // A new entry is dated today.
    QCOMPARE(entry.dtExamDate->Value().date(), QDate::currentDate());
}

void TestSelvan::saveRefusedBeforeResultEntry()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    f.clearStatements();
    // Without resultEntry the save sends nothing, keeps the sheet open, and shows one message that
    // mentions result entry.
    sheet.cmdSave->click();
    QCOMPARE(f.statements(), QStringList());
    QVERIFY(Forms::exists<frmPESelvan>());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.at(0).text.contains(QStringLiteral("result entry")));
}

void TestSelvan::printsFrontThenBackPage()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    sheet.optHead->setChecked(1);
    sheet.txtFaceFind->setText(QStringLiteral("OLD SCAR"));
    sheet.txtUpperR[0]->setText(QStringLiteral("x"));
    auto &entry = Forms::load<frmExamSelvan>();
    entry.txtECode->setText(QStringLiteral("1002"));
    entry.optRecommend->setChecked(0);
    entry.optVDRL->setChecked(1);
    entry.txtDetails->setPlainText(QStringLiteral("SEEN BY THE EYE CLINIC"));
    clientsheet::resultEntry<frmExamSelvan>(sheet);
    QStringList captions, texts;
    // The back-page handler is registered from inside the front-page handler, so it waits for the
    // second report viewer. Each handler closes its viewer so printing can go on.
    testsupport::inModal<frmReportView>([&](frmReportView &front) {
        captions << front.windowTitle();
        // Globals::CurrentReport holds the report being shown, and its document text is captured
        // for each page.
        texts << Globals::CurrentReport->document().toPlainText();
        testsupport::inModal<frmReportView>([&](frmReportView &back) {
            captions << back.windowTitle();
            texts << Globals::CurrentReport->document().toPlainText();
            back.close();
        });
        front.close();
    });
    sheet.cmdPrint->click();
    // The order of the captions proves that the front page opens before the back page.
    QCOMPARE(captions, (QStringList{QStringLiteral("Report Generation"), QStringLiteral("Report Generation Back Part")}));
    for (const QString &expected : {Globals::HospitalName, QStringLiteral("DELA CRUZ, JUAN SANTOS"),
                                    QStringLiteral("OLD SCAR"), QStringLiteral("03/05/2024"), QStringLiteral("Adequate")})
        QVERIFY2(texts.at(0).contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + texts.at(0)));
    // The back page carries the recommendation, laboratory and detail texts that follow from the
    // entry choices made above, plus the examiner's name.
    for (const QString &expected : {QStringLiteral("RECOMMENDATIONS : FIT"), QStringLiteral("Not required"),
                                    QStringLiteral("SEEN BY THE EYE CLINIC"), QStringLiteral("DELA CRUZ, JOSE MANALO")})
        QVERIFY2(texts.at(1).contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + texts.at(1)));
    // Printing also closes the sheet, as saving does.
    QVERIFY(!Forms::exists<frmPESelvan>());
}

VELMORA_TEST_MAIN(TestSelvan)
#include "tst_selvan.moc"
