/*
 * Drives the out-patient and other examination request windows, and the RequestLine helpers behind
 * them, against a Fixture that records the SQL statements and message boxes. RequestLine builds a
 * catalogue line from a description and code, wraps it with a position and section code, and
 * parses each part back out. The window tests tick items in the per-station lists, watch lines
 * appear in lstAddExams, and compare the spQns_Save2LogBook statements that saving produces. Most
 * tests build their Fixture first, open a window with openWith, and end by unloading it, or by
 * checking that saving closed it, before calling testsupport::settle.
 */
#include "charges/RequestLine.h"
#include "charges/frmOtherRequest.h"
#include "charges/frmOutRequest.h"
#include "controls/Form.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using platform::Forms;
using testsupport::Fixture;

namespace {

// Matches on the description parsed out of each item's text rather than on the raw text, so the
// lookup works whatever position and code the line carries. A missing item stops the whole run
// through qFatal instead of failing only the current test.
QListWidgetItem *examItem(ExamRequestWindow &f, int station, const QString &description)
{
    // lstExams is indexed by station in tab order: 0 is the X-Ray list, 1 Laboratory, on up to 6
    // for Heart.
    QListWidget *list = (*f.lstExams)[station];
    for (int i = 0; i < list->count(); ++i)
        if (RequestLine::description(list->item(i)->text()) == description)
            return list->item(i);
    qFatal("no examination %s", qPrintable(description));
}

// A check as the user makes it: a click in the box of the item.
void toggle(ExamRequestWindow &f, int station, const QString &description)
{
    QListWidgetItem *item = examItem(f, station, description);
    // The windows react to the change of check state, so calling toggle twice on one item unchecks
    // and then rechecks it.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// The hospital number is set exactly as given, padding included;
// outRequestSavesEachLineWithEmptyDoctor depends on this to check trimming.
template<class T> T &openWith(const QString &hospNo)
{
    auto &f = Forms::load<T>();
    f.txtSname->setText(QStringLiteral("DELA CRUZ"));
    f.txtFname->setText(QStringLiteral("JUAN"));
    f.txtMname->setText(QStringLiteral("SANTOS"));
    f.txtHospNo->setText(hospNo);
    return f;
}

} // namespace

// Opens one of the two request windows with a patient.
using RequestOpener = std::function<ExamRequestWindow &()>;
// Registering the std::function type lets QTest carry a window opener as a data column, so one
// escape test covers both window classes.
Q_DECLARE_METATYPE(RequestOpener)

class TestRequest : public QObject
{
    Q_OBJECT
private slots:
    void lineRoundTrip_data();
    void lineRoundTrip();
    void designDiffersOnlyWhereItShould();
    void cataloguesLoadSortedUnderTheXrayTab();
    void tabClickShowsOneListAndItsHeading();
    void outRequestSavesEachLineWithEmptyDoctor();
    void otherRequestSendsTrimmedDoctor();
    void recheckAddsSecondLineAndCancelClearsThatItem();
    void emptyListSavesNothingAndCloses();
    void failedLineWritesNone();
    void escKeepsTheWindowAndTheChosenExaminations_data();
    void escKeepsTheWindowAndTheChosenExaminations();
};

void TestRequest::lineRoundTrip_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("sentDescription");
    QTest::addColumn<QString>("sentCode");
    QTest::newRow("short") << "CHEST PA" << "X001" << 3 << "CHEST PA" << "X001";
    // The 48-character description comes back as its first 35 characters, trailing space included;
    // lineRoundTrip compares after vb::Trim, so that space does not count.
    QTest::newRow("cut at 35") << "TRANSVAGINAL ULTRASOUND WITH COLOR DOPPLER STUDY" << "U003" << 0
                               << "TRANSVAGINAL ULTRASOUND WITH COLOR " << "U003";
    QTest::newRow("short code, big position") << "ECG" << "E1" << 9999 << "ECG" << "E1";
    // An empty code must survive the round trip as an empty string.
    QTest::newRow("null code") << "ECG" << "" << 12 << "ECG" << "";
}

