/*
 * Tests the Torvel doctors' entry sheet from entry to save or print. Each test loads a fresh sheet
 * through newEntry, fills boxes or checks options, then presses Save or Print. It then checks what
 * the client fixture captured: the SQL statements sent, the message boxes shown, the stored result
 * row, or the report text. sentValues turns a captured save statement into its argument list, so a
 * test can compare fixed positions. cleanup unloads every form after each test, so the next test
 * starts with no sheet loaded.
 */
#include "tst_clientsheet_support.h"

#include "db/Connection.h"
#include "exam/ResultRow.h"
#include "exam/client/frmPETorvelDoctors.h"
#include "reportengine/Report.h"
#include "reports/frmReportView.h"

#include <QTextDocument>

#include <QPlainTextEdit>
#include <QRadioButton>

using platform::Forms;
using testsupport::Fixture;

namespace {

// Returns the arguments of a captured call to the named save procedure, in the order sent. Tests
// index this list, so a number such as 22 or 86 always means the same place in the procedure's
// argument list.
QStringList sentValues(const QString &statement)
{
    return clientsheet::sentValues(QStringLiteral("QUINSET..spQns_SavePETorvel"), statement);
}

// Loads a sheet, hands it the ID number and fills in the examiner code and name. The default ID
// number suits most tests; emptyIdNumberIsRefused passes an empty one. The returned reference
// stays usable only until the form is unloaded.
frmPETorvelDoctors &newEntry(const QString &idNum = QStringLiteral("0000000001B"))
{
    auto &sheet = Forms::load<frmPETorvelDoctors>();
    clientsheet::handOver(sheet, idNum);
    sheet.txtECode->setText(QStringLiteral("1002"));
    sheet.txtExaminer->setText(QStringLiteral("DELA CRUZ, JOSE MANALO"));
    return sheet;
}

} // namespace

class TestKvn : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Forms::unloadAll(); }
    void untouchedEntrySendsDesignCodes();
    void choicesAndBoxesGoToTheirPlaces();
    void savedResultKeepsColourAndDental();
    void entrySaveIsFoundUnderTheRequestsAccount();
    void xrayFindingOptionClearsTheBox();
    void capitalsOnlyInMarksDiseasesAndRemarks();
    void emptyIdNumberIsRefused();
    void printedFormShowsTheSavedExamination();
};

void TestKvn::untouchedEntrySendsDesignCodes()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = newEntry();
    // A sheet opened for entry has no Next button.
    QVERIFY(!sheet.findChild<QPushButton *>(QStringLiteral("cmdNext")));
    // Drops statements sent while the sheet loaded, so the single statement counted next is the
    // save.
    f.clearStatements();
    sheet.cmdSave->click();
    QCOMPARE(f.statements().size(), 1);
    const QStringList v = sentValues(f.statements().at(0));
    // Every save sends 92 arguments, whatever was filled in.
    QCOMPARE(v.size(), 92);
    QCOMPARE(v.at(6), QString());
    QCOMPARE(v.at(22), QStringLiteral("A"));
    QCOMPARE(v.at(25), QStringLiteral("Y"));
    // The loop visits the 13 odd positions 59, 61, …, 83; untouched body-system items send "Y" at
    // each of them.
    for (int i = 59; i < 85; i += 2)
        QCOMPARE(v.at(i), QStringLiteral("Y"));
    QCOMPARE(v.at(86), QStringLiteral("P"));
    QCOMPARE(v.at(89), QStringLiteral("1002"));
    QCOMPARE(v.at(90), QString());
    QCOMPARE(v.at(91), QStringLiteral("03/05/2024"));
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.at(0).text, QStringLiteral("Data successfully saved."));
    // A successful save unloads the sheet.
    QVERIFY(!Forms::exists<frmPETorvelDoctors>());
}

