/*
 * Builds the Brask annual examination sheet and assembles the values for its save procedure. The
 * ExamSheet base receives the form name, title, a code, the report to print, checks on the
 * frmExamBrask result entry and the frmMedHistBrask history, and a flag. The constructor lays out
 * the interview, the fifteen-row physical examination from PhysicalRows, the vital statistics with
 * right/left boxes and the blood group choices. SaveValues reads these controls and then the
 * values of the frmExamBrask result entry in a fixed order. SaveRecord passes that list and the
 * positions from SpacedValues to saveResult.
 */
#include "exam/client/frmPEBrask.h"

#include "controls/Controls.h"
#include "controls/TypingLimit.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "exam/client/frmExamBrask.h"
#include "exam/client/frmMedHistBrask.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <tuple>

namespace {

const QStringList YesNo{QStringLiteral("Yes"), QStringLiteral("No")};
const QStringList BloodGroups{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("AB"), QStringLiteral("O")};

using PhysicalRow = exam::AnsweredItem<frmPEBrask>;

// In the order of the paper form and of the save: the left column, then the right.
const PhysicalRow PhysicalRows[] = {
    {"Eyes and Pupils", &frmPEBrask::optEyes, "optEyes", &frmPEBrask::txtEyeFind, "txtEyeFind"},
    {"Ears, Nose, Throat", &frmPEBrask::optEars, "optEars", &frmPEBrask::txtEarFind, "txtEarFind"},
    {"Teeth and Mouth", &frmPEBrask::optTeeth, "optTeeth", &frmPEBrask::txtTeethFind, "txtTeethFind"},
    {"Lungs", &frmPEBrask::optLungs, "optLungs", &frmPEBrask::txtLungFind, "txtLungFind"},
    {"Cardiovascular System", &frmPEBrask::optCardio, "optCardio", &frmPEBrask::txtCardioFind, "txtCardioFind"},
    {"Abdo-Viscera", &frmPEBrask::optAbdo, "optAbdo", &frmPEBrask::txtAbdoFind, "txtAbdoFind"},
    {"Hernial Orifices", &frmPEBrask::optHernial, "optHernial", &frmPEBrask::txtHernialFind, "txtHernialFind"},
    {"Anus and Rectum", &frmPEBrask::optAnus, "optAnus", &frmPEBrask::txtAnusFind, "txtAnusFind"},
    {"Genito-Urinary", &frmPEBrask::optGenito, "optGenito", &frmPEBrask::txtGenitoFind, "txtGenitoFind"},
    {"Extremities", &frmPEBrask::optExtrem, "optExtrem", &frmPEBrask::txtExtremFind, "txtExtremFind"},
    {"Musculo-skeletal", &frmPEBrask::optMusculo, "optMusculo", &frmPEBrask::txtMusculoFind, "txtMusculoFind"},
    {"Skin and Varicose Veins", &frmPEBrask::optSkin, "optSkin", &frmPEBrask::txtSkinFind, "txtSkinFind"},
    {"C.N.S.", &frmPEBrask::optCNS, "optCNS", &frmPEBrask::txtCNSFind, "txtCNSFind"},
    {"Breasts", &frmPEBrask::optBreast, "optBreast", &frmPEBrask::txtBreastFind, "txtBreastFind"},
    {"Others", &frmPEBrask::optOthers, "optOthers", &frmPEBrask::txtOthersFind, "txtOthersFind"},
};
// Splits the fifteen rows into two columns of the grid: indexes 0 to 7 on the left, 8 to 14 on the
// right.
constexpr int LeftColumnRows = 8;

QString trimmed(const QLineEdit *box)
{
    return vb::Trim(box->text());
}

} // namespace

