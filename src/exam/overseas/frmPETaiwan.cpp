/*
 * Builds the Taiwan pre-employment sheet, fills the applicant's fixed details from a stored
 * procedure keyed by the hospital number, and saves the sheet together with its result entry
 * through one stored procedure. Measures and Findings lay out the lettered lines in the
 * constructor. Values lists, through member pointers and in save order, every value after the date
 * and passport, together with the column it is read back from. Because fillFrom and SavePETaiwan
 * both walk Values, reading and saving match. CompletePatient runs whenever the program shows the
 * form and again after a dialog returns.
 */
#include "exam/overseas/frmPETaiwan.h"

#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "controls/MsgBox.h"
#include "controls/TypingLimit.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "exam/FieldGrid.h"
#include "exam/ResultRow.h"
#include "exam/overseas/frmExamTaiwan.h"
#include "exam/overseas/frmMedHistTaiwan.h"
#include "globals/Globals.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

using T = frmPETaiwan;

// A stored value of the sheet after the date and the passport number, in the
// order of the save, with the column it is read back from: a box (sent
// trimmed) or a Normal/Abnormal line (sent "N" or "A"). An empty column is a
// blank value of the form.
struct SheetValue
{
    // Member pointers into frmPETaiwan; at most one of box and line is set, and an entry with
    // neither only holds its place among the saved values.
    QLineEdit *T::*box;
    T::Options *T::*line;
    const char *column;
};

// Forty entries; entry k is sent as position k + 2, after the date (0) and the passport number
// (1). The first blank is position 2, and the two blanks before Others are positions 38 and 39.
// Values are sent by position, so their order must not change.
const SheetValue Values[] = {
    {nullptr, nullptr, ""},
    {&T::txtHt, nullptr, "Height"},           {&T::txtHTRemarks, nullptr, "HTRemarks"},
    {&T::txtWt, nullptr, "Weght"},            {&T::txtWTRemarks, nullptr, "WTRemarks"},
    {&T::txtBlood, nullptr, "BP"},            {&T::txtBloodRemarks, nullptr, "BPRemarks"},
    {&T::txtPulse, nullptr, "Pulse"},         {&T::txtPulseRemarks, nullptr, "PulseRemarks"},
    {nullptr, &T::optSkin, "Skin"},           {&T::txtSkin, nullptr, "SkinRemarks"},
    {&T::txtVisionR, nullptr, "VisionR"},     {&T::txtVisionL, nullptr, "VisionL"},
    {&T::txtVision, nullptr, "VisionRemarks"},
    {nullptr, &T::optEars, "Ears"},           {&T::txtEars, nullptr, "EarsRemarks"},
    {nullptr, &T::optEyes, "Eyes"},           {&T::txtEyes, nullptr, "EyesRemarks"},
    {nullptr, &T::optHeart, "Heart"},         {&T::txtHeart, nullptr, "HeartRemarks"},
    {nullptr, &T::optLungs, "Lungs"},         {&T::txtLungs, nullptr, "LungsRemarks"},
    {nullptr, &T::optLiver, "Liver"},         {&T::txtLiver, nullptr, "LiverRemarks"},
    {nullptr, &T::optSpleen, "Spleen"},       {&T::txtSpleen, nullptr, "SpleenRemarks"},
    {nullptr, &T::optThyroid, "Thyroid"},     {&T::txtThyroid, nullptr, "ThyroidRemarks"},
    {nullptr, &T::optLymph, "Lymph"},         {&T::txtLymph, nullptr, "LymphRemarks"},
    {nullptr, &T::optExternal, "External"},   {&T::txtExternal, nullptr, "ExternalRemarks"},
    {nullptr, &T::optHernia, "Hernia"},       {&T::txtHernia, nullptr, "HerniaRemarks"},
    {nullptr, &T::optLocomotor, "Locomotor"}, {&T::txtLocomotor, nullptr, "LocoRemarks"},
    {nullptr, nullptr, ""},
    {nullptr, nullptr, ""},
    {&T::txtOthers, nullptr, "Others"},       {&T::txtLMP, nullptr, "LMP"},
};

// The values (counted from the examination date, 0) that follow "', '" in the statement.
const QList<int> SpacedBefore{0, 38, 39, 40, 50, 51};

// A measured line: its box with its limit and unit, and its remarks box.
struct Measure
{
    const char *label;
    QLineEdit *T::*box;
    const char *name;
    int limit;
    const char *unit;
    QLineEdit *T::*remarks;
    const char *remarksName;
};

// Grid rows 1 to 4, one per entry, each with its own length limit; the unit sits in column 2 and
// the remarks box in column 3.
const Measure Measures[] = {
    {"A. Height", &T::txtHt, "txtHt", 8, "cms", &T::txtHTRemarks, "txtHTRemarks"},
    {"B. Weight", &T::txtWt, "txtWt", 8, "kgs", &T::txtWTRemarks, "txtWTRemarks"},
    {"C. Blood Pressure", &T::txtBlood, "txtBlood", 7, "mm Hg", &T::txtBloodRemarks, "txtBloodRemarks"},
    {"D. Pulse", &T::txtPulse, "txtPulse", 6, "time/min", &T::txtPulseRemarks, "txtPulseRemarks"},
};

