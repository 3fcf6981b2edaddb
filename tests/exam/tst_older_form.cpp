/*
 * Tests the older physical examination form frmPhyExam: saving, refusing, cancelling, printing,
 * and the history and company boxes. Each test builds a Fixture, loads and identifies the form
 * through the older helpers, and clicks inside showForm. It then checks the captured statements,
 * message texts and icons, the row in QUINSET.tbQuinsetPEResult, or the report text. init clears
 * the final examiner name before each test, so a name stored by one test cannot appear in another.
 */
#include "tst_older_support.h"

#include "exam/older/frmExamination.h"
#include "exam/older/frmMedHist.h"
#include "reportengine/Report.h"
#include "reports/frmReportView.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QPushButton>
#include <QTextDocument>

using platform::Forms;
using testsupport::Fixture;
using testsupport::inModal;

namespace {

// Compared word for word against the captured message boxes.
const QString kSaved = QStringLiteral("Data successfully saved.");
const QString kNotSaved = QStringLiteral("Data not saved.. pls check entries.");

} // namespace

class TestOlderForm : public QObject
{
    Q_OBJECT
private slots:
    void init() { Globals::FinalExaminerName.clear(); }

    void saveSendsTheWholeResultInOneStatement();
    void untouchedFormSavesEveryItemNormal();
    void saveThatChangedNothingIsNotReportedAsSaved();
    void resultWithoutKeysIsRefused_data();
    void resultWithoutKeysIsRefused();
    void cancelWritesNothingAndForgetsTheFinalResults();
    void saveAndPrintShowsTheStoredForm();
    void historyAndCompanyBoxes();
};

void TestOlderForm::saveSendsTheWholeResultInOneStatement()
{
    Fixture fx;
    auto &f = Forms::load<frmPhyExam>();
    // fillEveryField fills every box and returns the 114 values a save should send; SaveValues
    // must already match them before Save.
    const QStringList expected = older::fillEveryField(f);
    QCOMPARE(expected.size(), 114);
    QCOMPARE(f.SaveValues(), expected);
    fx.clearStatements();
    older::showForm([](frmPhyExam &form) { form.cmdSave->click(); });

    const QString save = older::saveText(expected);
    // The surname's apostrophe appears doubled, and only once in the statement.
    QCOMPARE(save.count(QStringLiteral("O''NEIL")), 1);
    // The save is sent between two check statements for the same ID number, one before it and one
    // after it.
    QCOMPARE(fx.statements(), (QStringList{older::checkText(QStringLiteral("0000000001B")), save,
                                           older::checkText(QStringLiteral("0000000001B"))}));
    QCOMPARE(fx.messageTexts(), QStringList{kSaved});
    QCOMPARE(fx.messages.at(0).icon, int(platform::vbInformation));
    QVERIFY(!Forms::exists<frmPhyExam>());

    // The row holds what was sent, the apostrophe and the blank tooth intact.
    const db::Recordset row = fx.query(QStringLiteral("SELECT LastName, CompanyCode, LowerL3, Others, Adequate, Defective, "
                                                      "Recommend, DeptHead, Transdate FROM QUINSET.tbQuinsetPEResult"));
    QCOMPARE(row.recordCount(), 1);
    QCOMPARE(row.text(QStringLiteral("LastName")), QStringLiteral("O'NEIL"));
    QCOMPARE(row.text(QStringLiteral("CompanyCode")), QStringLiteral("C2"));
    // A blank tooth is stored as one space, and Others keeps its padding.
    QCOMPARE(row.text(QStringLiteral("LowerL3")), QStringLiteral(" "));
    QCOMPARE(row.text(QStringLiteral("Others")), QStringLiteral(" GOITER "));
    // The colour vision pair is stored as an empty Adequate and a "Y" in Defective.
    QCOMPARE(row.text(QStringLiteral("Adequate")), QString());
    QCOMPARE(row.text(QStringLiteral("Defective")), QStringLiteral("Y"));
    QCOMPARE(row.text(QStringLiteral("Recommend")), QStringLiteral("U"));
    QCOMPARE(row.text(QStringLiteral("DeptHead")), QStringLiteral("1001"));
    QCOMPARE(row.field(QStringLiteral("Transdate")).toDateTime().date(), QDate(2024, 3, 5));
}

