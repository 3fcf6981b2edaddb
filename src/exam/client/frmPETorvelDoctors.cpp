/*
 * Builds the Torvel doctors' annual examination sheet in one window and turns its entries into the
 * values of spQns_SavePETorvel. The Examination and Laboratory tables each drive both the layout
 * loop and the save loop, so their order is at once screen order and save order. Dental is laid
 * out and saved on its own, and the tooth chart's boxes are shared with the header's arrays.
 * Doctors are chosen through lookups that fill a read-only name and a hidden code; the save writes
 * the codes and not the names.
 */
#include "exam/client/frmPETorvelDoctors.h"

#include "common/KeyFilter.h"
#include "controls/Controls.h"
#include "exam/AnswerCodes.h"
#include "lookup/DoctorLookup.h"
#include "exam/ToothChart.h"
#include "exam/VisionBand.h"
#include "exam/VitalSigns.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Sheet = frmPETorvelDoctors;
using Item = exam::AnsweredItem<Sheet>;

// Nine items in display and save order; Dental is not here because it sits in the dental column
// and is saved earlier, before the teeth.
const Item Examination[] = {
    {"Skin", &Sheet::optSkin, "optSkin", &Sheet::txtSkin, "txtSkin"},
    {"Head", &Sheet::optHead, "optHead", &Sheet::txtHead, "txtHead"},
    {"Neck", &Sheet::optNeck, "optNeck", &Sheet::txtNeck, "txtNeck"},
    {"Chest", &Sheet::optChest, "optChest", &Sheet::txtChest, "txtChest"},
    {"Abdomen", &Sheet::optAbdomen, "optAbdomen", &Sheet::txtAbdomen, "txtAbdomen"},
    {"Genitals and Perineum", &Sheet::optGenital, "optGenital", &Sheet::txtGenitals, "txtGenitals"},
    {"Extremities", &Sheet::optExtrem, "optExtrem", &Sheet::txtExtremities, "txtExtremities"},
    {"Reflexes", &Sheet::optReflex, "optReflex", &Sheet::txtReflex, "txtReflex"},
    {"OTHERS : ( Specify )", &Sheet::optOther, "optOther", &Sheet::txtOthers, "txtOthers"},
};

// Four rows laid out under the x-ray and laboratory heading and saved after the examination rows.
const Item Laboratory[] = {
    {"Urinalysis", &Sheet::optUrine, "optUrine", &Sheet::txtUrine, "txtUrine"},
    {"Albumin", &Sheet::optAlbumin, "optAlbumin", &Sheet::txtAlbumin, "txtAlbumin"},
    {"Sugar", &Sheet::optSugar, "optSugar", &Sheet::txtSugar, "txtSugar"},
    {"Fecalysis", &Sheet::optFeca, "optFeca", &Sheet::txtFeca, "txtFeca"},
};

QString trimmed(const QLineEdit *box)
{
    return vb::Trim(box->text());
}

QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// Places the two headings one and two columns to the right of the given column, on the given row.
void headings(exam::FieldGrid &grid, int row, int column)
{
    grid.label(row, column + 1, QStringLiteral("Normal"));
    grid.label(row, column + 2, QStringLiteral("Findings"));
}

} // namespace

