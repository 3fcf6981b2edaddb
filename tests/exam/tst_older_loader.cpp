/*
 * Tests how a saved result of the older examination form comes back, through the search window and
 * through exam::older::loadOlderResult. Each test starts a Fixture, saves through the form or
 * inserts rows directly, then checks the reloaded controls, the global final results and the
 * statements the recording connection sent. Results of the general sheet and the older form share
 * the kind "0" view by ID number, and one test checks that each ID answers in the columns of its
 * own table. A closed form or a failed load must leave all 19 final results empty and no
 * frmPhyExam window.
 */
#include "tst_older_support.h"
#include "tst_exam_support.h"

#include "db/Error.h"
#include "db/RecordingConnection.h"
#include "exam/ResultRow.h"
#include "exam/general/GeneralResult.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/general/frmResultEntry.h"
#include "exam/older/OlderResult.h"
#include "exam/older/frmExamination.h"
#include "search/frmSearchResult.h"
#include "controls/FlexGrid.h"
#include "runtime/Runtime.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QPlainTextEdit>
#include <QPushButton>

using platform::Forms;
using testsupport::Fixture;
using testsupport::inModal;

namespace {

// Only the key is set; every other listing field keeps its default, so the loader sees a bare ID
// number.
exam::older::OlderListing listingOf(const QString &key)
{
    exam::older::OlderListing listing;
    listing.key = key;
    return listing;
}

// The message the save shows on success; a save that fails or asks something shows another text
// last.
const QString kSaved = QStringLiteral("Data successfully saved.");

// Saves the form as it is filled, through its "&Save".
void saveForm(Fixture &fx)
{
    older::showForm([](frmPhyExam &f) { f.cmdSave->click(); });
    // Only the last message is checked, so earlier messages from filling the form do not matter.
    QCOMPARE(fx.messageTexts().last(), kSaved);
}

// A result of the general sheet, as its save stores it.
void saveLiveResult(Fixture &fx, const QString &idNum)
{
    // The patient fields and hospital number match what older::identify writes, so both forms'
    // results list under patient 00000001. The row's Type 'P' lists as "Pre-employment" in the
    // search, as the side-by-side test shows.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetPhysicalExam (IDNum, HospNum, ControlNum, LastName, "
                            "FirstName, MiddleName, Complaints, CBC, CBCFinding, ChestFinding, Others, MedicalExaminer, "
                            "Examdate, Type) VALUES (?, '00000001', '00001', 'DELA CRUZ', 'JUAN', 'SANTOS', 'COUGH', 0, "
                            "'LOW HEMOGLOBIN', 'CLEAR', 'NONE', '1002', '2024-02-01', 'P')"),
             {idNum});
}

} // namespace

// QtTest runs each private slot below as one test function.
class TestOlderLoader : public QObject
{
    Q_OBJECT
private slots:
    void savedResultComesBackIntoTheFormAndTheFinalResults();
    void kindZeroAnswersInTheLayoutOfTheSavingForm();
    void storedValuesDecodeAsTheFormReadsThem();
    void noSavedResultOpensTheFormAsDesigned();
    void failedLoadLeavesNoWindowNorFinalResultsBehind();
};

