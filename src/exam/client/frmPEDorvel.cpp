/*
 * Builds the Dorvel annual examination sheet and assembles the values for its save procedure. The
 * ExamSheet base receives the form name, title, a code, the report to print, checks on the
 * frmExamDorvel result entry, an empty slot where Brask has a medical history, and a flag. The
 * constructor fills bordered panels: history and vaccinations, general appearance, visual acuity,
 * and a teeth chart of four halves of eight boxes. SaveValues reads this sheet and the fields of
 * frmExamDorvel in one fixed order. SaveRecord marks the last value, the examination date, as the
 * spaced one.
 */
#include "exam/client/frmPEDorvel.h"

#include "controls/Controls.h"
#include "globals/Globals.h"
#include "exam/FieldGrid.h"
#include "exam/client/frmExamDorvel.h"
#include "runtime/Runtime.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Every section of the sheet goes in one of these bordered frames.
QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// A bold heading in the named colour. Word wrap lets the long sickness question spread over its
// six columns instead of widening the grid.
QLabel *heading(exam::FieldGrid &grid, int row, int column, const QString &text, int span, const char *colour)
{
    QLabel *label = grid.label(row, column, text, span);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    label->setWordWrap(true);
    return label;
}

// Saved values are trimmed, except the tooth marks, which keep their spaces.
QString trimmed(const QLineEdit *box)
{
    return vb::Trim(box->text());
}

} // namespace

