/*
 * Tests clsOtherCountry, which saves its 133 saved properties through one stored procedure and its
 * extras through a second, and loads them again with view kind '6' plus a patient-information
 * lookup. Tests also cover the sheet frmPEOtherCountry and its result entry frmExamOtherCountry:
 * saving from them, reloading every control, closing, and printing through frmReportView. A
 * ClientFixture records every statement and message box, so tests compare exact statement texts
 * and message counts. Checked states and option indexes are stored as marks, and one test checks
 * how each stored mark loads.
 */
#include "tst_clientsheet_support.h"

#include "exam/MemoBox.h"
#include "tst_exam_support.h"

#include "controls/MsgBox.h"
#include "exam/overseas/clsOtherCountry.h"
#include "exam/overseas/frmExamOtherCountry.h"
#include "exam/overseas/frmPEOtherCountry.h"

#include "reportengine/PageLayout.h"
#include "reportengine/Report.h"
#include "reports/frmReportView.h"
#include "support/PdfWords.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QRadioButton>

using exam::clsOtherCountry;
using platform::Forms;
using testsupport::Fixture;

namespace {

// A distinct value for every saved property, with blanks and an apostrophe
// where a careless save would lose them; codes and the date as the sheet writes them.
void fillRecord(clsOtherCountry &record)
{
    // Each saved property first gets a distinct value; the keys, the doctor codes and the date are
    // then overwritten with the real values the lookups need.
    examtest::fillDistinct(record, clsOtherCountry::SavedProperties());
    record.setValue(QStringLiteral("HospNum"), QStringLiteral("00000001"));
    record.setValue(QStringLiteral("IDNum"), QStringLiteral("OC-0001"));
    record.setValue(QStringLiteral("Remarks"), QStringLiteral("O'NEIL'S"));
    // Code 1001 resolves to SANTOS, MARIA ELENA REYES and 1002 to DELA CRUZ, JOSE MANALO, as the
    // load shows.
    record.setValue(QStringLiteral("Examiner"), QStringLiteral("1001"));
    record.setValue(QStringLiteral("DeptHead"), QStringLiteral("1002"));
    record.setValue(QStringLiteral("ResultDate"), QStringLiteral("03/05/2024"));
}

} // namespace

class TestOtherCountry : public QObject
{
    Q_OBJECT
private slots:
    void saveSendsTheValuesInOrderAndReadsThemBack();
    void noSavedResultEmptiesTheValuesButKeepsTheNames();
    void failedSaveSaysSoAndAnswersFalse();
    void newEntryStoresTheDesignCodes();
    void sheetRoundTripShowsEverySavedValue();
    void storedMarksLoad_data();
    void storedMarksLoad();
    void closingClearsTheKey();
    void printedFormShowsTheSavedExamination();
    void longRemarksPrintWholeInsideThePage();
};

