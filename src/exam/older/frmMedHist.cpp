/*
 * Builds the general medical history dialog from one table of 22 Yes/No items and serves it to the
 * MedicalHistoryDialog base through fillFrom and answerValues. The Items table gives each item its
 * control member, caption, stored column and grid place. The constructor lays the items out by
 * that place, while reading and saving walk the table in its own order. answerValues emits one
 * flag per item, in table order and with no column names, so reordering the table changes which
 * answer goes into which saved position.
 */
#include "exam/older/frmMedHist.h"

#include "controls/Controls.h"
#include "db/Recordset.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// An item of the form in the order it is read and saved, its stored column
// and its place: column 0 left, 1 right, and the row within the column.
struct Item
{
    // The constructor fills this member, and fillFrom and answerValues reach the buttons through
    // it.
    frmMedHist::Options *frmMedHist::*options;
    const char *name;
    const char *caption;
    // The column in the stored row from which fillFrom reads this item's answer.
    const char *column;
    int side;
    int row;
};

// Table order is not layout order. Jaundice, Allergy, STD, Palpitations, Kidney and Pregnancy come
// last but sit in mid-column; for example, Jaundice is at left row 7, between Liver at row 6 and
// Allergy at row 8.
const Item Items[] = {
    {&frmMedHist::optAst, "optAst", "Asthma", "Asthma", 0, 0},
    {&frmMedHist::optTuber, "optTuber", "Tuberculosis", "Tubercolosis", 0, 1},
    {&frmMedHist::optHigh, "optHigh", "High Blood Pressure", "HighBlood", 0, 2},
    {&frmMedHist::optRheu, "optRheu", "Rheumatic Fever", "Rheumatic", 0, 3},
    {&frmMedHist::optDia, "optDia", "Diabetes Mellitus", "Diabetes", 0, 4},
    {&frmMedHist::optUlcer, "optUlcer", "Stomach Pain or Ulcer", "Ulcer", 0, 5},
    {&frmMedHist::optLiver, "optLiver", "Liver Disease", "Liver", 0, 6},
    {&frmMedHist::optOper, "optOper", "Operations", "Operations", 0, 10},
    {&frmMedHist::optChro, "optChro", "Chronic Cough", "Chronic", 1, 0},
    {&frmMedHist::optFaint, "optFaint", "Fainting Spells", "Fainting", 1, 1},
    {&frmMedHist::optFits, "optFits", "Fits or Seizure", "Seizure", 1, 2},
    {&frmMedHist::OptFreq, "OptFreq", "Frequent Headache", "Headache", 1, 3},
    {&frmMedHist::optDizz, "optDizz", "Dizziness", "Dizziness", 1, 4},
    {&frmMedHist::optChest, "optChest", "Chest Pains", "ChestPains", 1, 5},
    {&frmMedHist::optCancer, "optCancer", "Cancer", "Cancer", 1, 8},
    {&frmMedHist::optOth, "optOth", "Others", "Others", 1, 10},
    {&frmMedHist::optJaundice, "optJaundice", "Jaundice", "Jaundice", 0, 7},
    {&frmMedHist::optAllergy, "optAllergy", "Allergy", "Allergy", 0, 8},
    {&frmMedHist::optSTD, "optSTD", "Sexually Transmitted Disease", "STD", 0, 9},
    {&frmMedHist::optPalpitation, "optPalpitation", "Palpitations", "Palpitations", 1, 6},
    {&frmMedHist::optKidney, "optKidney", "Kidney Disease", "Kidney", 1, 7},
    {&frmMedHist::optPregnancy, "optPregnancy", "Pregnancy (previous or recent)", "Pregnancy", 1, 9},
};

} // namespace

frmMedHist::frmMedHist()
    : MedicalHistoryDialog("frmMedHist", QStringLiteral("Medical History"), QStringLiteral("0"),
                           QStringLiteral("spQns_SaveMedHistory"))
{
    // The general history is saved without a message: the form it came from goes on.
    setConfirmsSave(false);
    Label2 = platform::makeControl<QLabel>(this, "Label2", QStringLiteral("Medical History"));
    Label2->setFont(QFont(QStringLiteral("Arial"), 18));
    Label2->setAlignment(Qt::AlignCenter);
    body()->addWidget(Label2);
    auto *items = new QWidget(this);
    exam::FieldGrid grid(items);
    // Captions take the even grid columns and the options the odd ones: side 1 puts the caption in
    // column 2 and Yes/No in column 3.
    for (const Item &item : Items) {
        grid.label(item.row, 2 * item.side, QLatin1String(item.caption));
        // The last argument, 1, checks "No" until an answer is loaded.
        this->*item.options =
            grid.options(item.row, 2 * item.side + 1, item.name, {QStringLiteral("Yes"), QStringLiteral("No")}, 1);
    }
    body()->addWidget(items);
}

void frmMedHist::fillFrom(const db::Recordset &row)
{
    // Each stored text sets its item's two buttons through exam::setYesNo.
    for (const Item &item : Items)
        exam::setYesNo(*(this->*item.options), row.text(QLatin1String(item.column)));
}

QStringList frmMedHist::answerValues() const
{
    QStringList values;
    // There is one flag per item, in table order, with the same count of 22 that fillFrom reads.
    for (const Item &item : Items)
        values << exam::yesNoFlag(*(this->*item.options));
    return values;
}
