/*
 * Checks the Dorvel examination sheet and its result entry window through their saves, stored
 * rows, box lengths and printout. dorvelFields lists all 107 values of the Dorvel save with the
 * window or setting each comes from and the column it is stored under. fillDistinct walks that
 * list, putting a distinct value in each box, and returns what the save must send;
 * expectedStatement turns those values into the exact statement text. Each test first loads the
 * sheet and hands over a client. It then opens and leaves result entry, and only after that
 * presses Save or Print while the fixture records the statements sent.
 */
#include "tst_clientsheet_support.h"

#include "controls/TypingLimit.h"
#include "db/Connection.h"
#include "exam/ResultRow.h"
#include "exam/client/frmExamDorvel.h"
#include "exam/client/frmPEDorvel.h"
#include "reportengine/Report.h"
#include "reports/frmReportView.h"

#include <QRadioButton>
#include <QTextDocument>

using platform::Forms;
using testsupport::Fixture;

namespace {

// Sheet and Entry values are read from a line edit; Code is the program-wide company code, Rating
// the entry's option group and Date the exam date set by handOver.
enum class Window { Sheet, Entry, Code, Rating, Date };

// One value of the Dorvel save: where it comes from and the stored column it comes back from.
struct Field
{
    Window window;
    // Object name of the line edit; empty for Code, Rating and Date, which are not read from a
    // box.
    QByteArray control;
    QByteArray column;
};

// The Dorvel save, value by value, in the order the procedure takes them.
QList<Field> dorvelFields()
{
    // The first 30 values: identity boxes, then the company code as the seventh value, then
    // history and vital-sign boxes.
    QList<Field> fields = {
        {Window::Sheet, "txtHospNo", "HospNum"},      {Window::Sheet, "txtIDNum", "IDNum"},
        {Window::Sheet, "txtContNo", "ControlNum"},   {Window::Sheet, "txtSname", "LastName"},
        {Window::Sheet, "txtFname", "FirstName"},     {Window::Sheet, "txtMname", "MiddleName"},
        {Window::Code, "", "CompanyCode"},            {Window::Sheet, "txtPosition", "Position"},
        {Window::Sheet, "txtChildren", "Children"},   {Window::Sheet, "txtSickDetails", "SickDetails"},
        {Window::Sheet, "txtMentalDetails", "MentalDetails"}, {Window::Sheet, "txtTBDetails", "TBDetails"},
        {Window::Sheet, "txtOperations", "Operations"}, {Window::Sheet, "txtSmallpox", "Smallpox"},
        {Window::Sheet, "txtSuccess", "Successful"},  {Window::Sheet, "txtCTD", "CTD"},
        {Window::Sheet, "txtPrevWork", "PreviousWork"}, {Window::Sheet, "txtAppearance", "Appearance"},
        {Window::Sheet, "txtDevelop", "Development"}, {Window::Sheet, "txtSkin", "Skin"},
        {Window::Sheet, "txtTemperature", "Temperature"}, {Window::Sheet, "txtPulse", "Pulse"},
        {Window::Sheet, "txtSis", "BP_Sistolic"},     {Window::Sheet, "txtDia", "BP_Diastolic"},
        {Window::Sheet, "txtUR", "U_VisionR"},        {Window::Sheet, "txtUL", "U_VisionL"},
        {Window::Sheet, "txtCR", "C_VisionR"},        {Window::Sheet, "txtCL", "C_VisionL"},
        {Window::Sheet, "txtBlind", "Blind"},         {Window::Sheet, "txtFields", "Fields"},
    };
    // 32 tooth boxes in order UpperR, UpperL, LowerR, LowerL, numbered 1 to 8 in each, so
    // txtUpperR1 is stored under UpperR1.
    for (const char *half : {"UpperR", "UpperL", "LowerR", "LowerL"}) {
        for (int n = 1; n <= 8; ++n) {
            const QByteArray tooth = QByteArray(half) + QByteArray::number(n);
            fields << Field{Window::Sheet, "txt" + tooth, tooth};
        }
    }
    // The last 45 values, bringing the total to 107; Rating is the 100th value and the date is
    // always last.
    fields << QList<Field>{
        {Window::Sheet, "txtGood", "Good"},         {Window::Sheet, "txtFair", "Fair"},
        {Window::Sheet, "txtBad", "Bad"},           {Window::Sheet, "txtGums", "Gums"},
        {Window::Entry, "txtEars", "Ears"},         {Window::Entry, "txtHR", "HearR"},
        {Window::Entry, "txtHL", "HearL"},          {Window::Entry, "txtHanded", "Handed"},
        {Window::Entry, "txtEyes", "Eyes"},         {Window::Entry, "txtNose", "Nose"},
        {Window::Entry, "txtTonsils", "Tonsils"},   {Window::Entry, "txtNeck", "Neck"},
        {Window::Entry, "txtHeart", "Heart"},       {Window::Entry, "txtLungs", "Lungs"},
        {Window::Entry, "txtInspiration", "Inspiration"}, {Window::Entry, "txtExpiration", "Expiration"},
        {Window::Entry, "txtAbdomen", "Abdomen"},   {Window::Entry, "txtGentalia", "Genitalia"},
        {Window::Entry, "txtVenereal", "Venereal"}, {Window::Entry, "txtHernia", "Hernia"},
        {Window::Entry, "txtInguinal", "Inguinal"}, {Window::Entry, "txtVeins", "Varicose"},
        {Window::Entry, "txtFlat", "FlatFeet"},     {Window::Entry, "txtHemo", "Hemorrhoids"},
        {Window::Entry, "txtDefects", "Defects"},   {Window::Entry, "txtSpine", "Spine"},
        {Window::Entry, "txtChest", "Chest"},       {Window::Entry, "txtNervous", "Nervous"},
        {Window::Entry, "txtPattellar", "Patellar"}, {Window::Entry, "txtPupillary", "Pupillary"},
        {Window::Entry, "txtRomberg", "Romberg"},   {Window::Entry, "txtSerology", "Serology"},
        {Window::Entry, "txtAlbumen", "Albumen"},   {Window::Entry, "txtType", "BloodType"},
        {Window::Entry, "txtSugar", "Sugar"},       {Window::Entry, "txtHemoglobin", "Hemoglobin"},
        {Window::Entry, "txtFeces", "Feces"},       {Window::Rating, "", "Rating"},
        {Window::Entry, "txtECode", "ExaminerCode"}, {Window::Entry, "txtHCode", "DeptHeadCode"},
        {Window::Sheet, "txtHt", "Height"},         {Window::Sheet, "txtWt", "Weight"},
        {Window::Sheet, "txtMental", "Mental"},     {Window::Sheet, "txtTB", "TB"},
        {Window::Date, "", "Transdate"},
    };
    return fields;
}

// A distinct value for field i that fits a box of maxLength characters.
QString distinct(int i, int maxLength)
{
    // One-character boxes take letters from their own counter: the first gets a, the 27th gets A,
    // so up to 52 stay distinct.
    if (maxLength == 1)
        return QString(QChar(i < 26 ? 'a' + i : 'A' + (i - 26)));
    // Other boxes get i+10 in base 36, padded to two characters: i = 0 gives 0A and i = 106 gives
    // 3G, so every value differs and fits any box of two or more.
    return QString::number(i + 10, 36).toUpper().rightJustified(2, QLatin1Char('0'));
}

// Fills every box of the save with a distinct value, blanks around it where it
// fits, one name with an apostrophe; answers the values the save must send.
QStringList fillDistinct(frmPEDorvel &sheet, frmExamDorvel &entry)
{
    QStringList expected;
    int oneCharacter = 0;
    const QList<Field> fields = dorvelFields();
    for (int i = 0; i < fields.size(); ++i) {
        const Field &field = fields.at(i);
        switch (field.window) {
        case Window::Code:
            expected << Globals::ClientCompanyCode;
            continue;
        case Window::Rating:
            // The rating checked at 3 must send D; the design default sends A and 1 prints as B.
            entry.optRating->setChecked(3);
            expected << QStringLiteral("D");
            continue;
        case Window::Date:
            // The exam date from handOver, 2024-03-05, as the save writes it.
            expected << QStringLiteral("03/05/2024");
            continue;
        default:
            break;
        }
        QWidget *window = field.window == Window::Sheet ? static_cast<QWidget *>(&sheet) : &entry;
        auto *box = testsupport::control<QLineEdit>(window, field.control.constData());
        // A limit of 32767 or more counts as no limit (0), so those boxes are always padded.
        const int max = platform::typingLimit(box) >= 32767 ? 0 : platform::typingLimit(box);
        // Counting one-character boxes separately keeps their letters in range; a field index such
        // as 80 would run past the 52 letters.
        QString value = distinct(max == 1 ? oneCharacter++ : i, max);
        if (field.control == "txtSname")
            value = QStringLiteral("O'NEIL");
        if (field.control == "txtLowerL3")
            value = QStringLiteral(" "); // a tooth holding a blank sends that blank
        // Blanks go around the value only when both fit, e.g. a 3-character box holding 0A is set
        // bare. The expected value stays unpadded, so the save must drop the added blanks.
        const bool padded = max == 0 || max >= value.size() + 2;
        box->setText(padded ? QLatin1Char(' ') + value + QLatin1Char(' ') : value);
        expected << value;
    }
    return expected;
}

// Mirrors the save's layout: apostrophes doubled, values joined by "','", and the date after "',
// '" with a space.
QString expectedStatement(const QStringList &values)
{
    QStringList quoted;
    for (const QString &v : values)
        quoted << QString(v).replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("QUINSET..spQns_SavePEDorvel '") + quoted.mid(0, quoted.size() - 1).join(QStringLiteral("','"))
           + QStringLiteral("', '") + quoted.last() + QLatin1Char('\'');
}

} // namespace

