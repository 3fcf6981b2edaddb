/*
 * Tests the Taiwan medical-history dialog that the Taiwan exam sheet opens, by checking the SQL
 * statements the fixture records and the answers the dialog shows. Each test builds a
 * ClientFixture, loads frmPETaiwan and, except the empty-number case, passes it to handOver. It
 * then registers an action for the modal dialog through inHistory before the click that opens it.
 * The recorded statements come in order: the dialog's load, its save, then the sheet reading the
 * applicant again. cleanup unloads every form, so each test starts with no sheet or dialog left
 * open.
 */
#include "tst_clientsheet_support.h"

#include "exam/overseas/frmMedHistTaiwan.h"
#include "exam/overseas/frmPETaiwan.h"

#include <QRadioButton>

using platform::Forms;

namespace {

// The exact load statement expected first when the dialog opens for hospital number 00000001.
const QString Load = QStringLiteral("QUINSET..spQns_SearchMedicalHistory '5','00000001'");

// Opens the sheet's medical history, acts inside it, and waits until it is closed.
void inHistory(frmPETaiwan &sheet, const std::function<void(frmMedHistTaiwan &)> &action)
{
    // The action is registered before the click because the click does not return until the dialog
    // closes. settle then lets pending events run, so the sheet's follow-up reads are done before
    // the test checks anything.
    testsupport::inModal<frmMedHistTaiwan>(action);
    sheet.cmdView->click();
    testsupport::settle();
}

} // namespace

class TestTaiwanHistory : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Forms::unloadAll(); }
    void newHistorySendsNoEverywhere();
    void answersComeBackAsSaved();
    void storedCodesLoad();
    void typingStopsAtThirtyCharacters();
    void failedSaveKeepsTheAnswers();
    void emptyHospitalNumberSavesNothing();
};

void TestTaiwanHistory::newHistorySendsNoEverywhere()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    clientsheet::handOver(sheet);
    // The spaces are deliberate: the dialog shows the number untouched, yet the save statement
    // carries the trimmed '00000001'.
    sheet.txtHospNo->setText(QStringLiteral(" 00000001 "));
    // Dropping what handOver ran makes statement 0 the dialog's own load.
    f.clearStatements();
    inHistory(sheet, [](frmMedHistTaiwan &d) {
        QCOMPARE(d.txtHospNum->text(), QStringLiteral(" 00000001 "));
        // Index -1 means no choice is made; saving then sends 'N' for every yes/no answer and ''
        // for the others.
        QCOMPARE(d.optKindMalaria->checkedIndex(), -1);
        d.cmdSave->click();
    });
    QVERIFY(!Forms::exists<frmMedHistTaiwan>());
    QVERIFY(f.messages.isEmpty());
    const QStringList statements = f.statements();
    // value() gives an empty string past the end, so a missing statement fails the compare instead
    // of crashing.
    QCOMPARE(statements.value(0), Load);
    QCOMPARE(statements.value(1), QStringLiteral("QUINSET..spQns_SaveMedHistTaiwan '00000001','N','N','N','','N','N',"
                                                 "'N','N','N','','','','','N','N','N',''"));
    // The sheet reads the applicant's details again when the history closes.
    QCOMPARE(statements.value(2), QStringLiteral("QUINSET..spQns_SearchTaiwanRequest '00000001'"));
}

void TestTaiwanHistory::answersComeBackAsSaved()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPETaiwan>();
    clientsheet::handOver(sheet);
    inHistory(sheet, [](frmMedHistTaiwan &d) {
        // Index 0 is the answer that is stored as 'Y'; groups left alone reload as index 1.
        d.optAst->setChecked(0);
        d.optEpil->setChecked(0);
        d.optMental->setChecked(0);
        d.optKindMalaria->setChecked(3);
        // The apostrophe is doubled in the statement, and the leading and trailing spaces are
        // kept, unlike the hospital number's.
        d.txtOthers->setText(QStringLiteral(" O'NEIL SYNDROME "));
        d.cmdSave->click();
    });
    const QStringList saves = f.statements().filter(QStringLiteral("spQns_SaveMedHistTaiwan"));
    QCOMPARE(saves.size(), 1);
    QVERIFY(saves.first().endsWith(QStringLiteral("'N','','','','Y','N','N','Y',' O''NEIL SYNDROME '")));
    QStringList seen;
    inHistory(sheet, [&seen](frmMedHistTaiwan &d) {
        // The expected list below depends on the order in which findChildren returns the groups.
        for (auto *group : d.findChildren<platform::ControlArrayBase *>())
            seen << group->objectName() + QLatin1Char('=') + QString::number(group->checkedIndex());
        seen << d.txtOthers->text();
        d.cmdCancel->click();
    });
    QCOMPARE(seen, (QStringList{"optHeart=1", "optHyper=1", "optLung=1", "optAst=0", "optLiver=1", "optDia=1",
                                "optKidney=1", "optEpil=0", "optMalaria=1", "optKindMalaria=3", "optTB=1",
                                "optDengue=1", "optMental=0", " O'NEIL SYNDROME "}));
}