void TestRequest::lineRoundTrip()
{
    QFETCH(QString, description);
    QFETCH(QString, code);
    QFETCH(int, position);
    QFETCH(QString, sentDescription);
    QFETCH(QString, sentCode);
    // Section, position and code must come back exactly; only the description is compared trimmed.
    const QString line = RequestLine::requestedLine(RequestLine::catalogueLine(description, code), position,
                                                    QStringLiteral("US"));
    QCOMPARE(RequestLine::section(line), QStringLiteral("US"));
    QCOMPARE(RequestLine::position(line), position);
    QCOMPARE(RequestLine::code(line), sentCode);
    QCOMPARE(RequestLine::description(line), vb::Trim(sentDescription));
}

void TestRequest::designDiffersOnlyWhereItShould()
{
    Fixture fx;
    auto &other = Forms::load<frmOtherRequest>();
    auto &out = Forms::load<frmOutRequest>();
    QCOMPARE(other.windowTitle(), QStringLiteral("Other Request"));
    QCOMPARE(out.windowTitle(), QStringLiteral("Out-Patient Request Entry"));
    QVERIFY(other.txtControlNo && other.txtControlNo->isReadOnly());
    // The out-patient window has no control number at all: neither the member pointer nor a child
    // widget of that name exists.
    QVERIFY(!out.txtControlNo);
    QVERIFY(!out.findChild<QLineEdit *>(QStringLiteral("txtControlNo")));
    QStringList tabs;
    for (int i = 0; i < out.lblExam->count(); ++i)
        tabs << (*out.lblExam)[i]->text();
    QCOMPARE(tabs, (QStringList{"X-Ray", "Laboratory", "Ultrasound", "CT-Scan", "Audiometry", "Nuclear", "Heart"}));
    Forms::unload<frmOtherRequest>();
    Forms::unload<frmOutRequest>();
    testsupport::settle();
}

void TestRequest::cataloguesLoadSortedUnderTheXrayTab()
{
    Fixture fx;
    auto &f = openWith<frmOutRequest>(QStringLiteral("00000001"));
    QStringList texts;
    for (int i = 0; i < fx.statements().size(); ++i)
        texts << fx.statements().at(i);
    // Loading the window records exactly one catalogue query per station, in tab order, and
    // nothing else.
    QCOMPARE(texts, (QStringList{"STATION..XrayExams", "STATION..LaboratoryExams", "STATION..UltraExams",
                                 "STATION..CTExams", "STATION..AudioExams", "STATION..NuclearExams",
                                 "STATION..HSExams"}));
    QListWidget *lab = (*f.lstExams)[1];
    QVERIFY(lab->count() >= 8);
    // Each adjacent pair must be in non-decreasing order of their full text, so the list is sorted
    // ascending.
    for (int i = 1; i < lab->count(); ++i)
        QVERIFY(lab->item(i - 1)->text() <= lab->item(i)->text());
    QCOMPARE(lab->item(0)->checkState(), Qt::Unchecked);
    f.show();
    // On first display only the X-Ray list is visible, and the heading names that section.
    QVERIFY((*f.lstExams)[0]->isVisible());
    for (int i = 1; i < 7; ++i)
        QVERIFY(!(*f.lstExams)[i]->isVisible());
    QCOMPARE(f.lblHeading->text(), QStringLiteral(" X-Ray Section"));
    Forms::unload<frmOutRequest>();
    testsupport::settle();
}

void TestRequest::tabClickShowsOneListAndItsHeading()
{
    Fixture fx;
    auto &f = openWith<frmOutRequest>(QStringLiteral("00000001"));
    f.show();
    // Clicking the last tab must swap both the visible list and the heading, and move the
    // highlight colour from tab 0 to tab 6.
    QTest::mouseClick((*f.lblExam)[6], Qt::LeftButton);
    QCOMPARE(f.lblHeading->text(), QStringLiteral(" Heart Station Section"));
    for (int i = 0; i < 7; ++i)
        QCOMPARE((*f.lstExams)[i]->isVisible(), i == 6);
    QVERIFY((*f.lblExam)[6]->styleSheet().contains(QStringLiteral("rgb(0,128,128)")));
    QVERIFY(!(*f.lblExam)[0]->styleSheet().contains(QStringLiteral("rgb(0,128,128)")));
    Forms::unload<frmOutRequest>();
    testsupport::settle();
}

