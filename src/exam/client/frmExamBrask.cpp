/*
 * Builds the Brask examination sheet and turns its contents into save values. The ResultRows table
 * drives both the result-row grid and ResultValues, so row order and save order are always the
 * same. Below the rows come a blood chemistry group, a remarks box whose height cmdExpand toggles,
 * and four assessment options in a two-by-two grid. ResultValues returns the values in this order:
 * each row's flag and trimmed result, then the eight chemistry boxes, then the assessment code.
 * RemarksText is kept apart from these.
 */
#include "exam/client/frmExamBrask.h"

#include "controls/Controls.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "runtime/Runtime.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using ResultRow = exam::AnsweredItem<frmExamBrask>;

// Each entry holds a caption, a member pointer to the row's option group and to its result box,
// and their object names. Inserting or reordering an entry shifts every later save value.
const ResultRow ResultRows[] = {
    {"Chest X-Ray", &frmExamBrask::optChest, "optChest", &frmExamBrask::txtChest, "txtChest"},
    {"ECG ( resting )", &frmExamBrask::optECG, "optECG", &frmExamBrask::txtECG, "txtECG"},
    {"Audiometry", &frmExamBrask::optAudio, "optAudio", &frmExamBrask::txtAudio, "txtAudio"},
    {"Visual Acuity Test", &frmExamBrask::optVisual, "optVisual", &frmExamBrask::txtVisual, "txtVisual"},
    {"Lung Function Test", &frmExamBrask::optLung, "optLung", &frmExamBrask::txtLung, "txtLung"},
    {"Complete Blood Count", &frmExamBrask::optCBC, "optCBC", &frmExamBrask::txtCBC, "txtCBC"},
    {"Urinalysis", &frmExamBrask::optUrine, "optUrine", &frmExamBrask::txtUrine, "txtUrine"},
    {"Fecalysis", &frmExamBrask::optFeca, "optFeca", &frmExamBrask::txtFeca, "txtFeca"},
    {"Hepatitis Screening", &frmExamBrask::optHepa, "optHepa", &frmExamBrask::txtHepa, "txtHepa"},
    {"Stress Test", &frmExamBrask::optStress, "optStress", &frmExamBrask::txtStress, "txtStress"},
    {"Blood Chemistry", &frmExamBrask::optChem, "optChem", &frmExamBrask::txtChem, "txtChem"},
};

// Codes for optReco by position: the first option ("Fit to work") gives "A" and the fourth gives
// "D".
const QStringList Assessments{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};

// The remarks box's heights as designed, in twips (15 to a pixel on the screens it was laid out for).
constexpr int SmallPicture = 315, SmallBox = 285, LargePicture = 1400, LargeBox = 1385;
// Integer division truncates, so 315 gives 21 px, 285 gives 19, 1400 gives 93 and 1385 gives 92.
int pixels(int twips)
{
    return twips / 15;
}
// Going back does not restore the twips: 93 px gives 1395, not 1400.
int twips(int pixels)
{
    return pixels * 15;
}

} // namespace

