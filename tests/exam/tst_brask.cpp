/*
 * Checks the save, read-back and print of the Brask exam: the sheet frmPEBrask holds patient and
 * physical values, frmExamBrask the results, and the save sends one statement of 99 values.
 * braskFields lists those values in statement order with their control, coding and stored column;
 * fillDistinct sets each to a value unlike its neighbours and returns what the save must send,
 * which expectedStatement quotes and joins. Tests compare that list with SaveValues(), the
 * statement sent, the stored row and the printed report, and also check clearing by double-click,
 * the Rh boxes, the remarks size toggle and how stored codes choose options.
 */
#include "tst_clientsheet_support.h"

#include "controls/TypingLimit.h"
#include "db/Connection.h"
#include "exam/AnswerCodes.h"
#include "exam/ResultRow.h"
#include "exam/client/frmExamBrask.h"
#include "exam/client/frmPEBrask.h"
#include "reportengine/Report.h"
#include "reports/frmReportView.h"

#include <QCheckBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>

using platform::Forms;
using testsupport::Fixture;

namespace {

// How a value is set on its control and coded in the save; fillDistinct and
// everySavedValueComesBackUnderItsColumn switch on it.
enum class Kind { Text, YesNo, Colour, BloodGroup, Rh, ThreeState, Assessment, ClientCode, Remarks, Date };

// One value of the Brask save: the control it is read from (on the sheet, or
// on the result entry), how it is coded and the stored column it comes back from.
struct Field
{
    // True when the control is on frmExamBrask, false when it is on the sheet.
    bool entry;
    // Empty for ClientCode and Date, whose values come from no control.
    QByteArray control;
    Kind kind;
    QByteArray column;
};

// The list order is the statement order: 16 patient values, 30 physical, 15 vital, 3 vision and
// blood, 22 results, 8 chemistry and 5 closing values, 99 in all.
QList<Field> braskFields()
{
    QList<Field> fields = {
        {false, "txtHospNo", Kind::Text, "HospNum"},    {false, "txtIDNum", Kind::Text, "IDNum"},
        {false, "txtContNo", Kind::Text, "ControlNum"}, {false, "txtSname", Kind::Text, "LastName"},
        {false, "txtFname", Kind::Text, "FirstName"},   {false, "txtMname", Kind::Text, "MiddleName"},
        {false, "", Kind::ClientCode, "CompanyCode"},   {false, "txtPosition", Kind::Text, "Position"},
        {false, "optYear", Kind::YesNo, "LastYear"},    {false, "optSmoke", Kind::YesNo, "Smoke"},
        {false, "txtPerDay", Kind::Text, "CigarPerDay"}, {false, "txtYears", Kind::Text, "SmokeYear"},
        {false, "optDrink", Kind::YesNo, "Drink"},      {false, "txtMedicine", Kind::Text, "Medicine"},
        {false, "txtSports", Kind::Text, "Sports"},     {false, "txtLMP", Kind::Text, "LMP"},
    };
    // Each group of four is option array, finding box, option column and finding column.
    const QList<QByteArray> physical = {"optEyes", "txtEyeFind", "Eyes", "EyesFinding",
                                        "optEars", "txtEarFind", "Ears", "EarsFinding",
                                        "optTeeth", "txtTeethFind", "Teeth", "TeethFinding",
                                        "optLungs", "txtLungFind", "Lungs", "LungsFinding",
                                        "optCardio", "txtCardioFind", "Cardio", "CardioFinding",
                                        "optAbdo", "txtAbdoFind", "Abdo", "AbdoFinding",
                                        "optHernial", "txtHernialFind", "Hernial", "HernialFinding",
                                        "optAnus", "txtAnusFind", "Anus", "AnusFinding",
                                        "optGenito", "txtGenitoFind", "Genito", "GenitoFinding",
                                        "optExtrem", "txtExtremFind", "Extremities", "ExtremFinding",
                                        "optMusculo", "txtMusculoFind", "Musculo", "MusculoFinding",
                                        "optSkin", "txtSkinFind", "Skin", "SkinFinding",
                                        "optCNS", "txtCNSFind", "CNS", "CNSFinding",
                                        "optBreast", "txtBreastFind", "Breasts", "BreastsFinding",
                                        "optOthers", "txtOthersFind", "Others", "OthersFinding"};
    for (int i = 0; i < physical.size(); i += 4)
        fields << Field{false, physical.at(i), Kind::YesNo, physical.at(i + 2)}
               << Field{false, physical.at(i + 1), Kind::Text, physical.at(i + 3)};
    // Pairs of box name and column.
    const QList<QByteArray> vital = {"txtHt", "Height", "txtWt", "Weight", "txtBP", "BP", "txtResp", "Respiration",
                                     "txtPulse", "Pulse", "txtHearR", "HearR", "txtHearL", "HearL",
                                     "txtUFarR", "U_FarR", "txtUFarL", "U_FarL", "txtCFarR", "C_FarR",
                                     "txtCFarL", "C_FarL", "txtUNearR", "U_NearR", "txtUNearL", "U_NearL",
                                     "txtCNearR", "C_NearR", "txtCNearL", "C_NearL"};
    for (int i = 0; i < vital.size(); i += 2)
        fields << Field{false, vital.at(i), Kind::Text, vital.at(i + 1)};
    fields << Field{false, "optColor", Kind::Colour, "Vision"} << Field{false, "optBT", Kind::BloodGroup, "BT"}
           << Field{false, "chkRh", Kind::Rh, "RH"};
    // Results are three-state option arrays on frmExamBrask, again in groups of four.
    const QList<QByteArray> results = {"optChest", "txtChest", "Chest", "ChestFinding",
                                       "optECG", "txtECG", "ECG", "ECGFinding",
                                       "optAudio", "txtAudio", "Audio", "AudioFinding",
                                       "optVisual", "txtVisual", "Acuity", "AcuityFinding",
                                       "optLung", "txtLung", "Lung", "LungFinding",
                                       "optCBC", "txtCBC", "CBC", "CBCFinding",
                                       "optUrine", "txtUrine", "Urinalysis", "UrinalysisFinding",
                                       "optFeca", "txtFeca", "Fecalysis", "FecalysisFinding",
                                       "optHepa", "txtHepa", "Hepatitis", "HepaFinding",
                                       "optStress", "txtStress", "Stress", "StressFinding",
                                       "optChem", "txtChem", "Chemistry", "ChemFinding"};
    for (int i = 0; i < results.size(); i += 4)
        fields << Field{true, results.at(i), Kind::ThreeState, results.at(i + 2)}
               << Field{true, results.at(i + 1), Kind::Text, results.at(i + 3)};
    const QList<QByteArray> chemistry = {"txtSugar", "Sugar", "txtCholesterol", "Cholesterol", "txtUrea", "Urea",
                                         "txtCR", "CR", "txtAlkaline", "Alkaline", "txtSGPT", "SGPT",
                                         "txtSGOT", "SGOT", "txtUrineAnal", "Urine"};
    for (int i = 0; i < chemistry.size(); i += 2)
        fields << Field{true, chemistry.at(i), Kind::Text, chemistry.at(i + 1)};
    fields << Field{true, "optReco", Kind::Assessment, "Recommendation"}
           << Field{true, "txtECode", Kind::Text, "ExaminerCode"} << Field{true, "txtHCode", Kind::Text, "DeptHeadCode"}
           << Field{true, "txtRemarks", Kind::Remarks, "Remarks"} << Field{false, "", Kind::Date, "Transdate"};
    return fields;
}

// Looks up a control array on the window by its object name.
platform::ControlArrayBase &group(QWidget *window, const QByteArray &name)
{
    return *testsupport::control<platform::ControlArrayBase>(window, name.constData());
}

// Fills every value of the save with a distinct text or a choice that is not
// the design one where the group allows; answers what the save must send.
QStringList fillDistinct(frmPEBrask &sheet, frmExamBrask &entry)
{
    QStringList expected;
    const QList<Field> fields = braskFields();
    for (int i = 0; i < fields.size(); ++i) {
        const Field &field = fields.at(i);
        QWidget *window = field.entry ? static_cast<QWidget *>(&entry) : &sheet;
        switch (field.kind) {
        case Kind::Text: {
            auto *box = testsupport::control<QLineEdit>(window, field.control.constData());
            // The last name gets an apostrophe so doubling is tested; every other box gets i + 10
            // in base 36, upper-cased, so i = 0 gives A, i = 25 gives Z and i = 26 gives 10, each
            // distinct.
            const QString value = field.control == "txtSname" ? QStringLiteral("D'ANGELO")
                                                               : QString::number(i + 10, 36).toUpper();
            // Blanks are added only when the box's typing limit leaves room for two more
            // characters, so padding is never cut off; the expected value is unpadded, so the save
            // must trim.
            const bool padded = platform::typingLimit(box) >= value.size() + 2;
            box->setText(padded ? QLatin1Char(' ') + value + QLatin1Char(' ') : value);
            expected << value;
            break;
        }
        case Kind::YesNo:
            // Even fields pick option 0 and expect Y, odd fields pick option 1 and expect N.
            group(window, field.control).setChecked(i % 2);
            expected << (i % 2 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
            break;
        case Kind::ThreeState:
            // i % 3 of 0, 1 and 2 checks option 0, option 1 or none, coded Y, N and empty.
            group(window, field.control).setChecked(i % 3 == 2 ? -1 : i % 3);
            expected << QStringList{QStringLiteral("Y"), QStringLiteral("N"), QString()}.at(i % 3);
            break;
        case Kind::Colour:
            group(window, field.control).setChecked(1);
            expected << QStringLiteral("A");
            break;
        case Kind::BloodGroup:
            group(window, field.control).setChecked(2);
            expected << QStringLiteral("AB");
            break;
        case Kind::Rh:
            // The second Rh box, coded Rh-.
            testsupport::control<QCheckBox>(window, "chkRh_1")->setChecked(true);
            expected << QStringLiteral("Rh-");
            break;
        case Kind::Assessment:
            group(window, field.control).setChecked(2);
            expected << QStringLiteral("C");
            break;
        case Kind::ClientCode:
            // The client code is read from Globals, not from a control.
            expected << Globals::ClientCompanyCode;
            break;
        case Kind::Remarks:
            // Outer blanks are trimmed but the inner line break is kept.
            entry.txtRemarks->setPlainText(QStringLiteral("  FOLLOW UP IN 6 MONTHS\nNO SMOKING  "));
            expected << QStringLiteral("FOLLOW UP IN 6 MONTHS\nNO SMOKING");
            break;
        case Kind::Date:
            expected << QStringLiteral("03/05/2024");
            break;
        }
    }
    return expected;
}

// Doubles each apostrophe, joins the first 97 values with ',' and adds the last two after ', '
// with a blank, all inside quotes; with 99 values, indexes 97 and 98 are the last two.
QString expectedStatement(const QStringList &values)
{
    QStringList quoted;
    for (const QString &v : values)
        quoted << QString(v).replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("QUINSET..spQns_SavePEBrask '") + quoted.mid(0, 97).join(QStringLiteral("','"))
           + QStringLiteral("', '") + quoted.at(97) + QStringLiteral("', '") + quoted.at(98) + QLatin1Char('\'');
}

frmPEBrask &braskSheet()
{
    auto &sheet = Forms::load<frmPEBrask>();
    clientsheet::handOver(sheet);
    return sheet;
}

} // namespace

class TestBrask : public QObject
{
    Q_OBJECT
private slots:

