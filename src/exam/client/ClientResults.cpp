/*
 * Loads a saved client examination result into its sheet and, for some kinds, its result dialog;
 * the View functions then show the sheet. Each load function passes its kind and the listing's
 * trimmed key to loadResultInto through fill, together with a callback that receives the row. The
 * callback loads the forms through Forms::load and copies columns into boxes, option groups and
 * pickers by the column names listed in tables of member pointers. Examiner codes and names come
 * from the listing, not the row. The helpers in the anonymous namespace are the shared copy steps
 * for texts, dates, tooth halves and A to D grades.
 */
#include "exam/client/ClientResults.h"

#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/AnswerCodes.h"
#include "exam/LoadResult.h"
#include "exam/ResultRow.h"
#include "exam/ToothChart.h"
#include "exam/client/frmExamBrask.h"
#include "exam/client/frmExamDorvel.h"
#include "exam/client/frmPEBrask.h"
#include "exam/client/frmPEDorvel.h"
#include "exam/client/frmPETorvelDoctors.h"
#include "runtime/Runtime.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace exam::client {

namespace {

using platform::Forms;

// Pairs a form's box member with the column whose text fills it, so one table covers many boxes.
template<class Window>
using TextColumn = std::pair<QLineEdit *Window::*, const char *>;

// One answer: the option group, its Yes/No column, then the finding box and the finding's column.
template<class Window>
using AnswerColumn = std::tuple<platform::ControlArray<QRadioButton> *Window::*, const char *, QLineEdit *Window::*,
                                const char *>;

template<class Window>
void loadTexts(Window &window, const ResultRow &row, std::initializer_list<TextColumn<Window>> columns)
{
    // Each box gets row.text, so Null becomes empty text; a column the row lacks stops the loop
    // with a db::Error.
    for (const auto &[box, column] : columns)
        (window.*box)->setText(row.text(QLatin1String(column)));
}

// A picker cannot show a Null or unreadable date: it shows today's.
void loadDate(platform::DatePicker *picker, const ResultRow &row)
{
    picker->setValue(row.dateTime(QStringLiteral("Transdate"), vb::Now()));
}

using Teeth = std::array<QLineEdit *, 8>;

// Fills tooth n of each half from the column prefix plus n; for example, "UpperR" with n = 3 reads
// UpperR3 into element 2.
void loadTeeth(const ResultRow &row, std::initializer_list<std::pair<const Teeth *, const char *>> halves)
{
    for (const auto &[half, column] : halves)
        for (int n = 1; n <= 8; ++n)
            (*half)[size_t(n - 1)]->setText(row.text(QLatin1String(column) + QString::number(n)));
}

void setGrade(platform::ControlArrayBase &group, const QString &value)
{
    // A grade that is none of the four leaves the choice as it stands.
    const int index = gradeIndex(value);
    if (index >= 0)
        group.setChecked(index);
}

template<class... Windows>
bool fill(db::Connection &connection, const QString &kind, const ResultListing &listing,
          const std::function<void(const ResultRow &)> &write)
{
    // The key is trimmed here because viewStatement sends the key exactly as given.
    return loadResultInto<Windows...>(connection, kind, vb::Trim(listing.key), write);
}

template<class Dialog>
void writeDoctors(Dialog &dialog, const ResultListing &listing)
{
    // Writes the locked examiner boxes directly, which the dialog's look-up buttons would
    // otherwise fill.
    dialog.txtECode->setText(listing.examinerCode);
    dialog.txtExaminer->setText(listing.examinerName);
    dialog.txtHCode->setText(listing.deptHeadCode);
    dialog.txtDeptHead->setText(listing.deptHeadName);
}

} // namespace