frmPEBrask::frmPEBrask()
    : ExamSheet({"frmPEBrask", QStringLiteral("Annual Medical Examination ( Brask Group of Companies )"),
                 QStringLiteral("4"), {{QStringLiteral("\\BraskForm.rpt"), QStringLiteral("Report Generation")}},
                 exam::loaded<frmExamBrask>(), exam::unloaded<frmExamBrask>(), exam::loaded<frmMedHistBrask>(), false})
{
    auto *interview = new QWidget(this);
    exam::FieldGrid q(interview);
    q.label(0, 0, QStringLiteral("Do you feel now as you did last year ?"));
    // The last argument is the choice selected at start: "Yes" for this question, "No" for
    // drinking and smoking.
    optYear = q.options(0, 1, "optYear", YesNo, 0);
    q.label(1, 0, QStringLiteral("Do you drink alcohol ?"));
    optDrink = q.options(1, 1, "optDrink", YesNo, 1);
    q.label(2, 0, QStringLiteral("Do you smoke cigarettes ?"));
    optSmoke = q.options(2, 1, "optSmoke", YesNo, 1);
    txtPerDay = q.box(0, 2, "txtPerDay", QStringLiteral("If Yes, How many cigarettes per day ( average )"), 2);
    txtYears = q.box(1, 2, "txtYears", QStringLiteral("How long have you been smoking ?"), 2);
    q.label(1, 6, QStringLiteral("years"));
    txtMedicine = q.box(3, 0, "txtMedicine", QStringLiteral("Medicine Currently Taking"), 30);
    txtSports = q.box(3, 2, "txtSports", QStringLiteral("Sports"), 30);
    txtLMP = q.box(4, 0, "txtLMP", QStringLiteral("LMP ( women )"), 30);
    body()->addWidget(interview);

    auto *physical = new QGroupBox(this);
    exam::FieldGrid p(physical);
    // Each half of the grid has a caption column followed by "Normal" and "Findings", so the right
    // half starts at column 3.
    for (int column : {0, 3}) {
        p.label(0, column + 1, QStringLiteral("Normal"));
        p.label(0, column + 2, QStringLiteral("Findings"));
    }
    int index = 0;
    for (const PhysicalRow &row : PhysicalRows) {
        // Trace: index 9 ("Extremities") is not below 8, so its grid row is 1 + (9 - 8) = 2 in
        // column 3. Index 3 ("Lungs") is row 4 in column 0.
        const int gridRow = 1 + (index < LeftColumnRows ? index : index - LeftColumnRows);
        const int column = index < LeftColumnRows ? 0 : 3;
        p.answered(this, row, gridRow, column, 60);
        ++index;
    }
    body()->addWidget(physical);

    auto *position = new QWidget(this);
    exam::FieldGrid pos(position);
    txtPosition = pos.box(0, 0, "txtPosition", QStringLiteral("Position"), 30);
    body()->addWidget(position);

    auto *lower = new QHBoxLayout;
    auto *vital = new QGroupBox(QStringLiteral("VITAL STATISTICS"), this);
    exam::FieldGrid v(vital);
    txtHt = v.box(0, 0, "txtHt", QStringLiteral("Height :"), 8);
    txtWt = v.box(0, 1, "txtWt", QStringLiteral("Weight :"), 5);
    txtBP = v.box(0, 2, "txtBP", QStringLiteral("Blood Pressure :"), 7);
    // Alone in its column since the vision rows moved under their headings.
    txtBP->setMinimumWidth(txtBP->fontMetrics().horizontalAdvance(QString(9, QLatin1Char('0'))));
    txtResp = v.box(1, 0, "txtResp", QStringLiteral("Respiration :"), 6);
    txtPulse = v.box(1, 1, "txtPulse", QStringLiteral("Pulse Rate min. :"), 6);
    // Each test on one line: a RIGHT and a LEFT box.
    const auto rightLeft = [&v](int row, int column, const QByteArray &stem) {
        auto *pair = new QHBoxLayout;
        auto *right = platform::makeControl<QLineEdit>(v.container(), (stem + "R").constData());
        auto *left = platform::makeControl<QLineEdit>(v.container(), (stem + "L").constData());
        pair->addWidget(new QLabel(QStringLiteral("RIGHT"), v.container()));
        pair->addWidget(right);
        pair->addWidget(new QLabel(QStringLiteral("LEFT"), v.container()));
        pair->addWidget(left);
        for (QLineEdit *box : {right, left}) {
            platform::limitTyping(box, 6);
            box->setFixedWidth(56);
        }
        v.grid()->addLayout(pair, row, column, 1, 2);
        return std::pair{right, left};
    };
    v.label(2, 0, QStringLiteral("Hearing Acuity :"));
    // Hearing has no sub-label, so its pair starts one column further left than the vision pairs.
    std::tie(txtHearR, txtHearL) = rightLeft(2, 1, "txtHear");
    // Under each vision heading its "Uncorrected" row above its "Corrected" row.
    v.label(3, 0, QStringLiteral("Far Vision :"));
    v.label(5, 0, QStringLiteral("Near Vision :"));
    // Uncorrected sits on the heading's own row and Corrected on the row below: rows 3 and 4 for
    // far vision, 5 and 6 for near vision.
    for (int row : {3, 5}) {
        v.label(row, 1, QStringLiteral("Uncorrected"));
        v.label(row + 1, 1, QStringLiteral("Corrected"));
    }
    std::tie(txtUFarR, txtUFarL) = rightLeft(3, 2, "txtUFar");
    std::tie(txtCFarR, txtCFarL) = rightLeft(4, 2, "txtCFar");
    std::tie(txtUNearR, txtUNearL) = rightLeft(5, 2, "txtUNear");
    std::tie(txtCNearR, txtCNearL) = rightLeft(6, 2, "txtCNear");
    lower->addWidget(vital, 3);

    auto *blood = new QWidget(this);
    exam::FieldGrid b(blood);
    b.label(0, 0, QStringLiteral("Color Vision :"));
    optColor = b.options(0, 1, "optColor", {QStringLiteral("Normal"), QStringLiteral("Abnormal")}, 0, 2);
    b.label(1, 0, QStringLiteral("Blood Groups :"));
    // -1 leaves every blood group unchosen at start.
    optBT = b.options(1, 1, "optBT", BloodGroups, -1, 2);
    exam::clearOnDoubleClick(*optBT);
    auto *rh = new QWidget(blood);
    auto *rhLayout = new QHBoxLayout(rh);
    rhLayout->setContentsMargins(0, 0, 0, 0);
    // The two check boxes are not exclusive by themselves; chkRh_Click enforces that.
    chkRh = platform::makeControl<platform::ControlArray<QCheckBox>>(this, "chkRh");
    rhLayout->addWidget(chkRh->add(rh, QStringLiteral("Rh+")));
    rhLayout->addWidget(chkRh->add(rh, QStringLiteral("Rh-")));
    b.grid()->addWidget(rh, 2, 1, 1, 2);
    b.grid()->setRowStretch(3, 1);
    connect(chkRh, &platform::ControlArrayBase::Click, this, &frmPEBrask::chkRh_Click);
    lower->addWidget(blood, 2);
    body()->addLayout(lower);
}

