/*
 * Tests the Brask medical-history dialog against a recording fixture, driving it the way the Brask
 * sheet opens it. Each test opens the dialog with a hospital number and a name through
 * openHistory, and acts on it only while it is modal. It then checks the SQL statements the
 * fixture recorded, the message boxes shown and whether the form is still loaded. shown() reads
 * the dialog back as ten answers followed by ten descriptions, and designShown() gives the same
 * list for a fresh dialog. Together the tests cover trimming, quoting of names, which stored
 * answers count as yes, cancel, a failing save and an empty hospital number.
 */
#include "tst_clientsheet_support.h"

#include "exam/client/frmMedHistBrask.h"

#include <QLabel>
#include <QRadioButton>

using platform::Forms;
using testsupport::Fixture;

namespace {

// Names of the ten option arrays, in the order the save statement sends them. In each array,
// option index 0 is read as "Y" and index 1 as "N".
const QStringList Answers{"optEyes", "optEars", "optResp", "optCardio", "optGastro",
                          "optGenito", "optMusculo", "optNervous", "optSkin", "optEndo"};
// Description boxes in the same order as Answers. In shown() they occupy positions 10 to 19, so
// description i sits at i + 10.
const QStringList Descriptions{"txtEyes", "txtEars", "txtRespiratory", "txtCardio", "txtGastro",
                               "txtGenito", "txtMusculo", "txtNervous", "txtSkin", "txtEndocrine"};

// The dialog as the Brask sheet opens it, with action run inside it.
void openHistory(const QString &hospNum, std::function<void(frmMedHistBrask &)> action)
{
    // The names are set before the dialog becomes modal, as the sheet does. The padded surname
    // checks that the save trims it, and the apostrophe checks that it is doubled in the SQL
    // literal.
    auto &dialog = Forms::load<frmMedHistBrask>();
    dialog.txtHospNum->setText(hospNum);
    dialog.txtSname->setText(QStringLiteral(" DELA CRUZ "));
    dialog.txtFname->setText(QStringLiteral("JUAN"));
    dialog.txtMname->setText(QStringLiteral("O'HARA"));
    // The action must be registered before showModal, because showModal blocks until the dialog
    // closes. settle runs afterwards so that the callers' Forms::exists checks see the dialog
    // after its close has been handled.
    testsupport::inModal<frmMedHistBrask>(std::move(action));
    dialog.showModal();
    testsupport::settle();
}

// What the dialog shows: each answer "Y"/"N" ("-" for none) and each description.
QStringList shown(frmMedHistBrask &d)
{
    QStringList items;
    for (int i = 0; i < Answers.size(); ++i) {
        // checkedIndex gives the chosen option of the array. Any value other than 0 or 1, such as
        // none chosen, is shown as "-" so that it fails comparisons against "Y" or "N".
        const int chosen = testsupport::control<platform::ControlArrayBase>(&d, Answers.at(i).toLatin1().constData())
                               ->checkedIndex();
        items << (chosen == 0 ? QStringLiteral("Y") : chosen == 1 ? QStringLiteral("N") : QStringLiteral("-"));
    }
    for (const QString &name : Descriptions)
        items << testsupport::control<QLineEdit>(&d, name.toLatin1().constData())->text();
    return items;
}

// Twenty items: every answer "Y" and every description empty, which is what a hospital number with
// no stored history shows.
QStringList designShown()
{
    QStringList items;
    for (int i = 0; i < 10; ++i)
        items << QStringLiteral("Y");
    for (int i = 0; i < 10; ++i)
        items << QString();
    return items;
}

} // namespace

class TestBraskHistory : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before each test, so every test starts from the same reset globals.
    void init() { clientsheet::resetGlobals(QStringLiteral("P19")); }

    void noStoredHistoryShowsTheDesignAndSavesItWhole();
    void savedHistoryComesBackByHospitalNumber();
    void storedAnswersLoadOnlyExactY();
    void cancelWritesNothing();
    void failedSaveKeepsTheDialogOpen();
    void emptyHospitalNumberIsNotSaved();
};