class TestDorvel : public QObject
{
    Q_OBJECT
private slots:

    void saveSendsEveryValueInOrder();
    void everySavedValueComesBackUnderItsColumn();
    void designValuesSaveEmptyTextsAndRatingA();
    void boxesTakeTheirLengths_data();
    void boxesTakeTheirLengths();
    void printedFormShowsTheSavedExamination();
};

void TestDorvel::saveSendsEveryValueInOrder()
{
    // The company code carries blanks so that the test can check that the save sends it untrimmed.
    clientsheet::ClientFixture f(QStringLiteral(" C2 "));
    auto &sheet = Forms::load<frmPEDorvel>();
    clientsheet::handOver(sheet);
    auto &entry = Forms::load<frmExamDorvel>();
    const QStringList expected = fillDistinct(sheet, entry);
    // 107 confirms that the field table and the fill agree on the number of values.
    QCOMPARE(expected.size(), 107);
    // SaveValues starts at the company code, so the first six identity values are left out of it.
    QCOMPARE(sheet.SaveValues(), expected.mid(6));

    // Result entry is left by OK before saving; clearing the statements afterwards leaves only the
    // save to compare.
    clientsheet::resultEntry<frmExamDorvel>(sheet);
    f.clearStatements();
    sheet.cmdSave->click();
    QCOMPARE(f.statements(), QStringList{expectedStatement(expected)});
    QVERIFY(f.statements().at(0).contains(QStringLiteral("'O''NEIL'")));
    QVERIFY(f.statements().at(0).contains(QStringLiteral("' C2 '")));
}

