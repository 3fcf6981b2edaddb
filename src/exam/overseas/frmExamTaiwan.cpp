/*
 * Builds the Taiwan laboratory result form and converts between its controls and stored codes. The
 * constructor places every test on one FieldGrid and moves a shared row counter as each answer,
 * method frame or drug pair is added, so the order of the calls is the order on screen.
 * savedValues turns the controls into a fixed-order list of 21 strings for the sheet's save.
 * fillFrom reads a saved ResultRow back by column name, so both must agree on codes such as "P"
 * and "N" and on which drug box holds the value.
 */
#include "exam/overseas/frmExamTaiwan.h"

#include "controls/Controls.h"
#include "controls/TypingLimit.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "exam/MemoBox.h"
#include "exam/ResultRow.h"
#include "exam/overseas/TaiwanCodes.h"
#include "runtime/Runtime.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using exam::taiwan::Choice;

namespace {

// Caption positions match the Positive and Negative indices below, so in every two-answer group
// built from this list index 0 is the positive answer.
const QStringList PositiveNegative{QStringLiteral("Positive"), QStringLiteral("Negative")};
const QStringList PositiveNegativeCodes{QStringLiteral("P"), QStringLiteral("N")};
// Listed in optHIV's caption order: position 0 (Positive) is "P", 1 (Indeterminate) is "I", 2
// (Negative) is "N".
const QStringList HivCodes{QStringLiteral("P"), QStringLiteral("I"), QStringLiteral("N")};
// Each method list is one shorter than its group's captions, so the last caption, "Others", has no
// fixed code and goes with its text box.
const QStringList ScreenCodes{QStringLiteral("EIA"), QStringLiteral("SERODIA")};
const QStringList ConfirmCodes{QStringLiteral("WESTERN BLOT")};
const QStringList SyphilisCodes{QStringLiteral("RPR"), QStringLiteral("VDRL"), QStringLiteral("TPHA")};
const QStringList HepatitisCodes{QStringLiteral("EIA"), QStringLiteral("RIA")};
// These indices are used both to place captions and to read checkedIndex, so changing them changes
// the saved codes.
constexpr int Positive = 0;
constexpr int Negative = 1;
const QChar PositiveLetter = QLatin1Char('P');
const QChar AbnormalLetter = QLatin1Char('A');
const QString NegativeCode = QStringLiteral("N");

// A drug test stores its value in the box of the chosen answer and nothing in the other.
QStringList drugValues(const platform::ControlArrayBase &group, const QLineEdit *positive, const QLineEdit *negative)
{
    // Any answer but Positive, including none chosen, counts as negative. With Positive chosen and
    // " 350 " typed, the result is {"350", ""}.
    if (group.checkedIndex() == Positive)
        return {vb::Trim(positive->text()), QString()};
    return {QString(), vb::Trim(negative->text())};
}

// Both boxes take the stored texts as given. The answer is then chosen by whether the positive
// text is blank after trimming: {"350", ""} picks Positive, and {"", ""} picks Negative.
void setDrug(platform::ControlArrayBase &group, QLineEdit *positive, QLineEdit *negative, const QString &positiveValue,
             const QString &negativeValue)
{
    positive->setText(positiveValue);
    negative->setText(negativeValue);
    group.setChecked(vb::Trim(positive->text()).isEmpty() ? Negative : Positive);
}

} // namespace

