/*
 * Builds, fills and reads back the Selvan medical history form, 27 yes/no questions with no
 * descriptions. The Questions table gives each question its member pointer, object name, caption
 * and stored column. The constructor creates one option array per entry through FieldGrid and
 * stores it through the member pointer, so fillFrom and answerValues can later reach the same
 * controls by walking the same table. The base MedicalHistoryDialog receives the form name,
 * caption, a code and the save procedure name, and calls the two overrides.
 */
#include "exam/client/frmMedHistSelvan.h"

#include "controls/Controls.h"
#include "db/Recordset.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A question of the form, in the order it is read and saved, with its stored column.
struct Question
{
    // A pointer to member, so one constant table can serve every instance of the form: the
    // constructor assigns through it and the other methods read through it.
    platform::ControlArray<QRadioButton> *frmMedHistSelvan::*options;
    const char *name;
    const char *caption;
    const char *column;
};

// The order here is the order of the saved flags. The constructor's loop is bounded by 27, not by
// the table size, so the table and that bound must change together.
const Question Questions[] = {
    {&frmMedHistSelvan::optNose, "optNose", "Nose or Throat Trouble", "Nose1"},
    {&frmMedHistSelvan::optEar, "optEar", "Ear Trouble or Deafness", "Ear"},
    {&frmMedHistSelvan::optChronic, "optChronic", "Chronic Cough", "Chronic"},
    {&frmMedHistSelvan::optAsthma, "optAsthma", "Asthma", "Asthma"},
    {&frmMedHistSelvan::optTuber, "optTuber", "Tuberculosis", "Tubercolosis"},
    {&frmMedHistSelvan::optLung, "optLung", "Other Lung Disease", "Lung"},
    {&frmMedHistSelvan::optHighBlood, "optHighBlood", "High Blood Pressure", "HighBlood"},
    {&frmMedHistSelvan::optHeart, "optHeart", "Heart Trouble", "Heart1"},
    {&frmMedHistSelvan::optRheumatic, "optRheumatic", "Rheumatic Fever", "Rheumatic"},
    {&frmMedHistSelvan::optDiabetes, "optDiabetes", "Diabetes Mellitus", "Diabetes"},
    {&frmMedHistSelvan::optEndo, "optEndo", "Endocrine Disorders", "Endocrine"},
    {&frmMedHistSelvan::optCancer, "optCancer", "Cancer or Tumor", "Cancer"},
    {&frmMedHistSelvan::optMental, "optMental", "Mental Disorder", "Mental"},
    {&frmMedHistSelvan::optHead, "optHead", "Head or Neck Injury", "Injury"},
    {&frmMedHistSelvan::optHernia, "optHernia", "Hernia ( Rupture )", "Hernia"},
    {&frmMedHistSelvan::optBack, "optBack", "Rheumatism, Joint, Back Pain", "Rheumatism"},
    {&frmMedHistSelvan::optFaint, "optFaint", "Fainting Spells, Fits or Seizures", "Fainting"},
    {&frmMedHistSelvan::optFever, "optFever", "Typhoid pr Paratyphoid Fever", "Typhoid"},
    {&frmMedHistSelvan::optEye, "optEye", "Trachoma/Other Eye Trouble", "Trachoma"},
    {&frmMedHistSelvan::optUlcer, "optUlcer", "Stomach Pain or Ulcer", "Ulcer"},
    {&frmMedHistSelvan::optAbdo, "optAbdo", "Other Abdominal Trouble", "Abdominal"},
    {&frmMedHistSelvan::optKidney, "optKidney", "Kidney or Bladder Trouble", "Kidney"},
    {&frmMedHistSelvan::optSTD, "optSTD", "Sexually Transmitted Disease", "STD"},
    {&frmMedHistSelvan::optGenetic, "optGenetic", "Genetic or Familial Disorder", "Genetic"},
    {&frmMedHistSelvan::optOperations, "optOperations", "Operations", "Operations"},
    {&frmMedHistSelvan::optMalaria, "optMalaria", "Malaria", "Malaria"},
    {&frmMedHistSelvan::optTropical, "optTropical", "Tropical Disease", "Tropical"},
};

} // namespace

frmMedHistSelvan::frmMedHistSelvan()
    : MedicalHistoryDialog("frmMedHistSelvan", QStringLiteral("Medical History"), QStringLiteral("3"),
                           QStringLiteral("spQns_SaveMedHistSelvan"))
{
    Label1 = platform::makeControl<QLabel>(this, "Label1", QStringLiteral("Medical History"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 18));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = platform::makeControl<QLabel>(this, "Label2", QStringLiteral("SELVAN COMPANY"));
    Label2->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    Label2->setAlignment(Qt::AlignCenter);
    body()->addWidget(Label1);
    body()->addWidget(Label2);
    // Every caption and option array goes into this one grid.
    auto *items = new QWidget(this);
    exam::FieldGrid grid(items);
    // Three columns of eight, then the ninth of each column side by side in a last row.
    for (int i = 0; i < 27; ++i) {
        // Trace: i = 10 gives column 2 * (10 / 9) = 2 and row 10 % 9 = 1. i = 26 gives column 4
        // and row 8. So captions fall in columns 0, 2 and 4, and their options sit just right of
        // them in 1, 3 and 5.
        const Question &q = Questions[i];
        const int column = 2 * (i / 9);
        const int row = i % 9;
        grid.label(row, column, QLatin1String(q.caption));
        // The trailing 1 starts each array on its second choice, "No", so an untouched question
        // saves as No.
        this->*q.options = grid.options(row, column + 1, q.name, {QStringLiteral("Yes"), QStringLiteral("No")}, 1);
    }
    body()->addWidget(items);
}

void frmMedHistSelvan::fillFrom(const db::Recordset &row)
{
    // setYesNo receives the stored text of the question's column; how that text maps to a choice
    // is decided in AnswerCodes.
    for (const Question &q : Questions)
        exam::setYesNo(*(this->*q.options), row.text(QLatin1String(q.column)));
}

QStringList frmMedHistSelvan::answerValues() const
{
    // Yields 27 flags in table order, one per question, with nothing else in the list.
    QStringList values;
    for (const Question &q : Questions)
        values << exam::yesNoFlag(*(this->*q.options));
    return values;
}