frmPETorvelDoctors::frmPETorvelDoctors()
    : ExamSheet({"frmPETorvelDoctors", QStringLiteral("Annual Medical Examination ( Torvel Doctor's )"),
                 QStringLiteral("2"), {{QStringLiteral("\\KVNForm.rpt"), QStringLiteral("Report Generation")}},
                 {}, {}, {}, false})
{
    arrangeHospitalInformation({txtTransNo, txtHospNo, txtContNo, txtIDNum});
    auto *history = panel(this);
    exam::FieldGrid h(history);
    txtMarks = h.box(0, 0, "txtMarks", QStringLiteral("Identifying Marks "), 30);
    txtDiseases = h.box(0, 1, "txtDiseases", QStringLiteral("Previous Diseases and Operations"), 0, 3);
    // Vital signs go on row 1, under the marks and diseases boxes.
    exam::buildVitalSigns(h, 1, this);
    body()->addWidget(history);

    auto *senses = panel(this);
    exam::FieldGrid s(senses);
    exam::buildVisionBand(s, this);
    body()->addWidget(senses);

    // Physical examination on the left; on the right is a column with the dental row, the tooth
    // chart and the laboratory panel.
    auto *middle = new QHBoxLayout;
    auto *physical = panel(this);
    exam::FieldGrid e(physical);
    headings(e, 0, 0);
    int row = 1;
    for (const Item &item : Examination)
        e.answered(this, item, row++, 0, 30);
    middle->addWidget(physical);

    auto *dental = new QVBoxLayout;
    auto *dentRow = panel(this);
    exam::FieldGrid d(dentRow);
    headings(d, 0, 0);
    const Item dent{"Dental ( Teeth )", &Sheet::optDent, "optDent", &Sheet::txtDentFind, "txtDentFind"};
    // Dental is built with a width argument of 15, against 30 for the other answered rows.
    d.answered(this, dent, 1, 0, 15);
    dental->addWidget(dentRow);
    teeth = new exam::ToothChart(this,
                                 QStringLiteral("Legend :\tDenture - d\tCapped - c\tFilled - f\n"
                                                "\tRoot Fragmented - r\tCarious - v\tMissing - x"),
                                 exam::ToothChart::Legend::Below);
    txtUpperR = teeth->upperR;
    txtUpperL = teeth->upperL;
    txtLowerR = teeth->lowerR;
    txtLowerL = teeth->lowerL;
    dental->addWidget(teeth);

    auto *lab = panel(this);
    exam::FieldGrid l(lab);
    l.label(0, 0, QStringLiteral("X-RAY AND LABORATORY EXAMINATION REPORT :"), 3);
    headings(l, 1, 0);
    // The laboratory items take rows 2 to 5, so row becomes 6: the x-ray number goes on row 6, the
    // view on row 7, and the finding choice with its text box on row 8.
    row = 2;
    for (const Item &item : Laboratory)
        l.answered(this, item, row++, 0, 30);
    txtXrayNo = l.box(row, 0, "txtXrayNo", QStringLiteral("Number"), 30);
    optXray = l.options(row + 1, 0, "optXray", {QStringLiteral("PA"), QStringLiteral("LORDOTIC VIEW")}, 0, 2);
    optXrayFind = l.options(row + 2, 0, "optXrayFind",
                            {QStringLiteral("Essentially Normal Chest"), QStringLiteral("Significant Findings")}, 0, 2);
    txtXrayFind = l.bareBox(row + 2, 2, "txtXrayFind", 30);
    // Wired so that changing the x-ray finding choice resets the finding text.
    connect(optXrayFind, &platform::ControlArrayBase::Click, this, &frmPETorvelDoctors::optXrayFind_Click);
    dental->addWidget(lab);
    middle->addLayout(dental);
    body()->addLayout(middle);

    auto *notes = platform::makeControl<QFrame>(this, "fraRemarks");
    auto *notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(new QLabel(QStringLiteral("PROGRESS NOTES AND REMARKS :"), notes));
    txtRemarks = platform::makeControl<QPlainTextEdit>(notes, "txtRemarks");
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setFixedHeight(60);
    notesLayout->addWidget(txtRemarks);
    body()->addWidget(notes);

    auto *doctors = panel(this);
    exam::FieldGrid g(doctors);
    txtExaminer = g.box(0, 0, "txtExaminer", QStringLiteral("Medical Examiner"));
    // The names are read-only and change only through the lookup buttons, which also fill the
    // hidden code boxes.
    txtExaminer->setReadOnly(true);
    cmdExaminer = platform::makeControl<QPushButton>(doctors, "cmdExaminer", QStringLiteral("..."));
    g.grid()->addWidget(cmdExaminer, 0, 2);
    txtDeptHead = g.box(0, 2, "txtDeptHead", QStringLiteral("Department Head"));
    txtDeptHead->setReadOnly(true);
    cmdDeptHead = platform::makeControl<QPushButton>(doctors, "cmdDeptHead", QStringLiteral("..."));
    g.grid()->addWidget(cmdDeptHead, 0, 6);
    // These hidden, read-only code boxes are what SaveValues writes for the two doctors.
    txtECode = platform::makeControl<QLineEdit>(doctors, "txtECode");
    txtHCode = platform::makeControl<QLineEdit>(doctors, "txtHCode");
    for (QLineEdit *code : {txtECode, txtHCode}) {
        code->setReadOnly(true);
        code->hide();
    }
    connect(cmdExaminer, &QPushButton::clicked, this, &frmPETorvelDoctors::cmdExaminer_Click);
    connect(cmdDeptHead, &QPushButton::clicked, this, &frmPETorvelDoctors::cmdDeptHead_Click);
    body()->addWidget(doctors);

    // The clerk writes marks, diseases and notes in capitals, as on the paper form.
    for (QWidget *box : std::initializer_list<QWidget *>{txtMarks, txtDiseases, txtRemarks})
        KeyFilter::install(box, KeyFilter::upperCase());
    fixSize();
}

