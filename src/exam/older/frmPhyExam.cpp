/*
 * Builds the P.E. form entry sheet and supplies ExamSheet with the values it saves, the stored row
 * it checks and the company lookup. SaveValues flattens the screen and the seventeen program-wide
 * final results into one ordered list. SavePEResult drops the six identity values and hands the
 * rest to saveResult under spQns_SavePEResult. SaveRecord judges success by reading the stored row
 * for the ID number before and after the save. closingSteps clears the final results that
 * frmExamination fills, together with the two doctors' names.
 */
#include "exam/older/frmPhyExam.h"

#include "codesearch/clsCodeSearch.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/Controls.h"
#include "controls/DatePicker.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "exam/ToothChart.h"
#include "exam/VisionBand.h"
#include "exam/VitalSigns.h"
#include "exam/older/frmExamination.h"
#include "exam/older/frmMedHist.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::makeControl;

namespace {

using Item = exam::AnsweredItem<frmPhyExam>;

// The body systems in the order they are saved: the left column, then the right.
const Item BodySystems[] = {
    {"Skin", &frmPhyExam::optSkin, "optSkin", &frmPhyExam::txtSkinFind, "txtSkinFind"},
    {"Face", &frmPhyExam::optFace, "optFace", &frmPhyExam::txtFaceFind, "txtFaceFind"},
    {"Eyes", &frmPhyExam::optEyes, "optEyes", &frmPhyExam::txtEyesFind, "txtEyesFind"},
    {"Ears", &frmPhyExam::optEars, "optEars", &frmPhyExam::txtEarsFind, "txtEarsFind"},
    {"Nose", &frmPhyExam::optNose, "optNose", &frmPhyExam::txtNoseFind, "txtNoseFind"},
    {"Mouth, Throat", &frmPhyExam::optMouth, "optMouth", &frmPhyExam::txtMouthFind, "txtMouthFind"},
    {"Neck, L.N. Thyroid", &frmPhyExam::optNeck, "optNeck", &frmPhyExam::txtNeckFind, "txtNeckFind"},
    {"Chest-Breast-Axilla", &frmPhyExam::optChest, "optChest", &frmPhyExam::txtChestFind, "txtChestFind"},
    {"Lungs", &frmPhyExam::optLungs, "optLungs", &frmPhyExam::txtLungsFind, "txtLungsFind"},
    {"Heart", &frmPhyExam::optHeart, "optHeart", &frmPhyExam::txtHeartFind, "txtHeartFind"},
    {"Abdomen", &frmPhyExam::optAbdo, "optAbdo", &frmPhyExam::txtAbdoFind, "txtAbdoFind"},
    {"Liver", &frmPhyExam::optLiver, "optLiver", &frmPhyExam::txtLiverFind, "txtLiverFind"},
    {"Spleen", &frmPhyExam::optSpl, "optSpl", &frmPhyExam::txtSpleenFind, "txtSpleenFind"},
    {"Back", &frmPhyExam::optBack, "optBack", &frmPhyExam::txtBackFind, "txtBackFind"},
    {"Anus-Rectum", &frmPhyExam::optAnus, "optAnus", &frmPhyExam::txtAnusFind, "txtAnusFind"},
    {"G-U system", &frmPhyExam::optGU, "optGU", &frmPhyExam::txtGUFind, "txtGUFind"},
    {"Inguinals", &frmPhyExam::optIng, "optIng", &frmPhyExam::txtIngFind, "txtIngFind"},
    {"Extremities", &frmPhyExam::optExt, "optExt", &frmPhyExam::txtExtremFind, "txtExtremFind"},
    {"Dental ( Teeth )", &frmPhyExam::optDent, "optDent", &frmPhyExam::txtDentFind, "txtDentFind"},
};
// The first nine systems, Skin to Lungs, fill the left half; item 9, Heart, starts the right half
// at row 1, column 3.
constexpr int LeftColumnItems = 9;

// The seventeen final results the save sends, in its order.
QString *const SentFinalResults[] = {
    &Globals::FinalNXray,  &Globals::FinalNECG,       &Globals::FinalNCBC,     &Globals::FinalNUrine,
    &Globals::FinalNFecalysis, &Globals::FinalNOther, &Globals::FinalFXray,    &Globals::FinalFECG,
    &Globals::FinalFCBC,   &Globals::FinalFUrine,     &Globals::FinalFFecalysis, &Globals::FinalFOther,
    &Globals::FinalRemarks, &Globals::FinalRecommend, &Globals::FinalRecoMemo, &Globals::FinalExaminerCode,
    &Globals::FinalDeptHeadCode,
};

// A framed container, one for each section of the sheet.
QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QLabel *bold(QLabel *label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Every box SaveValues sends goes through this, except txtOthers and the tooth marks.
QString trimmed(const QLineEdit *box)
{
    return vb::Trim(box->text());
}

} // namespace

frmPhyExam::frmPhyExam()
    : ExamSheet({"frmPhyExam", QStringLiteral("P.E. Form Entry"), QStringLiteral("0"),
                 {{QStringLiteral("\\LocalForm.rpt"), QStringLiteral("Report Generation")}},
                 exam::loaded<frmExamination>(), exam::unloaded<frmExamination>(), exam::loaded<frmMedHist>(), true,
                 false})
{
    arrangeHospitalInformation({txtHospNo, txtContNo, txtIDNum, txtTransNo});
    // The transaction number box is arranged with the others, but its row is hidden at once.
    static_cast<QFormLayout *>(fraHospital->layout())->setRowVisible(txtTransNo, false);

    auto *vitals = panel(this);
    exam::FieldGrid v(vitals);
    exam::buildVitalSigns(v, 0, this);
    body()->addWidget(vitals);

    auto *vision = panel(this);
    exam::FieldGrid a(vision);
    exam::buildVisionBand(a, this);
    body()->addWidget(vision);

    auto *systems = panel(this);
    exam::FieldGrid s(systems);
    // Row 0 carries headings over both halves: columns 1 and 2 for the left half, 4 and 5 for the
    // right.
    for (int column : {0, 3}) {
        bold(s.label(0, column + 1, QStringLiteral("Normal")));
        bold(s.label(0, column + 2, QStringLiteral("Findings")));
    }
    for (int i = 0; i < int(std::size(BodySystems)); ++i) {
        const bool left = i < LeftColumnItems;
        // The row is 1 plus the index within its half, so i = 12 (Spleen) lands in row 4 of the
        // right half.
        s.answered(this, BodySystems[i], 1 + (left ? i : i - LeftColumnItems), left ? 0 : 3, 15);
    }
    body()->addWidget(systems);

    auto *lower = new QHBoxLayout;
    teeth = new exam::ToothChart(this,
                                 QStringLiteral("Legend :\tDenture - d\tCapped - c\tFilled - f\n"
                                                "\tCarious - v\tRoot Fragmented - r\tMissing - x"),
                                 exam::ToothChart::Legend::Below);
    lower->addWidget(teeth);
    auto *other = panel(this);
    exam::FieldGrid o(other);
    txtRem = o.box(0, 0, "txtRem", QStringLiteral("REMARKS"), 30, 2);
    txtOthers = o.box(1, 0, "txtOthers", QStringLiteral("Others ( Specify )"), 15, 2);
    txtCode = o.box(2, 0, "txtCode", QStringLiteral("Company Name"), 15);
    // txtCode cannot be typed into; only cmdCompany_Click fills it.
    txtCode->setReadOnly(true);
    txtCode->setFixedWidth(70);
    txtCompany = o.bareBox(2, 2, "txtCompany");
    txtCompany->setMinimumWidth(200);
    cmdCompany = makeControl<QPushButton>(other, "cmdCompany", QStringLiteral("..."));
    cmdCompany->setFixedWidth(28);
    o.grid()->addWidget(cmdCompany, 2, 3);
    lower->addWidget(other, 1);
    body()->addLayout(lower);

    connect(cmdCompany, &QPushButton::clicked, this, &frmPhyExam::cmdCompany_Click);
    KeyFilter::install(txtCompany, [this](int &KeyAscii) { txtCompany_KeyPress(KeyAscii); });

    // Tab order: vitals, acuity, colour vision, hearing, each body system and
    // its findings, remarks, others, the company button, the teeth, the buttons.
    QList<QWidget *> order{txtHt, txtWt, txtBP, txtPulse, txtResp, txtUFarOD, txtUFarOS, txtUNearOD, txtUNearOS,
                           txtCFarOD, txtCFarOS, txtCNearOD, txtCNearOS, (*optColor)[0], (*optColor)[1],
                           txtUHearAD, txtCHearAS};
    // Each system adds its two buttons, then its findings box, in table order.
    for (const Item &item : BodySystems)
        order << (*(this->*item.options))[0] << (*(this->*item.options))[1] << this->*item.box;
    order << txtRem << txtOthers << cmdCompany;
    // upperL is walked backwards from element 7 to 0 and upperR forwards from 0 to 7, so tabbing
    // crosses the upper arch in one direction.
    for (auto *half : {&teeth->upperL, &teeth->upperR})
        for (int n = 0; n < 8; ++n)
            order << (half == &teeth->upperL ? (*half)[size_t(7 - n)] : (*half)[size_t(n)]);
    // The lower teeth follow the same pattern, lowerL backwards and then lowerR forwards.
    for (auto *half : {&teeth->lowerL, &teeth->lowerR})
        for (int n = 0; n < 8; ++n)
            order << (half == &teeth->lowerL ? (*half)[size_t(7 - n)] : (*half)[size_t(n)]);
    // The identity boxes come after the buttons, so tabbing past Cancel reaches the patient's
    // name.
    order << cmdView << cmdNext << cmdSave << cmdPrint << cmdCancel << txtSname << txtFname << txtMname
          << txtHospNo << txtContNo << txtIDNum << dtExamDate << txtCompany << txtCode;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

QStringList frmPhyExam::SaveValues() const
{
    QStringList values{trimmed(txtHospNo), trimmed(txtIDNum), trimmed(txtContNo),
                       trimmed(txtSname),  trimmed(txtFname), trimmed(txtMname)};
    // The company code is at position 6, the first value after the identity, and it becomes
    // position 0 once SavePEResult drops the identity.
    values << trimmed(txtCode);
    for (const QLineEdit *box : {txtHt, txtWt, txtBP, txtPulse, txtResp, txtUFarOD, txtCFarOD, txtUFarOS, txtCFarOS,
                                 txtUNearOD, txtCNearOD, txtUNearOS, txtCNearOS})
        values << trimmed(box);
    // Colour vision goes as two flags, exactly one of them "Y".
    const bool adequate = optColor->checkedIndex() == 0;
    // Button 0 checked gives "Y","" and any other state, including none checked, gives "","Y".
    values << (adequate ? QStringLiteral("Y") : QString()) << (adequate ? QString() : QStringLiteral("Y"));
    values << trimmed(txtUHearAD) << trimmed(txtCHearAS);
    // Each system sends its flag and then its trimmed findings, Skin first and Dental last, giving
    // 38 values.
    for (const Item &item : BodySystems)
        values << exam::yesNoFlag(*(this->*item.options)) << trimmed(this->*item.box);
    values << trimmed(txtRem);
    // Each tooth keeps its mark as typed, a blank included; so do the others.
    values << teeth->values();
    values << txtOthers->text();
    // The final results are sent as frmExamination stored them, with no trimming here; the
    // doctors' names are not among them.
    for (const QString *text : SentFinalResults)
        values << *text;
    // The exam date is always the last value.
    values << examDateText();
    return values;
}

void frmPhyExam::SavePEResult()
{
    // The identity comes first from the frame; the date alone follows a blank.
    const QStringList values = SaveValues().mid(6);
    // The one index passed is values.size() - 1, the position of the exam date.
    saveResult(QStringLiteral("spQns_SavePEResult"), values, {int(values.size()) - 1});
}

std::optional<QVector<QVariant>> frmPhyExam::storedRow(const QString &idNum) const
{
    // Reads the stored PE row for the ID number and keeps only the first row found.
    db::Recordset rows = Globals::connection().open(
        db::statement(QStringLiteral("Select * from QuinSet..tbQuinsetPEResult Where IDnum = %1"), idNum));
    const bool found = rows.recordCount() > 0;
    std::optional<QVector<QVariant>> row;
    if (found)
        row = rows.row(0);
    rows.close();
    return row;
}

bool frmPhyExam::isSavedPrinted(const QString &idNum) const
{
    // Any stored row counts, whatever it holds.
    return storedRow(idNum).has_value();
}

bool frmPhyExam::SaveRecord()
{
    // A row left from an earlier save proves nothing: this save counts only
    // when the stored row changed.
    const QString key = vb::Trim(txtIDNum->text());
    // The row read before the save is kept for comparison with the row read after it.
    const auto before = storedRow(key);
    SavePEResult();
    const auto after = storedRow(key);
    // When there is no row afterwards, or the row is equal to the one before, the message is
    // shown; saving entries identical to those already stored also ends here.
    if (after && after != before)
        return true;
    platform::MsgBox(QStringLiteral("Data not saved.. pls check entries."), platform::vbInformation,
                     QStringLiteral("Message"));
    return false;
}

void frmPhyExam::closingSteps()
{
    // The names go too: the next patient must not inherit this one's doctors.
    for (QString *text : SentFinalResults)
        text->clear();
    // The names are not in SentFinalResults, so they are cleared separately.
    Globals::FinalExaminerName.clear();
    Globals::FinalDeptHeadName.clear();
}

void frmPhyExam::cmdCompany_Click()
{
    // When the search returns false, both company boxes keep their text.
    if (!Globals::CodeSearch->SearchListing(QString(), codesearch::clsCodeSearch::Company))
        return;
    txtCode->setText(Globals::CodeSearch->CompanyRecord.ResultCode);
    txtCompany->setText(Globals::CodeSearch->CompanyRecord.CompanyName);
}

void frmPhyExam::txtCompany_KeyPress(int &KeyAscii)
{
    // Every key is upper-cased first, so the company name is typed in capitals.
    KeyAscii = ModFunc::UpperKeyAscii(KeyAscii);
    // Only Enter (13) starts a search; any other key passes on upper-cased.
    if (KeyAscii != 13)
        return;
    // Enter is set to 0 before the search.
    KeyAscii = 0;
    // A match sets only the name, and txtCode keeps its earlier code, whereas cmdCompany_Click
    // sets both.
    if (Globals::CodeSearch->SearchListing(txtCompany->text(), codesearch::clsCodeSearch::Company))
        txtCompany->setText(Globals::CodeSearch->CompanyRecord.CompanyName);
}
