/*
 * Tests the final result entry dialog of the older physical examination form. openFinal identifies
 * a frmPhyExam, shows it, and runs the test's action inside the frmExamination dialog that the
 * form's Next button opens. The dialog shows and stores the Globals::Final* values, which
 * older::setFinalResults fills and older::finalResults reads. Tests compare those values before
 * and after OK, Cancel or the close box. Each test unloads frmPhyExam at the end, because
 * openFinal only hides it.
 */
#include "tst_exam_support.h"
#include "tst_older_support.h"

#include "codesearch/PickList.h"
#include "exam/older/frmExamination.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QPlainTextEdit>
#include <QPushButton>

using examtest::CodeSearch;
using platform::Forms;
using testsupport::Fixture;
using testsupport::inModal;

namespace {

// Opens the final result entry from the shown form's "&Result Entry",
// acting inside it; the form is then hidden, keeping the final results.
void openFinal(std::function<void(frmExamination &)> action)
{
    older::identify(Forms::load<frmPhyExam>());
    older::showForm([action](frmPhyExam &form) {
        // Must be set up before the Next click, which opens the dialog modally and returns only
        // after it closes.
        inModal<frmExamination>(action);
        form.cmdNext->click();
        // Hidden rather than unloaded, so the next openFinal in the same test reuses the form and
        // its final results.
        form.hide();
    });
}

} // namespace

class TestOlderFinal : public QObject
{
    Q_OBJECT
private slots:
    void everyOpeningShowsTheFinalResults_data();
    void everyOpeningShowsTheFinalResults();
    void okStoresTrimmedAndASecondOpeningShowsIt();
    void cancelAndCloseBoxStoreNothing();
    void doctorLookUpsFillCodeAndName();
};

// The search mode has no effect on what the dialog shows.
void TestOlderFinal::everyOpeningShowsTheFinalResults_data()
{
    // Whatever window set the mode, the dialog shows what the final results hold.
    QTest::addColumn<QString>("mode");
    QTest::newRow("inquiry") << "SearchResult";
    QTest::newRow("request") << "SearchRequest";
    QTest::newRow("other") << "Dorvel";
}

void TestOlderFinal::everyOpeningShowsTheFinalResults()
{
    QFETCH(QString, mode);
    Fixture fx;
    // Set before opening, so the dialog sees this mode.
    Globals::SearchModeKey = mode;
    older::setFinalResults();
    const QStringList before = older::finalResults();
    QStringList onOpening;
    openFinal([&](frmExamination &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Final Result Entry"));
        onOpening = older::finalShown(d);
        d.cmdOK->click();
    });
    // The dialog shows the stored values, and OK without edits leaves them unchanged.
    QCOMPARE(onOpening, before);
    QCOMPARE(older::finalResults(), before);
    QVERIFY(!Forms::exists<frmExamination>());
    Forms::unload<frmPhyExam>();
}

void TestOlderFinal::okStoresTrimmedAndASecondOpeningShowsIt()
{
    Fixture fx;
    Globals::SearchModeKey = QStringLiteral("SearchRequest");
    // "X" is no known recommendation, so the dialog shows it as "F" at position 13 of finalShown.
    Globals::FinalRecommend = QStringLiteral("X");
    QStringList first;
    openFinal([&](frmExamination &d) {
        first = older::finalShown(d);
        // The padding typed here is trimmed when OK stores the value.
        QTest::keyClicks(d.txtNXray, QStringLiteral("  CLEAR LUNGS  "));
        QTest::keyClicks(d.txtFOther, QStringLiteral("HBSAG REACTIVE"));
        // Fifty nines are typed, but only 40 reach FinalNCBC.
        QTest::keyClicks(d.txtNCBC, QString(50, QLatin1Char('9')));
        d.txtRemarks->setPlainText(QStringLiteral(" REVIEW\nIN A YEAR "));
        // Recommendation option 2 is stored as "P".
        d.optRecommend->setChecked(2);
        d.txtRecoMemo->setPlainText(QStringLiteral("AWAITING X-RAY"));
        d.txtECode->setText(QStringLiteral("1002 "));
        d.txtExaminer->setText(QStringLiteral("DELA CRUZ, JOSE MANALO "));
        d.cmdOK->click();
    });
    // An unknown recommendation opens as "Fit".
    QCOMPARE(first.at(13), QStringLiteral("F"));
    QCOMPARE(Globals::FinalNXray, QStringLiteral("CLEAR LUNGS"));
    QCOMPARE(Globals::FinalFOther, QStringLiteral("HBSAG REACTIVE"));
    QCOMPARE(Globals::FinalNCBC, QString(40, QLatin1Char('9')));
    QCOMPARE(Globals::FinalRemarks, QStringLiteral("REVIEW\nIN A YEAR"));
    QCOMPARE(Globals::FinalRecommend, QStringLiteral("P"));
    QCOMPARE(Globals::FinalExaminerCode, QStringLiteral("1002"));
    QCOMPARE(Globals::FinalExaminerName, QStringLiteral("DELA CRUZ, JOSE MANALO"));

    const QStringList stored = older::finalResults();
    QStringList second;
    openFinal([&](frmExamination &d) {
        second = older::finalShown(d);
        d.cmdOK->click();
    });
    // A second opening shows exactly what the first OK stored.
    QCOMPARE(second, stored);
    QCOMPARE(older::finalResults(), stored);
    Forms::unload<frmPhyExam>();
}

