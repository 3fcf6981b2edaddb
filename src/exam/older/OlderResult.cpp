/*
 * Loads a saved general examination result in the older layout into frmPhyExam and shows it.
 * loadOlderResult passes loadResultInto the kind string, the trimmed listing key and a callback.
 * For the row it gets back, fillFrom loads the form, sets the exam date and fills the shared
 * Globals::Final* values from the row and the listing. It then writes identity, vital signs,
 * yes/no answers, finding boxes, tooth chart, remarks and company into the sheet.
 * ViewPhyExamResult runs that load and then shows the sheet modally.
 */
#include "exam/older/OlderResult.h"

#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/AnswerCodes.h"
#include "exam/LoadResult.h"
#include "exam/ToothChart.h"
#include "exam/older/frmPhyExam.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QLineEdit>

namespace exam::older {

namespace {

// The kind string passed to loadResultInto for every lookup in this file.
const QString kGeneralKind = QStringLiteral("0");

// An error part-way unloads the sheet, whose closing clears the final
// results again.
void fillFrom(const ResultRow &row, const OlderListing &listing)
{
    auto &f = platform::Forms::load<frmPhyExam>();
    const auto text = [&row](const char *column) { return row.text(QLatin1String(column)); };
    // The current time from vb::Now() is passed as the fallback for the Transdate column.
    f.dtExamDate->setValue(row.dateTime(QStringLiteral("Transdate"), vb::Now()));

    // Only the first character of the listing's recommendation is kept; an empty recommendation
    // gives an empty string.
    Globals::FinalRecommend = listing.recommendation.left(1);
    Globals::FinalNXray = text("Xray");
    Globals::FinalNECG = text("ECG");
    Globals::FinalNCBC = text("CBC");
    Globals::FinalNUrine = text("Urinalysis");
    Globals::FinalNFecalysis = text("Fecalysis");
    Globals::FinalNOther = text("OtherExam");
    Globals::FinalFXray = text("XrayFinding");
    Globals::FinalFECG = text("ECGFinding");
    Globals::FinalFCBC = text("CBCFinding");
    Globals::FinalFUrine = text("UrinalysisFinding");
    Globals::FinalFFecalysis = text("FecalysisFinding");
    Globals::FinalFOther = text("OtherFinding");
    Globals::FinalRemarks = text("Findings");
    Globals::FinalRecoMemo = text("Recommendation");
    // Examiner and department head codes and names come from the listing, not from the row.
    Globals::FinalExaminerCode = listing.examinerCode;
    Globals::FinalDeptHeadCode = listing.deptHeadCode;
    Globals::FinalExaminerName = listing.examinerName;
    Globals::FinalDeptHeadName = listing.deptHeadName;

    f.loadIdentity(row);
    const std::pair<QLineEdit *, const char *> boxes[] = {
        {f.txtHt, "Height"},       {f.txtWt, "Weight"},       {f.txtBP, "BP"},           {f.txtPulse, "Pulse"},
        {f.txtResp, "Respiration"}, {f.txtUFarOD, "UFarOD"},  {f.txtUFarOS, "UFarOS"},   {f.txtCFarOD, "CFarOD"},
        {f.txtCFarOS, "CFarOS"},   {f.txtUNearOD, "UNearOD"}, {f.txtUNearOS, "UNearOS"}, {f.txtCNearOD, "CNearOD"},
        {f.txtCNearOS, "CNearOS"}, {f.txtUHearAD, "HearAD"},  {f.txtCHearAS, "HearAS"},
    };
    for (const auto &[box, column] : boxes)
        box->setText(text(column));

    // Each pair links a yes/no option group to its column; setYesNo receives that column's text
    // for the group.
    const std::pair<frmPhyExam::Options *, const char *> answers[] = {
        {f.optColor, "Adequate"}, {f.optSkin, "Skin"},       {f.optFace, "Face"},     {f.optEyes, "Eyes"},
        {f.optEars, "Ears"},      {f.optNose, "Nose"},       {f.optMouth, "Mouth"},   {f.optNeck, "Neck"},
        {f.optChest, "Chest"},    {f.optLungs, "Lungs"},     {f.optHeart, "Heart"},   {f.optAbdo, "Abdomen"},
        {f.optLiver, "Liver"},    {f.optSpl, "Spleen"},      {f.optBack, "Back"},     {f.optAnus, "Anus"},
        {f.optGU, "GU"},          {f.optIng, "Inguinals"},   {f.optExt, "Extremities"}, {f.optDent, "Dental"},
    };
    for (const auto &[options, column] : answers)
        setYesNo(*options, text(column));

    const std::pair<QLineEdit *, const char *> findings[] = {
        {f.txtSkinFind, "SkinFinding"},     {f.txtFaceFind, "FaceFinding"},
        {f.txtEyesFind, "EyesFinding"},     {f.txtEarsFind, "EarsFinding"},
        {f.txtNoseFind, "NoseFinding"},     {f.txtMouthFind, "MouthFinding"},
        {f.txtNeckFind, "NeckFinding"},     {f.txtChestFind, "ChestFinding"},
        {f.txtLungsFind, "LungsFinding"},   {f.txtHeartFind, "HeartFinding"},
        {f.txtAbdoFind, "AbdomenFinding"},  {f.txtLiverFind, "LiverFinding"},
        {f.txtSpleenFind, "SpleenFinding"}, {f.txtBackFind, "Backfinding"},
        {f.txtAnusFind, "AnusFinding"},     {f.txtGUFind, "GuFinding"},
        {f.txtIngFind, "InguinalsFinding"}, {f.txtExtremFind, "ExtremitiesFinding"},
        {f.txtDentFind, "DentalFinding"},
    };
    for (const auto &[box, column] : findings)
        box->setText(text(column));

    // The whole row is handed to the tooth chart rather than single columns.
    f.teeth->load(row);
    f.txtRem->setText(text("Remarks"));
    f.txtOthers->setText(text("Others"));
    // Company code and name are taken from the listing, not from the result row.
    f.txtCode->setText(listing.companyCode);
    f.txtCompany->setText(listing.companyName);
}

} // namespace

bool loadOlderResult(db::Connection &connection, const OlderListing &listing)
{
    // The listing key is trimmed first, so blanks around it are not passed to the lookup.
    return loadResultInto<frmPhyExam>(connection, kGeneralKind, vb::Trim(listing.key),
                                      [&listing](const ResultRow &row) { fillFrom(row, listing); });
}

void ViewPhyExamResult(db::Connection &connection, const OlderListing &listing)
{
    // The sheet is shown modally whatever loadOlderResult returns.
    loadOlderResult(connection, listing);
    platform::Forms::load<frmPhyExam>().showModal();
}

} // namespace exam::older