frmExamBrask::frmExamBrask()
    : ResultEntryDialog("frmExamBrask",
                        QStringLiteral("Medical and Laboratory Examinations ( Brask Group of Companies )"))
{
    auto *rows = new QWidget(this);
    // Row 0 holds the "Normal" and "Result" headings, so result rows start at grid row 1.
    exam::FieldGrid r(rows);
    r.label(0, 1, QStringLiteral("Normal"));
    r.label(0, 2, QStringLiteral("Result"));
    int gridRow = 1;
    for (const ResultRow &row : ResultRows) {
        r.answered(this, row, gridRow, 0, 60);
        // Double-clicking clears the row's choice, which gives threeStateFlag its third state.
        exam::clearOnDoubleClick(*(this->*row.options));
        (this->*row.box)->setMinimumWidth(300);
        ++gridRow;
    }
    body()->addWidget(rows);

    auto *chemistry = new QGroupBox(QStringLiteral("Blood Chemistry"), this);
    exam::FieldGrid c(chemistry);
    txtSugar = c.box(0, 0, "txtSugar", QStringLiteral("Fasting Blood Sugar"), 60);
    txtCholesterol = c.box(1, 0, "txtCholesterol", QStringLiteral("Cholesterol"), 60);
    txtUrea = c.box(2, 0, "txtUrea", QStringLiteral("Blood Urea Nitrogen"), 60);
    txtCR = c.box(3, 0, "txtCR", QStringLiteral("CR"), 60);
    txtAlkaline = c.box(0, 1, "txtAlkaline", QStringLiteral("Alkaline Phos."), 60);
    txtSGPT = c.box(1, 1, "txtSGPT", QStringLiteral("SGPT"), 60);
    txtSGOT = c.box(2, 1, "txtSGOT", QStringLiteral("SGOT"), 60);
    txtUrineAnal = c.box(3, 1, "txtUrineAnal", QStringLiteral("Urine Analysis"), 60);
    body()->addWidget(chemistry);

    auto *remarks = new QHBoxLayout;
    remarks->addWidget(new QLabel(QStringLiteral("REMARKS : "), this), 0, Qt::AlignTop);
    cmdExpand = platform::makeControl<QPushButton>(this, "cmdExpand", QStringLiteral("-->"));
    cmdExpand->setFixedWidth(36);
    remarks->addWidget(cmdExpand, 0, Qt::AlignTop);
    picRemarks = platform::makeControl<QFrame>(this, "picRemarks");
    // The remarks start collapsed; cmdExpand_Click reads this height to tell which state it is in.
    picRemarks->setFixedHeight(pixels(SmallPicture));
    auto *pictureLayout = new QVBoxLayout(picRemarks);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->setAlignment(Qt::AlignTop);
    txtRemarks = platform::makeControl<QPlainTextEdit>(picRemarks, "txtRemarks");
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setFixedHeight(pixels(SmallBox));
    pictureLayout->addWidget(txtRemarks);
    remarks->addWidget(picRemarks, 1, Qt::AlignTop);
    body()->addLayout(remarks);
    connect(cmdExpand, &QPushButton::clicked, this, &frmExamBrask::cmdExpand_Click);

    auto *assessment = new QGroupBox(QStringLiteral("Assessment and Recommendations"), this);
    exam::FieldGrid a(assessment);
    optReco = platform::makeControl<Options>(this, "optReco");
    const QStringList captions{QStringLiteral("Fit to work"), QStringLiteral("Fit to work, with the following limitations."),
                               QStringLiteral("Temporarily unfit to work, because of the following reason(s)"),
                               QStringLiteral("Not fit to work")};
    for (int i = 0; i < captions.size(); ++i)
        a.grid()->addWidget(optReco->add(assessment, captions.at(i)), i / 2, i % 2);
    optReco->setChecked(0);
    body()->addWidget(assessment);
}

void frmExamBrask::cmdExpand_Click()
{
    // setFixedHeight also sets the minimum height, so this reads the current state. Collapsed, 21
    // px becomes 315, which is not above SmallPicture, so the box expands. Expanded, 93 px becomes
    // 1395, so it collapses.
    if (twips(picRemarks->minimumHeight()) > SmallPicture) {
        picRemarks->setFixedHeight(pixels(SmallPicture));
        txtRemarks->setFixedHeight(pixels(SmallBox));
        cmdExpand->setText(QStringLiteral("-->"));
    } else {
        picRemarks->setFixedHeight(pixels(LargePicture));
        txtRemarks->setFixedHeight(pixels(LargeBox));
        cmdExpand->setText(QStringLiteral("<--"));
    }
}

QStringList frmExamBrask::ResultValues() const
{
    QStringList values;
    for (const ResultRow &row : ResultRows)
        values << exam::threeStateFlag(*(this->*row.options)) << vb::Trim((this->*row.box)->text());
    for (const QLineEdit *box : {txtSugar, txtCholesterol, txtUrea, txtCR, txtAlkaline, txtSGPT, txtSGOT, txtUrineAnal})
        values << vb::Trim(box->text());
    values << exam::choiceCode(*optReco, Assessments);
    return values;
}

QString frmExamBrask::RemarksText() const
{
    // Returned untrimmed, unlike every value in ResultValues.
    return txtRemarks->toPlainText();
}