    void saveSendsEveryValueInOrder();
    void everySavedValueComesBackUnderItsColumn();
    void newSheetSavesTheDesignAnswers();
    void doubleClickClearsABloodGroupOrAResultRow_data();
    void doubleClickClearsABloodGroupOrAResultRow();
    void rhBoxesExcludeEachOther();
    void remarksEnlargeAndShrink();
    void printedFormShowsAnswersAsWords();
    void storedCodesChooseOnlyOnExactMatch_data();
    void storedCodesChooseOnlyOnExactMatch();
};

// Ninety-nine values are expected; SaveValues() starts at the client code, the seventh of them, so
// it is compared with the list from index 6. Statements are cleared after resultEntry so only the
// save's statement is compared, which must keep D''ANGELO doubled and the client code P19 with its
// trailing blank.
void TestBrask::saveSendsEveryValueInOrder()
{
    clientsheet::ClientFixture f(QStringLiteral("P19 "));
    auto &sheet = braskSheet();
    const QStringList expected = fillDistinct(sheet, Forms::load<frmExamBrask>());
    QCOMPARE(expected.size(), 99);
    QCOMPARE(sheet.SaveValues(), expected.mid(6));
    clientsheet::resultEntry<frmExamBrask>(sheet);
    f.clearStatements();
    sheet.cmdSave->click();
    QCOMPARE(f.statements(), QStringList{expectedStatement(expected)});
    QVERIFY(f.statements().at(0).contains(QStringLiteral("'D''ANGELO'")));
    QVERIFY(f.statements().at(0).contains(QStringLiteral("'P19 '")));
}

void TestBrask::everySavedValueComesBackUnderItsColumn()
{
    clientsheet::ClientFixture f(QStringLiteral("P19 "));
    auto &sheet = braskSheet();
    const QStringList expected = fillDistinct(sheet, Forms::load<frmExamBrask>());
    clientsheet::resultEntry<frmExamBrask>(sheet);
    sheet.cmdSave->click();
    QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("Data successfully saved.")});

    // The row is looked up with first argument 4 and the ID number, which is expected index 1.
    const db::Recordset row = Globals::connection().open(exam::ResultRow::viewStatement(QStringLiteral("4"), expected.at(1)));
    QVERIFY(!row.eof());
    const QList<Field> fields = braskFields();
    for (int i = 0; i < fields.size(); ++i) {
        const QString column = QLatin1String(fields.at(i).column);
        const QVariant value = row.field(column);
        // Dates are compared in MM/dd/yyyy form, every other column as text.
        const QString shown = fields.at(i).kind == Kind::Date ? value.toDateTime().toString(QStringLiteral("MM/dd/yyyy"))
                                                              : value.toString();
        QVERIFY2(shown == expected.at(i), qPrintable(column + QStringLiteral(": ") + shown));
    }
    // A Dorvel result of the same ID number is another result.
    QVERIFY(Globals::connection().open(exam::ResultRow::viewStatement(QStringLiteral("1"), expected.at(1))).eof());
}