void TestKvn::choicesAndBoxesGoToTheirPlaces()
{
    clientsheet::ClientFixture f{QString()};
    // Set before loading, so this code goes out at position 6, which is empty when no client
    // company is set.
    Globals::ClientCompanyCode = QStringLiteral("M9");
    auto &sheet = newEntry();
    sheet.txtSname->setText(QStringLiteral("O'NEIL"));
    sheet.txtUFarOD->setText(QStringLiteral("20"));
    sheet.txtCFarOD->setText(QStringLiteral("25"));
    sheet.optColor->setChecked(1);
    sheet.optGenital->setChecked(1);
    sheet.txtGenitals->setText(QStringLiteral(" HERNIA "));
    sheet.optXray->setChecked(1);
    sheet.txtUpperR[0]->setText(QStringLiteral("x"));
    sheet.txtUpperL[0]->setText(QStringLiteral(" "));
    sheet.txtLowerL[7]->setText(QStringLiteral("f"));
    sheet.txtRemarks->setPlainText(QStringLiteral(" FIRST\nSECOND "));
    f.clearStatements();
    sheet.cmdSave->click();
    // In the statement text the surname's apostrophe is doubled inside its quotes.
    QVERIFY(f.statements().at(0).contains(QStringLiteral("'O''NEIL'")));
    const QStringList v = sentValues(f.statements().at(0));
    QCOMPARE(v.size(), 92);
    QCOMPARE(v.at(6), QStringLiteral("M9"));
    QCOMPARE(v.at(14), QStringLiteral("20"));
    QCOMPARE(v.at(15), QStringLiteral("25"));
    // Colour option 1 sends "D" at position 22, where the untouched sheet sends "A".
    QCOMPARE(v.at(22), QStringLiteral("D"));
    QCOMPARE(v.at(27), QStringLiteral("x"));
    // A tooth box holding one space is sent as that space, while the genitals finding at 104 loses
    // its padding. The remarks at 106 keep their spaces and line break.
    QCOMPARE(v.at(35), QStringLiteral(" "));
    QCOMPARE(v.at(58), QStringLiteral("f"));
    QCOMPARE(v.at(69), QStringLiteral("N"));
    QCOMPARE(v.at(70), QStringLiteral("HERNIA"));
    // X-ray option 1 sends "L" at position 86, where the untouched sheet sends "P".
    QCOMPARE(v.at(86), QStringLiteral("L"));
    QCOMPARE(v.at(88), QStringLiteral(" FIRST\nSECOND "));
}

void TestKvn::savedResultKeepsColourAndDental()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = newEntry();
    sheet.optColor->setChecked(1);
    sheet.optDent->setChecked(1);
    sheet.txtDentFind->setText(QStringLiteral("CARIES"));
    sheet.txtMarks->setText(QStringLiteral("MOLE"));
    sheet.txtXrayFind->setText(QStringLiteral("HILAR"));
    sheet.txtLowerR[3]->setText(QStringLiteral("v"));
    sheet.cmdSave->click();
    // Reads the stored row back by the key "2" and the ID number used in newEntry.
    const exam::ResultRow row = exam::ResultRow::view(Globals::connection(), QStringLiteral("2"), QStringLiteral("0000000001B"));
    QVERIFY(row.found());
    QCOMPARE(row.text(QStringLiteral("Vision")), QStringLiteral("D"));
    QCOMPARE(row.text(QStringLiteral("Dental")), QStringLiteral("N"));
    QCOMPARE(row.text(QStringLiteral("DentalFinding")), QStringLiteral("CARIES"));
    QCOMPARE(row.text(QStringLiteral("Mark")), QStringLiteral("MOLE"));
    QCOMPARE(row.text(QStringLiteral("XrayFinding")), QStringLiteral("HILAR"));
    QCOMPARE(row.text(QStringLiteral("LowerR4")), QStringLiteral("v"));
    QCOMPARE(row.text(QStringLiteral("Xray")), QStringLiteral("P"));
    QCOMPARE(row.text(QStringLiteral("ExaminerName")), QStringLiteral("DELA CRUZ, JOSE MANALO"));
    // The stored date matches the "03/05/2024" sent in the untouched test.
    QCOMPARE(row.dateTime(QStringLiteral("Transdate"), {}).date(), QDate(2024, 3, 5));
    // A second save under the same ID number replaces the first.
    auto &again = newEntry();
    // Saving an untouched sheet under the same ID number leaves one row, with Vision back to "A".
    again.cmdSave->click();
    const db::Recordset rows = Globals::connection().open(exam::ResultRow::viewStatement(QStringLiteral("2"), QStringLiteral("0000000001B")));
    QCOMPARE(rows.recordCount(), 1);
    QCOMPARE(rows.text(QStringLiteral("Vision")), QStringLiteral("A"));
}

