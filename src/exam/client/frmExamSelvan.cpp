/*
 * Builds the Selvan sheet from option groups and boxes on a framed FieldGrid, and converts it to
 * and from a stored row. SaveValues gives fifteen values in a fixed order. Option groups become
 * single codes through codeOf, and text boxes are trimmed. LoadValues reads the row by column
 * name. chooseCode reverses codeOf, and some choices are not stored at all but follow from whether
 * their finding text is empty. In both directions the last code of a list is the fallback.
 */
#include "exam/client/frmExamSelvan.h"

#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "exam/ResultRow.h"
#include "controls/Controls.h"
#include "runtime/Runtime.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString trimmed(const QLineEdit *box)
{
    return vb::Trim(box->text());
}

// The code of the chosen element; the last code also when none is chosen.
QString codeOf(const platform::ControlArrayBase &group, const QStringList &codes)
{
    // With nothing chosen the index is -1, so the last code is used. For example, an unanswered
    // recommendation saves "P".
    const int index = group.checkedIndex();
    return index >= 0 && index < codes.size() ? codes.at(index) : codes.last();
}

// Reads back a code: the element of an equal code, otherwise the last element.
void chooseCode(platform::ControlArrayBase &group, const QStringList &codes, const QString &value)
{
    // Only the first equal code counts. A value equal to the last code, or matching none, selects
    // the last element. For example, VDRL "1" selects "Not required", while "x" or an empty value
    // selects "Non-Reactive".
    const int index = int(codes.indexOf(value));
    group.setChecked(index >= 0 && index < codes.size() - 1 ? index : int(codes.size()) - 1);
}

// Each list follows the order of its group's captions: "P" is PA, "L" is lordotic view. VDRL "0"
// to "2" are Reactive, Not required and Non-Reactive. For ECG and the psychological test, "0" is
// the first option and "1" the second. "F", "U" and "P" are FIT, UNFIT and PENDING.
const QStringList XrayCodes{QStringLiteral("P"), QStringLiteral("L")};
const QStringList VdrlCodes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
const QStringList BinaryCodes{QStringLiteral("0"), QStringLiteral("1")};
const QStringList RecommendCodes{QStringLiteral("F"), QStringLiteral("U"), QStringLiteral("P")};

} // namespace

frmExamSelvan::frmExamSelvan()
    : ResultEntryDialog("frmExamSelvan", QStringLiteral("Result Entry  ( Selvan Company )"),
                        QStringLiteral("X-Ray and Laboratory Result Entry"))
{
    auto *results = new QFrame(this);
    results->setFrameShape(QFrame::StyledPanel);
    exam::FieldGrid g(results);
    g.label(0, 0, QStringLiteral("A. CHEST X-RAY No."));
    optXray = g.options(0, 1, "optXray", {QStringLiteral("PA"), QStringLiteral("LORDOTIC VIEW")}, 0, 3);
    optXrayFind = g.options(1, 1, "optXrayFind",
                            {QStringLiteral("Essentially Normal Chest"), QStringLiteral("Significant Findings")}, 0, 2);
    txtXrayFind = g.bareBox(1, 3, "txtXrayFind", 30);

    g.label(2, 0, QStringLiteral("B. COMPLETE BLOOD COUNT"));
    // In the three laboratory groups, option 1 is "Normal". LoadValues relies on this when the
    // stored finding is empty.
    optCBC = g.options(2, 1, "optCBC", {QStringLiteral("Findings Hqb"), QStringLiteral("Normal")}, 1, 2);
    txtCBC = g.bareBox(2, 3, "txtCBC", 30);
    g.label(2, 4, QStringLiteral("gms."));
    g.label(3, 0, QStringLiteral("C. URINALYSIS"));
    optUrine = g.options(3, 1, "optUrine", {QStringLiteral("Findings pus cells"), QStringLiteral("Normal")}, 1, 2);
    txtUrine = g.bareBox(3, 3, "txtUrine", 30);
    g.label(3, 4, QStringLiteral("/hpf"));
    g.label(4, 0, QStringLiteral("D. STOOL EXAMINATION"));
    optStool = g.options(4, 1, "optStool", {QStringLiteral("Positive"), QStringLiteral("Normal")}, 1, 2);
    txtStool = g.bareBox(4, 3, "txtStool", 30);
    g.label(4, 4, QStringLiteral("/hpf"));

    g.label(5, 0, QStringLiteral("E. SY-SEROLOGICAL TEST (VDRL)"));
    optVDRL = g.options(5, 1, "optVDRL",
                        {QStringLiteral("Reactive"), QStringLiteral("Not required"), QStringLiteral("Non-Reactive")}, 2, 4);
    g.label(6, 0, QStringLiteral("F. ECG REPORT"));
    optECG = g.options(6, 1, "optECG",
                       {QStringLiteral("Within Normal Limits"), QStringLiteral("Significant Findings")}, 0, 4);
    g.label(7, 0, QStringLiteral("G. PSYCHOLOGICAL TEST\n( For further evaluation )"));
    optPsycho = g.options(7, 1, "optPsycho", {QStringLiteral("NA"), QStringLiteral("Adequately Adjusted Personality")}, 0, 4);
    txtBT = g.box(8, 0, "txtBT", QStringLiteral("H. BLOOD TYPE :"), 3);
    txtOthers = g.box(8, 1, "txtOthers", QStringLiteral("I. OTHERS :"), 30, 3);
    txtRemarks = g.box(9, 0, "txtRemarks", QStringLiteral("REMARKS"), 100, 5);
    g.label(10, 0, QStringLiteral("RECOMMENDATIONS :"));
    optRecommend = g.options(10, 1, "optRecommend", {QStringLiteral("FIT"), QStringLiteral("UNFIT"), QStringLiteral("PENDING")}, -1, 4);
    g.label(11, 0, QStringLiteral("DETAILS OF MEDICAL EXAMINATION"), 6);
    txtDetails = platform::makeControl<QPlainTextEdit>(results, "txtDetails");
    txtDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDetails->setFixedHeight(70);
    g.grid()->addWidget(txtDetails, 12, 0, 1, 6);
    body()->addWidget(results);
}