void TestRequest::outRequestSavesEachLineWithEmptyDoctor()
{
    Fixture fx;
    // The padded hospital number must appear trimmed in every statement.
    auto &f = openWith<frmOutRequest>(QStringLiteral(" 00000001 "));
    toggle(f, 0, QStringLiteral("CHEST PA"));
    toggle(f, 2, QStringLiteral("TRANSVAGINAL ULTRASOUND WITH COLOR"));
    toggle(f, 1, QStringLiteral("URINALYSIS"));
    QCOMPARE(f.lstAddExams->count(), 3);
    // Clearing here leaves only the statements that the save click issues.
    fx.clearStatements();
    f.cmdSave->click();
    // One call per added line, in the order the items were ticked: each carries its station's
    // section code (XR for station 0, US for 2, LB for 1), an empty doctor, and the Fixture's
    // default user.
    QCOMPARE(fx.statements().filter(QStringLiteral("spQns_Save2LogBook")),
             (QStringList{"QUINSET..spQns_Save2LogBook '00000001','X001','CHEST PA','XR','','ADMIN'",
                          "QUINSET..spQns_Save2LogBook '00000001','U003','TRANSVAGINAL ULTRASOUND WITH COLOR','US',"
                          "'','ADMIN'",
                          "QUINSET..spQns_Save2LogBook '00000001','L002','URINALYSIS','LB','','ADMIN'"}));
    auto rows = fx.query(QStringLiteral("SELECT count(*) AS n FROM QUINSET.tbQuinsetLogBook WHERE HospNum = '00000001'"));
    QCOMPARE(rows.text("n"), QStringLiteral("3"));
    testsupport::settle();
    // A successful save closes the window by itself.
    QVERIFY(!Forms::exists<frmOutRequest>());
}

void TestRequest::otherRequestSendsTrimmedDoctor()
{
    Fixture fx(QStringLiteral("NURSE1"));
    auto &f = openWith<frmOtherRequest>(QStringLiteral("00000001"));
    f.txtControlNo->setText(QStringLiteral("00001"));
    // The doctor code is set on the form with padding and must be sent trimmed, together with the
    // user the Fixture was built with.
    f.RequestDoctor = QStringLiteral(" 1002 ");
    toggle(f, 4, QStringLiteral("PURE TONE AUDIOMETRY"));
    // saveStatements is called directly rather than through cmdSave, so the window is still there
    // to unload below.
    QCOMPARE(f.saveStatements(),
             QStringList{"QUINSET..spQns_Save2LogBook '00000001','A001','PURE TONE AUDIOMETRY','AU','1002','NURSE1'"});
    Forms::unload<frmOtherRequest>();
    testsupport::settle();
}

void TestRequest::recheckAddsSecondLineAndCancelClearsThatItem()
{
    Fixture fx;
    auto &f = openWith<frmOutRequest>(QStringLiteral("00000001"));
    toggle(f, 1, QStringLiteral("URINALYSIS"));
    toggle(f, 1, QStringLiteral("URINALYSIS"));
    // Check, uncheck, recheck: the count of 3 below, with two identical urinalysis statements,
    // shows that unchecking did not remove the first line.
    toggle(f, 1, QStringLiteral("URINALYSIS"));
    toggle(f, 1, QStringLiteral("FECALYSIS"));
    QCOMPARE(f.lstAddExams->count(), 3);
    QCOMPARE(f.saveStatements().count(QStringLiteral(
                 "QUINSET..spQns_Save2LogBook '00000001','L002','URINALYSIS','LB','','ADMIN'")),
             2);

    // Cancelling the fecalysis line clears exactly its check and adds nothing.
    f.show();
    // Row 2 is the fecalysis line, the last one added; double-clicking the current line cancels
    // it.
    QListWidgetItem *line = f.lstAddExams->item(2);
    f.lstAddExams->setCurrentItem(line);
    emit f.lstAddExams->itemDoubleClicked(line);
    QCOMPARE(f.lstAddExams->count(), 2);
    QCOMPARE(examItem(f, 1, QStringLiteral("FECALYSIS"))->checkState(), Qt::Unchecked);
    QCOMPARE(examItem(f, 1, QStringLiteral("URINALYSIS"))->checkState(), Qt::Checked);

    // A line whose ending names no section is just removed.
    f.lstAddExams->addItem(QStringLiteral("STRAY LINE"));
    // The stray line sits at row 2 again because the fecalysis line was removed above.
    f.lstAddExams->setCurrentRow(2);
    emit f.lstAddExams->itemDoubleClicked(f.lstAddExams->item(2));
    QCOMPARE(f.lstAddExams->count(), 2);
    Forms::unload<frmOutRequest>();
    testsupport::settle();
}

