/*
 * Builds the Final Result Entry dialog and moves its entries between its boxes and the
 * program-wide Globals::Final* strings. The Rows table pairs sixteen line edits with their global
 * strings: Form_Load copies the globals into the boxes, and cmdOK_Click copies the trimmed box
 * text back before unloading. Remarks, the memo and the recommendation are handled next to the
 * table through their own globals. The recommendation radio buttons map by index to the codes in
 * RecommendationCodes. Cancel and the close box unload without running any of the copying back.
 */
#include "exam/older/frmExamination.h"

#include "controls/Controls.h"
#include "exam/FieldGrid.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::makeControl;

namespace {

// Index i holds the code of optRecommend button i: 0 Fit is "F", 1 Unfit is "U" and 2 Pending is
// "P", so a stored "U" checks Unfit.
const QStringList RecommendationCodes{QStringLiteral("F"), QStringLiteral("U"), QStringLiteral("P")};

// A box of the dialog and the program-wide text it shows and stores.
struct Kept
{
    // This is a member pointer because the boxes exist only after the constructor has created
    // them; it is read through this->* on the open dialog.
    QLineEdit *frmExamination::*box;
    QString *text;
};

// Form_Load and cmdOK_Click share this table, so a pair added here is both shown and stored, and
// the two directions cannot drift apart.
const Kept Rows[] = {
    {&frmExamination::txtNXray, &Globals::FinalNXray},
    {&frmExamination::txtNECG, &Globals::FinalNECG},
    {&frmExamination::txtNCBC, &Globals::FinalNCBC},
    {&frmExamination::txtNUrin, &Globals::FinalNUrine},
    {&frmExamination::txtNFeca, &Globals::FinalNFecalysis},
    {&frmExamination::txtNOther, &Globals::FinalNOther},
    {&frmExamination::txtFXray, &Globals::FinalFXray},
    {&frmExamination::txtFECG, &Globals::FinalFECG},
    {&frmExamination::txtFCBC, &Globals::FinalFCBC},
    {&frmExamination::txtFUrin, &Globals::FinalFUrine},
    {&frmExamination::txtFFeca, &Globals::FinalFFecalysis},
    {&frmExamination::txtFOther, &Globals::FinalFOther},
    {&frmExamination::txtECode, &Globals::FinalExaminerCode},
    {&frmExamination::txtHCode, &Globals::FinalDeptHeadCode},
    {&frmExamination::txtExaminer, &Globals::FinalExaminerName},
    {&frmExamination::txtDeptHead, &Globals::FinalDeptHeadName},
};

// Makes a column heading for the result grid from the label's own font, set to bold and centred.
QLabel *header(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

frmExamination::frmExamination() : ResultEntryDialog("frmExamination", QStringLiteral("Final Result Entry"))
{
    auto *table = new QWidget(this);
    exam::FieldGrid grid(table);
    grid.grid()->setContentsMargins(0, 0, 0, 0);
    // Row 0 holds the three headings, so the examination rows start at row 1.
    grid.grid()->addWidget(header(table, QStringLiteral("Examination Type")), 0, 0);
    grid.grid()->addWidget(header(table, QStringLiteral("Within Normal Limits")), 0, 1);
    grid.grid()->addWidget(header(table, QStringLiteral("Significant Findings")), 0, 2);
    // Each row creates its normal box in column 1 and its findings box in column 2. Both are kept
    // through member pointers so that Rows and the tab order can reach them later.
    struct Row
    {
        const char *caption;
        QLineEdit *frmExamination::*normal;
        const char *normalName;
        QLineEdit *frmExamination::*finding;
        const char *findingName;
    };
    const Row rows[] = {
        {"CHEST X-RAY", &frmExamination::txtNXray, "txtNXray", &frmExamination::txtFXray, "txtFXray"},
        {"ECG", &frmExamination::txtNECG, "txtNECG", &frmExamination::txtFECG, "txtFECG"},
        {"CBC", &frmExamination::txtNCBC, "txtNCBC", &frmExamination::txtFCBC, "txtFCBC"},
        {"URINALYSIS", &frmExamination::txtNUrin, "txtNUrin", &frmExamination::txtFUrin, "txtFUrin"},
        {"FECALYSIS", &frmExamination::txtNFeca, "txtNFeca", &frmExamination::txtFFeca, "txtFFeca"},
        {"OTHERS", &frmExamination::txtNOther, "txtNOther", &frmExamination::txtFOther, "txtFOther"},
    };
    // Starting at 1 puts CHEST X-RAY in row 1 under the headings and OTHERS in row 6.
    int r = 1;
    for (const Row &row : rows) {
        grid.label(r, 0, QLatin1String(row.caption));
        this->*row.normal = grid.bareBox(r, 1, row.normalName, 40);
        this->*row.finding = grid.bareBox(r, 2, row.findingName, 40);
        (this->*row.normal)->setMinimumWidth(220);
        (this->*row.finding)->setMinimumWidth(220);
        ++r;
    }
    body()->addWidget(table);

    auto *lower = new QHBoxLayout;
    auto *remarks = makeControl<QGroupBox>(this, "Frame2_0", QStringLiteral("Remarks"));
    auto *remarksLayout = new QVBoxLayout(remarks);
    txtRemarks = makeControl<QPlainTextEdit>(remarks, "txtRemarks");
    txtRemarks->setFixedHeight(70);
    remarksLayout->addWidget(txtRemarks);
    lower->addWidget(remarks, 1);
    auto *recommendations = makeControl<QGroupBox>(this, "Frame2_1", QStringLiteral("Recommendations"));
    auto *recoLayout = new QVBoxLayout(recommendations);
    auto *choices = new QHBoxLayout;
    // The order in which the buttons are added fixes the indexes that RecommendationCodes depends
    // on.
    optRecommend = makeControl<platform::ControlArray<QRadioButton>>(this, "optRecommend");
    for (const QString &caption : {QStringLiteral("Fit"), QStringLiteral("Unfit"), QStringLiteral("Pending")})
        choices->addWidget(optRecommend->add(recommendations, caption));
    // Fit stays checked until Form_Load finds a known code in the final results.
    optRecommend->setChecked(0);
    recoLayout->addLayout(choices);
    txtRecoMemo = makeControl<QPlainTextEdit>(recommendations, "txtRecoMemo");
    txtRecoMemo->setFixedHeight(46);
    recoLayout->addWidget(txtRecoMemo);
    lower->addWidget(recommendations, 1);
    body()->addLayout(lower);

    // The grid row by row, remarks, the recommendation, the buttons, then the doctors.
    const QList<QWidget *> order{txtNXray,   txtFXray,   txtNECG,     txtFECG,     txtNCBC,     txtFCBC,
                                 txtNUrin,   txtFUrin,   txtNFeca,    txtFFeca,    txtNOther,   txtFOther,
                                 txtRemarks, (*optRecommend)[0], (*optRecommend)[1], (*optRecommend)[2],
                                 txtRecoMemo, cmdCancel, cmdOK, txtExaminer, cmdExaminer, txtDeptHead,
                                 cmdDeptHead, txtECode, txtHCode};
    // Starting at 1 links each pair in turn: txtNXray to txtFXray, then txtFXray to txtNECG, and
    // so on down to txtHCode.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    txtNXray->setFocus();
}

// Each opening shows what the final results hold, whatever window led
// here: a second opening shows what the first stored.
void frmExamination::Form_Load()
{
    // indexOf gives -1 for a code not in the list, such as an empty one, and the current button
    // then stays checked.
    const int chosen = int(RecommendationCodes.indexOf(Globals::FinalRecommend));
    if (chosen >= 0)
        optRecommend->setChecked(chosen);
    // Each box shows the global string its entry points at.
    for (const Kept &kept : Rows)
        (this->*kept.box)->setText(*kept.text);
    txtRemarks->setPlainText(Globals::FinalRemarks);
    txtRecoMemo->setPlainText(Globals::FinalRecoMemo);
}

void frmExamination::cmdOK_Click()
{
    // This is -1 when no button is checked, and FinalRecommend then keeps its earlier code.
    const int chosen = optRecommend->checkedIndex();
    if (chosen >= 0)
        Globals::FinalRecommend = RecommendationCodes.at(chosen);
    // Values are stored trimmed, so "  clear " becomes "clear", and the next opening shows it that
    // way.
    for (const Kept &kept : Rows)
        *kept.text = vb::Trim((this->*kept.box)->text());
    Globals::FinalRemarks = vb::Trim(txtRemarks->toPlainText());
    Globals::FinalRecoMemo = vb::Trim(txtRecoMemo->toPlainText());
    unloadMe();
}

void frmExamination::cmdCancel_Click()
{
    // Nothing is written back, so the globals keep what they held before this opening.
    unloadMe();
}

void frmExamination::closeEvent(QCloseEvent *event)
{
    // The event passes straight to the base form; the copying in cmdOK_Click is not run.
    platform::Form::closeEvent(event);
}