void TestOlderFinal::cancelAndCloseBoxStoreNothing()
{
    Fixture fx;
    older::setFinalResults();
    const QStringList before = older::finalResults();
    // Cancel after edits stores nothing.
    openFinal([](frmExamination &d) {
        d.txtNXray->setText(QStringLiteral("CHANGED"));
        d.optRecommend->setChecked(0);
        d.cmdCancel->click();
    });
    QCOMPARE(older::finalResults(), before);
    QVERIFY(!Forms::exists<frmExamination>());
    // The close box behaves like Cancel.
    openFinal([](frmExamination &d) {
        d.txtFXray->setText(QStringLiteral("CHANGED"));
        d.close();
    });
    QCOMPARE(older::finalResults(), before);
    QVERIFY(!Forms::exists<frmExamination>());
    Forms::unload<frmPhyExam>();
}

void TestOlderFinal::doctorLookUpsFillCodeAndName()
{
    Fixture fx;
    // Sets up the code search on this fixture, so the pick lists opened by the doctor buttons find
    // doctors.
    CodeSearch search(fx);
    // Padded names and an empty middle name show how look-ups format and trim a doctor's name.
    fx.query(QStringLiteral("INSERT INTO Patient_Data.tbDoctor (DoctorID, LastName, FirstName, MiddleName) "
                            "VALUES ('2001', 'LIM ', ' ANA', '')"));
    QStringList boxes;
    openFinal([&](frmExamination &d) {
        // Each pick-list action is set up before the button click that opens the list modally.
        inModal<codesearch::PickList>([](codesearch::PickList &list) {
            QTest::keyClicks(list.txtSearch, QStringLiteral("1001"));
            QTest::keyClick(list.txtSearch, Qt::Key_Return);
        });
        QTest::mouseClick(d.cmdDeptHead, Qt::LeftButton);
        // A doctor without a middle name shows a trailing blank.
        inModal<codesearch::PickList>([](codesearch::PickList &list) {
            QTest::keyClicks(list.txtSearch, QStringLiteral("2001"));
            QTest::keyClick(list.txtSearch, Qt::Key_Return);
        });
        QTest::mouseClick(d.cmdExaminer, Qt::LeftButton);
        boxes << d.txtHCode->text() << d.txtDeptHead->text() << d.txtECode->text() << d.txtExaminer->text();
        d.cmdOK->click();
    });
    // The examiner box keeps the trailing blank left by the empty middle name, but
    // FinalExaminerName at 374 is stored trimmed.
    QCOMPARE(boxes, (QStringList{"1001", "SANTOS, MARIA ELENA REYES", "2001", "LIM, ANA "}));
    QCOMPARE(Globals::FinalDeptHeadCode, QStringLiteral("1001"));
    QCOMPARE(Globals::FinalDeptHeadName, QStringLiteral("SANTOS, MARIA ELENA REYES"));
    QCOMPARE(Globals::FinalExaminerName, QStringLiteral("LIM, ANA"));
    Forms::unload<frmPhyExam>();
}

VELMORA_TEST_MAIN(TestOlderFinal)
#include "tst_older_final.moc"