// Index k of SaveValues() is field k + 6, so v.at(2) is optYear, 3 optSmoke, 6 optDrink, 10 to 38
// the physical options, 55 to 57 colour vision, blood group and Rh, 58 to 78 the result options,
// 88 optReco and 92 the date.
void TestBrask::newSheetSavesTheDesignAnswers()
{
    clientsheet::ClientFixture f(QStringLiteral("P19 "));
    auto &sheet = braskSheet();
    clientsheet::resultEntry<frmExamBrask>(sheet);
    const QStringList v = sheet.SaveValues();
    QCOMPARE(v.at(2), QStringLiteral("Y"));
    QCOMPARE(v.at(3), QStringLiteral("N"));
    QCOMPARE(v.at(6), QStringLiteral("N"));
    for (int i = 10; i < 40; i += 2)
        QCOMPARE(v.at(i), QStringLiteral("Y"));
    QCOMPARE(v.at(55), QStringLiteral("N"));
    QCOMPARE(v.at(56), QString());
    QCOMPARE(v.at(57), QString());
    for (int i = 58; i < 80; i += 2)
        QCOMPARE(v.at(i), QStringLiteral("Y"));
    QCOMPARE(v.at(88), QStringLiteral("A"));
    QCOMPARE(v.at(92), QStringLiteral("03/05/2024"));
}