void frmPETorvelDoctors::cmdExaminer_Click()
{
    // One lookup fills both the examiner's code box and the name box.
    lookup::lookUpDoctor(txtECode, txtExaminer);
}

void frmPETorvelDoctors::cmdDeptHead_Click()
{
    lookup::lookUpDoctor(txtHCode, txtDeptHead);
}

void frmPETorvelDoctors::optXrayFind_Click(int Index)
{
    Q_UNUSED(Index);
    // Index is ignored, so a click on either option clears the text, including when switching back
    // to a normal chest.
    txtXrayFind->clear();
}

QStringList frmPETorvelDoctors::SaveValues() const
{
    // Order: company code, 15 history, vital and vision texts, colour A/D, two hearing texts,
    // dental flag and finding, the teeth, nine examination pairs, four laboratory pairs, x-ray
    // number, view, x-ray finding, notes, the two doctor codes and the date.
    QStringList values{Globals::ClientCompanyCode};
    for (const QLineEdit *box : {txtMarks, txtDiseases, txtBP, txtPulse, txtResp, txtHt, txtWt, txtUFarOD, txtCFarOD,
                                 txtUFarOS, txtCFarOS, txtUNearOD, txtCNearOD, txtUNearOS, txtCNearOS})
        values << trimmed(box);
    // Index 0 saves "A"; the other option or no choice saves "D".
    values << (optColor->checkedIndex() == 0 ? QStringLiteral("A") : QStringLiteral("D"));
    values << trimmed(txtUHearAD) << trimmed(txtCHearAS);
    // Dental is saved here, before the teeth, not among the examination rows.
    values << exam::yesNoFlag(*optDent) << trimmed(txtDentFind);
    values << teeth->values();
    for (const Item &item : Examination)
        values << exam::yesNoFlag(*(this->*item.options)) << trimmed(this->*item.box);
    for (const Item &item : Laboratory)
        values << exam::yesNoFlag(*(this->*item.options)) << trimmed(this->*item.box);
    // The view saves "P" only for the first option; the second or no choice saves "L".
    values << trimmed(txtXrayNo) << (optXray->checkedIndex() == 0 ? QStringLiteral("P") : QStringLiteral("L"))
           << trimmed(txtXrayFind);
    // The notes keep their blanks and line breaks.
    values << txtRemarks->toPlainText();
    // The codes from the doctor lookups, not the names on show.
    values << trimmed(txtECode) << trimmed(txtHCode);
    values << examDateText();
    return values;
}

bool frmPETorvelDoctors::SaveRecord()
{
    const QStringList values = SaveValues();
    // The one index passed is that of the last value, the exam date from examDateText.
    saveResult(QStringLiteral("spQns_SavePETorvel"), values, {int(values.size()) - 1});
    return true;
}
