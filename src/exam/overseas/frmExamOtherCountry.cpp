/*
 * Builds the Other Country result entry dialog for the chest X-ray, ECG, urinalysis, blood count,
 * five laboratory tests, the psychological test and closing remarks, and moves its contents to and
 * from a clsOtherCountry record. fillFrom and fillInto work as a pair. The option groups and check
 * boxes are coded by hand: X-ray "P" or "L", check digits, "1" or "0" per test, and a letter for
 * the psychological choice. Every plain text box goes through the one textBindings list, so a box
 * added there is both loaded and saved.
 */
#include "exam/overseas/frmExamOtherCountry.h"

#include "controls/Controls.h"
#include "controls/TypingLimit.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "exam/overseas/OverseasCodes.h"
#include "exam/overseas/clsOtherCountry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The codes follow the optPsycho elements in order: element 0 is "A", 1 is "E", 2 is "N".
const QStringList PsychoCodes{QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("N")};
// These three arrays share the row index of chkNormal and txtXrayFind: 0 chest, 1 ECG, 2
// urinalysis, 3 blood count. Every name must match clsOtherCountry's list exactly,
// "UnrineFindings" included, or value and setValue assert.
const char *const NormalProperties[] = {"ChestNormal", "ECGNormal", "UrineNormal", "CBCNormal"};
const char *const FindingProperties[] = {"ChestFindings", "ECGFindings", "UnrineFindings", "CBCFindings"};
// One entry per test row, in the order of the labels and of the optNegative and optPositive
// arrays.
const char *const TestProperties[] = {"Fecalysis", "HIV", "Syphilis", "Hepatitis", "Malaria"};

} // namespace

// Builds two frames. The first holds the X-ray options, the four normal and finding rows, and the
// blood type. The second holds the test pairs, the psychological options and the closing boxes.
// fixSize runs only after both frames are in the body.
frmExamOtherCountry::frmExamOtherCountry()
    : ResultEntryDialog("frmExamOtherCountry", QStringLiteral("Result Entry  ( Other Countries )"),
                        QStringLiteral("X-Ray, ECG and Laboratory Result Entry"))
{
    auto *first = new QGroupBox(this);
    exam::FieldGrid a(first);
    a.label(0, 0, QStringLiteral("A. CHEST X-RAY No."));
    a.label(0, 2, QStringLiteral("Normal"));
    a.label(0, 3, QStringLiteral("Significant Findings"));
    optXray = a.options(1, 0, "optXray", {QStringLiteral("PA"), QStringLiteral("LORDOTIC VIEW")}, 0, 2);
    chkNormal = platform::makeControl<platform::ControlArray<QCheckBox>>(this, "chkNormal");
    txtXrayFind = platform::makeControl<platform::ControlArray<QLineEdit>>(this, "txtXrayFind");
    const QStringList rows{QString(), QStringLiteral("B. ECG "), QStringLiteral("C. Urinalysis"),
                           QStringLiteral("D. Complete Blood Count")};
    for (int i = 0; i < rows.size(); ++i) {
        // Loop row 0 lands on grid row 1, beside the X-ray options, so it takes no label and the
        // chest's normal and finding boxes share that row.
        if (i > 0)
            a.label(1 + i, 0, rows.at(i), 2);
        QCheckBox *normal = chkNormal->add(first);
        // Every normal box starts checked, so a row left untouched saves "1".
        normal->setChecked(true);
        a.grid()->addWidget(normal, 1 + i, 2);
        QLineEdit *finding = txtXrayFind->add(first);
        platform::limitTyping(finding, 30);
        a.grid()->addWidget(finding, 1 + i, 3);
    }
    txtBloodType = a.box(5, 0, "txtBloodType", QStringLiteral("Blood Type:"), 3);
    body()->addWidget(first);

    auto *second = new QGroupBox(this);
    exam::FieldGrid b(second);
    b.label(0, 1, QStringLiteral("Negative"));
    b.label(0, 2, QStringLiteral("Positive"));
    const QStringList tests{QStringLiteral("E. Fecalysis"), QStringLiteral("F. Serological HIV Test:"),
                            QStringLiteral("G. Serological Test for Syphilis"),
                            QStringLiteral("H. Hepatitis B Surface Antigen"), QStringLiteral("I. Blood Film, Malaria")};
    for (int i = 0; i < TestCount; ++i) {
        b.label(1 + i, 0, tests.at(i));
        // The pair's own frame keeps it apart from the other tests.
        auto *pair = new QWidget(second);
        auto *layout = new QHBoxLayout(pair);
        layout->setContentsMargins(0, 0, 0, 0);
        // The index in the object name, for example "optNegative_2" for syphilis, gives each
        // button a distinct name.
        optNegative[i] = platform::makeControl<QRadioButton>(pair, QByteArray("optNegative_" + QByteArray::number(i)).constData());
        optPositive[i] = platform::makeControl<QRadioButton>(pair, QByteArray("optPositive_" + QByteArray::number(i)).constData());
        layout->addWidget(optNegative[i]);
        layout->addWidget(optPositive[i]);
        // Negative starts chosen, so fillInto saves "0" for any test left alone.
        optNegative[i]->setChecked(true);
        b.grid()->addWidget(pair, 1 + i, 1, 1, 2);
    }
    txtFecaFindings = b.bareBox(1, 3, "txtFecaFindings", 0, 2);
    txtHIVFinding1 = b.box(2, 2, "txtHIVFinding1", QStringLiteral("a. Screening"));
    txtHIVFinding2 = b.box(3, 2, "txtHIVFinding2", QStringLiteral("b. Confirmatory"));
    // The syphilis and hepatitis details sit on the rows after the HIV pair's.
    txtSyphilisFinding = b.box(4, 2, "txtSyphilisFinding", QStringLiteral("Specify Type of Test"));
    txtAntigen = b.box(5, 2, "txtAntigen", QStringLiteral("Specify Type of Test"));
    b.label(6, 0, QStringLiteral("J. Phychological Test"));
    optPsycho = b.options(6, 1, "optPsycho",
                          {QStringLiteral("Adequately Adjusted Personality"), QStringLiteral("For Further Evaluation"),
                           QStringLiteral("NA")},
                          -1, 5);
    txtOtherExams = b.box(7, 0, "txtOtherExams", QStringLiteral("K. Other Exams"), 0, 5);
    txtRemarks = b.box(8, 0, "txtRemarks", QStringLiteral("Remarks"), 0, 5);
    txtRecommendations = b.box(9, 0, "txtRecommendations", QStringLiteral("Recommendations"), 0, 5);
    body()->addWidget(second);
    fixSize();
}