void TestOtherCountry::saveSendsTheValuesInOrderAndReadsThemBack()
{
    clientsheet::ClientFixture f{QString()};
    clsOtherCountry record;
    fillRecord(record);
    // Neither property is among the saved ones, so neither may appear in the save statement.
    record.setValue(QStringLiteral("LastName"), QStringLiteral("NOT SENT"));
    record.setValue(QStringLiteral("ExaminerName"), QStringLiteral("NOT SENT"));
    QVERIFY(record.Save_Data());
    QStringList values;
    // Read after a save, so the list holds what a save leaves in the record.
    for (const QString &name : clsOtherCountry::SavedProperties())
        values << record.value(name);
    QCOMPARE(values.size(), 133);
    // Two extras changed, so the second statement shows them: the ID number, two empty extras,
    // 'D', then the padded remark with its apostrophe doubled.
    record.setValue(QStringLiteral("Speech"), QStringLiteral("D"));
    record.setValue(QStringLiteral("PERemarks"), QStringLiteral(" O'HARA "));
    f.clearStatements();
    QVERIFY(record.Save_Data());
    // The 133 values, then what the sheet shows beyond them, in one transaction.
    QCOMPARE(f.statements().filter(QStringLiteral("spQns_Save")),
             (QStringList{QStringLiteral("QuinSet..spQns_SavePEOtherCountry ") + examtest::quotedList(values),
                          QStringLiteral("QUINSET..spQns_SaveOtherCountryExtras 'OC-0001','','','D',' O''HARA '")}));
    QVERIFY(f.messages.isEmpty());

    clsOtherCountry loaded;
    // Overwritten by the name the patient lookup returns.
    loaded.setValue(QStringLiteral("LastName"), QStringLiteral("STALE"));
    QVERIFY(loaded.Search_Data(QStringLiteral("OC-0001")));
    QVERIFY(f.statements().contains(QStringLiteral("Quinset..spQns_ViewResult '6', 'OC-0001'")));
    QVERIFY(f.statements().contains(QStringLiteral("Quinset..spQns_SearchPatientsInfo '00000001'")));
    // Every saved and extra property loads back equal to what was saved.
    for (const QString &name : clsOtherCountry::SavedProperties() + clsOtherCountry::ExtraProperties())
        QCOMPARE(loaded.value(name), record.value(name));
    QCOMPARE(loaded.value(QStringLiteral("ExaminerName")), QStringLiteral("SANTOS, MARIA ELENA REYES"));
    QCOMPARE(loaded.value(QStringLiteral("DeptHeadName")), QStringLiteral("DELA CRUZ, JOSE MANALO"));
    QCOMPARE(loaded.value(QStringLiteral("LastName")), QStringLiteral("DELA CRUZ"));
    QCOMPARE(loaded.value(QStringLiteral("FirstName")), QStringLiteral("JUAN"));
    QCOMPARE(loaded.value(QStringLiteral("MiddleName")), QStringLiteral("SANTOS"));
}

void TestOtherCountry::noSavedResultEmptiesTheValuesButKeepsTheNames()
{
    clientsheet::ClientFixture f{QString()};
    clsOtherCountry record;
    fillRecord(record);
    record.setValue(QStringLiteral("LastName"), QStringLiteral("KEPT"));
    record.setValue(QStringLiteral("ExaminerName"), QStringLiteral("GONE"));
    // An empty key finds nothing, so the search answers false.
    QVERIFY(!record.Search_Data(QString()));
    QCOMPARE(f.statements().last(), QStringLiteral("Quinset..spQns_ViewResult '6', ''"));
    for (const QString &name : clsOtherCountry::SavedProperties())
        QVERIFY2(record.value(name).isEmpty(), qPrintable(name));
    QVERIFY(record.value(QStringLiteral("ExaminerName")).isEmpty());
    // The patient's names are not cleared: LastName keeps the value set before the search.
    QCOMPARE(record.value(QStringLiteral("LastName")), QStringLiteral("KEPT"));
}

void TestOtherCountry::failedSaveSaysSoAndAnswersFalse()
{
    clientsheet::ClientFixture f{QString()};
    // Without the result table the save fails at the database.
    f.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetOtherCountryResult"));
    clsOtherCountry record;
    fillRecord(record);
    QVERIFY(!record.Save_Data());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().text.startsWith(QStringLiteral("ERROR : ")));
    QCOMPARE(f.messages.first().title, QStringLiteral("Message"));
    // One OK-only box titled "Message" whose text starts "ERROR : ".
    QCOMPARE(f.messages.first().buttons, int(platform::vbOKOnly));

    // Nothing of a refused save is kept, its extras neither.
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) AS n FROM QUINSET.tbQuinsetOtherCountryExtra")).text(QStringLiteral("n")),
             QStringLiteral("0"));

    // The sheet stays open with its entries and says nothing of success.
    auto &sheet = Forms::load<frmPEOtherCountry>();
    clientsheet::handOver(sheet);
    clientsheet::resultEntry<frmExamOtherCountry>(sheet);
    sheet.txtHt->setText(QStringLiteral("170"));
    f.messages.clear();
    // On a failed save the sheet stays loaded, keeps its typed height and shows exactly one error.
    sheet.cmdSave->click();
    QVERIFY(Forms::exists<frmPEOtherCountry>());
    QCOMPARE(sheet.txtHt->text(), QStringLiteral("170"));
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().text.startsWith(QStringLiteral("ERROR : ")));
    sheet.cmdCancel->click();
}