void TestOlderLoader::savedResultComesBackIntoTheFormAndTheFinalResults()
{
    Fixture fx;
    // The 114 values the save must send, kept to compare with what the reloaded form would send
    // again.
    const QStringList sent = older::fillEveryField(Forms::load<frmPhyExam>());
    // Taken before saving: closing the form after the save empties every final result, as the next
    // check shows.
    const QStringList finalsBefore = older::finalResults();
    saveForm(fx);
    QCOMPARE(older::finalResults(), QStringList(19, QString()));

    // From here the statement list holds only what the search and the reload send.
    fx.clearStatements();
    Globals::SearchModeKey = QStringLiteral("SearchResult");
    QStringList reloaded, dialog, finals;
    QString company, listedStatus;
    QDate date;
    int resultsListed = 0;
    // Handlers are queued before the search window opens modally below; nested handlers run when
    // the inner windows open from inside it.
    inModal<frmSearchResult>([&](frmSearchResult &inquiry) {
        testsupport::typeAndEnter(inquiry.txtHospNo, QStringLiteral("00000001"));
        // Row 0 of the grids is the header, so row 1 is the first patient and, below, the first
        // result.
        inquiry.grdPatient->setRow(1);
        emit inquiry.grdPatient->Click();
        QCOMPARE(inquiry.grdResults->TextMatrix(1, 1), QStringLiteral("0000000001B"));
        // The saved recommendation "U" from the final results lists as "Unfit".
        listedStatus = inquiry.grdResults->TextMatrix(1, 3);
        inquiry.grdResults->setRow(1);
        // Runs when ViewPhyExamResult at the end of this handler opens the form. Next opens the
        // final result dialog, whose handler runs inside that click; Cancel then closes the form.
        inModal<frmPhyExam>([&](frmPhyExam &f) {
            reloaded = f.SaveValues();
            finals = older::finalResults();
            company = f.txtCompany->text();
            date = f.dtExamDate->Value().date();
            inModal<frmExamination>([&](frmExamination &d) {
                dialog = older::finalShown(d);
                d.cmdCancel->click();
            });
            f.cmdNext->click();
            f.cmdCancel->click();
        });
        // Opens the form for the selected result and returns only after the queued handlers have
        // closed it.
        inquiry.ViewPhyExamResult();
        // Rows() counts the header row too, so one saved result gives 2 rows and 1 here.
        resultsListed = inquiry.grdResults->Rows() - 1;
        inquiry.close();
    });
    // Opening the search window starts the chain of queued handlers; settle lets deferred closes
    // finish.
    Forms::instance<frmSearchResult>().showModal();
    testsupport::settle();

    // Every control comes back as the save sent it: saving again would send the same.
    QCOMPARE(reloaded, sent);
    QCOMPARE(finals, finalsBefore);
    QCOMPARE(dialog, finalsBefore);
    QCOMPARE(listedStatus, QStringLiteral("Unfit"));
    QCOMPARE(company, QStringLiteral("DORVEL SHIPPING CORPORATION"));
    // The time of 14:35 written by identify is not compared; only the day comes back.
    QCOMPARE(date, QDate(2024, 3, 5));
    QCOMPARE(resultsListed, 1);
    const QStringList statements = fx.statements();
    // Only its presence is checked; the list search, sent again after the form closes, comes after
    // it.
    const int view = int(statements.indexOf(QStringLiteral("QUINSET..spQns_ViewResult '0','0000000001B'")));
    QVERIFY(view >= 0);
    QCOMPARE(statements.last(), QStringLiteral("QUINSET..spQns_SearchResult ('4','','','00000001','','')"));
    // The form has closed: its final results are gone with it.
    QCOMPARE(older::finalResults(), QStringList(19, QString()));
}