frmPEDorvel::frmPEDorvel()
    : ExamSheet({"frmPEDorvel", QStringLiteral("Annual Medical Examination ( Dorvel Company )"), QStringLiteral("1"),
                 {{QStringLiteral("\\DorvelForm.rpt"), QStringLiteral("Report Generation")}},
                 exam::loaded<frmExamDorvel>(), exam::unloaded<frmExamDorvel>(), {}, false})
{
    auto *history = panel(this);
    exam::FieldGrid h(history);
    // The trailing argument is a column span, so the position box reaches across three columns.
    txtPosition = h.box(0, 0, "txtPosition", QStringLiteral("Applying for the position as"), 30, 3);
    txtHt = h.box(1, 0, "txtHt", QStringLiteral("Height :"), 8);
    txtWt = h.box(1, 1, "txtWt", QStringLiteral("Weight :"), 5);
    txtChildren = h.box(1, 2, "txtChildren", QStringLiteral("No. of Children :"), 2);
    heading(h, 2, 0,
            QStringLiteral("Have you been subject to : Tuberculosis, Nervous Breakdown, Syphilis, Kidney, Stomach or "
                           "Heart Trouble, Diabetes, Epilepsy, Rupture, Rheumatism, Pneumonia, Asthma, or any other "
                           "serious sickness or injury ?"),
            6, "blue");
    txtSickDetails = h.box(3, 0, "txtSickDetails", QStringLiteral("If so, what and when ?"), 50, 5);
    txtMental = h.box(4, 0, "txtMental", QStringLiteral("Any Mental Disease in Family ?"), 10);
    txtMentalDetails = h.box(4, 1, "txtMentalDetails", QStringLiteral("Details"), 30, 3);
    txtTB = h.box(5, 0, "txtTB", QStringLiteral("Any Tuberculosis in the Family ?"), 10);
    txtTBDetails = h.box(5, 1, "txtTBDetails", QStringLiteral("Details"), 30, 3);
    txtOperations = h.box(6, 0, "txtOperations", QStringLiteral("Operations if any, date and kind"), 30, 3);
    txtPrevWork = h.box(7, 0, "txtPrevWork", QStringLiteral("Previous Occupation"), 30, 3);
    // The vaccination heading sits at column 6 of row 0 while its three boxes use column 3 of rows
    // 1 to 3.
    heading(h, 0, 6, QStringLiteral("Date of last Vaccinations :"), 2, "blue");
    txtSmallpox = h.box(1, 3, "txtSmallpox", QStringLiteral("Smallpox"), 10);
    txtSuccess = h.box(2, 3, "txtSuccess", QStringLiteral("Successful"), 10);
    txtCTD = h.box(3, 3, "txtCTD", QStringLiteral("C.T.D."), 10);
    body()->addWidget(history);

    auto *middle = new QHBoxLayout;
    auto *general = panel(this);
    exam::FieldGrid g(general);
    txtAppearance = g.box(0, 0, "txtAppearance", QStringLiteral("General Appearance "), 50, 3);
    txtDevelop = g.box(1, 0, "txtDevelop", QStringLiteral("Development "), 10);
    txtSkin = g.box(1, 1, "txtSkin", QStringLiteral("Skin "), 10);
    txtTemperature = g.box(2, 0, "txtTemperature", QStringLiteral("Temperature "), 10);
    txtPulse = g.box(2, 1, "txtPulse", QStringLiteral("Pulse Rate "), 10);
    // The label carries the "S" for systolic after spaces so it lines up over "D" in the next
    // column.
    txtSis = g.box(3, 0, "txtSis", QStringLiteral("Blood Pressure :      S"), 6);
    txtDia = g.box(3, 1, "txtDia", QStringLiteral("D"), 6);
    middle->addWidget(general, 3);

    auto *vision = panel(this);
    exam::FieldGrid v(vision);
    heading(v, 0, 0, QStringLiteral("Visual Acuity"), 4, "darkblue");
    v.label(1, 0, QStringLiteral("Unaided"));
    txtUR = v.box(1, 1, "txtUR", QStringLiteral("R 20/"), 3);
    txtUL = v.box(1, 2, "txtUL", QStringLiteral("L 20/"), 3);
    v.label(2, 0, QStringLiteral("Corrected"));
    txtCR = v.box(2, 1, "txtCR", QStringLiteral("R 20/"), 3);
    txtCL = v.box(2, 2, "txtCL", QStringLiteral("L 20/"), 3);
    heading(v, 3, 0, QStringLiteral("Vision"), 4, "darkblue");
    v.label(4, 0, QStringLiteral("Color"));
    txtBlind = v.box(4, 1, "txtBlind", QStringLiteral("Blind"), 10);
    v.label(5, 0, QStringLiteral("Visual"));
    txtFields = v.box(5, 1, "txtFields", QStringLiteral("Fields"), 10);
    middle->addWidget(vision, 2);
    body()->addLayout(middle);

    // The teeth as the paper chart shows them: left half 8 to 1, right half 1 to 8.
    auto *teeth = panel(this);
    exam::FieldGrid t(teeth);
    heading(t, 0, 0, QStringLiteral("UPPER"), 1, "darkblue");
    heading(t, 2, 0, QStringLiteral("LOWER"), 1, "darkblue");
    const QFont courier(QStringLiteral("Courier New"), 8);
    // Places eight boxes for one half of a jaw and stores box n at index n - 1. Trace: on the left
    // half, tooth 1 goes to column 1 + (8 - 1) = 8 and tooth 8 to column 1; on the right half,
    // tooth 1 goes to column 9 and tooth 8 to column 16. So tooth 1 of both halves meets in the
    // middle.
    auto place = [&](std::array<QLineEdit *, 8> &half, const char *prefix, int row, bool left) {
        for (int n = 1; n <= 8; ++n) {
            const QByteArray name = QByteArray(prefix) + QByteArray::number(n);
            const int column = left ? 1 + (8 - n) : 9 + (n - 1);
            QLineEdit *box = t.bareBox(row, column, name.constData(), 1);
            box->setFixedWidth(22);
            box->setAlignment(Qt::AlignCenter);
            half[size_t(n - 1)] = box;
        }
    };
    place(txtUpperL, "txtUpperL", 0, true);
    place(txtUpperR, "txtUpperR", 0, false);
    place(txtLowerL, "txtLowerL", 2, true);
    place(txtLowerR, "txtLowerR", 2, false);
    // Number labels on row 1, between the upper and lower boxes. Column 3 reads 9 - 3 = 6 and
    // column 12 reads 12 - 8 = 4, which matches the teeth placed above and below them.
    for (int column = 1; column <= 16; ++column) {
        const int number = column <= 8 ? 9 - column : column - 8;
        QLabel *label = t.label(1, column, QString::number(number));
        label->setFont(courier);
        label->setAlignment(Qt::AlignCenter);
    }
    t.label(0, 17, QStringLiteral("Missing X  False  No."));
    // These boxes go in columns 9 and 10 of the same grid as the right half of the teeth.
    txtGood = t.box(0, 9, "txtGood", QStringLiteral("Good"), 5);
    txtGums = t.box(1, 9, "txtGums", QStringLiteral("Gums"), 5);
    txtFair = t.box(1, 10, "txtFair", QStringLiteral("Fair"), 5);
    t.label(2, 17, QStringLiteral("Cavity V     Capped O"));
    txtBad = t.box(2, 9, "txtBad", QStringLiteral("Bad"), 5);
    body()->addWidget(teeth);
}

