/*
 * Tests the overseas medical history record and its dialog, which is opened from the other-country
 * examination sheet, against a client fixture that records each statement sent and each message
 * box shown. The record tests fill every property, save through the stored procedure and compare
 * the exact statement text, then search the row back. The dialog tests reach
 * frmMedHistOtherCountry only through the sheet's view button, by way of inHistory. Further cases
 * cover a dropped table making saves fail with one ERROR message, stored type codes decoding into
 * option elements, and an empty hospital number that blocks the save.
 */
#include "tst_clientsheet_support.h"
#include "tst_exam_support.h"

#include "exam/overseas/clsMedHistOther.h"
#include "exam/overseas/frmMedHistOtherCountry.h"
#include "exam/overseas/frmPEOtherCountry.h"

#include <QRadioButton>

using exam::clsMedHistOther;
using platform::Forms;

namespace {

// A distinct value for every property, with blanks and one apostrophe.
void fillRecord(clsMedHistOther &record)
{
    // fillDistinct gives each property its own value; the two overrides then add a trailing blank
    // to the key and an apostrophe to one value, so the save text shows whether blanks are kept
    // and quotes are doubled.
    examtest::fillDistinct(record, clsMedHistOther::Properties());
    record.setValue(QStringLiteral("HospNum"), QStringLiteral("00000001 "));
    record.setValue(QStringLiteral("VirusName"), QStringLiteral("D'ENV"));
}

// Opens the sheet's medical history, acts inside it, and waits until it is closed.
void inHistory(frmPEOtherCountry &sheet, const std::function<void(frmMedHistOtherCountry &)> &action)
{
    // The action is registered before the click because the click on the view button is what shows
    // the dialog; the action then runs inside it and closes it.
    testsupport::inModal<frmMedHistOtherCountry>(action);
    sheet.cmdView->click();
    // Pending events run here, so checks made after inHistory see the dialog already gone and its
    // statements already recorded.
    testsupport::settle();
}

} // namespace

// QtTest runs each private slot as a test function; cleanup runs after every one, so unloading all
// forms there keeps a window left by one test out of the next.
class TestOtherCountryHistory : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Forms::unloadAll(); }
    void recordSavesFortyValuesAndReadsThemBack();
    void noStoredHistoryEmptiesTheRecord();
    void failedRecordSaveSaysSo();
    void newHistorySendsTheDesignAnswers();
    void dengueButtonOneStoresTwo();
    void storedTypesLoad_data();
    void storedTypesLoad();
    void failedSaveKeepsTheDialogOpen();
    void emptyHospitalNumberSavesNothing();
};

void TestOtherCountryHistory::recordSavesFortyValuesAndReadsThemBack()
{
    // The fixture records every statement sent and every message box, which the checks read
    // through statements() and messages.
    clientsheet::ClientFixture f{QString()};
    clsMedHistOther record;
    fillRecord(record);
    QVERIFY(record.Save_Data());
    QStringList values;
    for (const QString &name : clsMedHistOther::Properties())
        values << record.value(name);
    // The save sends the values in Properties() order, from HospNum to PrevPregnancy, so the whole
    // statement can be rebuilt from the same list of 40.
    QCOMPARE(values.size(), 40);
    QCOMPARE(clsMedHistOther::Properties().first(), QStringLiteral("HospNum"));
    QCOMPARE(clsMedHistOther::Properties().last(), QStringLiteral("PrevPregnancy"));
    QCOMPARE(f.statements().last(), QStringLiteral("QuinSet..spQns_SaveMedHistOtherCountry ") + examtest::quotedList(values));
    // Only VirusName holds an apostrophe; quoted as 'D''ENV' it gives the one doubled quote
    // counted here, and an empty value sent as '' would raise the count.
    QCOMPARE(f.statements().last().count(QStringLiteral("''")), 1);

    clsMedHistOther loaded;
    // The key keeps its trailing blank, and the select below shows it sent untrimmed.
    QVERIFY(loaded.Search_Data(QStringLiteral("00000001 ")));
    QCOMPARE(f.statements().last(),
             QStringLiteral("Select * from Quinset..tbQuinsetOtherMedHistory Where Hospnum = '00000001 '"));
    for (const QString &name : clsMedHistOther::Properties())
        QCOMPARE(loaded.value(name), record.value(name));
}

