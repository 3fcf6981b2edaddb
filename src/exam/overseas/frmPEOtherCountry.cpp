/*
 * Builds the Other Country examination sheet and moves its contents to and from the single record
 * returned by exam::OtherCountryRecord(). The constructor lays out the vital signs, visual acuity,
 * colour vision, hearing, a two-block grid of 23 body regions and the tooth chart. textBindings
 * pairs each plain text box with a record property. LoadRecord and LoadNewRecordValue both walk
 * that list, so reading and writing stay in step. Form_Load opens the record named by
 * AdmissionNumber. SaveRecord first copies the sheet and its result entry into the record, then
 * saves it. closingSteps empties the key.
 */
#include "exam/overseas/frmPEOtherCountry.h"

#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "controls/MsgBox.h"
#include "controls/TypingLimit.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "exam/MemoBox.h"
#include "exam/ToothChart.h"
#include "exam/overseas/OverseasCodes.h"
#include "exam/overseas/clsOtherCountry.h"
#include "exam/overseas/frmExamOtherCountry.h"
#include "exam/overseas/frmMedHistOtherCountry.h"
#include "runtime/Error.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Row labels of the region grid, indexed like chkPE and txtPEFindings; the constructor reads
// Regions[i] for every i below RegionCount, so the count must equal it.
const char *const Regions[] = {"Skin", "Head, Neck, Scalp", "Eyes, External", "Pupils Opthalmology", "Ears",
                               "Nose, Sinuses", "Mouth, Throat", "Neck, L.N. Thyroid", "Chest-Breast-Axilla",
                               "Lungs", "Heart", "Abdomen", "Liver", "Spleen", "Back", "Anus-Rectum", "G-U System",
                               "Inguinal, Genitals, Hermia", "Reflexes", "Locomotor", "Extremities", "Lymph Nodes",
                               "Dental"};
// Regions 0 to 13 fill rows 1 to 14 of the left block, and the rest start again at row 1 of the
// right block: region 14 (Back) lands on row 1, column 3, and Dental (22) on row 9, which leaves
// row 10 for Remarks.
constexpr int LeftBlockRows = 14;
// Captions and record codes share an index: option 0 is Adequate, stored as A, and option 1 is
// Defective, stored as D.
const QStringList AdequateDefective{QStringLiteral("Adequate"), QStringLiteral("Defective")};
const QStringList AdequateDefectiveCodes{QStringLiteral("A"), QStringLiteral("D")};
// Month first; LoadRecord applies it to only the first ten characters of ResultDate.
const QString DateFormat = QStringLiteral("MM/dd/yyyy");

// Builds numbered property names; number("PE", 3) gives "PE3".
QString number(const char *stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

} // namespace