int gradeIndex(const QString &value)
{
    // The comparison runs after upper-casing, so "b" gives 1; anything else, the empty text
    // included, gives -1.
    static const QStringList grades{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    return int(grades.indexOf(value.toUpper()));
}

bool loadDorvelResult(db::Connection &connection, const ResultListing &listing)
{
    // Kind "1" fills both the sheet and the dialog from one row: the sheet's columns first, then
    // the dialog's.
    return fill<frmPEDorvel, frmExamDorvel>(connection, QStringLiteral("1"), listing, [&](const ResultRow &row) {
        using S = frmPEDorvel;
        auto &sheet = Forms::load<S>();
        sheet.loadIdentity(row);
        loadTexts<S>(sheet, row,
                     {{&S::txtPosition, "Position"},       {&S::txtHt, "Height"},
                      {&S::txtWt, "Weight"},               {&S::txtChildren, "Children"},
                      {&S::txtSickDetails, "SickDetails"}, {&S::txtMentalDetails, "MentalDetails"},
                      {&S::txtTBDetails, "TBDetails"},     {&S::txtOperations, "Operations"},
                      {&S::txtSmallpox, "Smallpox"},       {&S::txtSuccess, "Successful"},
                      {&S::txtCTD, "CTD"},                 {&S::txtPrevWork, "PreviousWork"},
                      {&S::txtAppearance, "Appearance"},   {&S::txtDevelop, "Development"},
                      {&S::txtSkin, "Skin"},               {&S::txtTemperature, "Temperature"},
                      {&S::txtPulse, "Pulse"},             {&S::txtSis, "BP_Sistolic"},
                      {&S::txtDia, "BP_Diastolic"},        {&S::txtUR, "U_VisionR"},
                      {&S::txtUL, "U_VisionL"},            {&S::txtCR, "C_VisionR"},
                      {&S::txtCL, "C_VisionL"},            {&S::txtBlind, "Blind"},
                      {&S::txtFields, "Fields"}});
        // This sheet keeps its tooth halves as its own arrays, not in a ToothChart, so loadTeeth
        // fills them by prefix.
        loadTeeth(row, {{&sheet.txtUpperR, "UpperR"},
                        {&sheet.txtUpperL, "UpperL"},
                        {&sheet.txtLowerR, "LowerR"},
                        {&sheet.txtLowerL, "LowerL"}});
        // The family answers are saved with the result, so a correction keeps them.
        loadTexts<S>(sheet, row,
                     {{&S::txtGood, "Good"},
                      {&S::txtFair, "Fair"},
                      {&S::txtBad, "Bad"},
                      {&S::txtGums, "Gums"},
                      {&S::txtMental, "Mental"},
                      {&S::txtTB, "TB"}});
        // A Null or unreadable exam date shows today's date.
        loadDate(sheet.dtExamDate, row);

        using D = frmExamDorvel;
        auto &dialog = Forms::load<D>();
        loadTexts<D>(dialog, row,
                     {{&D::txtEars, "Ears"},           {&D::txtHR, "HearR"},
                      {&D::txtHL, "HearL"},            {&D::txtHanded, "Handed"},
                      {&D::txtEyes, "Eyes"},           {&D::txtNose, "Nose"},
                      {&D::txtTonsils, "Tonsils"},     {&D::txtNeck, "Neck"},
                      {&D::txtHeart, "Heart"},         {&D::txtLungs, "Lungs"},
                      {&D::txtInspiration, "Inspiration"}, {&D::txtExpiration, "Expiration"},
                      {&D::txtAbdomen, "Abdomen"},     {&D::txtGentalia, "Genitalia"},
                      {&D::txtVenereal, "Venereal"},   {&D::txtHernia, "Hernia"},
                      {&D::txtInguinal, "Inguinal"},   {&D::txtVeins, "Varicose"},
                      {&D::txtFlat, "FlatFeet"},       {&D::txtHemo, "Hemorrhoids"},
                      {&D::txtDefects, "Defects"},     {&D::txtSpine, "Spine"},
                      {&D::txtChest, "Chest"},         {&D::txtNervous, "Nervous"},
                      {&D::txtPattellar, "Patellar"},  {&D::txtPupillary, "Pupillary"},
                      {&D::txtRomberg, "Romberg"},     {&D::txtSerology, "Serology"},
                      {&D::txtAlbumen, "Albumen"},     {&D::txtType, "BloodType"},
                      {&D::txtSugar, "Sugar"},         {&D::txtHemoglobin, "Hemoglobin"},
                      {&D::txtFeces, "Feces"}});
        // optRating changes only for A to D; any other stored value leaves the current choice.
        setGrade(*dialog.optRating, row.text(QStringLiteral("Rating")));
        // Examiner and department head come from the listing.
        writeDoctors(dialog, listing);
    });
}

bool loadKVNResult(db::Connection &connection, const ResultListing &listing)
{
    // Kind "2" fills a single sheet. Its examiner fields live on the sheet itself and are written
    // further down, field by field.
    return fill<frmPETorvelDoctors>(connection, QStringLiteral("2"), listing, [&](const ResultRow &row) {
        using S = frmPETorvelDoctors;
        auto &sheet = Forms::load<S>();
        loadDate(sheet.dtExamDate, row);
        sheet.loadIdentity(row);
        loadTexts<S>(sheet, row,
                     {{&S::txtMarks, "Mark"},         {&S::txtDiseases, "Diseases"},   {&S::txtHt, "Height"},
                      {&S::txtWt, "Weight"},          {&S::txtBP, "BP"},               {&S::txtResp, "Respiration"},
                      {&S::txtPulse, "Pulse"},        {&S::txtUFarOD, "U_FarOD"},      {&S::txtUFarOS, "U_FarOS"},
                      {&S::txtCFarOD, "C_FarOD"},     {&S::txtCFarOS, "C_FarOS"},      {&S::txtUNearOD, "U_NearOD"},
                      {&S::txtUNearOS, "U_NearOS"},   {&S::txtCNearOD, "C_NearOD"},    {&S::txtCNearOS, "C_NearOS"},
                      {&S::txtXrayNo, "XrayNum"},     {&S::txtUHearAD, "HearAD"},      {&S::txtCHearAS, "HearAS"}});
        // The chart reads UpperR1 to LowerL8 exactly as stored.
        sheet.teeth->load(row);
        const AnswerColumn<S> answers[] = {
            {&S::optSkin, "Skin", &S::txtSkin, "SkinFinding"},
            {&S::optHead, "Head", &S::txtHead, "HeadFinding"},
            {&S::optNeck, "Neck", &S::txtNeck, "NeckFinding"},
            {&S::optChest, "Chest", &S::txtChest, "ChestFinding"},
            {&S::optAbdomen, "Abdomen", &S::txtAbdomen, "AbdomenFinding"},
            {&S::optGenital, "Genitals", &S::txtGenitals, "GenitalsFinding"},
            {&S::optExtrem, "Extremities", &S::txtExtremities, "ExtremFinding"},
            {&S::optReflex, "Reflexes", &S::txtReflex, "ReflexesFinding"},
            {&S::optOther, "Others", &S::txtOthers, "OthersFinding"},
            {&S::optUrine, "Urinalysis", &S::txtUrine, "UrineFinding"},
            {&S::optAlbumin, "Albumin", &S::txtAlbumin, "AlbuminFinding"},
            {&S::optSugar, "Sugar", &S::txtSugar, "SugarFinding"},
            {&S::optFeca, "Fecalysis", &S::txtFeca, "FecaFinding"},
        };
        // Each group gets its Yes/No from the answer column through setYesNo, and its finding box
        // gets the finding text whatever the answer.
        for (const auto &[options, answer, box, finding] : answers) {
            setYesNo(*(sheet.*options), row.text(QLatin1String(answer)));
            (sheet.*box)->setText(row.text(QLatin1String(finding)));
        }
        // The save keeps colour vision, the dental answer and its finding;
        // a correction must not lose them.
        sheet.optColor->setChecked(row.is(QStringLiteral("Vision"), QStringLiteral("A")) ? 0 : 1);
        // The dental answer and its finding follow the same pattern as the table above.
        setYesNo(*sheet.optDent, row.text(QStringLiteral("Dental")));
        sheet.txtDentFind->setText(row.text(QStringLiteral("DentalFinding")));
        // Only an exact "P" selects the first X-ray choice; any other value, Null included,
        // selects the second.
        sheet.optXray->setChecked(row.is(QStringLiteral("Xray"), QStringLiteral("P")) ? 0 : 1);
        // Choosing a finding option empties the finding box, so the finding follows the choice.
        const QString finding = row.text(QStringLiteral("XrayFinding"));
        // A finding made only of blanks counts as none: it selects choice 0 and leaves the box as
        // that choice left it.
        const bool significant = !vb::Trim(finding).isEmpty();
        sheet.optXrayFind->setChecked(significant ? 1 : 0);
        if (significant)
            sheet.txtXrayFind->setText(finding);
        // For this kind the remarks come from the listing, not from the row.
        sheet.txtRemarks->setPlainText(listing.remarks);
        sheet.txtECode->setText(listing.examinerCode);
        sheet.txtExaminer->setText(listing.examinerName);
        sheet.txtHCode->setText(listing.deptHeadCode);
        sheet.txtDeptHead->setText(listing.deptHeadName);
    });
}

bool loadBraskResult(db::Connection &connection, const ResultListing &listing)
{
    // Kind "4" fills the sheet and then its result dialog from the same row.
    return fill<frmPEBrask, frmExamBrask>(connection, QStringLiteral("4"), listing, [&](const ResultRow &row) {
        using S = frmPEBrask;
        auto &sheet = Forms::load<S>();
        loadDate(sheet.dtExamDate, row);
        sheet.loadIdentity(row);
        // Position is copied as stored; the smoking and drinking answers each have their own
        // Yes/No column.
        sheet.txtPosition->setText(row.text(QStringLiteral("Position")));
        setYesNo(*sheet.optYear, row.text(QStringLiteral("LastYear")));
        setYesNo(*sheet.optSmoke, row.text(QStringLiteral("Smoke")));
        loadTexts<S>(sheet, row, {{&S::txtPerDay, "CigarPerDay"}, {&S::txtYears, "SmokeYear"}});
        setYesNo(*sheet.optDrink, row.text(QStringLiteral("Drink")));
        loadTexts<S>(sheet, row, {{&S::txtMedicine, "Medicine"}, {&S::txtSports, "Sports"}, {&S::txtLMP, "LMP"}});
        // Here the first colour-vision choice needs exactly "N"; Null or any other value selects
        // the second.
        sheet.optColor->setChecked(row.is(QStringLiteral("Vision"), QStringLiteral("N")) ? 0 : 1);
        const AnswerColumn<S> answers[] = {
            {&S::optEyes, "Eyes", &S::txtEyeFind, "EyesFinding"},
            {&S::optEars, "Ears", &S::txtEarFind, "EarsFinding"},
            {&S::optTeeth, "Teeth", &S::txtTeethFind, "TeethFinding"},
            {&S::optLungs, "Lungs", &S::txtLungFind, "LungsFinding"},
            {&S::optCardio, "Cardio", &S::txtCardioFind, "CardioFinding"},
            {&S::optAbdo, "Abdo", &S::txtAbdoFind, "AbdoFinding"},
            {&S::optHernial, "Hernial", &S::txtHernialFind, "HernialFinding"},
            {&S::optAnus, "Anus", &S::txtAnusFind, "AnusFinding"},
            {&S::optGenito, "Genito", &S::txtGenitoFind, "GenitoFinding"},
            {&S::optExtrem, "Extremities", &S::txtExtremFind, "ExtremFinding"},
            {&S::optMusculo, "Musculo", &S::txtMusculoFind, "MusculoFinding"},
            {&S::optSkin, "Skin", &S::txtSkinFind, "SkinFinding"},
            {&S::optCNS, "CNS", &S::txtCNSFind, "CNSFinding"},
            {&S::optBreast, "Breasts", &S::txtBreastFind, "BreastsFinding"},
            {&S::optOthers, "Others", &S::txtOthersFind, "OthersFinding"},
        };
        // Same answer-and-finding pattern as kind "2", over this sheet's fifteen groups.
        for (const auto &[options, answer, box, finding] : answers) {
            setYesNo(*(sheet.*options), row.text(QLatin1String(answer)));
            (sheet.*box)->setText(row.text(QLatin1String(finding)));
        }
        loadTexts<S>(sheet, row,
                     {{&S::txtHt, "Height"},       {&S::txtWt, "Weight"},       {&S::txtBP, "BP"},
                      {&S::txtResp, "Respiration"}, {&S::txtPulse, "Pulse"},    {&S::txtHearR, "HearR"},
                      {&S::txtHearL, "HearL"},     {&S::txtUFarR, "U_FarR"},    {&S::txtUFarL, "U_FarL"},
                      {&S::txtCFarR, "C_FarR"},    {&S::txtCFarL, "C_FarL"},    {&S::txtUNearR, "U_NearR"},
                      {&S::txtUNearL, "U_NearL"},  {&S::txtCNearR, "C_NearR"},  {&S::txtCNearL, "C_NearL"}});
        // The stored blood type is matched against A, B, AB and O to pick the group's choice.
        setChoice(*sheet.optBT, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("AB"), QStringLiteral("O")},
                  row.text(QStringLiteral("BT")), true);
        const QString rh = row.text(QStringLiteral("RH"));
        // Rh is matched exactly; any other value ticks neither box and leaves both as they were.
        if (rh == QLatin1String("Rh+"))
            (*sheet.chkRh)[0]->setChecked(true);
        else if (rh == QLatin1String("Rh-"))
            (*sheet.chkRh)[1]->setChecked(true);

        using D = frmExamBrask;
        auto &dialog = Forms::load<D>();
        // Each test group on the dialog takes its state from its column through setThreeState.
        for (const auto &[options, column] :
             {std::pair{&D::optChest, "Chest"}, std::pair{&D::optECG, "ECG"}, std::pair{&D::optAudio, "Audio"},
              std::pair{&D::optVisual, "Acuity"}, std::pair{&D::optLung, "Lung"}, std::pair{&D::optCBC, "CBC"},
              std::pair{&D::optUrine, "Urinalysis"}, std::pair{&D::optFeca, "Fecalysis"},
              std::pair{&D::optHepa, "Hepatitis"}, std::pair{&D::optStress, "Stress"},
              std::pair{&D::optChem, "Chemistry"}})
            setThreeState(*(dialog.*options), row.text(QLatin1String(column)));
        // Finding boxes come first, then the laboratory values, each copied as stored.
        loadTexts<D>(dialog, row,
                     {{&D::txtChest, "ChestFinding"},       {&D::txtECG, "ECGFinding"},
                      {&D::txtAudio, "AudioFinding"},       {&D::txtVisual, "AcuityFinding"},
                      {&D::txtLung, "LungFinding"},         {&D::txtCBC, "CBCFinding"},
                      {&D::txtUrine, "UrinalysisFinding"},  {&D::txtFeca, "FecalysisFinding"},
                      {&D::txtHepa, "HepaFinding"},         {&D::txtStress, "StressFinding"},
                      {&D::txtChem, "ChemFinding"},         {&D::txtSugar, "Sugar"},
                      {&D::txtCholesterol, "Cholesterol"},  {&D::txtUrea, "Urea"},
                      {&D::txtCR, "CR"},                    {&D::txtAlkaline, "Alkaline"},
                      {&D::txtSGPT, "SGPT"},                {&D::txtSGOT, "SGOT"},
                      {&D::txtUrineAnal, "Urine"}});
        // An unknown recommendation leaves optReco unchanged.
        setGrade(*dialog.optReco, row.text(QStringLiteral("Recommendation")));
        writeDoctors(dialog, listing);
        // Unlike kind "2", this dialog's remarks come from the row, not the listing.
        dialog.txtRemarks->setPlainText(row.text(QStringLiteral("Remarks")));
    });
}

void ViewDorvelResult(db::Connection &connection, const ResultListing &listing)
{
    // The sheet opens modally after the load, whatever the load returned.
    loadDorvelResult(connection, listing);
    Forms::load<frmPEDorvel>().showModal();
}

void ViewKVNResult(db::Connection &connection, const ResultListing &listing)
{
    // Kind "2" shows only the sheet, since it has no separate dialog.
    loadKVNResult(connection, listing);
    Forms::load<frmPETorvelDoctors>().showModal();
}

void ViewBraskResult(db::Connection &connection, const ResultListing &listing)
{
    // The Brask dialog is filled during the load, but only the sheet is shown here.
    loadBraskResult(connection, listing);
    Forms::load<frmPEBrask>().showModal();
}

} // namespace exam::client