void TestOlderForm::untouchedFormSavesEveryItemNormal()
{
    Fixture fx;
    older::identify(Forms::load<frmPhyExam>());
    QStringList sent;
    older::showForm([&](frmPhyExam &form) {
        sent = form.SaveValues();
        form.cmdSave->click();
    });
    QCOMPARE(sent.size(), 114);
    // Colour vision adequate: "Y" then empty; every body system "Y".
    QCOMPARE(sent.at(20), QStringLiteral("Y"));
    QCOMPARE(sent.at(21), QString());
    for (int i = 24; i < 62; i += 2)
        QCOMPARE(sent.at(i), QStringLiteral("Y"));
    // Final results as they stand: nothing entered, so empty.
    QCOMPARE(sent.mid(96, 17), QStringList(17, QString()));
    QCOMPARE(fx.messageTexts(), QStringList{kSaved});
}

void TestOlderForm::saveThatChangedNothingIsNotReportedAsSaved()
{
    Fixture fx;
    older::identify(Forms::load<frmPhyExam>());
    older::showForm([](frmPhyExam &form) { form.cmdSave->click(); });
    QCOMPARE(fx.messageTexts(), QStringList{kSaved});

    // The server now keeps the stored row as it is, whatever a save sends.
    fx.query(QStringLiteral("CREATE TRIGGER tmpKeepRow BEFORE UPDATE ON QUINSET.tbQuinsetPEResult "
                            "BEGIN SELECT RAISE(IGNORE); END"));
    fx.messages.clear();
    auto &f = Forms::load<frmPhyExam>();
    older::identify(f);
    f.txtHt->setText(QStringLiteral("170"));
    bool stillOpen = false;
    older::showForm([&](frmPhyExam &form) {
        form.cmdSave->click();
        // A save that changes no row leaves the form open with its edits intact.
        stillOpen = Forms::exists<frmPhyExam>() && form.isVisible() && form.txtHt->text() == QStringLiteral("170");
        form.cmdPrint->click();
        form.cmdCancel->click();
    });
    QVERIFY(stillOpen);
    // Print tries the save too, so Save and Print each report that nothing was saved.
    QCOMPARE(fx.messageTexts(), (QStringList{kNotSaved, kNotSaved}));
    QCOMPARE(fx.messages.at(0).icon, int(platform::vbInformation));
    // Height stays empty, because the ignored update never took the 170.
    QCOMPARE(fx.query(QStringLiteral("SELECT Height FROM QUINSET.tbQuinsetPEResult")).text(QStringLiteral("Height")),
             QString());

    // A first save that the server drops is no saved result either.
    fx.query(QStringLiteral("CREATE TRIGGER tmpDropNew BEFORE INSERT ON QUINSET.tbQuinsetPEResult "
                            "BEGIN SELECT RAISE(IGNORE); END"));
    fx.messages.clear();
    older::identify(Forms::load<frmPhyExam>(), QStringLiteral("0000000009B"));
    older::showForm([](frmPhyExam &form) {
        form.cmdSave->click();
        form.cmdCancel->click();
    });
    QCOMPARE(fx.messageTexts(), QStringList{kNotSaved});
}

void TestOlderForm::resultWithoutKeysIsRefused_data()
{
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    // A hospital number of spaces counts as missing.
    QTest::newRow("no hospital number") << "  " << "0000000001B";
    QTest::newRow("no ID number") << "00000001" << "";
}

void TestOlderForm::resultWithoutKeysIsRefused()
{
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    Fixture fx;
    auto &f = Forms::load<frmPhyExam>();
    older::identify(f, idNum);
    f.txtHospNo->setText(hospNum);
    fx.clearStatements();
    older::showForm([](frmPhyExam &form) {
        form.cmdSave->click();
        form.cmdCancel->click();
    });
    // A refused save sends nothing and shows a single exclamation message.
    QCOMPARE(fx.statements(), QStringList());
    QCOMPARE(fx.messages.size(), 1);
    QCOMPARE(fx.messages.at(0).icon, int(platform::vbExclamation));
}