frmPEOtherCountry::frmPEOtherCountry()
    : ExamSheet({"frmPEOtherCountry", QStringLiteral("Annual Medical Examination ( Other Country )"),
                 QStringLiteral("6"), {{QStringLiteral("\\OtherCountries.rpt"), QStringLiteral("Report Generation")}},
                 exam::loaded<frmExamOtherCountry>(), exam::unloaded<frmExamOtherCountry>(),
                 exam::loaded<frmMedHistOtherCountry>(), false})
{
    auto *upper = new QHBoxLayout;
    auto *vital = new QGroupBox(this);
    exam::FieldGrid v(vital);
    txtHt = v.box(0, 0, "txtHt", QStringLiteral("Height :"), 8);
    txtWt = v.box(1, 0, "txtWt", QStringLiteral("Weight :"), 5);
    txtBP = v.box(2, 0, "txtBP", QStringLiteral("Blood Pressure :"), 6);
    txtPulse = v.box(3, 0, "txtPulse", QStringLiteral("Pulse :"), 6);
    txtResp = v.box(4, 0, "txtResp", QStringLiteral("Respiration :"), 6);
    txtBuilt = v.box(5, 0, "txtBuilt", QStringLiteral("Body Built :"), 6);
    upper->addWidget(vital);

    auto *acuity = new QGroupBox(QStringLiteral("Visual Acuity"), this);
    exam::FieldGrid va(acuity);
    va.label(0, 1, QStringLiteral("Far Vision"), 4);
    va.label(0, 5, QStringLiteral("Near Vision"), 4);
    va.label(1, 0, QStringLiteral("Uncorrected"));
    va.label(2, 0, QStringLiteral("Corrected"));
    // Each acuity cell is a caption in the given column and a three-character box in the next, so
    // the four pairs of a row take columns 1-2, 3-4, 5-6 and 7-8.
    const auto cell = [&va](int row, int column, const char *name, const QString &label) {
        va.label(row, column, label);
        return va.bareBox(row, column + 1, name, 3);
    };
    txtUFarOD = cell(1, 1, "txtUFarOD", QStringLiteral("OD 20/"));
    txtUFarOS = cell(1, 3, "txtUFarOS", QStringLiteral("OS 20/"));
    txtUNearOD = cell(1, 5, "txtUNearOD", QStringLiteral("OD J/"));
    txtUNearOS = cell(1, 7, "txtUNearOS", QStringLiteral("OS J/"));
    txtCFarOD = cell(2, 1, "txtCFarOD", QStringLiteral("OD 20/"));
    txtCFarOS = cell(2, 3, "txtCFarOS", QStringLiteral("OS 20/"));
    txtCNearOD = cell(2, 5, "txtCNearOD", QStringLiteral("OD J/"));
    txtCNearOS = cell(2, 7, "txtCNearOS", QStringLiteral("OS J/"));
    upper->addWidget(acuity);

    auto *blocks = new QGroupBox(this);
    exam::FieldGrid s(blocks);
    s.label(0, 0, QStringLiteral("Color Vision"));
    optColor = s.options(0, 1, "optColor", AdequateDefective, 0, 2);
    s.label(1, 0, QStringLiteral("Hearing"));
    txtUHearAD = s.box(1, 1, "txtUHearAD", QStringLiteral("AD 15/"), 3);
    txtCHearAS = s.box(2, 1, "txtCHearAS", QStringLiteral("AS 15/"), 3);
    s.label(3, 0, QStringLiteral("Audiometry"));
    txtUAudio = s.bareBox(3, 1, "txtUAudio", 5);
    txtCAudio = s.bareBox(3, 2, "txtCAudio", 5);
    s.label(4, 0, QStringLiteral("Power of Speech"));
    optSpeech = s.options(4, 1, "optSpeech", AdequateDefective, 0, 2);
    upper->addWidget(blocks);
    body()->addLayout(upper);

    auto *regions = new QGroupBox(this);
    exam::FieldGrid g(regions);
    g.label(0, 0, QStringLiteral("(checked -- >)"));
    for (int column : {1, 4}) {
        g.label(0, column, QStringLiteral("Normal"));
        g.label(0, column + 1, QStringLiteral("Findings"));
    }
    chkPE = platform::makeControl<platform::ControlArray<QCheckBox>>(this, "chkPE");
    txtPEFindings = platform::makeControl<platform::ControlArray<QLineEdit>>(this, "txtPEFindings");
    // The loop runs one step past the last region, with i equal to RegionCount, to place the
    // Remarks memo in the next free row of the right block.
    for (int i = 0; i <= RegionCount; ++i) {
        const int row = 1 + (i < LeftBlockRows ? i : i - LeftBlockRows);
        const int column = i < LeftBlockRows ? 0 : 3;
        if (i < RegionCount) {
            QLineEdit *finding = txtPEFindings->add(regions);
            g.label(row, column, QLatin1String(Regions[i]));
            QCheckBox *normal = chkPE->add(regions);
            // Every region starts checked, meaning normal, so a new entry needs only the abnormal
            // ones unticked.
            normal->setChecked(true);
            g.grid()->addWidget(normal, row, column + 1);
            platform::limitTyping(finding, 30);
            g.grid()->addWidget(finding, row, column + 2);
        } else {
            g.label(row, column, QStringLiteral("Remarks"))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // It carries the name of element 23 but is not added to txtPEFindings, so that array
            // holds exactly RegionCount boxes; PERemarks is read and written separately.
            txtPERemarks = platform::makeControl<exam::MemoBox>(regions, "txtPEFindings_23");
            txtPERemarks->setMaxLength(50);
            // Height is three text lines plus a small margin; the box spans two grid rows.
            txtPERemarks->setFixedHeight(txtPERemarks->fontMetrics().lineSpacing() * 3 + 8);
            g.grid()->addWidget(txtPERemarks, row, column + 2, 2, 1);
        }
    }
    body()->addWidget(regions);

    auto *dental = new exam::ToothChart(this,
                                        QStringLiteral("Legend :\tDenture - d\tCapped - c\tFilled - f\n"
                                                       "\tRoot Fragmented - r\tCarious - v\tMissing - x"),
                                        exam::ToothChart::Legend::Below);
    // teeth keeps the chart's order: upper right, upper left, lower right, lower left, each half
    // in the chart's own order.
    for (const auto *half : {&dental->upperR, &dental->upperL, &dental->lowerR, &dental->lowerL})
        for (QLineEdit *tooth : *half)
            teeth << tooth;
    body()->addWidget(dental);
    fixSize();
}