void TestDorvel::everySavedValueComesBackUnderItsColumn()
{
    clientsheet::ClientFixture f(QStringLiteral(" C2 "));
    auto &sheet = Forms::load<frmPEDorvel>();
    clientsheet::handOver(sheet);
    const QStringList expected = fillDistinct(sheet, Forms::load<frmExamDorvel>());
    clientsheet::resultEntry<frmExamDorvel>(sheet);
    sheet.cmdSave->click();

    f.clearStatements();
    // expected.at(1) is the ID number the fill wrote, which is the key the view reads the row back
    // by.
    const db::Recordset row = Globals::connection().open(exam::ResultRow::viewStatement(QStringLiteral("1"), expected.at(1)));
    QCOMPARE(f.statements(), QStringList{QStringLiteral("QUINSET..spQns_ViewResult '1','%1'").arg(expected.at(1))});
    QVERIFY(!row.eof());
    const QList<Field> fields = dorvelFields();
    for (int i = 0; i < fields.size(); ++i) {
        const QString column = QLatin1String(fields.at(i).column);
        const QVariant value = row.field(column);
        // Transdate comes back as a date-time, so it is formatted like the sent date before
        // comparing.
        const QString shown = fields.at(i).window == Window::Date ? value.toDateTime().toString(QStringLiteral("MM/dd/yyyy"))
                                                                   : value.toString();
        QVERIFY2(shown == expected.at(i), qPrintable(column + QStringLiteral(": ") + shown));
    }
    // A second save under the same ID number replaces the first.
    clientsheet::handOver(Forms::load<frmPEDorvel>(), expected.at(1));
    clientsheet::resultEntry<frmExamDorvel>(Forms::load<frmPEDorvel>());
    Forms::load<frmPEDorvel>().cmdSave->click();
    const db::Recordset again = Globals::connection().open(exam::ResultRow::viewStatement(QStringLiteral("1"), expected.at(1)));
    QCOMPARE(again.recordCount(), 1);
    QCOMPARE(again.text(QStringLiteral("Position")), QString());
}