void TestOtherCountry::newEntryStoresTheDesignCodes()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPEOtherCountry>();
    // A fresh sheet opens on today's date; the saved result below carries 03/05/2024 instead.
    QCOMPARE(sheet.dtExamDate->Value().date(), QDate::currentDate());
    clientsheet::handOver(sheet);
    // Only the examiner code is typed; every other control keeps its design value.
    Forms::load<frmExamOtherCountry>().txtECode->setText(QStringLiteral("1001"));
    clientsheet::resultEntry<frmExamOtherCountry>(sheet);
    sheet.cmdSave->click();
    QVERIFY(!Forms::exists<frmPEOtherCountry>());
    QCOMPARE(f.messageTexts().last(), QStringLiteral("Data successfully saved."));

    clsOtherCountry saved;
    QVERIFY(saved.Search_Data(QStringLiteral("0000000001B")));
    // Untouched, the sheet stores "1" for each of PE1 to PE22 and for the four normal marks, and
    // "0" for each of the five tests.
    for (int n = 1; n <= 22; ++n)
        QCOMPARE(saved.value(QStringLiteral("PE%1").arg(n)), QStringLiteral("1"));
    for (const char *mark : {"ChestNormal", "ECGNormal", "UrineNormal", "CBCNormal"})
        QCOMPARE(saved.value(QLatin1String(mark)), QStringLiteral("1"));
    for (const char *test : {"Fecalysis", "HIV", "Syphilis", "Hepatitis", "Malaria"})
        QCOMPARE(saved.value(QLatin1String(test)), QStringLiteral("0"));
    QCOMPARE(saved.value(QStringLiteral("ColorVision1")), QStringLiteral("A"));
    QCOMPARE(saved.value(QStringLiteral("ColorVision2")), QString());
    QCOMPARE(saved.value(QStringLiteral("XrayChest")), QStringLiteral("P"));
    QCOMPARE(saved.value(QStringLiteral("PsychologicalTest")), QString());
    QCOMPARE(saved.value(QStringLiteral("ResultDate")), QStringLiteral("03/05/2024"));
    QCOMPARE(saved.value(QStringLiteral("Examiner")), QStringLiteral("1001"));
}