// Index is 0 for "Rh+" and 1 for "Rh-", so 1 - Index is always the other box. Unchecking a box
// leaves its partner as it is, so both may end up unchecked.
void frmPEBrask::chkRh_Click(int Index)
{
    // A blood group is Rh+ or Rh-, never both.
    if ((*chkRh)[Index]->isChecked())
        (*chkRh)[1 - Index]->setChecked(false);
}

QStringList frmPEBrask::SaveValues() const
{
    // The result entry's fields are read through this reference, so the sheet's save also carries
    // frmExamBrask's results, codes and remarks.
    const auto &entry = platform::Forms::load<frmExamBrask>();
    QStringList values{Globals::ClientCompanyCode};
    // The order here must match the parameter order of spQns_SavePEBrask; smoking is saved before
    // drinking even though drinking is asked first on screen.
    values << trimmed(txtPosition) << exam::yesNoFlag(*optYear) << exam::yesNoFlag(*optSmoke) << trimmed(txtPerDay)
           << trimmed(txtYears) << exam::yesNoFlag(*optDrink) << trimmed(txtMedicine) << trimmed(txtSports)
           << trimmed(txtLMP);
    // Fifteen pairs of flag and trimmed finding, one pair per row in table order.
    for (const PhysicalRow &row : PhysicalRows)
        values << exam::yesNoFlag(*(this->*row.options)) << trimmed(this->*row.box);
    for (const QLineEdit *box : {txtHt, txtWt, txtBP, txtResp, txtPulse, txtHearR, txtHearL, txtUFarR, txtUFarL,
                                 txtCFarR, txtCFarL, txtUNearR, txtUNearL, txtCNearR, txtCNearL})
        values << trimmed(box);
    // Only the first choice saves "N"; anything else saves "A".
    values << (optColor->checkedIndex() == 0 ? QStringLiteral("N") : QStringLiteral("A"));
    values << exam::choiceCode(*optBT, BloodGroups);
    // Rh+ is tested first, so a record saves "Rh+", "Rh-" or an empty value.
    values << ((*chkRh)[0]->isChecked() ? QStringLiteral("Rh+")
               : (*chkRh)[1]->isChecked() ? QStringLiteral("Rh-")
                                          : QString());
    values << entry.ResultValues();
    values << trimmed(entry.txtECode) << trimmed(entry.txtHCode) << vb::Trim(entry.RemarksText());
    // Whatever ResultValues returns shifts the positions of the codes, remarks and date, and
    // SpacedValues must still point at the remarks and the date.
    values << examDateText();
    return values;
}

QList<int> frmPEBrask::SpacedValues()
{
    // Fixed positions: the sheet itself adds values 0 to 57, so the remarks sit at 91 only while
    // ResultValues adds 31 values.
    return {91, 92};
}

bool frmPEBrask::SaveRecord()
{
    // saveResult is given the procedure name, the values and the spaced positions. SaveRecord
    // returns true whatever saveResult does.
    saveResult(QStringLiteral("spQns_SavePEBrask"), SaveValues(), SpacedValues());
    return true;
}