void TestOtherCountryHistory::noStoredHistoryEmptiesTheRecord()
{
    clientsheet::ClientFixture f{QString()};
    clsMedHistOther record;
    fillRecord(record);
    // No row was saved under this key, so the search fails, and a failed search must blank every
    // property fillRecord set instead of leaving it.
    QVERIFY(!record.Search_Data(QStringLiteral("00000001")));
    for (const QString &name : clsMedHistOther::Properties())
        QVERIFY2(record.value(name).isEmpty(), qPrintable(name));
}

void TestOtherCountryHistory::failedRecordSaveSaysSo()
{
    clientsheet::ClientFixture f{QString()};
    f.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetOtherMedHistory"));
    clsMedHistOther record;
    fillRecord(record);
    // A failed save returns false and shows one OK-only box titled Message whose text begins with
    // ERROR : . The record keeps its values.
    QVERIFY(!record.Save_Data());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().text.startsWith(QStringLiteral("ERROR : ")));
    QCOMPARE(f.messages.first().title, QStringLiteral("Message"));
    QCOMPARE(f.messages.first().buttons, int(platform::vbOKOnly));
    QCOMPARE(record.value(QStringLiteral("VirusName")), QStringLiteral("D'ENV"));
}

void TestOtherCountryHistory::newHistorySendsTheDesignAnswers()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPEOtherCountry>();
    clientsheet::handOver(sheet);
    // The leading blank is kept in both the select and the save, so the key goes out exactly as
    // typed.
    sheet.txtHospNo->setText(QStringLiteral(" 00000001"));
    // Statements from loading and handing over are dropped, so only the dialog's own load and save
    // remain to compare.
    f.clearStatements();
    inHistory(sheet, [](frmMedHistOtherCountry &d) {
        // The dialog holds 35 control arrays; pressing Save with none touched sends their design
        // answers.
        QCOMPARE(d.findChildren<platform::ControlArrayBase *>().size(), 35);
        d.cmdSave->click();
    });
    QVERIFY(!Forms::exists<frmMedHistOtherCountry>());
    QVERIFY(f.messages.isEmpty());
    // Expected save: the key and three name parts, 30 N answers, then six more design values, so 4
    // + 30 + 6 gives the 40 properties.
    QStringList expected{"' 00000001'", "'DELA CRUZ'", "'JUAN'", "'SANTOS'"};
    for (int i = 0; i < 30; ++i)
        expected << QStringLiteral("'N'");
    expected << "'0'" << "'N'" << "''" << "'0'" << "'N'" << "'N'";
    QCOMPARE(f.statements(),
             (QStringList{QStringLiteral("Select * from Quinset..tbQuinsetOtherMedHistory Where Hospnum = ' 00000001'"),
                          QStringLiteral("QuinSet..spQns_SaveMedHistOtherCountry ") + expected.join(QLatin1Char(','))}));
}

void TestOtherCountryHistory::dengueButtonOneStoresTwo()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPEOtherCountry>();
    clientsheet::handOver(sheet);
    inHistory(sheet, [](frmMedHistOtherCountry &d) {
        // Element 2 of the dengue group has the caption 1, yet VirusType is stored as 2, because
        // the element index is stored and not the caption.
        QCOMPARE((*d.optDengueType)[2]->text(), QStringLiteral("1"));
        (*d.optDengueType)[2]->click();
        (*d.optMalType)[3]->click();
        // Element 0 of a yes/no group stores Y, as the reloaded record shows below; Malaria, left
        // alone, stays N.
        d.optAsthma->setChecked(0);
        d.optPrevPregnant->setChecked(0);
        d.txtVirusType->setText(QStringLiteral(" DEN-2 "));
        d.cmdSave->click();
    });
    exam::clsMedHistOther saved;
    QVERIFY(saved.Search_Data(QStringLiteral("00000001")));
    QCOMPARE(saved.value(QStringLiteral("VirusType")), QStringLiteral("2"));
    QCOMPARE(saved.value(QStringLiteral("MalariaType")), QStringLiteral("3"));
    QCOMPARE(saved.value(QStringLiteral("VirusName")), QStringLiteral(" DEN-2 "));
    QCOMPARE(saved.value(QStringLiteral("Asthma")), QStringLiteral("Y"));
    QCOMPARE(saved.value(QStringLiteral("PrevPregnancy")), QStringLiteral("Y"));
    QCOMPARE(saved.value(QStringLiteral("Malaria")), QStringLiteral("N"));

    QStringList seen;
    // Reopening loads the saved row back. The type groups show elements 2 and 3, the answered
    // questions show element 0, the untouched nose question shows element 1, and the virus text
    // shows its blanks.
    inHistory(sheet, [&seen](frmMedHistOtherCountry &d) {
        seen = QStringList{QString::number(d.optDengueType->checkedIndex()), QString::number(d.optMalType->checkedIndex()),
                           QString::number(d.optAsthma->checkedIndex()), QString::number(d.optPrevPregnant->checkedIndex()),
                           QString::number(d.optNose->checkedIndex()), d.txtVirusType->text()};
        d.cmdCancel->click();
    });
    QCOMPARE(seen, (QStringList{"2", "3", "0", "0", "1", " DEN-2 "}));
}