void TestOtherCountry::sheetRoundTripShowsEverySavedValue()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPEOtherCountry>();
    clientsheet::handOver(sheet);
    auto &entry = Forms::load<frmExamOtherCountry>();
    QList<QLineEdit *> boxes;
    // Editable, enabled boxes of the sheet whose names start with "txt", plus every "txt" box of
    // the entry form.
    for (QLineEdit *box : sheet.findChildren<QLineEdit *>())
        if (!box->isReadOnly() && box->isEnabled() && box->objectName().startsWith(QLatin1String("txt")))
            boxes << box;
    for (QLineEdit *box : entry.findChildren<QLineEdit *>())
        if (box->objectName().startsWith(QLatin1String("txt")))
            boxes << box;
    QMap<QString, QString> typed;
    int i = 0;
    for (QLineEdit *box : boxes) {
        // The doctors' names come from their codes.
        if (box->objectName() == QLatin1String("txtExaminer") || box->objectName() == QLatin1String("txtDeptHead"))
            continue;
        // Values cycle 0 to 9; the text the box actually holds is recorded, under the window name
        // followed by the box name.
        const QString value = QString::number(i++ % 10);
        box->setText(value);
        typed.insert(box->window()->objectName() + box->objectName(), box->text());
    }
    entry.txtECode->setText(QStringLiteral("1001"));
    // A real code, so the examiner's name can be looked up on reload.
    typed.insert(QStringLiteral("frmExamOtherCountrytxtECode"), QStringLiteral("1001"));
    (*sheet.chkPE)[3]->setCheckState(Qt::Unchecked);
    (*sheet.chkPE)[22]->setCheckState(Qt::PartiallyChecked);
    sheet.optColor->setChecked(1);
    sheet.optSpeech->setChecked(1);
    entry.optXray->setChecked(1);
    (*entry.chkNormal)[2]->setCheckState(Qt::Unchecked);
    entry.optPositive[1]->setChecked(true);
    entry.optPsycho->setChecked(1);
    clientsheet::resultEntry<frmExamOtherCountry>(sheet);
    sheet.cmdSave->click();
    QVERIFY(!Forms::exists<frmPEOtherCountry>());

    auto &again = Forms::instance<frmPEOtherCountry>();
    again.AdmissionNumber = QStringLiteral("0000000001B");
    again.load();
    auto &entryAgain = Forms::load<frmExamOtherCountry>();
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        // Keys starting with "frmExam" belong to the entry form, all others to the sheet; the
        // window name is cut off to leave the box name.
        QWidget *window = it.key().startsWith(QLatin1String("frmExam")) ? static_cast<QWidget *>(&entryAgain) : &again;
        const QString name = it.key().mid(window->objectName().size());
        QCOMPARE(testsupport::control<QLineEdit>(window, name.toLatin1().constData())->text(), it.value());
    }
    QCOMPARE(again.txtSname->text(), QStringLiteral("DELA CRUZ"));
    QCOMPARE(entryAgain.txtExaminer->text(), QStringLiteral("SANTOS, MARIA ELENA REYES"));
    QCOMPARE(again.dtExamDate->Value().date(), QDate(2024, 3, 5));
    QCOMPARE((*again.chkPE)[3]->checkState(), Qt::Unchecked);
    // Box 4 was left alone and stays checked.
    QCOMPARE((*again.chkPE)[4]->checkState(), Qt::Checked);
    QCOMPARE((*again.chkPE)[22]->checkState(), Qt::PartiallyChecked);
    QCOMPARE(again.optColor->checkedIndex(), 1);
    QCOMPARE(again.optSpeech->checkedIndex(), 1);
    QCOMPARE(entryAgain.optXray->checkedIndex(), 1);
    QCOMPARE((*entryAgain.chkNormal)[2]->checkState(), Qt::Unchecked);
    QVERIFY(entryAgain.optPositive[1]->isChecked());
    // The first test was left alone and reads back negative.
    QVERIFY(entryAgain.optNegative[0]->isChecked());
    QCOMPARE(entryAgain.optPsycho->checkedIndex(), 1);
    again.cmdCancel->click();
}

void TestOtherCountry::storedMarksLoad_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("state");
    QTest::newRow("0") << "0" << int(Qt::Unchecked);
    QTest::newRow("1") << "1" << int(Qt::Checked);
    QTest::newRow("2") << "2" << int(Qt::PartiallyChecked);
    // A mark outside 0 to 2 loads as unchecked.
    QTest::newRow("7 out of range") << "7" << int(Qt::Unchecked);
}

void TestOtherCountry::storedMarksLoad()
{
    QFETCH(QString, stored);
    QFETCH(int, state);
    clientsheet::ClientFixture f{QString()};
    clsOtherCountry record;
    fillRecord(record);
    record.setValue(QStringLiteral("PE1"), stored);
    record.setValue(QStringLiteral("CBCNormal"), stored);
    record.setValue(QStringLiteral("ColorVision1"), QString());
    record.setValue(QStringLiteral("ColorVision2"), QString());
    record.setValue(QStringLiteral("PsychologicalTest"), stored);
    QVERIFY(record.Save_Data());
    auto &sheet = Forms::instance<frmPEOtherCountry>();
    sheet.AdmissionNumber = QStringLiteral("OC-0001");
    sheet.load();
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(int((*sheet.chkPE)[0]->checkState()), state);
    QCOMPARE(int((*Forms::load<frmExamOtherCountry>().chkNormal)[3]->checkState()), state);
    // Empty color vision marks leave no option chosen, and so does the psychological test stored
    // as any of these marks.
    QCOMPARE(sheet.optColor->checkedIndex(), -1);
    QCOMPARE(Forms::load<frmExamOtherCountry>().optPsycho->checkedIndex(), -1);
    sheet.cmdCancel->click();
}