void TestTaiwanHistory::storedCodesLoad()
{
    clientsheet::ClientFixture f{QString()};
    // Traced on load: Heart 'y' in lower case reads as index 1, as the NULL Asthma does. Only 'Y'
    // gives index 0, and Vivax plus Falciparum both 'Y' give optKindMalaria index 3.
    f.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetMedHistory (Kind, HospNum, Heart, Hypertension, Asthma, "
                           "Vivax, Falciparum, Other) VALUES ('5', '00000001', 'y', 'Y', NULL, 'Y', 'Y', NULL)"));
    auto &sheet = Forms::load<frmPETaiwan>();
    clientsheet::handOver(sheet);
    inHistory(sheet, [](frmMedHistTaiwan &d) {
        QCOMPARE(d.optHeart->checkedIndex(), 1);
        QCOMPARE(d.optHyper->checkedIndex(), 0);
        QCOMPARE(d.optAst->checkedIndex(), 1);
        QCOMPARE(d.optKindMalaria->checkedIndex(), 3);
        QCOMPARE(d.txtOthers->text(), QString());
        d.cmdCancel->click();
    });
    QVERIFY(f.messages.isEmpty());
}

void TestTaiwanHistory::typingStopsAtThirtyCharacters()
{
    clientsheet::ClientFixture f{QString()};
    // 35 stored characters load intact even though typing is capped at 30: of 32 keystrokes, 30
    // remain.
    const QString stored = QString(35, QLatin1Char('X'));
    f.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetMedHistory (Kind, HospNum, Other) VALUES ('5', '00000001', ?)"),
            {stored});
    auto &sheet = Forms::load<frmPETaiwan>();
    clientsheet::handOver(sheet);
    inHistory(sheet, [&](frmMedHistTaiwan &d) {
        QCOMPARE(d.txtOthers->text(), stored);
        d.txtOthers->clear();
        QTest::keyClicks(d.txtOthers, QString(32, QLatin1Char('a')));
        QCOMPARE(d.txtOthers->text(), QString(30, QLatin1Char('a')));
        d.cmdCancel->click();
    });
}

void TestTaiwanHistory::failedSaveKeepsTheAnswers()
{
    clientsheet::ClientFixture f{QString()};
    // With the table gone the save statement fails, so the dialog must report it and stay open.
    f.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetMedHistory"));
    auto &sheet = Forms::load<frmPETaiwan>();
    clientsheet::handOver(sheet);
    bool stayed = false;
    inHistory(sheet, [&](frmMedHistTaiwan &d) {
        f.messages.clear();
        d.optDia->setChecked(0);
        d.cmdSave->click();
        // Read before cmdCancel, because cancelling closes the dialog.
        stayed = d.isVisible() && d.optDia->checkedIndex() == 0;
        d.cmdCancel->click();
    });
    QVERIFY(stayed);
    // The failed save is said once, and the dialog keeps the answers for another try.
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().text.contains(QLatin1String("tbQuinsetMedHistory")));
}

void TestTaiwanHistory::emptyHospitalNumberSavesNothing()
{
    clientsheet::ClientFixture f{QString()};
    // With no handOver, txtHospNo stays empty, so save must refuse and show one message.
    auto &sheet = Forms::load<frmPETaiwan>();
    inHistory(sheet, [&](frmMedHistTaiwan &d) {
        // Cleared inside the action to drop the statements the dialog ran while opening.
        f.clearStatements();
        d.cmdSave->click();
        QVERIFY(d.isVisible());
        d.cmdCancel->click();
    });
    for (const QString &s : f.statements())
        QVERIFY2(!s.contains(QLatin1String("spQns_SaveMedHistTaiwan")), qPrintable(s));
    QCOMPARE(f.messages.size(), 1);
}

VELMORA_TEST_MAIN(TestTaiwanHistory)
#include "tst_taiwan_history.moc"