void TestOlderLoader::kindZeroAnswersInTheLayoutOfTheSavingForm()
{
    Fixture fx;
    // The general sheet's row, under its own ID number and the same hospital number as the older
    // save.
    saveLiveResult(fx, QStringLiteral("LIVE01B"));
    auto &f = Forms::load<frmPhyExam>();
    older::identify(f, QStringLiteral("OLDER01B"));
    f.txtCode->setText(QStringLiteral("C2"));
    f.txtChestFind->setText(QStringLiteral("MASS LEFT"));
    // Gives the older save the CBC text, the recommendation and the doctor codes the checks below
    // expect.
    older::setFinalResults();
    saveForm(fx);

    // Side by side: each ID number answers in its own form's columns.
    const exam::ResultRow live = exam::ResultRow::view(fx.recorder(), QStringLiteral("0"), QStringLiteral("LIVE01B"));
    const exam::ResultRow older = exam::ResultRow::view(fx.recorder(), QStringLiteral("0"), QStringLiteral("OLDER01B"));
    QVERIFY(live.found() && older.found());
    // In the general layout CBC is a flag, stored as 0 above, while the older layout stores the
    // final CBC text.
    QCOMPARE(live.flag(QStringLiteral("CBC")), false);
    QCOMPARE(live.text(QStringLiteral("ChestFinding")), QStringLiteral("CLEAR"));
    QVERIFY(live.isNull(QStringLiteral("Examdate")) == false);
    // Transdate exists only in the older layout, just as Examdate exists only in the general one;
    // reading a column the row lacks throws db::Error.
    QVERIFY_THROWS_EXCEPTION(db::Error, live.value(QStringLiteral("Transdate")));
    QCOMPARE(older.text(QStringLiteral("CBC")), QStringLiteral("CBC NORMAL"));
    QCOMPARE(older.text(QStringLiteral("ChestFinding")), QStringLiteral("MASS LEFT"));
    QVERIFY_THROWS_EXCEPTION(db::Error, older.value(QStringLiteral("Examdate")));

    // Each loader reads its own; the live sheet is filled as before.
    QVERIFY(exam::general::loadSavedResult(fx.recorder(), {QStringLiteral("LIVE01B"), {}, {}, {}}));
    QCOMPARE(Forms::load<frmPhysicalExamination>().txtComplaints->text(), QStringLiteral("COUGH"));
    QCOMPARE(Forms::load<frmResultEntry>().txtCBC->text(), QStringLiteral("LOW HEMOGLOBIN"));
    Forms::unload<frmPhysicalExamination>();
    QVERIFY(exam::older::loadOlderResult(fx.recorder(), listingOf(QStringLiteral("OLDER01B"))));
    QCOMPARE(Forms::load<frmPhyExam>().txtChestFind->text(), QStringLiteral("MASS LEFT"));
    // The older loader writes the final results back as well: the stored CBC text becomes
    // FinalNCBC.
    QCOMPARE(Globals::FinalNCBC, QStringLiteral("CBC NORMAL"));
    Forms::unload<frmPhyExam>();

    // The list shows both: the live one with its company in 6 and 7, the
    // older one with its department head there and its company in 8 and 9.
    const db::Recordset list = fx.recorder().open(QStringLiteral("QUINSET..spQns_SearchResult ('4','','','00000001','','')"));
    QCOMPARE(list.recordCount(), 2);
    QMap<QString, QStringList> rows;
    for (const auto &row : list.rows()) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << vb::CStr(v);
        // Keyed by the ID number in column 0, so the order the procedure returns the rows in does
        // not matter.
        rows.insert(cells.at(0), cells);
    }
    QCOMPARE(rows.value(QStringLiteral("LIVE01B")).mid(2),
             (QStringList{"Pre-employment", "DELA CRUZ, JOSE MANALO", "1002", "", "", "", ""}));
    QCOMPARE(rows.value(QStringLiteral("OLDER01B")).mid(2),
             (QStringList{"Unfit", "DELA CRUZ, JOSE MANALO", "1002", "SANTOS, MARIA ELENA REYES", "1001", "C2",
                          "DORVEL SHIPPING CORPORATION"}));

    // A later save from the other form takes the ID number over.
    saveLiveResult(fx, QStringLiteral("OLDER01B"));
    // Complaints exists only in the general layout, so reading it shows the view now answers from
    // the general row.
    QVERIFY(exam::ResultRow::view(fx.recorder(), QStringLiteral("0"), QStringLiteral("OLDER01B")).text(
                QStringLiteral("Complaints")) == QStringLiteral("COUGH"));
}