void TestDorvel::designValuesSaveEmptyTextsAndRatingA()
{
    clientsheet::ClientFixture f(QStringLiteral(" C2 "));
    // Overrides the fixture's padded code, so that the seventh value sent is exactly 'C2'.
    Globals::ClientCompanyCode = QStringLiteral("C2");
    auto &sheet = Forms::load<frmPEDorvel>();
    clientsheet::handOver(sheet);
    clientsheet::resultEntry<frmExamDorvel>(sheet);
    sheet.cmdSave->click();
    const QString statement = f.statements().filter(QStringLiteral("spQns_SavePEDorvel")).value(0);
    QString expected = QStringLiteral("QUINSET..spQns_SavePEDorvel '00000001','0000000001B','00001','DELA CRUZ','JUAN','SANTOS','C2'");
    // Values 8 to 106 are empty except the 100th, the rating, which defaults to A; the date
    // follows after "', '".
    for (int value = 8; value <= 106; ++value)
        expected += value == 100 ? QStringLiteral(",'A'") : QStringLiteral(",''");
    expected += QStringLiteral(", '03/05/2024'");
    QCOMPARE(statement, expected);
}

void TestDorvel::boxesTakeTheirLengths_data()
{
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("length");
    // The entry flag picks the result entry window over the sheet; length is the most characters
    // the box keeps.
    QTest::newRow("tooth") << false << "txtLowerL8" << 1;
    QTest::newRow("children") << false << "txtChildren" << 2;
    QTest::newRow("vision") << false << "txtUR" << 3;
    QTest::newRow("defects") << true << "txtDefects" << 80;
    QTest::newRow("handed") << true << "txtHanded" << 1;
    QTest::newRow("hearing") << true << "txtHL" << 3;
}

void TestDorvel::boxesTakeTheirLengths()
{
    QFETCH(bool, entry);
    QFETCH(QString, box);
    QFETCH(int, length);
    clientsheet::ClientFixture f(QStringLiteral(" C2 "));
    QWidget *window = entry ? static_cast<QWidget *>(&Forms::load<frmExamDorvel>()) : &Forms::load<frmPEDorvel>();
    auto *edit = testsupport::control<QLineEdit>(window, box.toLatin1().constData());
    edit->setFocus();
    // Types 100 characters by key, more than any listed length, so the final text length is the
    // box's limit.
    QTest::keyClicks(edit, QString(100, QLatin1Char('9')));
    QCOMPARE(edit->text().size(), length);
}

void TestDorvel::printedFormShowsTheSavedExamination()
{
    clientsheet::ClientFixture f(QStringLiteral(" C2 "));
    auto &sheet = Forms::load<frmPEDorvel>();
    clientsheet::handOver(sheet);
    sheet.txtPosition->setText(QStringLiteral("CHIEF COOK"));
    sheet.txtMental->setText(QStringLiteral("NONE KNOWN"));
    auto &entry = Forms::load<frmExamDorvel>();
    entry.txtECode->setText(QStringLiteral("1002"));
    entry.txtHCode->setText(QStringLiteral("1001"));
    entry.txtSerology->setText(QStringLiteral("REACTIVE"));
    // Rating 1 must print as B on the report.
    entry.optRating->setChecked(1);
    clientsheet::resultEntry<frmExamDorvel>(sheet);
    QString text;
    // The viewer handler is set before Print is clicked so that it catches the modal report. It
    // copies the report's plain text while the viewer is open, then closes it so the click
    // returns.
    testsupport::inModal<frmReportView>([&](frmReportView &v) {
        text = Globals::CurrentReport->document().toPlainText();
        v.close();
    });
    sheet.cmdPrint->click();
    // The report must show the hospital name, the client as last, first middle, the boxes set
    // above, rating B and the exam date.
    for (const QString &expected : {Globals::HospitalName, QStringLiteral("DELA CRUZ, JUAN SANTOS"),
                                    QStringLiteral("0000000001B"), QStringLiteral("CHIEF COOK"),
                                    QStringLiteral("NONE KNOWN"), QStringLiteral("REACTIVE"),
                                    QStringLiteral("EXAMINATION RATING : B"), QStringLiteral("03/05/2024"),
                                    QStringLiteral("DELA CRUZ, JOSE MANALO"), QStringLiteral("SANTOS, MARIA ELENA REYES")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

VELMORA_TEST_MAIN(TestDorvel)
#include "tst_dorvel.moc"