// Saving an untouched dialog must send the design defaults whole: ten 'Y' values and ten empty
// descriptions.
void TestBraskHistory::noStoredHistoryShowsTheDesignAndSavesItWhole()
{
    Fixture f;
    QStringList onOpening;
    openHistory(QStringLiteral(" 00000001 "), [&](frmMedHistBrask &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Medical History"));
        QCOMPARE(d.Label3->text(), QStringLiteral("BRASK GROUP OF COMPANIES"));
        onOpening = shown(d);
        d.cmdSave->click();
    });
    QCOMPARE(onOpening, designShown());
    // Both statements use the trimmed hospital number " 00000001 " -> '00000001'. The search
    // passes kind '4', the surname is trimmed and O'HARA becomes 'O''HARA'.
    QCOMPARE(f.statements(),
             (QStringList{QStringLiteral("QUINSET..spQns_SearchMedicalHistory '4','00000001'"),
                          QStringLiteral("QUINSET..spQns_SaveMedHistBrask '00000001','DELA CRUZ','JUAN','O''HARA',"
                                         "'Y','Y','Y','Y','Y','Y','Y','Y','Y','Y','','','','','','','','','',''")}));
    QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("Data successfully saved.")});
    QCOMPARE(f.messages.at(0).icon, int(platform::vbInformation));
    // A successful save unloads the dialog.
    QVERIFY(!Forms::exists<frmMedHistBrask>());
}

void TestBraskHistory::savedHistoryComesBackByHospitalNumber()
{
    Fixture f;
    openHistory(QStringLiteral("00000001"), [](frmMedHistBrask &d) {
        // Clicking option index 1 chooses "N" for Respiratory. The description is typed with
        // surrounding spaces, and the save statement shows it trimmed to 'ASTHMA'.
        QTest::mouseClick(testsupport::control<QRadioButton>(&d, "optResp_1"), Qt::LeftButton);
        QTest::keyClicks(d.txtRespiratory, QStringLiteral("  ASTHMA  "));
        QTest::mouseClick(testsupport::control<QRadioButton>(&d, "optEndo_1"), Qt::LeftButton);
        QTest::keyClicks(d.txtEndocrine, QStringLiteral("GOITER"));
        QTest::keyClicks(d.txtEyes, QStringLiteral("GLASSES"));
        QTest::mouseClick(d.cmdSave, Qt::LeftButton);
    });
    // In the statement, answers 3 and 10 are 'N'. Descriptions follow in Descriptions order: Eyes
    // 'GLASSES', Respiratory 'ASTHMA', Endocrine 'GOITER'.
    QCOMPARE(f.statements().last(),
             QStringLiteral("QUINSET..spQns_SaveMedHistBrask '00000001','DELA CRUZ','JUAN','O''HARA',"
                            "'Y','Y','N','Y','Y','Y','Y','Y','Y','N','GLASSES','','ASTHMA','','','','','','','GOITER'"));

    // Another examination of the same patient finds the same history.
    QStringList again;
    // The trailing space in "00000001 " is trimmed before the search, so the history saved above
    // is found.
    openHistory(QStringLiteral("00000001 "), [&](frmMedHistBrask &d) {
        again = shown(d);
        d.cmdCancel->click();
    });
    // Positions follow shown(): 2 and 9 are the Respiratory and Endocrine answers, and 10, 12 and
    // 19 are the Eyes, Respiratory and Endocrine descriptions.
    QStringList expected = designShown();
    expected[2] = QStringLiteral("N");
    expected[9] = QStringLiteral("N");
    expected[10] = QStringLiteral("GLASSES");
    expected[12] = QStringLiteral("ASTHMA");
    expected[19] = QStringLiteral("GOITER");
    QCOMPARE(again, expected);

    // Another patient has none.
    openHistory(QStringLiteral("00000002"), [&](frmMedHistBrask &d) {
        again = shown(d);
        d.cmdCancel->click();
    });
    // A hospital number with no row falls back to the design defaults, so nothing carries over
    // from the previous patient.
    QCOMPARE(again, designShown());
}

