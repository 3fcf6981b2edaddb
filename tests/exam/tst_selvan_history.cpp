/*
 * Tests the medical history dialog frmMedHistSelvan, opened from the Selvan sheet's view button.
 * It covers the dialog's save statement, reopening saved answers, and a cancel that leaves the
 * stored answers unchanged. Each test queues a handler with testsupport::inModal before clicking
 * cmdView. It then calls settle so the dialog's work finishes before the checks. The dialog has 27
 * option groups; a new history shows every group on element 1 and saves N for each.
 */
#include "tst_clientsheet_support.h"

#include "exam/client/frmMedHistSelvan.h"
#include "exam/client/frmPESelvan.h"

#include <QRadioButton>

using platform::Forms;
using testsupport::Fixture;

namespace {

// The answers the dialog shows, in the order it saves them.
QStringList shown(frmMedHistSelvan &d)
{
    // The answers follow the findChildren order of the option groups. The cancel test only needs
    // all of them to read 1, so the order does not matter there.
    QStringList answers;
    for (auto *group : d.findChildren<platform::ControlArrayBase *>())
        answers << QString::number(group->checkedIndex());
    return answers;
}

} // namespace

class TestSelvanHistory : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Forms::unloadAll(); }
    void newHistorySendsNoEverywhere();
    void savedAnswersComeBackFromTheSheet();
    void cancelKeepsTheStoredHistory();
};

void TestSelvanHistory::newHistorySendsNoEverywhere()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    sheet.txtSname->setText(QStringLiteral("O'NEIL"));
    f.clearStatements();
    testsupport::inModal<frmMedHistSelvan>([](frmMedHistSelvan &d) {
        // Twenty-seven groups, matching the 27 N answers expected in the save below.
        QCOMPARE(d.findChildren<platform::ControlArrayBase *>().size(), 27);
        d.cmdSave->click();
    });
    // The handler is queued before the click, because cmdView opens the dialog modally and the
    // click does not return until the dialog closes.
    sheet.cmdView->click();
    testsupport::settle();
    // The save lists the hospital number, the surname with its apostrophe doubled, the first and
    // middle names, then one answer per group. Opening the dialog first sends the search
    // statement.
    QStringList expected{QStringLiteral("'00000001'"), QStringLiteral("'O''NEIL'"), QStringLiteral("'JUAN'"),
                         QStringLiteral("'SANTOS'")};
    for (int i = 0; i < 27; ++i)
        expected << QStringLiteral("'N'");
    QCOMPARE(f.statements(), (QStringList{QStringLiteral("QUINSET..spQns_SearchMedicalHistory '3','00000001'"),
                                          QStringLiteral("QUINSET..spQns_SaveMedHistSelvan ") + expected.join(QLatin1Char(','))}));
    // Exactly one message, confirming the save.
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.at(0).text, QStringLiteral("Data successfully saved."));
}

void TestSelvanHistory::savedAnswersComeBackFromTheSheet()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    testsupport::inModal<frmMedHistSelvan>([](frmMedHistSelvan &d) {
        d.optNose->setChecked(0);
        d.optTuber->setChecked(0);
        d.optRheumatic->setChecked(0);
        d.optTropical->setChecked(0);
        d.cmdSave->click();
    });
    // The first click consumes the saving handler, and the second handler is queued before the
    // next click.
    sheet.cmdView->click();
    testsupport::settle();
    QStringList seen;
    testsupport::inModal<frmMedHistSelvan>([&seen](frmMedHistSelvan &d) {
        seen = QStringList{QString::number(d.optNose->checkedIndex()), QString::number(d.optTuber->checkedIndex()),
                           QString::number(d.optRheumatic->checkedIndex()), QString::number(d.optTropical->checkedIndex()),
                           QString::number(d.optEar->checkedIndex()), QString::number(d.optMalaria->checkedIndex())};
        d.cmdCancel->click();
    });
    sheet.cmdView->click();
    testsupport::settle();
    // Groups set to 0 come back as 0 and untouched ones stay on 1, read from what was stored
    // rather than from the closed dialog.
    QCOMPARE(seen, (QStringList{"0", "0", "0", "0", "1", "1"}));
}

void TestSelvanHistory::cancelKeepsTheStoredHistory()
{
    clientsheet::ClientFixture f(QStringLiteral("SELV"));
    auto &sheet = Forms::load<frmPESelvan>();
    clientsheet::handOver(sheet);
    testsupport::inModal<frmMedHistSelvan>([](frmMedHistSelvan &d) {
        // An answer changed and then cancelled must not be stored: on reopening, all 27 groups
        // still read 1.
        d.optAsthma->setChecked(0);
        d.cmdCancel->click();
    });
    sheet.cmdView->click();
    testsupport::settle();
    QStringList answers;
    testsupport::inModal<frmMedHistSelvan>([&answers](frmMedHistSelvan &d) {
        answers = shown(d);
        d.cmdCancel->click();
    });
    sheet.cmdView->click();
    testsupport::settle();
    QCOMPARE(answers, QStringList(27, QStringLiteral("1")));
}

VELMORA_TEST_MAIN(TestSelvanHistory)
#include "tst_selvan_history.moc"