void TestOlderLoader::storedValuesDecodeAsTheFormReadsThem()
{
    Fixture fx;
    // The marks differ in case, padding and spelling, and Transdate is NULL, to show how each one
    // decodes.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetPEResult (IDNum, HospNum, LastName, Adequate, Skin, Face, "
                            "Eyes, Ears, Nose, Heart, UpperR1, Transdate) VALUES ('ODD01B', '00000001', '  REYES ', "
                            "'y', 'Y', 'N', '', 'Y ', 'YES', 'Y', ' ', NULL)"));
    const QDateTime before = vb::Now();
    // The key carries blanks around it and still finds the row; the third listing field, also
    // padded, becomes the examiner's name.
    QVERIFY(exam::older::loadOlderResult(fx.recorder(), {QStringLiteral(" ODD01B "), QString(), QStringLiteral(" DOC "),
                                                         QStringLiteral("9"), QString(), QString(), QString(), QString()}));
    auto &f = Forms::load<frmPhyExam>();
    // The surname is shown as stored, blanks included.
    QCOMPARE(f.txtSname->text(), QStringLiteral("  REYES "));
    // Only an exact 'Y' selects option 0: Skin and Heart stored 'Y' give 0, while 'y', 'N', '', 'Y
    // ' and 'YES' all give 1.
    QCOMPARE(f.optColor->checkedIndex(), 1);
    QCOMPARE(f.optSkin->checkedIndex(), 0);
    QCOMPARE(f.optFace->checkedIndex(), 1);
    QCOMPARE(f.optEyes->checkedIndex(), 1);
    QCOMPARE(f.optEars->checkedIndex(), 1);
    QCOMPARE(f.optNose->checkedIndex(), 1);
    QCOMPARE(f.optHeart->checkedIndex(), 0);
    // A tooth stored as a single blank comes back as that blank.
    QCOMPARE(f.teeth->upperR[0]->text(), QStringLiteral(" "));
    // With no stored date the form shows the current time; the minute of slack allows for a clock
    // reading taken just before the load.
    QVERIFY(f.dtExamDate->Value() >= before.addSecs(-60));
    // The inserted row has no recommendation, so the final recommendation is empty rather than
    // left from earlier.
    QCOMPARE(Globals::FinalRecommend, QString());
    QCOMPARE(Globals::FinalExaminerName, QStringLiteral(" DOC "));
    Forms::unload<frmPhyExam>();
}

void TestOlderLoader::noSavedResultOpensTheFormAsDesigned()
{
    Fixture fx;
    // Final results are set first, to show that a lookup with no row still opens the form.
    older::setFinalResults();
    QString shownSname;
    int skin = -1, color = -1;
    inModal<frmPhyExam>([&](frmPhyExam &f) {
        shownSname = f.txtSname->text();
        skin = f.optSkin->checkedIndex();
        color = f.optColor->checkedIndex();
        f.cmdCancel->click();
    });
    // Opens the form modally, so the queued handler runs and cancels before this returns.
    exam::older::ViewPhyExamResult(fx.recorder(), listingOf(QStringLiteral("NO SUCH")));
    QCOMPARE(shownSname, QString());
    // Both option groups open at index 0, as designed, because no stored mark changed them.
    QCOMPARE(skin, 0);
    QCOMPARE(color, 0);
    QCOMPARE(fx.statements().first(), QStringLiteral("QUINSET..spQns_ViewResult '0','NO SUCH'"));
}

void TestOlderLoader::failedLoadLeavesNoWindowNorFinalResultsBehind()
{
    Fixture fx;
    older::fillEveryField(Forms::load<frmPhyExam>());
    saveForm(fx);

    // The form and the final results are written by the time a finding's column is missed.
    examtest::CannedConnection canned(examtest::withoutColumn(
        fx.recorder().open(QStringLiteral("QUINSET..spQns_ViewResult '0','%1'").arg(QStringLiteral("0000000001B"))),
        QStringLiteral("DentalFinding")));
    QVERIFY_THROWS_EXCEPTION(db::Error, exam::older::loadOlderResult(canned, listingOf(QStringLiteral("0000000001B"))));
    // Lets the deferred close of the form finish before checking that it is gone.
    testsupport::settle();
    QVERIFY(!Forms::exists<frmPhyExam>());
    QCOMPARE(older::finalResults(), QStringList(19, QString()));
}

VELMORA_TEST_MAIN(TestOlderLoader)
#include "tst_older_loader.moc"
