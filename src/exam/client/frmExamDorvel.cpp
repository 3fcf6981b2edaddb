/*
 * Lays out the Dorvel findings as labelled line edits on a framed FieldGrid, with sunken lines at
 * grid rows 2 and 9. A small helper stacks "Laboratory" over "Exams" beside the type and
 * hemoglobin boxes. Under the panel is a row of four rating options, with the first chosen at the
 * start. RatingLetter maps the chosen option back to its letter through the same list that named
 * the options, so the captions and the codes cannot drift apart.
 */
#include "exam/client/frmExamDorvel.h"

#include "controls/Controls.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Used for both the option captions and RatingLetter, so option i always gives letter i.
const QStringList RatingLetters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};

// Draws a horizontal line spanning eight grid columns on a row reserved for it. No field is placed
// on rows 2 or 9.
void separate(exam::FieldGrid &grid, int row)
{
    auto *line = new QFrame(grid.container());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid.grid()->addWidget(line, row, 0, 1, 8);
}
} // namespace

frmExamDorvel::frmExamDorvel()
    : ResultEntryDialog("frmExamDorvel", QStringLiteral("Result Entry ( Dorvel Company )"),
                        QStringLiteral("X-Ray and Laboratory Result Entry"))
{
    auto *findings = new QFrame(this);
    findings->setFrameShape(QFrame::StyledPanel);
    exam::FieldGrid grid(findings);
    txtEars = grid.box(0, 0, "txtEars", QStringLiteral("Ears"), 10);
    txtHR = grid.box(0, 1, "txtHR", QStringLiteral("Hearing: Spoken Voices;  R"), 3);
    txtHL = grid.box(0, 2, "txtHL", QStringLiteral("/20  L"), 3);
    txtHanded = grid.box(0, 3, "txtHanded", QStringLiteral("/20      Right or Left-handed"), 1);
    txtEyes = grid.box(1, 0, "txtEyes", QStringLiteral("Eyes"), 10);
    txtNose = grid.box(1, 1, "txtNose", QStringLiteral("Nose"), 10);
    txtTonsils = grid.box(1, 2, "txtTonsils", QStringLiteral("Tonsils"), 10);
    txtNeck = grid.box(1, 3, "txtNeck", QStringLiteral("Neck"), 10);
    separate(grid, 2);
    txtHeart = grid.box(3, 0, "txtHeart", QStringLiteral("Heart"), 10);
    txtLungs = grid.box(3, 1, "txtLungs", QStringLiteral("Lungs"), 10);
    txtInspiration = grid.box(3, 2, "txtInspiration", QStringLiteral("Inspiration"), 10);
    txtExpiration = grid.box(3, 3, "txtExpiration", QStringLiteral("Expiration"), 10);
    txtAbdomen = grid.box(4, 0, "txtAbdomen", QStringLiteral("Abdomen"), 10);
    txtGentalia = grid.box(4, 1, "txtGentalia", QStringLiteral("Genitalia"), 10);
    txtVenereal = grid.box(4, 2, "txtVenereal", QStringLiteral("Evidence of Active Venereal Disease"), 10, 3);
    txtHernia = grid.box(5, 0, "txtHernia", QStringLiteral("Hernia"), 10);
    txtInguinal = grid.box(5, 1, "txtInguinal", QStringLiteral("Enlarged Inguinal Rings"), 10, 5);
    txtVeins = grid.box(6, 0, "txtVeins", QStringLiteral("Varicose Veins"), 10);
    txtFlat = grid.box(6, 1, "txtFlat", QStringLiteral("Flat Feet"), 10);
    txtHemo = grid.box(6, 2, "txtHemo", QStringLiteral("Hemorrhoids"), 10);
    grid.label(7, 0, QStringLiteral("Defects of Arms, Forearms, Hands, Fingers, Body, Thighs, Legs, Feet or Joints"), 8);
    txtDefects = grid.bareBox(8, 0, "txtDefects", 80, 8);
    separate(grid, 9);
    txtSpine = grid.box(10, 0, "txtSpine", QStringLiteral("Curvature of Spine"), 10);
    txtChest = grid.box(10, 1, "txtChest", QStringLiteral("Chest X-Ray"), 10);
    txtNervous = grid.box(10, 2, "txtNervous", QStringLiteral("Nervous System"), 10);
    txtPattellar = grid.box(11, 0, "txtPattellar", QStringLiteral("Reflexes : Pattellar"), 10);
    txtSerology = grid.box(11, 1, "txtSerology", QStringLiteral("Blood : Serology"), 10);
    txtAlbumen = grid.box(11, 2, "txtAlbumen", QStringLiteral("Urine :  Albumen"), 10);
    // "Laboratory" over "Exams" stand between the reflex boxes and the blood boxes.
    const auto laboratoryField = [&grid](int row, const char *name, const QString &note, const QString &label) {
        auto *labels = new QWidget(grid.container());
        auto *line = new QHBoxLayout(labels);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new QLabel(note, labels));
        line->addStretch();
        line->addWidget(new QLabel(label, labels));
        grid.grid()->addWidget(labels, row, 2);
        return grid.bareBox(row, 3, name, 10);
    };
    txtPupillary = grid.box(12, 0, "txtPupillary", QStringLiteral("Pupillary"), 10);
    // Row 12 carries "Laboratory" and row 13 carries "Exams", so the two words read as one stacked
    // heading.
    txtType = laboratoryField(12, "txtType", QStringLiteral("Laboratory"), QStringLiteral("Type"));
    txtSugar = grid.box(12, 2, "txtSugar", QStringLiteral("Sugar"), 10);
    txtRomberg = grid.box(13, 0, "txtRomberg", QStringLiteral("Romberg"), 10);
    txtHemoglobin = laboratoryField(13, "txtHemoglobin", QStringLiteral("Exams"), QStringLiteral("Hemoglobin"));
    txtFeces = grid.box(13, 2, "txtFeces", QStringLiteral("Feces"), 10);
    body()->addWidget(findings);

    auto *rating = new QHBoxLayout;
    auto *caption = new QLabel(QStringLiteral("EXAMINATION RATING :"), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setStyleSheet(QStringLiteral("color: blue"));
    rating->addWidget(caption);
    // Options are added in RatingLetters order, so an option's index in the array is its index in
    // the list.
    optRating = platform::makeControl<platform::ControlArray<QRadioButton>>(this, "optRating");
    for (const QString &letter : RatingLetters) {
        QRadioButton *option = optRating->add(this, letter);
        option->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
        rating->addWidget(option);
    }
    // "A" is chosen at the start, so a rating is chosen from the moment the sheet opens.
    optRating->setChecked(0);
    rating->addStretch();
    body()->addLayout(rating);
}

QString frmExamDorvel::RatingLetter() const
{
    return exam::choiceCode(*optRating, RatingLetters);
}