frmExamTaiwan::frmExamTaiwan()
    : ResultEntryDialog("frmExamTaiwan", QStringLiteral("Result Entry ( Taiwan Form )"),
                        QStringLiteral("Laboratory Examinations"))
{
    // The tests go into one widget whose grid is filled row by row through the shared counter.
    auto *tests = new QWidget(this);
    exam::FieldGrid g(tests);
    int row = 0;
    // A test's line: its letter, its label and its answer, then its method or finding below or beside it.
    const auto line = [&g, &row](const QString &letter, const QString &label) {
        g.label(row, 0, letter);
        g.label(row, 1, label);
    };
    // Each method is its own group box on a new row spanning columns 1 to 4. It returns the button
    // group and a 20-character box so std::tie can store both members.
    const auto method = [this, &g, &row](const char *name, const QString &caption, const QStringList &captions,
                                         const char *boxName) {
        auto *frame = new QGroupBox(caption, g.container());
        auto *inner = new QGridLayout(frame);
        auto *group = platform::makeControl<Options>(this, name);
        // The buttons fill row 0 of the frame and the box follows the last one. For the screening
        // test's three captions, the box lands in column 3.
        for (int i = 0; i < captions.size(); ++i)
            inner->addWidget(group->add(frame, captions.at(i)), 0, i);
        auto *box = platform::makeControl<QLineEdit>(frame, boxName);
        platform::limitTyping(box, 20);
        inner->addWidget(box, 0, int(captions.size()));
        g.grid()->addWidget(frame, row++, 1, 1, 4);
        return std::pair{group, box};
    };

    line(QStringLiteral("A."), QStringLiteral("Serological Test for HIV :"));
    // Index 2, "Negative", is the starting answer.
    optHIV = g.options(row++, 2, "optHIV",
                       {QStringLiteral("Positive"), QStringLiteral("Indeterminate"), QStringLiteral("Negative")}, 2, 3);
    std::tie(optScreen, txtScreen) = method("optScreen", QStringLiteral("a. Screening Test : "),
                                            {QStringLiteral("EIA"), QStringLiteral("Serodia"), QStringLiteral("Others")},
                                            "txtScreen");
    std::tie(optConfirm, txtConfirm) = method("optConfirm", QStringLiteral("b. Confirmatory Test : "),
                                              {QStringLiteral("Western Blot"), QStringLiteral("Others")}, "txtConfirm");
    line(QStringLiteral("B."), QStringLiteral("Serological Test for Syphilis :"));
    optSyphilis = g.options(row++, 2, "optSyphilis", PositiveNegative, Negative, 3);
    std::tie(optSyphil, txtSyphil) = method("optSyphil", QString(),
                                            {QStringLiteral("RPR"), QStringLiteral("VDRL"), QStringLiteral("TPHA"),
                                             QStringLiteral("Others")},
                                            "txtSyphil");
    line(QStringLiteral("C."), QStringLiteral("Hepatitis B Surface Antigen Test :"));
    optHepa = g.options(row++, 2, "optHepa", PositiveNegative, Negative, 3);
    std::tie(optHepaFind, txtHepa) = method("optHepaFind", QString(),
                                            {QStringLiteral("EIA"), QStringLiteral("RIA"), QStringLiteral("Others")},
                                            "txtHepa");
    line(QStringLiteral("D."), QStringLiteral("Blood Smear for Malaria :"));
    // The answer uses the current row without advancing it. The bareBox call puts the finding on
    // the same row and then moves down.
    optMalaria = g.options(row, 2, "optMalaria", PositiveNegative, Negative);
    txtMalaria = g.bareBox(row++, 3, "txtMalaria", 20);
    line(QStringLiteral("E."), QStringLiteral("Chest X-Ray for Tuberculosis :"));
    // Starts on index 1, "Abnormal", so the saved value is abnormal unless "Normal" is chosen.
    optTB = g.options(row, 2, "optTB", {QStringLiteral("Normal"), QStringLiteral("Abnormal")}, 1);
    txtTB = g.bareBox(row++, 3, "txtTB", 20);
    line(QStringLiteral("F."), QStringLiteral("Stool Examination for Parasites (Merthiolate-Iodine-Formaldehyde : MIF method) :"));
    optStool = g.options(row, 2, "optStool", PositiveNegative, Negative);
    // The species box sits after this label in column 4, on the stool answer's row.
    g.label(row, 3, QStringLiteral(", Species"));
    txtStool = g.bareBox(row++, 4, "txtStool", 20);
    line(QStringLiteral("G."), QStringLiteral("Urine Test for Pregnancy :"));
    optPregnancy = g.options(row++, 2, "optPregnancy", PositiveNegative, Negative, 3);

    // The drug tests: each answer with its value box and its cut-off.
    const auto drug = [this, &g, &row](const QString &letter, const QString &label, const char *name,
                                       const char *positiveName, const char *negativeName, const QString &cutOff) {
        g.label(row, 0, letter);
        g.label(row, 1, label);
        auto *group = platform::makeControl<Options>(this, name);
        QLineEdit *boxes[2] = {};
        const char *names[2] = {positiveName, negativeName};
        const QString captions[2] = {QStringLiteral("Positive, Value"), QStringLiteral("Negative, Value")};
        // For a cut-off of "300", the captions read "ng / ml ( ≥ 300 ng / ml )" and "ng / ml ( <
        // 300 ng / ml )".
        const QString units[2] = {QStringLiteral("ng / ml ( ") + QChar(0x2265) + QLatin1Char(' ') + cutOff
                                      + QStringLiteral(" ng / ml )"),
                                  QStringLiteral("ng / ml ( < ") + cutOff + QStringLiteral(" ng / ml )")};
        for (int i = 0; i < 2; ++i) {
            g.grid()->addWidget(group->add(g.container(), captions[i]), row + i, 2);
            // Each answer row has its own value box, three characters wide.
            boxes[i] = g.bareBox(row + i, 3, names[i], 3);
            g.label(row + i, 4, units[i]);
        }
        group->setChecked(Negative);
        // A drug test takes two rows, so the next test starts below both.
        row += 2;
        return std::tuple{group, boxes[0], boxes[1]};
    };
    std::tie(optMorph, txtMorphPos, txtMorphNeg) =
        drug(QStringLiteral("H."), QStringLiteral("Urine Test for Morphine :"), "optMorph", "txtMorphPos",
             "txtMorphNeg", QStringLiteral("300"));
    std::tie(optAmph, txtAmphPos, txtAmphNeg) =
        drug(QStringLiteral("I."), QStringLiteral("Urine Test for Amphetamine :"), "optAmph", "txtAmphPos",
             "txtAmphNeg", QStringLiteral("500"));
    body()->addWidget(tests);

    auto *remarks = new QGroupBox(QStringLiteral("REMARKS :"), this);
    auto *remarksLayout = new QVBoxLayout(remarks);
    txtRemarks = platform::makeControl<exam::MemoBox>(remarks, "txtRemarks");
    txtRemarks->setMaxLength(50);
    // Sized to three text lines plus 8 pixels of frame.
    txtRemarks->setFixedHeight(txtRemarks->fontMetrics().lineSpacing() * 3 + 8);
    remarksLayout->addWidget(txtRemarks);
    body()->addWidget(remarks);
    fixSize();
}

