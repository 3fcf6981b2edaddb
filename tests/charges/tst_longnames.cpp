/*
 * Follows three 30-character names from a patient record through the package posting window, the
 * saved request, the stored table and the cancellation search, checking that no stage cuts them
 * short. The posting window and the search window are handled through inModal callbacks set up
 * before the search window is shown modally. The callbacks read what the boxes show, post package
 * 02 and run a search by hospital number. Afterwards the recorded messages and statements, the
 * stored request and the cancellation window's list are compared with the whole names.
 */
#include "ChargeTestSupport.h"

#include "charges/frmPERegister.h"
#include "charges/frmRequestCancellation.h"
#include "controls/MsgBox.h"
#include "search/frmSearcher.h"

#include <QTest>

using testsupport::Fixture;
using namespace platform;

namespace {

// Names as long as registration takes them (30 characters), longer than the
// posting window's boxes (15, 20, 15).
const QString lastName = QStringLiteral("BUENAVENTURA-MACARAEG DELA PAZ");
const QString firstName = QStringLiteral("MARIA CRISTINA ANGELICA SOFIA");
const QString middleName = QStringLiteral("VILLANUEVA-BAUTISTA DE GUZMANS");

} // namespace

class TestLongNames : public QObject
{
    Q_OBJECT
private slots:
    void postedPackageKeepsTheWholeNames();
};

// From the search window to the stored request and back through the
// cancellation search, as a clerk posts a package.
void TestLongNames::postedPackageKeepsTheWholeNames()
{
    Fixture fx;
    testsupport::startComponents(fx);
    // Patient 00000004 gets the long names before any window reads them.
    fx.query("UPDATE Patient_Data.tbMaster SET LastName = ?, FirstName = ?, MiddleName = ? WHERE HospNum = '00000004'",
             {lastName, firstName, middleName});
    QStringList shown;
    testsupport::inModal<frmPERegister>([&](frmPERegister &w) {
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w, 2000));
        shown << w.txtSname->text() << w.txtFname->text() << w.txtMname->text();
        // Entering package 02 looks it up and fills its lines, so Save has something to post.
        testsupport::typeAndEnter(w.txtPackageCode, QStringLiteral("02"));
        // Queued for the print question that follows a successful save; No skips the slip.
        fx.answer(vbNo); // no slip
        w.cmdSave->click();
        // Cancel only if Save left the window open, so the modal posting window closes either way.
        if (w.isVisible())
            w.cmdCancel->click();
    });
    // Set before the search window opens, since it selects what that window searches for.
    Globals::SearchModeKey = QStringLiteral("SearchPatient");
    testsupport::inModal<frmSearcher>([&](frmSearcher &f) {
        testsupport::type(f.txtHospNo, QStringLiteral("00000004"));
        testsupport::enter(f.txtHospNo);
        f.close();
    });
    Forms::instance<frmSearcher>().showModal();
    testsupport::settle();
    // The save confirmation is the only message, so nothing was refused along the way.
    QCOMPARE(fx.messageTexts(), QStringList{"Data successfully saved. Do you want to print chargeslips?"});
    const QStringList saves = chargetest::statementsStartingWith(fx, QStringLiteral("QUINSET..spQns_SaveRequest_New"));
    QCOMPARE(saves.size(), 1);
    QVERIFY2(saves.first().contains(QStringLiteral("'%1','%2','%3'").arg(lastName, firstName, middleName)),
             qPrintable(saves.first()));
    const db::Recordset request = fx.query(
        "SELECT LastName, FirstName, MiddleName FROM QUINSET.tbQuinsetRequest WHERE IDNum = '0000000004B'");
    QCOMPARE(request.recordCount(), 1);
    QCOMPARE((QStringList{request.text("LastName"), request.text("FirstName"), request.text("MiddleName")}),
             (QStringList{lastName, firstName, middleName}));

    // The cancellation search finds the posting by the beginning of the whole name.
    QStringList found;
    chargetest::inWindow<frmRequestCancellation>(Forms::load<frmRequestCancellation>(), [&](frmRequestCancellation &w) {
        testsupport::typeAndEnter(w.txtSearch, QStringLiteral("BUENAVENTURA-MAC"));
        // Row 0 holds the headings; columns 1 and 2 give the ID number and the full name.
        for (int row = 1; row < w.grdDetails->Rows(); ++row)
            found << w.grdDetails->TextMatrix(row, 1) + QLatin1Char(' ') + w.grdDetails->TextMatrix(row, 2);
    }, [](frmRequestCancellation &w) { w.cmdClose->click(); });
    QCOMPARE(found, QStringList{"0000000004B " + lastName + ", " + firstName + " " + middleName});
    // The posting window's boxes held the whole names too, though they are narrower than the
    // names.
    QCOMPARE(shown, (QStringList{lastName, firstName, middleName}));
}

VELMORA_TEST_MAIN(TestLongNames)
#include "tst_longnames.moc"