// The same list serves loading and saving, so a box added here is both read and written under its
// property name.
QList<std::pair<QLineEdit *, QString>> frmPEOtherCountry::textBindings() const
{
    QList<std::pair<QLineEdit *, QString>> bindings{
        {txtContNo, QStringLiteral("ControlNum")}, {txtHospNo, QStringLiteral("HospNum")},
        {txtIDNum, QStringLiteral("IDNum")},       {txtHt, QStringLiteral("Height")},
        {txtWt, QStringLiteral("Weight")},         {txtBP, QStringLiteral("BP")},
        {txtPulse, QStringLiteral("Pulse")},       {txtResp, QStringLiteral("Respiration")},
        {txtBuilt, QStringLiteral("BodyBuilt")},   {txtUFarOD, QStringLiteral("FarVisionOD1")},
        {txtUFarOS, QStringLiteral("FarVisionOS1")}, {txtCFarOD, QStringLiteral("FarVisionOD2")},
        {txtCFarOS, QStringLiteral("FarVisionOS2")}, {txtUNearOD, QStringLiteral("NearVisionOD1")},
        {txtUNearOS, QStringLiteral("NearVisionOS1")}, {txtCNearOD, QStringLiteral("NearVisionOD2")},
        {txtCNearOS, QStringLiteral("NearVisionOS2")}, {txtUHearAD, QStringLiteral("Hearing1")},
        {txtCHearAS, QStringLiteral("Hearing2")}, {txtUAudio, QStringLiteral("AudioUncorrected")},
        {txtCAudio, QStringLiteral("AudioCorrected")}};
    // Box i is stored under PEFindings(i + 1): box 0 (Skin) maps to PEFindings1 and box 22
    // (Dental) to PEFindings23.
    for (int i = 0; i < RegionCount; ++i)
        bindings.append({(*txtPEFindings)[i], number("PEFindings", i + 1)});
    // A tooth's property is its object name minus the first three characters, so txtUpperR1
    // becomes UpperR1.
    for (QLineEdit *tooth : teeth)
        bindings.append({tooth, tooth->objectName().mid(3)});
    return bindings;
}

void frmPEOtherCountry::Form_Load()
{
    // Set before loading, so today's date stays when the entry is new, when no record matches, or
    // when the saved date does not parse.
    dtExamDate->setValue(QDateTime::currentDateTime());
    try {
        LoadRecord(AdmissionNumber);
    } catch (const platform::Error &e) {
        // A half-read record must not pass for a loaded one, nor be saved back.
        for (const QString &property : exam::clsOtherCountry::Properties())
            exam::OtherCountryRecord().setValue(property, QString());
        platform::MsgBox(e.description(), platform::vbCritical, QStringLiteral("Message"));
    }
}