// A Normal/Abnormal line and its remarks box.
struct Finding
{
    const char *label;
    T::Options *T::*options;
    const char *name;
    QLineEdit *T::*remarks;
    const char *remarksName;
};

// Grid rows 7 to 17 follow Skin (E, row 5) and Vision (F, row 6), which are built by hand because
// their layouts differ.
const Finding Findings[] = {
    {"G. Ears", &T::optEars, "optEars", &T::txtEars, "txtEars"},
    {"H. Eyes", &T::optEyes, "optEyes", &T::txtEyes, "txtEyes"},
    {"I . Heart", &T::optHeart, "optHeart", &T::txtHeart, "txtHeart"},
    {"J. Lungs", &T::optLungs, "optLungs", &T::txtLungs, "txtLungs"},
    {"K. Liver", &T::optLiver, "optLiver", &T::txtLiver, "txtLiver"},
    {"L. Spleen", &T::optSpleen, "optSpleen", &T::txtSpleen, "txtSpleen"},
    {"M. Thyroid Gland", &T::optThyroid, "optThyroid", &T::txtThyroid, "txtThyroid"},
    {"N. Lymph Nodes", &T::optLymph, "optLymph", &T::txtLymph, "txtLymph"},
    {"O. External Genitalia", &T::optExternal, "optExternal", &T::txtExternal, "txtExternal"},
    {"P. Hernia", &T::optHernia, "optHernia", &T::txtHernia, "txtHernia"},
    {"Q. Locomotor", &T::optLocomotor, "optLocomotor", &T::txtLocomotor, "txtLocomotor"},
};

// The limit of every remarks box, Others included.
constexpr int RemarksLimit = 20;
// Option 0 is Normal, saved as N; option 1 is Abnormal, saved as A.
const QStringList NormalAbnormal{QStringLiteral("Normal"), QStringLiteral("Abnormal")};

} // namespace

frmPETaiwan::frmPETaiwan()
    : ExamSheet({"frmPETaiwan", QStringLiteral("Pre-Employment ( Taiwan Form )"), QStringLiteral("5"),
                 {{QStringLiteral("\\TaiwanForm_New.rpt"), QStringLiteral("Report Generation")}},
                 exam::loaded<frmExamTaiwan>(), exam::unloaded<frmExamTaiwan>(), exam::loaded<frmMedHistTaiwan>(),
                 true})
{
    arrangeHospitalInformation({txtHospNo, txtIDNum, txtTransNo, txtContNo});
    // The applicant's details stand with the names; only the passport number is typed.
    auto *details = static_cast<QFormLayout *>(fraName->layout());
    // Every detail box takes at most 15 characters; the locked ones are filled only by
    // CompletePatient.
    const auto detail = [this, details](const char *name, const QString &label, bool locked) {
        auto *box = platform::makeControl<QLineEdit>(fraName, name);
        platform::limitTyping(box, 15);
        box->setReadOnly(locked);
        details->addRow(label, box);
        return box;
    };
    txtBirthDate = detail("txtBirthDate", QStringLiteral("Date of Birth"), true);
    txtAge = detail("txtAge", QStringLiteral("Age"), true);
    txtNationality = detail("txtNationality", QStringLiteral("Nationality"), true);
    txtSex = detail("txtSex", QStringLiteral("Sex"), true);
    txtPassportNum = detail("txtPassportNum", QStringLiteral("Passport No."), false);
    txtStatus = detail("txtStatus", QStringLiteral("Civil Status"), true);

    auto *lines = new QGroupBox(this);
    exam::FieldGrid g(lines);
    g.label(0, 3, QStringLiteral("Remarks"));
    // row advances after each line, so the grid runs Measures 1-4, Skin 5, Vision 6, Findings
    // 7-17, Others 18 and LMP 19.
    int row = 1;
    for (const Measure &m : Measures) {
        g.label(row, 0, QLatin1String(m.label));
        this->*m.box = g.bareBox(row, 1, m.name, m.limit);
        g.label(row, 2, QLatin1String(m.unit));
        this->*m.remarks = g.bareBox(row++, 3, m.remarksName, RemarksLimit);
    }
    g.label(row, 0, QStringLiteral("E. Skin"));
    optSkin = g.options(row, 1, "optSkin", NormalAbnormal, 0, 2);
    txtSkin = g.bareBox(row++, 3, "txtSkin", RemarksLimit);
    g.label(row, 0, QStringLiteral("F. Vision"));
    // Both eye boxes, seven characters each, share one cell spanning columns 1 and 2, which keeps
    // the vision remarks in column 3 like the other lines.
    auto *vision = new QWidget(lines);
    auto *visionLayout = new QHBoxLayout(vision);
    visionLayout->setContentsMargins(0, 0, 0, 0);
    txtVisionR = platform::makeControl<QLineEdit>(vision, "txtVisionR");
    txtVisionL = platform::makeControl<QLineEdit>(vision, "txtVisionL");
    for (QLineEdit *eye : {txtVisionR, txtVisionL})
        platform::limitTyping(eye, 7);
    visionLayout->addWidget(new QLabel(QStringLiteral("Right"), vision));
    visionLayout->addWidget(txtVisionR);
    visionLayout->addWidget(new QLabel(QStringLiteral("Left"), vision));
    visionLayout->addWidget(txtVisionL);
    g.grid()->addWidget(vision, row, 1, 1, 2);
    txtVision = g.bareBox(row++, 3, "txtVision", RemarksLimit);
    for (const Finding &f : Findings) {
        g.label(row, 0, QLatin1String(f.label));
        this->*f.options = g.options(row, 1, f.name, NormalAbnormal, 0, 2);
        this->*f.remarks = g.bareBox(row++, 3, f.remarksName, RemarksLimit);
    }
    g.label(row, 0, QStringLiteral("R. Others"));
    txtOthers = g.bareBox(row++, 3, "txtOthers", RemarksLimit);
    g.label(row, 0, QStringLiteral("L.M.P."));
    txtLMP = g.bareBox(row++, 1, "txtLMP", 20, 3);
    body()->addWidget(lines);
    fixSize();
}