void TestOtherCountry::closingClearsTheKey()
{
    clientsheet::ClientFixture f{QString()};
    clsOtherCountry record;
    fillRecord(record);
    QVERIFY(record.Save_Data());
    auto &sheet = Forms::instance<frmPEOtherCountry>();
    sheet.AdmissionNumber = QStringLiteral("OC-0001");
    sheet.load();
    QCOMPARE(sheet.txtIDNum->text(), QStringLiteral("OC-0001"));
    sheet.cmdCancel->click();
    auto &fresh = Forms::load<frmPEOtherCountry>();
    // Closing cleared the admission number, so a fresh sheet has no ID number and shows the design
    // checks again.
    QVERIFY(fresh.AdmissionNumber.isEmpty());
    QVERIFY(fresh.txtIDNum->text().isEmpty());
    QCOMPARE((*fresh.chkPE)[0]->checkState(), Qt::Checked);
    fresh.cmdCancel->click();
}

void TestOtherCountry::printedFormShowsTheSavedExamination()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPEOtherCountry>();
    clientsheet::handOver(sheet);
    sheet.txtHt->setText(QStringLiteral("171"));
    (*sheet.txtPEFindings)[10]->setText(QStringLiteral("MURMUR"));
    sheet.txtPERemarks->setText(QStringLiteral("SEE CARDIOLOGIST"));
    sheet.txtUAudio->setText(QStringLiteral("25DB"));
    sheet.optSpeech->setChecked(1);
    auto &entry = Forms::load<frmExamOtherCountry>();
    entry.txtECode->setText(QStringLiteral("1002"));
    entry.txtHCode->setText(QStringLiteral("1001"));
    entry.txtRecommendations->setText(QStringLiteral("FIT TO WORK"));
    clientsheet::resultEntry<frmExamOtherCountry>(sheet);
    QString text;
    testsupport::inModal<frmReportView>([&](frmReportView &v) {
        // The text is read while the viewer is open, then the viewer is closed so the print
        // returns.
        text = Globals::CurrentReport->document().toPlainText();
        v.close();
    });
    sheet.cmdPrint->click();
    // Printing closes the sheet.
    QVERIFY(!Forms::exists<frmPEOtherCountry>());
    for (const QString &expected : {Globals::HospitalName, QStringLiteral("DELA CRUZ, JUAN SANTOS"),
                                    QStringLiteral("0000000001B"), QStringLiteral("171"), QStringLiteral("MURMUR"),
                                    QStringLiteral("FIT TO WORK"), QStringLiteral("03/05/2024"),
                                    QStringLiteral("SEE CARDIOLOGIST"), QStringLiteral("Audiometry: 25DB"),
                                    QStringLiteral("defective): D"),
                                    QStringLiteral("DELA CRUZ, JOSE MANALO"), QStringLiteral("SANTOS, MARIA ELENA REYES")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

void TestOtherCountry::longRemarksPrintWholeInsideThePage()
{
    // The page check needs the words and their positions from the PDF, read by pdftotext.
    if (!testsupport::canReadPdf())
        QSKIP("pdftotext is not installed");
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPEOtherCountry>();
    clientsheet::handOver(sheet);
    // As long as the box takes, without a blank.
    const QString remarks = QStringLiteral("QZJXW").repeated(10);
    sheet.txtPERemarks->setText(remarks);
    QCOMPARE(sheet.txtPERemarks->text(), remarks);
    auto &entry = Forms::load<frmExamOtherCountry>();
    entry.txtECode->setText(QStringLiteral("1002"));
    entry.txtHCode->setText(QStringLiteral("1001"));
    clientsheet::resultEntry<frmExamOtherCountry>(sheet);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("OtherCountries.pdf"));
    bool saved = false;
    testsupport::inModal<frmReportView>([&](frmReportView &v) {
        saved = Globals::CurrentReport->exportPdf(pdf);
        v.close();
    });
    sheet.cmdPrint->click();
    QVERIFY(saved);
    const auto format = reportengine::Report::pageFormat();
    // The printable area: its top left is at the page margins and its size is the content size of
    // the page format.
    const QRectF content(QPointF(format.margins.left(), format.margins.top()), format.content());
    // Answers an empty text when the whole remark lies inside that area, otherwise a description
    // of what is misplaced.
    const QString problem = testsupport::misplacedValue(testsupport::pdfWords(pdf), remarks, content);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

VELMORA_TEST_MAIN(TestOtherCountry)
#include "tst_othercountry.moc"
