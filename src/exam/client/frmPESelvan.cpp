/*
 * Builds the Selvan annual examination sheet from the shared exam building blocks and moves its
 * entries between the window and the stored result in both directions. Two tables drive the round
 * trip. Rows pairs each examination item with its answer and finding columns, and Texts pairs text
 * boxes with their columns for reading back. The constructor lays out Rows, LoadRecord reads both
 * tables, and SaveValues walks Rows again in the same order. Form_Load stamps today's date before
 * LoadRecord, so a new entry keeps today and a found result replaces it; saving sends SaveValues,
 * which includes frmExamSelvan's values, to spQns_SavePESelvan.
 */
#include "exam/client/frmPESelvan.h"

#include "controls/DatePicker.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "exam/AnswerCodes.h"
#include "exam/ResultRow.h"
#include "exam/ToothChart.h"
#include "exam/VisionBand.h"
#include "exam/VitalSigns.h"
#include "exam/client/frmExamSelvan.h"
#include "exam/client/frmMedHistSelvan.h"
#include "globals/Globals.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Item = exam::AnsweredItem<frmPESelvan>;
using Sheet = frmPESelvan;

// The examination rows with the result columns their answer and finding are kept in.
struct Row
{
    Item item;
    // The answer column holds the item's yes/no flag and the finding column its finding text;
    // LoadRecord reads both back by these names.
    const char *answerColumn;
    const char *findingColumn;
};

// Nineteen rows in screen and save order: the constructor places the first ten in the left column
// and the rest in the right, and SaveValues writes one flag and one finding per row in this same
// order.
const Row Rows[] = {
    {{"Skin", &Sheet::optSkin, "optSkin", &Sheet::txtSkinFind, "txtSkinFind"}, "Skin", "SkinFinding"},
    {{"Head, Neck, Scalp", &Sheet::optHead, "optHead", &Sheet::txtFaceFind, "txtFaceFind"}, "Head", "HeadFinding"},
    {{"Eyes, External", &Sheet::optEyes, "optEyes", &Sheet::txtEyesFind, "txtEyesFind"}, "Eyes", "EyesFinding"},
    {{"Pupils Opthalmoscopic", &Sheet::optPupils, "optPupils", &Sheet::txtPupilsFind, "txtPupilsFind"}, "Pupils", "PupilsFinding"},
    {{"Ears", &Sheet::optEars, "optEars", &Sheet::txtEarsFind, "txtEarsFind"}, "Ears", "EarsFinding"},
    {{"Nose", &Sheet::optNose, "optNose", &Sheet::txtNoseFind, "txtNoseFind"}, "Nose", "NoseFinding"},
    {{"Mouth, Throat", &Sheet::optMouth, "optMouth", &Sheet::txtMouthFind, "txtMouthFind"}, "Mouth", "MouthFinding"},
    {{"Neck, L.N. Thyroid", &Sheet::optNeck, "optNeck", &Sheet::txtNeckFind, "txtNeckFind"}, "Neck", "NeckFinding"},
    {{"Chest-Breast-Axilla", &Sheet::optChest, "optChest", &Sheet::txtChestFind, "txtChestFind"}, "Chest", "ChestFinding"},
    {{"Lungs", &Sheet::optLungs, "optLungs", &Sheet::txtLungsFind, "txtLungsFind"}, "Lungs", "LungsFinding"},
    {{"Heart", &Sheet::optHeart, "optHeart", &Sheet::txtHeartFind, "txtHeartFind"}, "Heart", "HeartFinding"},
    {{"Abdomen", &Sheet::optAbdo, "optAbdo", &Sheet::txtAbdoFind, "txtAbdoFind"}, "Abdomen", "AbdomenFinding"},
    {{"Back", &Sheet::optBack, "optBack", &Sheet::txtBackFind, "txtBackFind"}, "Back", "Backfinding"},
    {{"Anus-Rectum", &Sheet::optAnus, "optAnus", &Sheet::txtAnusFind, "txtAnusFind"}, "Anus", "AnusFinding"},
    {{"G-U system", &Sheet::optGU, "optGU", &Sheet::txtGUFind, "txtGUFind"}, "GU", "GuFinding"},
    {{"Inguinals", &Sheet::optIng, "optIng", &Sheet::txtIngFind, "txtIngFind"}, "Inguinals", "InguinalsFinding"},
    {{"Reflexes", &Sheet::optRef, "optRef", &Sheet::txtRefFind, "txtRefFind"}, "Reflexes", "ReflexesFinding"},
    {{"Extremities", &Sheet::optExt, "optExt", &Sheet::txtExtremFind, "txtExtremFind"}, "Extremities", "ExtremFinding"},
    {{"Dental ( Teeth )", &Sheet::optDent, "optDent", &Sheet::txtDentFind, "txtDentFind"}, "Dental", "DentalFinding"},
};