// value is the SaveValues() index: 58 is optChest, 74 optHepa and 56 optBT, which are fields 64,
// 80 and 62.
void TestBrask::doubleClickClearsABloodGroupOrAResultRow_data()
{
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QString>("clickedAgain");
    QTest::newRow("chest x-ray No") << true << "optChest_1" << 58 << "" << "N";
    QTest::newRow("hepatitis Yes") << true << "optHepa_0" << 74 << "" << "Y";
    QTest::newRow("blood group AB") << false << "optBT_2" << 56 << "" << "AB";
}

// A click checks the option, a double-click leaves the group with none checked and an empty value,
// and a further click checks it again.
void TestBrask::doubleClickClearsABloodGroupOrAResultRow()
{
    QFETCH(bool, entry);
    QFETCH(QString, option);
    QFETCH(int, value);
    QFETCH(QString, cleared);
    QFETCH(QString, clickedAgain);
    clientsheet::ClientFixture f(QStringLiteral("P19 "));
    auto &sheet = braskSheet();
    QWidget *window = entry ? static_cast<QWidget *>(&Forms::load<frmExamBrask>()) : &sheet;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *element = testsupport::control<QRadioButton>(window, option.toLatin1().constData());
    QTest::mouseClick(element, Qt::LeftButton);
    QVERIFY(element->isChecked());
    QTest::mouseDClick(element, Qt::LeftButton);
    QCOMPARE(sheet.SaveValues().at(value), cleared);
    QTest::mouseClick(element, Qt::LeftButton);
    QCOMPARE(sheet.SaveValues().at(value), clickedAgain);
}