void TestKvn::entrySaveIsFoundUnderTheRequestsAccount()
{
    clientsheet::ClientFixture f{QString()};
    // Entered from the request list: no account code of its own.
    auto &sheet = newEntry(QStringLiteral("0000000002B"));
    sheet.cmdSave->click();
    const db::Recordset rows = Globals::connection().open(
        QStringLiteral("SELECT CompanyCode FROM QUINSET.tbQuinsetTorvelResult WHERE IDNum = '0000000002B'"));
    // The stored row carries "M9" as its company code, although this test never sets one.
    QCOMPARE(rows.text(QStringLiteral("CompanyCode")), QStringLiteral("M9"));
}

void TestKvn::xrayFindingOptionClearsTheBox()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = newEntry();
    sheet.txtXrayFind->setText(QStringLiteral("OPACITY"));
    // Clicking either option of the X-ray finding array, 1 here and 0 below, empties the finding
    // box.
    sheet.optXrayFind->operator[](1)->click();
    QCOMPARE(sheet.txtXrayFind->text(), QString());
    sheet.txtXrayFind->setText(QStringLiteral("OPACITY"));
    sheet.optXrayFind->operator[](0)->click();
    QCOMPARE(sheet.txtXrayFind->text(), QString());
}

void TestKvn::capitalsOnlyInMarksDiseasesAndRemarks()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = newEntry();
    // The sheet must be shown so that keyClicks reaches the boxes as typed keys.
    sheet.show();
    QTest::keyClicks(sheet.txtMarks, QStringLiteral("mole"));
    QTest::keyClicks(sheet.txtDiseases, QStringLiteral("asthma"));
    QTest::keyClicks(sheet.txtRemarks, QStringLiteral("fit"));
    QTest::keyClicks(sheet.txtSkin, QStringLiteral("dry"));
    QTest::keyClicks(sheet.txtUpperR[0], QStringLiteral("x"));
    QCOMPARE(sheet.txtMarks->text(), QStringLiteral("MOLE"));
    QCOMPARE(sheet.txtDiseases->text(), QStringLiteral("ASTHMA"));
    QCOMPARE(sheet.txtRemarks->toPlainText(), QStringLiteral("FIT"));
    // Skin and tooth boxes keep lower-case letters; only marks, diseases and remarks turn typed
    // letters to capitals.
    QCOMPARE(sheet.txtSkin->text(), QStringLiteral("dry"));
    QCOMPARE(sheet.txtUpperR[0]->text(), QStringLiteral("x"));
}

void TestKvn::emptyIdNumberIsRefused()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = newEntry(QString());
    f.clearStatements();
    sheet.cmdSave->click();
    // With an empty ID number nothing is sent, the sheet stays loaded and a single message is
    // shown.
    QCOMPARE(f.statements(), QStringList());
    QVERIFY(Forms::exists<frmPETorvelDoctors>());
    QCOMPARE(f.messages.size(), 1);
}

void TestKvn::printedFormShowsTheSavedExamination()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = newEntry();
    sheet.txtMarks->setText(QStringLiteral("MOLE ON LEFT CHEEK"));
    sheet.optColor->setChecked(1);
    sheet.txtXrayFind->setText(QStringLiteral("HILAR NODES"));
    sheet.txtRemarks->setPlainText(QStringLiteral("FIT TO WORK"));
    QString caption, text;
    // Arranges the action to run inside the report view that Print opens. It must be set up before
    // the click at 204, which only returns once that view closes.
    testsupport::inModal<frmReportView>([&](frmReportView &v) {
        caption = v.windowTitle();
        // The report text is read while the viewer is still open.
        text = Globals::CurrentReport->document().toPlainText();
        v.close();
    });
    sheet.cmdPrint->click();
    QCOMPARE(caption, QStringLiteral("Report Generation"));
    // "Defective" is what the report prints for colour option 1.
    for (const QString &expected : {Globals::HospitalName, QStringLiteral("DELA CRUZ, JUAN SANTOS"),
                                    QStringLiteral("MOLE ON LEFT CHEEK"), QStringLiteral("Defective"),
                                    QStringLiteral("Significant Findings HILAR NODES"), QStringLiteral("FIT TO WORK"),
                                    QStringLiteral("DELA CRUZ, JOSE MANALO"), QStringLiteral("03/05/2024")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    // Printing shows no message box and unloads the sheet.
    QCOMPARE(f.messages.size(), 0);
    QVERIFY(!Forms::exists<frmPETorvelDoctors>());
}

VELMORA_TEST_MAIN(TestKvn)
#include "tst_kvn.moc"
