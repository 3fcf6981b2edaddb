/*
 * Tests the older medical history dialog frmMedHist. openHistory loads the dialog with a hospital
 * number and fixed names, arranges the test's action to run once the dialog is shown modally, then
 * lets pending events settle. shown reads the 22 option arrays as "Y", "N" or "-". saveText builds
 * the exact save statement expected for a list of answers, so tests compare captured statements
 * whole.
 */
#include "exam/older/frmMedHist.h"
#include "controls/Form.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::Forms;
using testsupport::Fixture;

namespace {

// The 22 items in the order they are read and saved.
const QStringList Items{"optAst",  "optTuber", "optHigh",   "optRheu",   "optDia",      "optUlcer",
                        "optLiver", "optOper", "optChro",   "optFaint",  "optFits",     "OptFreq",
                        "optDizz", "optChest", "optCancer", "optOth",    "optJaundice", "optAllergy",
                        "optSTD",  "optPalpitation", "optKidney", "optPregnancy"};

// The dialog as the older form opens it, with action run inside it.
void openHistory(const QString &hospNum, std::function<void(frmMedHist &)> action)
{
    auto &dialog = Forms::load<frmMedHist>();
    dialog.txtHospNum->setText(hospNum);
    dialog.txtSname->setText(QStringLiteral(" DELA CRUZ "));
    dialog.txtFname->setText(QStringLiteral("JUAN"));
    dialog.txtMname->setText(QStringLiteral("O'HARA"));
    // Arranged before showModal, which blocks until the dialog closes.
    testsupport::inModal<frmMedHist>(std::move(action));
    dialog.showModal();
    testsupport::settle();
}

// Each answer as "Y"/"N" ("-" for none).
QStringList shown(frmMedHist &d)
{
    QStringList answers;
    for (const QString &name : Items) {
        // Checked index 0 maps to "Y", 1 to "N", and anything else, such as no choice, to "-".
        const int chosen = testsupport::control<platform::ControlArrayBase>(&d, name.toLatin1().constData())->checkedIndex();
        answers << (chosen == 0 ? QStringLiteral("Y") : chosen == 1 ? QStringLiteral("N") : QStringLiteral("-"));
    }
    return answers;
}

QString saveText(const QStringList &answers)
{
    // Builds the statement from the names openHistory sets. The surname is trimmed, the middle
    // name's apostrophe is doubled, and the hospital number is given unpadded.
    return QStringLiteral("QUINSET..spQns_SaveMedHistory '00000001','DELA CRUZ','JUAN','O''HARA','")
           + answers.join(QStringLiteral("','")) + QLatin1Char('\'');
}

} // namespace

class TestOlderHistory : public QObject
{
    Q_OBJECT
private slots:
    void noStoredHistoryShowsNoAndSavesItWhole();
    void savedHistoryComesBackByHospitalNumber();
    void storedAnswersLoadOnlyExactY();
    void cancelWritesNothing();
    void failedSaveIsReportedAndKeepsTheDialog();
};

void TestOlderHistory::noStoredHistoryShowsNoAndSavesItWhole()
{
    Fixture fx;
    QStringList onOpening;
    openHistory(QStringLiteral(" 00000001 "), [&](frmMedHist &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Medical History"));
        QCOMPARE(d.Label2->text(), QStringLiteral("Medical History"));
        QVERIFY(!d.txtHospNum->isVisibleTo(&d));
        onOpening = shown(d);
        d.cmdSave->click();
    });
    // With no stored history every item opens on "N", and an untouched Save sends all of them.
    QCOMPARE(onOpening, QStringList(22, QStringLiteral("N")));
    const QString save = saveText(QStringList(22, QStringLiteral("N")));
    // The search goes out with kind "0" and the trimmed hospital number, then the save follows.
    QCOMPARE(fx.statements(), (QStringList{QStringLiteral("QUINSET..spQns_SearchMedicalHistory '0','00000001'"), save}));
    // The 4 name fields plus the 22 answers make 26 fields.
    QCOMPARE(save.count(QStringLiteral("','")) + 1, 26);
    // The general history saves without a message.
    QCOMPARE(fx.messages.size(), 0);
    QVERIFY(!Forms::exists<frmMedHist>());
}