void frmPEOtherCountry::LoadRecord(const QString &key)
{
    exam::clsOtherCountry &record = exam::OtherCountryRecord();
    // Search_Data fills the record for the key; when it finds nothing, the form keeps what it
    // shows.
    if (!record.Search_Data(key))
        return;
    txtSname->setText(record.value(QStringLiteral("LastName")));
    txtFname->setText(record.value(QStringLiteral("FirstName")));
    txtMname->setText(record.value(QStringLiteral("MiddleName")));
    for (const auto &[box, property] : textBindings())
        box->setText(record.value(property));
    txtPERemarks->setText(record.value(QStringLiteral("PERemarks")));
    // Colour vision is one group kept in two codes; "D" wins when both are set.
    optColor->setChecked(-1);
    if (record.value(QStringLiteral("ColorVision1")) == QLatin1String("A"))
        optColor->setChecked(0);
    if (record.value(QStringLiteral("ColorVision2")) == QLatin1String("D"))
        optColor->setChecked(1);
    exam::setChoice(*optSpeech, AdequateDefectiveCodes, record.value(QStringLiteral("Speech")), true);
    // Only a leading month/day/year text parses; any other layout gives an invalid date, and the
    // date already shown is kept.
    const QDate date = QDate::fromString(record.value(QStringLiteral("ResultDate")).left(10), DateFormat);
    if (date.isValid())
        dtExamDate->setValue(date);
    // chkPE[i] reads property PE(i + 1), the same numbering the findings use.
    for (int i = 0; i < RegionCount; ++i)
        exam::setCheckDigit((*chkPE)[i], record.value(number("PE", i + 1)));
    // The result entry frmExamOtherCountry reads its own fields from the same record after the
    // sheet's fields are shown.
    platform::Forms::load<frmExamOtherCountry>().fillFrom(record);
}

// Writes every field that LoadRecord reads, in the other direction, but does not save; SaveRecord
// calls it just before Save_Data.
void frmPEOtherCountry::LoadNewRecordValue()
{
    exam::clsOtherCountry &record = exam::OtherCountryRecord();
    for (const auto &[box, property] : textBindings())
        record.setValue(property, box->text());
    record.setValue(QStringLiteral("PERemarks"), txtPERemarks->text());
    // With no colour option chosen both codes are emptied; Adequate sets only ColorVision1 and
    // Defective sets only ColorVision2, the pair LoadRecord reads back.
    record.setValue(QStringLiteral("ColorVision1"), optColor->checkedIndex() == 0 ? QStringLiteral("A") : QString());
    record.setValue(QStringLiteral("ColorVision2"), optColor->checkedIndex() == 1 ? QStringLiteral("D") : QString());
    record.setValue(QStringLiteral("Speech"), exam::choiceCode(*optSpeech, AdequateDefectiveCodes));
    record.setValue(QStringLiteral("ResultDate"), examDateText());
    for (int i = 0; i < RegionCount; ++i)
        record.setValue(number("PE", i + 1), exam::checkDigit((*chkPE)[i]));
    // The result entry writes into the same record last, so if it sets a property the sheet also
    // set, its value is the one saved.
    platform::Forms::load<frmExamOtherCountry>().fillInto(record);
}

bool frmPEOtherCountry::SaveRecord()
{
    LoadNewRecordValue();
    // The result of Save_Data is the answer, so a failed save returns false.
    return exam::OtherCountryRecord().Save_Data();
}

void frmPEOtherCountry::closingSteps()
{
    // The emptied key makes the next Form_Load treat the sheet as a new entry, as the member's
    // rule states.
    AdmissionNumber.clear();
}