void TestBrask::rhBoxesExcludeEachOther()
{
    clientsheet::ClientFixture f(QStringLiteral("P19 "));
    auto &sheet = braskSheet();
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    auto *positive = testsupport::control<QCheckBox>(&sheet, "chkRh_0");
    auto *negative = testsupport::control<QCheckBox>(&sheet, "chkRh_1");
    // Index 57 is the Rh value, empty while neither box is ticked; ticking one box clears the
    // other, and unticking the ticked one empties the value.
    QCOMPARE(sheet.SaveValues().at(57), QString());
    // On the box itself: a check box takes clicks on its box and its caption only.
    const auto tick = [](QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); };
    tick(positive);
    QCOMPARE(sheet.SaveValues().at(57), QStringLiteral("Rh+"));
    tick(negative);
    QVERIFY(!positive->isChecked());
    QCOMPARE(sheet.SaveValues().at(57), QStringLiteral("Rh-"));
    tick(negative);
    QCOMPARE(sheet.SaveValues().at(57), QString());
}

// cmdExpand toggles its caption between --> and <--; expanded, the minimum heights are 1400 / 15 =
// 93 and 1385 / 15 = 92, and shrinking restores picRemarks to its earlier height and txtRemarks to
// 285 / 15 = 19.
void TestBrask::remarksEnlargeAndShrink()
{
    clientsheet::ClientFixture f(QStringLiteral("P19 "));
    auto &entry = Forms::load<frmExamBrask>();
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    QCOMPARE(entry.cmdExpand->text(), QStringLiteral("-->"));
    const int small = entry.picRemarks->minimumHeight();
    QTest::mouseClick(entry.cmdExpand, Qt::LeftButton);
    QCOMPARE(entry.cmdExpand->text(), QStringLiteral("<--"));
    QCOMPARE(entry.picRemarks->minimumHeight(), 1400 / 15);
    QCOMPARE(entry.txtRemarks->minimumHeight(), 1385 / 15);
    QTest::mouseClick(entry.cmdExpand, Qt::LeftButton);
    QCOMPARE(entry.cmdExpand->text(), QStringLiteral("-->"));
    QCOMPARE(entry.picRemarks->minimumHeight(), small);
    QCOMPARE(entry.txtRemarks->minimumHeight(), 285 / 15);
}