QList<std::pair<QLineEdit *, QString>> frmExamOtherCountry::textBindings() const
{
    QList<std::pair<QLineEdit *, QString>> bindings;
    // The four finding boxes are bound by row index to FindingProperties.
    for (int i = 0; i < 4; ++i)
        bindings.append({(*txtXrayFind)[i], QLatin1String(FindingProperties[i])});
    bindings.append({txtBloodType, QStringLiteral("BloodType")});
    bindings.append({txtFecaFindings, QStringLiteral("FecalysisFindings")});
    bindings.append({txtHIVFinding1, QStringLiteral("HIVFindings1")});
    bindings.append({txtHIVFinding2, QStringLiteral("HIVFindings2")});
    bindings.append({txtSyphilisFinding, QStringLiteral("SyphilisFindings")});
    bindings.append({txtAntigen, QStringLiteral("HepatitisFindings")});
    bindings.append({txtOtherExams, QStringLiteral("OtherExams")});
    bindings.append({txtRemarks, QStringLiteral("Remarks")});
    bindings.append({txtRecommendations, QStringLiteral("Recommendations")});
    // The examiner and department head are bound by both code and name. fillInto writes all four
    // into the record, but only Examiner and DeptHead are among the saved values. The names are
    // therefore only read back.
    bindings.append({txtECode, QStringLiteral("Examiner")});
    bindings.append({txtExaminer, QStringLiteral("ExaminerName")});
    bindings.append({txtHCode, QStringLiteral("DeptHead")});
    bindings.append({txtDeptHead, QStringLiteral("DeptHeadName")});
    return bindings;
}

void frmExamOtherCountry::fillFrom(const exam::clsOtherCountry &record)
{
    // Any stored value other than "P", including an empty text, chooses element 1, the lordotic
    // view.
    optXray->setChecked(record.value(QStringLiteral("XrayChest")) == QLatin1String("P") ? 0 : 1);
    for (int i = 0; i < 4; ++i)
        exam::setCheckDigit((*chkNormal)[i], record.value(QLatin1String(NormalProperties[i])));
    for (int i = 0; i < TestCount; ++i) {
        // Only "1" shows positive. An empty text or any other value shows negative.
        const bool positive = record.value(QLatin1String(TestProperties[i])) == QLatin1String("1");
        (positive ? optPositive[i] : optNegative[i])->setChecked(true);
    }
    exam::setChoice(*optPsycho, PsychoCodes, record.value(QStringLiteral("PsychologicalTest")), false);
    for (const auto &[box, property] : textBindings())
        box->setText(record.value(property));
}

void frmExamOtherCountry::fillInto(exam::clsOtherCountry &record) const
{
    // "L" is saved whenever element 0 is not the chosen one.
    record.setValue(QStringLiteral("XrayChest"), optXray->checkedIndex() == 0 ? QStringLiteral("P") : QStringLiteral("L"));
    for (int i = 0; i < 4; ++i)
        record.setValue(QLatin1String(NormalProperties[i]), exam::checkDigit((*chkNormal)[i]));
    // Each test saves "1" only when its positive button is checked. Otherwise it saves "0",
    // matching what fillFrom reads back.
    for (int i = 0; i < TestCount; ++i)
        record.setValue(QLatin1String(TestProperties[i]),
                        optPositive[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // No choice keeps the code the record holds.
    const QString psycho = exam::choiceCode(*optPsycho, PsychoCodes);
    if (!psycho.isEmpty())
        record.setValue(QStringLiteral("PsychologicalTest"), psycho);
    // The text boxes are copied last. Their property names differ from those of the coded values
    // above, so nothing here overwrites them.
    for (const auto &[box, property] : textBindings())
        record.setValue(property, box->text());
}