QStringList frmExamSelvan::SaveValues() const
{
    // Fifteen values in save order. optXrayFind and the CBC, urine and stool options are not among
    // them. On load, their state comes from whether the finding text is empty.
    return {codeOf(*optXray, XrayCodes), trimmed(txtXrayFind), trimmed(txtCBC), trimmed(txtUrine), trimmed(txtStool),
            codeOf(*optVDRL, VdrlCodes), codeOf(*optECG, BinaryCodes), codeOf(*optPsycho, BinaryCodes), trimmed(txtBT),
            trimmed(txtOthers), trimmed(txtRemarks), codeOf(*optRecommend, RecommendCodes), trimmed(txtECode),
            trimmed(txtHCode), vb::Trim(txtDetails->toPlainText())};
}

void frmExamSelvan::LoadValues(const exam::ResultRow &row)
{
    chooseCode(*optXray, XrayCodes, row.text(QStringLiteral("XrayExam")));
    txtXrayFind->setText(row.text(QStringLiteral("XrayFinding")));
    // Any stored X-ray finding text selects "Significant Findings" (1); an empty one selects
    // "Essentially Normal Chest" (0).
    optXrayFind->setChecked(row.text(QStringLiteral("XrayFinding")).isEmpty() ? 0 : 1);
    // A stored laboratory finding means its "Findings" choice; none means "Normal".
    const std::pair<QLineEdit *, Options *> labs[] = {{txtCBC, optCBC}, {txtUrine, optUrine}, {txtStool, optStool}};
    const char *const columns[] = {"CBCFinding", "UrinalysisFinding", "StoolFinding"};
    // For each laboratory, a finding chooses option 0 ("Findings" or "Positive"), and an empty one
    // chooses option 1 ("Normal").
    for (int i = 0; i < 3; ++i) {
        const QString finding = row.text(QLatin1String(columns[i]));
        labs[i].first->setText(finding);
        labs[i].second->setChecked(finding.isEmpty() ? 1 : 0);
    }
    chooseCode(*optVDRL, VdrlCodes, row.text(QStringLiteral("VDRLFinding")));
    chooseCode(*optECG, BinaryCodes, row.text(QStringLiteral("ECGFinding")));
    chooseCode(*optPsycho, BinaryCodes, row.text(QStringLiteral("PsychoFinding")));
    txtBT->setText(row.text(QStringLiteral("BloodType")));
    txtOthers->setText(row.text(QStringLiteral("Others")));
    txtRemarks->setText(row.text(QStringLiteral("Remarks")));
    // The column name is looked up exactly as written here.
    chooseCode(*optRecommend, RecommendCodes, row.text(QStringLiteral("Recomendation")));
    // Codes and names are both read from the row. Only the codes go back out through SaveValues.
    txtECode->setText(row.text(QStringLiteral("Examiner")));
    txtExaminer->setText(row.text(QStringLiteral("ExaminerName")));
    txtHCode->setText(row.text(QStringLiteral("DeptHead")));
    txtDeptHead->setText(row.text(QStringLiteral("DeptHeadName")));
    txtDetails->setPlainText(row.text(QStringLiteral("Details")));
}