void TestBrask::printedFormShowsAnswersAsWords()
{
    clientsheet::ClientFixture f(QStringLiteral("P19 "));
    auto &sheet = braskSheet();
    sheet.optSmoke->setChecked(0);
    sheet.txtEyeFind->setText(QStringLiteral("MYOPIA"));
    sheet.optColor->setChecked(1);
    sheet.optBT->setChecked(3);
    auto &entry = Forms::load<frmExamBrask>();
    entry.optChest->setChecked(1);
    entry.txtChest->setText(QStringLiteral("HEALED PTB"));
    entry.optReco->setChecked(1);
    entry.txtECode->setText(QStringLiteral("1002"));
    entry.txtHCode->setText(QStringLiteral("1001"));
    entry.txtRemarks->setPlainText(QStringLiteral("REVIEW IN ONE YEAR"));
    clientsheet::resultEntry<frmExamBrask>(sheet);
    QString text;
    QStringList parameters;
    // The callback runs while the report viewer opened by cmdPrint is modal, reads the report text
    // and parameter values, and closes the viewer so click() returns.
    testsupport::inModal<frmReportView>([&](frmReportView &v) {
        text = Globals::CurrentReport->document().toPlainText();
        for (const auto &p : Globals::CurrentReport->parameterFields())
            parameters << p.currentValue();
        v.close();
    });
    sheet.cmdPrint->click();
    // The report is run for first argument 4 and the ID number.
    QCOMPARE(parameters, (QStringList{QStringLiteral("4"), QStringLiteral("0000000001B")}));
    // optSmoke 0 prints Yes, optColor 1 prints Abnormal, optBT 3 prints O and optReco 1 prints the
    // limitations sentence.
    for (const QString &expected :
         {Globals::HospitalName, QStringLiteral("BRASK GROUP OF COMPANIES"), QStringLiteral("DELA CRUZ, JUAN SANTOS"),
          QStringLiteral("Do you smoke cigarettes ?\nYes"), QStringLiteral("MYOPIA"), QStringLiteral("Color Vision: Abnormal"),
          QStringLiteral("Blood Groups: O "), QStringLiteral("Chest X-Ray\nNo\nHEALED PTB"),
          QStringLiteral("Fit to work, with the following limitations."), QStringLiteral("REVIEW IN ONE YEAR"),
          QStringLiteral("DELA CRUZ, JOSE MANALO"), QStringLiteral("SANTOS, MARIA ELENA REYES")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

// rule picks the setter, before is the option checked beforehand and chosen the index expected
// after; matching is exact, so lower case, a trailing blank or null do not match.
void TestBrask::storedCodesChooseOnlyOnExactMatch_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("chosen");
    QTest::newRow("yes/no Y") << "yesno" << "Y" << 1 << 0;
    QTest::newRow("yes/no lower y") << "yesno" << "y" << 0 << 1;
    QTest::newRow("yes/no Y with a blank") << "yesno" << "Y " << 0 << 1;
    QTest::newRow("yes/no null") << "yesno" << QString() << 0 << 1;
    QTest::newRow("three-state N") << "three" << "N" << 0 << 1;
    QTest::newRow("three-state lower y clears") << "three" << "y" << 0 << -1;
    QTest::newRow("three-state empty clears") << "three" << "" << 1 << -1;
    QTest::newRow("blood group AB") << "blood" << "AB" << -1 << 2;
    QTest::newRow("blood group lower ab clears") << "blood" << "ab" << 3 << -1;
    QTest::newRow("assessment C") << "assessment" << "C" << 0 << 2;
    QTest::newRow("assessment other keeps the choice") << "assessment" << "E" << 0 << 0;
}

void TestBrask::storedCodesChooseOnlyOnExactMatch()
{
    QFETCH(QString, rule);
    QFETCH(QString, stored);
    QFETCH(int, before);
    QFETCH(int, chosen);
    const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const QStringList groups{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("AB"), QStringLiteral("O")};
    QWidget frame;
    platform::ControlArray<QRadioButton> options(QStringLiteral("optTest"));
    // Yes/no and three-state arrays get two options, the others four.
    const int count = rule == QLatin1String("yesno") || rule == QLatin1String("three") ? 2 : 4;
    for (int i = 0; i < count; ++i)
        options.add(&frame, QString::number(i));
    options.setChecked(before);
    // setYesNo checks option 0 only for exactly Y and option 1 otherwise; setThreeState checks
    // option 1 for N and clears the group for lower-case y or empty; setChoice clears on no match
    // when its last argument is true and keeps the earlier choice when false.
    if (rule == QLatin1String("yesno"))
        exam::setYesNo(options, stored);
    else if (rule == QLatin1String("three"))
        exam::setThreeState(options, stored);
    else if (rule == QLatin1String("blood"))
        exam::setChoice(options, groups, stored, true);
    else
        exam::setChoice(options, letters, stored, false);
    QCOMPARE(options.checkedIndex(), chosen);
}

VELMORA_TEST_MAIN(TestBrask)
#include "tst_brask.moc"