void TestOlderHistory::savedHistoryComesBackByHospitalNumber()
{
    Fixture fx;
    openHistory(QStringLiteral("00000001"), [](frmMedHist &d) {
        // The "_0" button of an option array picks "Y", so positions 2 and 21 change.
        QTest::mouseClick(testsupport::control<QRadioButton>(&d, "optHigh_0"), Qt::LeftButton);
        QTest::mouseClick(testsupport::control<QRadioButton>(&d, "optPregnancy_0"), Qt::LeftButton);
        QTest::mouseClick(d.cmdSave, Qt::LeftButton);
    });
    QStringList expected(22, QStringLiteral("N"));
    expected[2] = QStringLiteral("Y");
    expected[21] = QStringLiteral("Y");
    QCOMPARE(fx.statements().last(), saveText(expected));

    QStringList again;
    // A trailing blank in the hospital number still finds the stored history.
    openHistory(QStringLiteral("00000001 "), [&](frmMedHist &d) {
        again = shown(d);
        d.cmdCancel->click();
    });
    QCOMPARE(again, expected);
    // Another patient, and another kind of history, have none.
    openHistory(QStringLiteral("00000002"), [&](frmMedHist &d) {
        again = shown(d);
        d.cmdCancel->click();
    });
    QCOMPARE(again, QStringList(22, QStringLiteral("N")));
    QCOMPARE(fx.query(QStringLiteral("SELECT Kind FROM QUINSET.tbQuinsetMedHistory WHERE HospNum = '00000001'"))
                 .text(QStringLiteral("Kind")),
             QStringLiteral("0"));
}

void TestOlderHistory::storedAnswersLoadOnlyExactY()
{
    Fixture fx;
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetMedHistory (Kind, HospNum, Asthma, Tubercolosis, HighBlood, "
                            "Rheumatic, Diabetes, Ulcer, Others, Pregnancy) VALUES "
                            "('0', '00000003', 'Y', 'y', 'Y ', 'YES', NULL, 'N', 'Y', 'Y')"));
    QStringList loaded;
    openHistory(QStringLiteral("00000003"), [&](frmMedHist &d) {
        loaded = shown(d);
        d.cmdCancel->click();
    });
    QStringList expected(22, QStringLiteral("N"));
    expected[0] = expected[15] = expected[21] = QStringLiteral("Y");
    QCOMPARE(loaded, expected);
}

void TestOlderHistory::cancelWritesNothing()
{
    Fixture fx;
    openHistory(QStringLiteral("00000001"), [](frmMedHist &d) {
        QTest::mouseClick(testsupport::control<QRadioButton>(&d, "optAst_0"), Qt::LeftButton);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    // The search statement is still sent; only a save statement is absent.
    QCOMPARE(fx.statements().filter(QStringLiteral("SaveMedHistory")), QStringList());
    QVERIFY(fx.messages.isEmpty());
    QVERIFY(!Forms::exists<frmMedHist>());
}

void TestOlderHistory::failedSaveIsReportedAndKeepsTheDialog()
{
    Fixture fx;
    bool stillOpen = false;
    openHistory(QStringLiteral("00000001"), [&](frmMedHist &d) {
        // Dropping the table while the dialog is open makes the next save fail.
        fx.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetMedHistory"));
        QTest::mouseClick(testsupport::control<QRadioButton>(&d, "optKidney_0"), Qt::LeftButton);
        d.cmdSave->click();
        stillOpen = d.isVisible() && Forms::exists<frmMedHist>() && d.optKidney->checkedIndex() == 0;
        d.cmdCancel->click();
    });
    QVERIFY(stillOpen);
    QCOMPARE(fx.messages.size(), 1);
    QCOMPARE(fx.messages.at(0).icon, int(platform::vbCritical));
    // The critical message names the missing table, and the dialog stays open with the Kidney
    // choice kept.
    QVERIFY(fx.messages.at(0).text.contains(QStringLiteral("tbQuinsetMedHistory")));
}

VELMORA_TEST_MAIN(TestOlderHistory)
#include "tst_older_history.moc"