void TestRequest::emptyListSavesNothingAndCloses()
{
    Fixture fx;
    auto &f = openWith<frmOutRequest>(QStringLiteral("00000001"));
    fx.clearStatements();
    f.cmdSave->click();
    // Saving with nothing added records no statement and shows no message, yet the window still
    // closes.
    QVERIFY(fx.statements().isEmpty());
    QVERIFY(fx.messages.isEmpty());
    testsupport::settle();
    QVERIFY(!Forms::exists<frmOutRequest>());
}

void TestRequest::failedLineWritesNone()
{
    Fixture fx;
    // The second line of the request is refused by the server.
    fx.query("CREATE TRIGGER QUINSET.trRefuse BEFORE INSERT ON tbQuinsetLogBook WHEN NEW.ExamCode = 'X004' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger is created before the window opens, so it is already in place when saving writes
    // the lines.
    auto &f = openWith<frmOutRequest>(QStringLiteral("00000001"));
    toggle(f, 0, QStringLiteral("CHEST PA"));
    toggle(f, 0, QStringLiteral("SKULL APL"));
    f.cmdSave->click();
    // One critical message and an empty log book: the first line, which was accepted before the
    // refusal, must not remain either.
    QCOMPARE(fx.messages.size(), 1);
    QCOMPARE(fx.messages.first().icon, int(platform::vbCritical));
    auto rows = fx.query(QStringLiteral("SELECT count(*) AS n FROM QUINSET.tbQuinsetLogBook"));
    QCOMPARE(rows.text("n"), QStringLiteral("0"));
    // Nothing lost: the window stays with its lines for another try.
    QVERIFY(Forms::exists<frmOutRequest>());
    QCOMPARE(f.lstAddExams->count(), 2);
    Forms::unload<frmOutRequest>();
    testsupport::settle();
}

void TestRequest::escKeepsTheWindowAndTheChosenExaminations_data()
{
    QTest::addColumn<RequestOpener>("open");
    QTest::newRow("out-patient request")
        << RequestOpener([]() -> ExamRequestWindow & { return openWith<frmOutRequest>(QStringLiteral("00000001")); });
    QTest::newRow("other request")
        << RequestOpener([]() -> ExamRequestWindow & { return openWith<frmOtherRequest>(QStringLiteral("00000001")); });
}

void TestRequest::escKeepsTheWindowAndTheChosenExaminations()
{
    QFETCH(RequestOpener, open);
    Fixture fx;
    ExamRequestWindow &f = open();
    f.show();
    // Waiting for activation makes sure the window is active before the key handling below.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    toggle(f, 0, QStringLiteral("CHEST PA"));
    // After testsupport::escapeLeavesTheWindowOpen runs on the X-Ray list, the single chosen line
    // must still be listed.
    testsupport::escapeLeavesTheWindowOpen((*f.lstExams)[0]);
    QCOMPARE(f.lstAddExams->count(), 1);
    // The pointer form of unload is used because the window's type is known here only as
    // ExamRequestWindow.
    Forms::unload(&f);
}

VELMORA_TEST_MAIN(TestRequest)
#include "tst_request.moc"