void frmPETaiwan::Form_Load()
{
    // A new entry is examined today; a saved result brings its own date.
    dtExamDate->setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// Only a show requested by the program refreshes the details; a spontaneous one from the window
// system, such as restoring a minimised window, does not. The base handler runs first.
void frmPETaiwan::showEvent(QShowEvent *event)
{
    ExamSheet::showEvent(event);
    if (!event->spontaneous())
        CompletePatient();
}

// Fetches the details again when a dialog returns, just as on a show the program requests.
void frmPETaiwan::dialogReturned()
{
    CompletePatient();
}

void frmPETaiwan::CompletePatient()
{
    try {
        // The hospital number is trimmed before it is placed in the statement.
        const exam::ResultRow row(Globals::connection().open(
            db::statement(QStringLiteral("QUINSET..spQns_SearchTaiwanRequest %1"), vb::Trim(txtHospNo->text()))));
        // With no matching row, the detail boxes keep whatever they showed before.
        if (!row.found())
            return;
        txtBirthDate->setText(row.text(QStringLiteral("Birthdate")));
        txtNationality->setText(row.text(QStringLiteral("Nationality")));
        txtAge->setText(row.text(QStringLiteral("Age")));
        // Any sex other than M, blank included, shows FEMALE; any civil status other than 1 shows
        // MARRIED.
        txtSex->setText(row.is(QStringLiteral("Sex"), QStringLiteral("M")) ? QStringLiteral("MALE")
                                                                           : QStringLiteral("FEMALE"));
        txtStatus->setText(row.is(QStringLiteral("CivilStatus"), QStringLiteral("1")) ? QStringLiteral("SINGLE")
                                                                                      : QStringLiteral("MARRIED"));
    } catch (const platform::Error &e) {
        // The error stops here, so callers are not told that the lookup failed.
        platform::MsgBox(e.description(), platform::vbCritical, QStringLiteral("Message"));
    }
}

void frmPETaiwan::fillFrom(const exam::ResultRow &row)
{
    loadIdentity(row);
    txtPassportNum->setText(row.text(QStringLiteral("PassportNum")));
    // A missing or unreadable ExamDate gives the invalid default, and the date already shown is
    // kept.
    const QDateTime examined = row.dateTime(QStringLiteral("ExamDate"), QDateTime());
    if (examined.isValid())
        dtExamDate->setValue(examined);
    // Blank entries are skipped on reading. A line shows Normal only for the stored value N; A, an
    // empty column or anything else shows Abnormal.
    for (const SheetValue &v : Values) {
        if (v.box)
            (this->*v.box)->setText(row.text(QLatin1String(v.column)));
        else if (v.line)
            (this->*v.line)->setChecked(row.is(QLatin1String(v.column), QStringLiteral("N")) ? 0 : 1);
    }
}

// Reports success whenever SavePETaiwan returns, because it returns no outcome to check.
bool frmPETaiwan::SaveRecord()
{
    SavePETaiwan();
    return true;
}

void frmPETaiwan::SavePETaiwan()
{
    // Positions 0 and 1; the Values entries follow from position 2.
    QStringList values{examDateText(), vb::Trim(txtPassportNum->text())};
    // A line with no option chosen is saved as A, the same as Abnormal.
    for (const SheetValue &v : Values) {
        if (v.box)
            values << vb::Trim((this->*v.box)->text());
        else if (v.line)
            values << ((this->*v.line)->checkedIndex() == 0 ? QStringLiteral("N") : QStringLiteral("A"));
        else
            values << QString();
    }
    // The result entry's values are appended after the sheet's 42, starting at position 42.
    values << platform::Forms::load<frmExamTaiwan>().savedValues();
    // In SpacedBefore, 38 and 39 are the two blank entries and 40 is Others; 50 and 51 lie beyond
    // the sheet's 42 values, in the result entry's part.
    saveResult(QStringLiteral("spQns_SavePETaiwan"), values, SpacedBefore);
}