// The text boxes read back by the text rule, with their columns.
struct TextColumn
{
    QLineEdit *Sheet::*box;
    const char *column;
};

// Only LoadRecord uses this table; SaveValues lists the same boxes itself in a different order,
// with each txtU box followed by its txtC box, so this list cannot stand in for the save order.
const TextColumn Texts[] = {
    {&Sheet::txtHt, "Height"}, {&Sheet::txtWt, "Weight"}, {&Sheet::txtBP, "BP"}, {&Sheet::txtPulse, "Pulse"},
    {&Sheet::txtResp, "Respiration"}, {&Sheet::txtBuilt, "Built"}, {&Sheet::txtUFarOD, "U_FarOD"},
    {&Sheet::txtUFarOS, "U_FarOS"}, {&Sheet::txtCFarOD, "C_FarOD"}, {&Sheet::txtCFarOS, "C_FarOS"},
    {&Sheet::txtUNearOD, "U_NearOD"}, {&Sheet::txtUNearOS, "U_NearOS"}, {&Sheet::txtCNearOD, "C_NearOD"},
    {&Sheet::txtCNearOS, "C_NearOS"}, {&Sheet::txtUHearAD, "U_HearAD"}, {&Sheet::txtCHearAS, "C_HearAD"},
    {&Sheet::txtUAudio, "U_Audio"}, {&Sheet::txtCAudio, "C_Audio"},
};

QString trimmed(const QLineEdit *box)
{
    return vb::Trim(box->text());
}

// Any index other than 0, including -1 when nothing is checked, gives "D", so an unanswered group
// saves as the second answer.
QString adequate(const platform::ControlArrayBase &group)
{
    return group.checkedIndex() == 0 ? QStringLiteral("A") : QStringLiteral("D");
}

QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

} // namespace

frmPESelvan::frmPESelvan()
    : ExamSheet({"frmPESelvan", QStringLiteral("Annual Medical Examination ( Selvan Company )"), QStringLiteral("3"),
                 {{QStringLiteral("\\SelvanForm.rpt"), QStringLiteral("Report Generation")},
                  {QStringLiteral("\\SelvanFormBackPart.rpt"), QStringLiteral("Report Generation Back Part")}},
                 exam::loaded<frmExamSelvan>(), exam::unloaded<frmExamSelvan>(), exam::loaded<frmMedHistSelvan>(), false})
{
    auto *vitals = panel(this);
    exam::FieldGrid v(vitals);
    exam::buildVitalSigns(v, 0, this);
    txtBuilt = v.box(0, 5, "txtBuilt", QStringLiteral("Body Built :"), 6);
    body()->addWidget(vitals);

    auto *senses = panel(this);
    exam::FieldGrid s(senses);
    exam::buildVisionBand(s, this);
    s.label(0, 12, QStringLiteral("Audiometry"));
    s.label(0, 13, QStringLiteral("Power of Speech"));
    txtUAudio = s.bareBox(1, 12, "txtUAudio", 5);
    txtCAudio = s.bareBox(2, 12, "txtCAudio", 5);
    // LoadRecord sets this to option 0 only when the Speech column holds "A", otherwise to option
    // 1, mirroring adequate on save.
    optSpeech = s.options(1, 13, "optSpeech", {QStringLiteral("Adequate"), QStringLiteral("Defective")}, 0, 1);
    body()->addWidget(senses);

    // Two columns of examination rows, each under "Normal" and "Findings".
    auto *physical = panel(this);
    exam::FieldGrid e(physical);
    // With 19 rows and ten per column, indexes 0-9 fill grid rows 1-10 from column 0 and indexes
    // 10-18 fill rows 1-9 from column 3; for example Back, index 12, lands in row 3 at column 3.
    constexpr int perColumn = 10;
    for (int column : {0, 3}) {
        // The headings sit one and two columns past each starting column, so in columns 1-2 and
        // 4-5.
        e.label(0, column + 1, QStringLiteral("Normal"));
        e.label(0, column + 2, QStringLiteral("Findings"));
    }
    int index = 0;
    for (const Row &row : Rows) {
        e.answered(this, row.item, 1 + index % perColumn, index < perColumn ? 0 : 3, 30);
        ++index;
    }
    body()->addWidget(physical);

    teeth = new exam::ToothChart(this, QStringLiteral("Legend :\nDenture - d\nCapped - c\nFilled - f\n"
                                                      "Root Fragmented - r\nCarious - v\nMissing - x"));
    // These arrays take the chart's own box pointers, so they name the same boxes the chart fills
    // in load and reads in values.
    txtUpperR = teeth->upperR;
    txtUpperL = teeth->upperL;
    txtLowerR = teeth->lowerR;
    txtLowerL = teeth->lowerL;
    body()->addWidget(teeth);
    fixSize();
}