QStringList frmPEDorvel::SaveValues() const
{
    // The result entry's fields are read through this reference and make up most of the middle of
    // the saved list.
    const auto &entry = platform::Forms::load<frmExamDorvel>();
    QStringList values{Globals::ClientCompanyCode};
    // Height, weight and the two family answers are left out here and added near the end; the
    // order must match the parameters of spQns_SavePEDorvel.
    for (const QLineEdit *box : {txtPosition, txtChildren, txtSickDetails, txtMentalDetails, txtTBDetails,
                                 txtOperations, txtSmallpox, txtSuccess, txtCTD, txtPrevWork, txtAppearance,
                                 txtDevelop, txtSkin, txtTemperature, txtPulse, txtSis, txtDia, txtUR, txtUL, txtCR,
                                 txtCL, txtBlind, txtFields})
        values << trimmed(box);
    // Each tooth keeps its mark as typed, a blank included.
    for (const auto *half : {&txtUpperR, &txtUpperL, &txtLowerR, &txtLowerL}) {
        for (const QLineEdit *tooth : *half)
            values << tooth->text();
    }
    for (const QLineEdit *box : {txtGood, txtFair, txtBad, txtGums, entry.txtEars, entry.txtHR, entry.txtHL,
                                 entry.txtHanded, entry.txtEyes, entry.txtNose, entry.txtTonsils, entry.txtNeck,
                                 entry.txtHeart, entry.txtLungs, entry.txtInspiration, entry.txtExpiration,
                                 entry.txtAbdomen, entry.txtGentalia, entry.txtVenereal, entry.txtHernia,
                                 entry.txtInguinal, entry.txtVeins, entry.txtFlat, entry.txtHemo, entry.txtDefects,
                                 entry.txtSpine, entry.txtChest, entry.txtNervous, entry.txtPattellar, entry.txtPupillary,
                                 entry.txtRomberg, entry.txtSerology, entry.txtAlbumen, entry.txtType, entry.txtSugar,
                                 entry.txtHemoglobin, entry.txtFeces})
        values << trimmed(box);
    // After the rating letter and the two codes come height and weight, away from the history
    // boxes they sit beside on screen.
    values << entry.RatingLetter() << trimmed(entry.txtECode) << trimmed(entry.txtHCode) << trimmed(txtHt)
           << trimmed(txtWt);
    // The family questions are kept too, so that a correction does not lose them.
    values << trimmed(txtMental) << trimmed(txtTB);
    values << examDateText();
    return values;
}

bool frmPEDorvel::SaveRecord()
{
    const QStringList values = SaveValues();
    // The spaced position is worked out from the list's length, so it stays on the date however
    // many values come before it. SaveRecord returns true whatever saveResult does.
    saveResult(QStringLiteral("spQns_SavePEDorvel"), values, {int(values.size()) - 1});
    return true;
}
