// A visit's postings as the desk reaches them from the search window: a
// control number that a cancelled posting gave up, and the search by a
// number that was cancelled and typed again.
#include "tst_search_support.h"

#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "controls/Form.h"
#include "globals/Globals.h"
#include "search/frmSearcher.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QTest>

using testsupport::Fixture;
using namespace platform;

namespace {

// Opens the search window for posting and presses Enter on a hospital number.
void searchHospitalNumber(Fixture &fx, const QString &hospNum)
{
    searchtest::inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        testsupport::type(f.txtHospNo, hospNum);
        fx.clearStatements();
        testsupport::enter(f.txtHospNo);
    });
}

// Types a control number over the window's and leaves the box for Save, as a clerk's click does.
void typeControlNumberAndSave(PERegisterForm &w, const QString &number)
{
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w, 2000));
    w.txtControlNo->setFocus();
    w.txtControlNo->selectAll();
    QTest::keyClicks(w.txtControlNo, number);
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
}

QStringList requestsOf(Fixture &fx, const QString &idNum)
{
    QStringList requests;
    const db::Recordset rs = fx.query(QStringLiteral("SELECT ControlNum, Status, PackageID FROM QUINSET.tbQuinsetRequest"
                                                     " WHERE IDNum = ? ORDER BY RequestID"),
                                      {idNum});
    for (const auto &row : rs.rows())
        requests << row.value(0).toString() + QLatin1Char('/') + row.value(1).toString() + QLatin1Char('/')
                        + row.value(2).toString();
    return requests;
}

QString packageName(Fixture &fx, const QString &packageId)
{
    return fx.query(QStringLiteral("SELECT Description FROM BUILD_FILE.tbPackage WHERE PackageID = ?"), {packageId})
        .field(0)
        .toString();
}

} // namespace

class TestVisitPostings : public QObject
{
    Q_OBJECT
private slots:
    void cancelledPostingsNumberIsFreeAtSave_data();
    void cancelledPostingsNumberIsFreeAtSave();
    void numberCancelledAndTypedAgainOpensTheVisit();
};

void TestVisitPostings::cancelledPostingsNumberIsFreeAtSave_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("requests");

    // 00003 is the cancelled posting of PEÑA, JOSE MARI.
    QTest::newRow("package posting, cancelled posting's number")
        << false << "00000005" << "00003" << QStringList{"00003//04"};
    QTest::newRow("registration editing, cancelled posting's number")
        << true << "00000001" << "00003" << QStringList{"00003//04"};
}

void TestVisitPostings::cancelledPostingsNumberIsFreeAtSave()
{
    QFETCH(bool, editing);
    QFETCH(QString, hospNum);
    QFETCH(QString, number);
    QFETCH(QStringList, requests);
    Fixture fx;
    const QString idNum = fx.query(QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutpatient WHERE HospNum = ?"),
                                   {hospNum}).field(0).toString();
    auto save = [&](PERegisterForm &w) {
        fx.messages.clear();
        fx.answer(vbNo);
        typeControlNumberAndSave(w, number);
        if (w.isVisible())
            w.close();
    };
    if (editing) {
        fx.answer(vbOK);
        fx.answer(vbYes);
        testsupport::inModal<frmPERegisterEditing>([&](frmPERegisterEditing &w) { save(w); });
    } else {
        testsupport::inModal<frmPERegister>([&](frmPERegister &w) { save(w); });
    }
    searchHospitalNumber(fx, hospNum);
    QCOMPARE(requestsOf(fx, idNum), requests);
    QCOMPARE(fx.messageTexts().value(0), QStringLiteral("Data successfully saved. Do you want to print chargeslips?"));
    // The cancelled posting keeps its number.
    QCOMPARE(requestsOf(fx, QStringLiteral("0000000003B")), QStringList{"00003/C/01"});
}

// A visit whose posting was cancelled and posted again under the same
// number is one line of the search by that number, and the search opens it.
void TestVisitPostings::numberCancelledAndTypedAgainOpensTheVisit()
{
    Fixture fx;
    testsupport::inModal<frmPERegister>([&](frmPERegister &w) {
        // The visit's package and examiner come with it.
        QCOMPARE(w.txtPackageCode->text(), QStringLiteral("01"));
        fx.answer(vbNo);
        typeControlNumberAndSave(w, QStringLiteral("00003"));
        if (w.isVisible())
            w.close();
    });
    searchHospitalNumber(fx, QStringLiteral("00000003"));
    QCOMPARE(requestsOf(fx, QStringLiteral("0000000003B")), (QStringList{"00003/C/01", "00003//01"}));

    fx.messages.clear();
    fx.answer(vbOK);
    fx.answer(vbNo);
    QString listed;
    searchtest::inWindow<frmSearcher>(QStringLiteral("SearchPatient"), [&](frmSearcher &f) {
        testsupport::type(f.txtControlNo, QStringLiteral("00003"));
        fx.clearStatements();
        testsupport::enter(f.txtControlNo);
        listed = f.lblNumber->text();
    });
    QCOMPARE(listed, QStringLiteral("1"));
    QCOMPARE(fx.messageTexts(), (QStringList{"Package " + packageName(fx, "01") + " was already charged to this patient.",
                                             "Do you want to edit information?"}));
}

VELMORA_TEST_MAIN(TestVisitPostings)
#include "tst_visitpostings.moc"