void frmPESelvan::Form_Load()
{
    // Nothing else sets the date of a new entry: it is the day of the examination.
    dtExamDate->setValue(QDateTime::currentDateTime());
    // Runs after the date is stamped, so a found row's Transdate replaces today's date and a new
    // entry keeps it.
    LoadRecord(AdmissionNumber);
}

void frmPESelvan::LoadRecord(const QString &key)
{
    // A blank or whitespace-only key both count as a new entry.
    const QString id = vb::Trim(key);
    // A new entry has no saved result to look for.
    if (id.isEmpty())
        return;
    try {
        // Result kind "3" is the kind this sheet passes to ExamSheet, so only results of this kind
        // are looked up.
        const exam::ResultRow row = exam::ResultRow::view(Globals::connection(), QStringLiteral("3"), id);
        if (!row.found())
            return;
        loadIdentity(row);
        for (const TextColumn &text : Texts)
            (this->*text.box)->setText(row.text(QLatin1String(text.column)));
        // "A" in Vision selects the first colour option; anything else, blank included, selects
        // the second.
        optColor->setChecked(row.is(QStringLiteral("Vision"), QStringLiteral("A")) ? 0 : 1);
        optSpeech->setChecked(row.is(QStringLiteral("Speech"), QStringLiteral("A")) ? 0 : 1);
        for (const Row &r : Rows) {
            // setYesNo turns the stored answer back into a choice of the row's options; the
            // finding column then fills the row's text box.
            exam::setYesNo(*(this->*r.item.options), row.text(QLatin1String(r.answerColumn)));
            (this->*r.item.box)->setText(row.text(QLatin1String(r.findingColumn)));
        }
        teeth->load(row);
        // The date already on the sheet is passed as the fallback for Transdate.
        dtExamDate->setValue(row.dateTime(QStringLiteral("Transdate"), dtExamDate->Value()));
        // The result entry window is loaded and filled from the same row, so its values are in
        // place before a save reads them back.
        platform::Forms::load<frmExamSelvan>().LoadValues(row);
    } catch (const platform::Error &e) {
        // A failure partway leaves whatever boxes were already filled; the message box is the only
        // report and the sheet stays open.
        platform::MsgBox(e.description(), platform::vbCritical, QStringLiteral("Message"));
    }
}

QStringList frmPESelvan::SaveValues() const
{
    // Order: company code, 14 vital and vision texts, colour A/D, four hearing and audiometry
    // texts, speech A/D, then a flag and a finding for each of the 19 rows; that is 59 values
    // before the teeth, frmExamSelvan's values and the date.
    QStringList values{Globals::ClientCompanyCode};
    for (const QLineEdit *box : {txtHt, txtWt, txtBP, txtPulse, txtResp, txtBuilt, txtUFarOD, txtCFarOD, txtUFarOS,
                                 txtCFarOS, txtUNearOD, txtCNearOD, txtUNearOS, txtCNearOS})
        values << trimmed(box);
    values << adequate(*optColor);
    for (const QLineEdit *box : {txtUHearAD, txtCHearAS, txtUAudio, txtCAudio})
        values << trimmed(box);
    values << adequate(*optSpeech);
    for (const Row &r : Rows)
        values << exam::yesNoFlag(*(this->*r.item.options)) << trimmed(this->*r.item.box);
    values << teeth->values();
    values << platform::Forms::load<frmExamSelvan>().SaveValues();
    values << examDateText();
    return values;
}

bool frmPESelvan::SaveRecord()
{
    const QStringList values = SaveValues();
    // The one index passed is that of the last value, the exam date from examDateText.
    saveResult(QStringLiteral("spQns_SavePESelvan"), values, {int(values.size()) - 1});
    return true;
}

void frmPESelvan::closingSteps()
{
    // The next opening from a request list must not show this patient's result.
    AdmissionNumber.clear();
}
