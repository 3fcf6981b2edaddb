/*
 * Builds, fills and reads back the Brask medical history form from one table of ten body systems.
 * Each HistoryItem ties a caption, a Yes/No option array and a description box to the two stored
 * columns they belong to. The constructor lays the rows out from the table, fillFrom copies a
 * saved record into them and answerValues turns them back into save values. All three walk Items
 * in the same order. The base MedicalHistoryDialog receives the form name, the caption, a code and
 * the save procedure name, and calls the two overrides.
 */
#include "exam/client/frmMedHistBrask.h"

#include "controls/Controls.h"
#include "db/Recordset.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "runtime/Runtime.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// An item of the form and the stored columns of its answer and description.
struct HistoryItem
{
    // Caption, member pointers and object names that FieldGrid::answered uses to create the row's
    // controls and store them in this form.
    exam::AnsweredItem<frmMedHistBrask> item;
    // Read only by fillFrom; answerValues ignores the column names and relies on the table order
    // alone.
    const char *answerColumn;
    const char *descriptionColumn;
};

// The order of this table is both the screen order and the order of the saved values, so inserting
// or moving an item shifts every later value the save procedure receives.
const HistoryItem Items[] = {
    {{"Eyes", &frmMedHistBrask::optEyes, "optEyes", &frmMedHistBrask::txtEyes, "txtEyes"},
     "Eyes", "EyesDesc"},
    {{"Ears, Nose, Throat", &frmMedHistBrask::optEars, "optEars", &frmMedHistBrask::txtEars, "txtEars"},
     "ENT", "ENTDesc"},
    {{"Respiratory", &frmMedHistBrask::optResp, "optResp", &frmMedHistBrask::txtRespiratory, "txtRespiratory"},
     "Respiratory", "RespiratoryDesc"},
    {{"Cardiovascular", &frmMedHistBrask::optCardio, "optCardio", &frmMedHistBrask::txtCardio, "txtCardio"},
     "Cardiovascular", "CardioDesc"},
    {{"Gastro-Intestinal", &frmMedHistBrask::optGastro, "optGastro", &frmMedHistBrask::txtGastro, "txtGastro"},
     "Gastro", "GastroDesc"},
    {{"Genito-Urinary", &frmMedHistBrask::optGenito, "optGenito", &frmMedHistBrask::txtGenito, "txtGenito"},
     "Genito", "GenitoDesc"},
    {{"Musculo-Skeletal", &frmMedHistBrask::optMusculo, "optMusculo", &frmMedHistBrask::txtMusculo, "txtMusculo"},
     "Musculo", "MusculoDesc"},
    {{"Nervous System", &frmMedHistBrask::optNervous, "optNervous", &frmMedHistBrask::txtNervous, "txtNervous"},
     "Nervous", "NervousDesc"},
    {{"Skin and Allergies", &frmMedHistBrask::optSkin, "optSkin", &frmMedHistBrask::txtSkin, "txtSkin"},
     "Allergies", "AllergiesDesc"},
    {{"Endocrine", &frmMedHistBrask::optEndo, "optEndo", &frmMedHistBrask::txtEndocrine, "txtEndocrine"},
     "Endocrine", "EndorineDesc"},
};

} // namespace

frmMedHistBrask::frmMedHistBrask()
    : MedicalHistoryDialog("frmMedHistBrask", QStringLiteral("Medical History"), QStringLiteral("4"),
                           QStringLiteral("spQns_SaveMedHistBrask"))
{
    Label2 = platform::makeControl<QLabel>(this, "Label2", QStringLiteral("Medical History"));
    Label2->setFont(QFont(QStringLiteral("Arial"), 18));
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = platform::makeControl<QLabel>(this, "Label3", QStringLiteral("BRASK GROUP OF COMPANIES"));
    Label3->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    Label3->setStyleSheet(QStringLiteral("color: darkred"));
    Label3->setAlignment(Qt::AlignCenter);
    body()->addWidget(Label2);
    body()->addWidget(Label3);

    // Row 0 holds the two column headings, so the ten items take grid rows 1 to 10.
    auto *items = new QWidget(this);
    exam::FieldGrid grid(items);
    grid.label(0, 1, QStringLiteral("Normal"));
    grid.label(0, 2, QStringLiteral("If Abnormal - Describe"));
    int row = 1;
    for (const HistoryItem &entry : Items) {
        grid.answered(this, entry.item, row, 0, 30);
        (this->*entry.item.box)->setMinimumWidth(260);
        ++row;
    }
    body()->addWidget(items);
}

// The answers must be set before the descriptions only in the sense that both loops follow Items;
// each pair reads its own columns from the same record.
void frmMedHistBrask::fillFrom(const db::Recordset &row)
{
    for (const HistoryItem &entry : Items)
        exam::setYesNo(*(this->*entry.item.options), row.text(QLatin1String(entry.answerColumn)));
    for (const HistoryItem &entry : Items)
        (this->*entry.item.box)->setText(row.text(QLatin1String(entry.descriptionColumn)));
}

QStringList frmMedHistBrask::answerValues() const
{
    // Yields twenty values: the ten yes/no flags first, then the ten trimmed descriptions, each
    // half in Items order rather than interleaved per item.
    QStringList values;
    for (const HistoryItem &entry : Items)
        values << exam::yesNoFlag(*(this->*entry.item.options));
    for (const HistoryItem &entry : Items)
        values << vb::Trim((this->*entry.item.box)->text());
    return values;
}