void TestOtherCountryHistory::storedTypesLoad_data()
{
    // Each row stores the same text as both MalariaType and VirusType, and names the element both
    // groups must show after the load.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("element");
    QTest::newRow("0 none") << "0" << 0;
    QTest::newRow("5 last") << "5" << 5;
    // Only a single digit from 0 to 5 selects its element. A 7, two digits, a sign, letters, an
    // empty string and a null all fall back to element 0.
    QTest::newRow("7 out of range") << "7" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("Null") << "NULL" << 0;
    QTest::newRow("letters") << "x1" << 0;
    QTest::newRow("two digits") << "12" << 0;
    QTest::newRow("negative") << "-1" << 0;
}

void TestOtherCountryHistory::storedTypesLoad()
{
    QFETCH(QString, stored);
    QFETCH(int, element);
    clientsheet::ClientFixture f{QString()};
    // The NULL row binds an empty QVariant, so both columns hold a database null rather than the
    // text NULL.
    f.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetOtherMedHistory (HospNum, Asthma, MalariaType, VirusType) "
                           "VALUES ('00000001', 'y', ?, ?)"),
            {stored == QLatin1String("NULL") ? QVariant() : QVariant(stored),
             stored == QLatin1String("NULL") ? QVariant() : QVariant(stored)});
    auto &sheet = Forms::load<frmPEOtherCountry>();
    clientsheet::handOver(sheet);
    inHistory(sheet, [&](frmMedHistOtherCountry &d) {
        QCOMPARE(d.optMalType->checkedIndex(), element);
        QCOMPARE(d.optDengueType->checkedIndex(), element);
        // Asthma is stored as lowercase y, and the dialog shows element 1, not the element 0 from
        // which an uppercase Y is saved.
        QCOMPARE(d.optAsthma->checkedIndex(), 1);
        d.cmdCancel->click();
    });
    QVERIFY(f.messages.isEmpty());
}

void TestOtherCountryHistory::failedSaveKeepsTheDialogOpen()
{
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPEOtherCountry>();
    clientsheet::handOver(sheet);
    bool stayed = false;
    inHistory(sheet, [&](frmMedHistOtherCountry &d) {
        // The table is dropped only after the dialog has loaded, so the load succeeds and only the
        // save fails.
        f.query(QStringLiteral("DROP TABLE QUINSET.tbQuinsetOtherMedHistory"));
        d.optHeart->setChecked(0);
        d.txtVirusType->setText(QStringLiteral("typed"));
        d.cmdSave->click();
        // The flag is read inside the action, while the dialog still exists: after the failed save
        // it must be visible with the changes still in place.
        stayed = d.isVisible() && d.optHeart->checkedIndex() == 0 && d.txtVirusType->text() == QLatin1String("typed");
        d.cmdCancel->click();
    });
    QVERIFY(stayed);
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().text.startsWith(QStringLiteral("ERROR : ")));
}

void TestOtherCountryHistory::emptyHospitalNumberSavesNothing()
{
    // No handOver here, so the sheet's hospital number stays empty.
    clientsheet::ClientFixture f{QString()};
    auto &sheet = Forms::load<frmPEOtherCountry>();
    inHistory(sheet, [&](frmMedHistOtherCountry &d) {
        // Cleared inside the dialog so that only what Save sends is counted: nothing, with the
        // dialog kept open and one message shown.
        f.clearStatements();
        d.cmdSave->click();
        QVERIFY(d.isVisible());
        d.cmdCancel->click();
    });
    QVERIFY(f.statements().isEmpty());
    QCOMPARE(f.messages.size(), 1);
}

VELMORA_TEST_MAIN(TestOtherCountryHistory)
#include "tst_othercountry_history.moc"