QStringList frmExamTaiwan::savedValues() const
{
    using namespace exam::taiwan;
    // The order here is the save's order. The empty string after malaria keeps a slot, and any
    // Syphilis, Hepatitis or Pregnancy answer but Positive is saved as "N".
    QStringList values{exam::choiceCode(*optHIV, HivCodes),
                       methodCode(*optScreen, ScreenCodes, txtScreen->text()),
                       methodCode(*optConfirm, ConfirmCodes, txtConfirm->text()),
                       optSyphilis->checkedIndex() == Positive ? PositiveNegativeCodes[0] : NegativeCode,
                       methodCode(*optSyphil, SyphilisCodes, txtSyphil->text()),
                       optHepa->checkedIndex() == Positive ? PositiveNegativeCodes[0] : NegativeCode,
                       methodCode(*optHepaFind, HepatitisCodes, txtHepa->text()),
                       findingCode(*optMalaria, Positive, PositiveLetter, txtMalaria->text(), NegativeCode),
                       QString(),
                       // Anything but "Normal" is abnormal, so an untouched line is saved as "A-".
                       optTB->checkedIndex() == 0 ? QStringLiteral("N")
                                                  : QString(AbnormalLetter) + QLatin1Char('-') + vb::Trim(txtTB->text()),
                       findingCode(*optStool, Positive, PositiveLetter, txtStool->text(), NegativeCode),
                       optPregnancy->checkedIndex() == Positive ? PositiveNegativeCodes[0] : NegativeCode};
    // Each drug adds two values, the positive box then the negative box, and exactly one of them
    // is non-empty.
    values << drugValues(*optMorph, txtMorphPos, txtMorphNeg) << drugValues(*optAmph, txtAmphPos, txtAmphNeg);
    // Two empty slots come before the remarks and the two codes, for 21 values in all.
    values << QString() << QString() << vb::Trim(txtRemarks->text()) << vb::Trim(txtECode->text())
           << vb::Trim(txtHCode->text());
    return values;
}

void frmExamTaiwan::fillFrom(const exam::ResultRow &row)
{
    using namespace exam::taiwan;
    // Only a stored "P" chooses Positive. An empty or other value shows Negative.
    const auto positiveOrNegative = [&row](Options *group, const char *column) {
        group->setChecked(row.is(QLatin1String(column), QStringLiteral("P")) ? Positive : Negative);
    };
    exam::setChoice(*optHIV, HivCodes, row.text(QStringLiteral("HIV")), false);
    apply(*optScreen, txtScreen, decodeMethod(ScreenCodes, row.text(QStringLiteral("Screening"))));
    apply(*optConfirm, txtConfirm, decodeMethod(ConfirmCodes, row.text(QStringLiteral("Confirmatory"))));
    positiveOrNegative(optSyphilis, "Syphilis");
    apply(*optSyphil, txtSyphil, decodeMethod(SyphilisCodes, row.text(QStringLiteral("SyphilisA"))));
    positiveOrNegative(optHepa, "Hepatitis");
    apply(*optHepaFind, txtHepa, decodeMethod(HepatitisCodes, row.text(QStringLiteral("HepatitisA"))));
    apply(*optMalaria, txtMalaria, decodeFinding(row.text(QStringLiteral("Malaria")), PositiveLetter, Positive, Negative));
    // Tuberculosis passes 'A' with indices 1 and 0, where malaria and stool pass 'P' with Positive
    // and Negative.
    apply(*optTB, txtTB, decodeFinding(row.text(QStringLiteral("Tuberculosis")), AbnormalLetter, 1, 0));
    apply(*optStool, txtStool, decodeFinding(row.text(QStringLiteral("Stool")), PositiveLetter, Positive, Negative));
    positiveOrNegative(optPregnancy, "Pregnancy");
    // The stored pair decides the chosen answer through setDrug, so a saved positive value brings
    // back Positive.
    setDrug(*optMorph, txtMorphPos, txtMorphNeg, row.text(QStringLiteral("MorphinePos")),
            row.text(QStringLiteral("MorphineNeg")));
    setDrug(*optAmph, txtAmphPos, txtAmphNeg, row.text(QStringLiteral("AmphetaminePos")),
            row.text(QStringLiteral("AmphetamineNeg")));
    txtRemarks->setText(row.text(QStringLiteral("Remarks")));
    txtHCode->setText(row.text(QStringLiteral("DeptHead")));
}