void TestBraskHistory::storedAnswersLoadOnlyExactY()
{
    Fixture f;
    // The ten answer columns map in order onto Answers, with Allergies landing on the ninth
    // option. The values probe which spellings count as yes.
    f.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetMedHistory (Kind, HospNum, Eyes, ENT, Respiratory, Cardiovascular, "
                           "Gastro, Genito, Musculo, Nervous, Allergies, Endocrine, EyesDesc, ENTDesc) VALUES "
                           "('4', '00000003', 'Y', 'y', 'Y ', 'YES', NULL, 'N', '', 'Y', 'Y', 'Y', '  BLURRED  ', NULL)"));
    QStringList loaded;
    openHistory(QStringLiteral("00000003"), [&](frmMedHistBrask &d) {
        loaded = shown(d);
        d.cmdCancel->click();
    });
    // Only an exact 'Y' loads as yes. 'y', 'Y ', 'YES', NULL, 'N' and '' all load as "N", so no
    // case folding or trimming is applied.
    QCOMPARE(loaded.mid(0, 10), (QStringList{"Y", "N", "N", "N", "N", "N", "N", "Y", "Y", "Y"}));
    // Stored descriptions load untrimmed, and a NULL description loads as an empty box.
    QCOMPARE(loaded.at(10), QStringLiteral("  BLURRED  "));
    QCOMPARE(loaded.at(11), QString());
}

void TestBraskHistory::cancelWritesNothing()
{
    Fixture f;
    openHistory(QStringLiteral("00000001"), [](frmMedHistBrask &d) {
        // Changing an answer before cancelling checks that cancel discards edits rather than
        // saving them.
        QTest::mouseClick(testsupport::control<QRadioButton>(&d, "optEyes_1"), Qt::LeftButton);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    QCOMPARE(f.statements().filter(QStringLiteral("SaveMedHistBrask")), QStringList());
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!Forms::exists<frmMedHistBrask>());
}

void TestBraskHistory::failedSaveKeepsTheDialogOpen()
{
    Fixture f;
    bool stillOpen = false;
    QString description;
    openHistory(QStringLiteral("00000001"), [&](frmMedHistBrask &d) {
        // Dropping the table while the dialog is modal makes the save fail.
        f.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetMedHistory"));
        QTest::keyClicks(d.txtGastro, QStringLiteral("ULCER"));
        d.cmdSave->click();
        // Read inside the modal action, because the dialog has to be cancelled afterwards to end
        // the modal loop.
        stillOpen = d.isVisible() && Forms::exists<frmMedHistBrask>() && d.txtGastro->text() == QStringLiteral("ULCER");
        d.cmdCancel->click();
    });
    QVERIFY(stillOpen);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.at(0).icon, int(platform::vbCritical));
    // The critical message carries the database error, which names the dropped table.
    QVERIFY(f.messages.at(0).text.contains(QStringLiteral("tbQuinsetMedHistory")));
}

void TestBraskHistory::emptyHospitalNumberIsNotSaved()
{
    Fixture f;
    // Two spaces trim to an empty hospital number. The save is refused with a message, and cancel
    // is then needed to close the dialog.
    openHistory(QStringLiteral("  "), [](frmMedHistBrask &d) {
        d.cmdSave->click();
        d.cmdCancel->click();
    });
    QCOMPARE(f.messageTexts(),
             QStringList{QStringLiteral("The hospital number is empty: the medical history cannot be saved.")});
    QCOMPARE(f.statements().filter(QStringLiteral("SaveMedHistBrask")), QStringList());
}

VELMORA_TEST_MAIN(TestBraskHistory)
#include "tst_brask_history.moc"