void TestOlderForm::cancelWritesNothingAndForgetsTheFinalResults()
{
    Fixture fx;
    older::identify(Forms::load<frmPhyExam>());
    older::setFinalResults();
    fx.clearStatements();
    older::showForm([](frmPhyExam &form) { form.cmdCancel->click(); });
    QCOMPARE(fx.statements(), QStringList());
    // The doctors' names go too, so the next patient starts without them.
    QCOMPARE(older::finalResults(), QStringList(19, QString()));

    older::setFinalResults();
    // The close box clears them the same way and unloads the form.
    older::showForm([](frmPhyExam &form) { form.close(); });
    QCOMPARE(older::finalResults(), QStringList(19, QString()));
    QVERIFY(!Forms::exists<frmPhyExam>());
}

void TestOlderForm::saveAndPrintShowsTheStoredForm()
{
    Fixture fx;
    auto &f = Forms::load<frmPhyExam>();
    // The padded ID number reaches the report parameters trimmed, as checked at 574.
    older::identify(f, QStringLiteral(" 0000000001B "));
    f.txtCode->setText(QStringLiteral("C2"));
    f.optLungs->setChecked(1);
    f.txtLungsFind->setText(QStringLiteral("RALES"));
    f.teeth->upperR[0]->setText(QStringLiteral("x"));
    older::setFinalResults();
    QString text;
    QStringList parameters;
    inModal<frmReportView>([&](frmReportView &v) {
        text = Globals::CurrentReport->document().toPlainText();
        for (const auto &p : Globals::CurrentReport->parameterFields())
            parameters << p.currentValue();
        v.close();
    });
    older::showForm([](frmPhyExam &form) { form.cmdPrint->click(); });
    QCOMPARE(parameters, (QStringList{QStringLiteral("0"), QStringLiteral("0000000001B")}));
    QVERIFY(!Forms::exists<frmPhyExam>());
    for (const QString &expected :
         {Globals::HospitalName, QStringLiteral("DELA CRUZ, JUAN SANTOS"), QStringLiteral("0000000001B"),
          QStringLiteral("DORVEL SHIPPING CORPORATION"), QStringLiteral("03/05/2024"), QStringLiteral("Lungs\nNo\nRALES"),
          QStringLiteral("Skin\nYes"), QStringLiteral("Color Vision: Adequate"), QStringLiteral("HEALED PTB"),
          QStringLiteral("UNFIT"), QStringLiteral("UNFIT UNTIL TREATED"), QStringLiteral("DELA CRUZ, JOSE MANALO"),
          QStringLiteral("SANTOS, MARIA ELENA REYES")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

void TestOlderForm::historyAndCompanyBoxes()
{
    Fixture fx;
    auto &f = Forms::load<frmPhyExam>();
    older::identify(f);
    f.txtHospNo->setText(QStringLiteral(" 00000001 "));
    QStringList handed;
    older::showForm([&](frmPhyExam &form) {
        QCOMPARE(form.windowTitle(), QStringLiteral("P.E. Form Entry"));
        // The transaction number box is hidden.
        QVERIFY(!form.txtTransNo->isVisibleTo(&form));
        form.txtCompany->setFocus();
        // Letters typed into the company box turn to capitals.
        QTest::keyClicks(form.txtCompany, QStringLiteral("dorvel 2-a"));
        QCOMPARE(form.txtCompany->text(), QStringLiteral("DORVEL 2-A"));
        // Set up before the View click at 602, which opens the history dialog modally.
        inModal<frmMedHist>([&](frmMedHist &h) {
            handed << h.txtHospNum->text() << h.txtSname->text() << h.txtFname->text() << h.txtMname->text();
            h.cmdCancel->click();
        });
        form.cmdView->click();
        form.cmdCancel->click();
    });
    // The hospital number is handed over untrimmed, as typed at 590.
    QCOMPARE(handed, (QStringList{" 00000001 ", "DELA CRUZ", "JUAN", "SANTOS"}));
}

VELMORA_TEST_MAIN(TestOlderForm)
#include "tst_older_form.moc"
