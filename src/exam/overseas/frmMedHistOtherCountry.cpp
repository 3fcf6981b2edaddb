/*
 * Shows and saves one person's Other Country medical history through the program's shared
 * clsMedHistOther record. A table of 33 questions ties each radio group member to its record
 * property. The table drives both layout and transfer: the first 29 go into three grid columns,
 * the last four into framed groups with the malaria and dengue type choices. Load_MedicalHistory
 * copies record values into the controls and Load_NewRecordMedicalHistory copies them back.
 * loadHistory and saveHistory wrap these, and a save first copies the form into the record and
 * then asks the record to save.
 */
#include "exam/overseas/frmMedHistOtherCountry.h"

#include "controls/Controls.h"
#include "controls/MsgBox.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "exam/overseas/clsMedHistOther.h"
#include "runtime/Error.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A question of the form with the record property that carries its answer,
// in the record's order (the three columns top to bottom, then the bottom row).
struct Question
{
    // A pointer to the dialog member, so the table can create and read each group through
    // this->*options.
    platform::ControlArray<QRadioButton> *frmMedHistOtherCountry::*options;
    const char *name;
    const char *caption;
    const char *property;
};

using F = frmMedHistOtherCountry;
// The property strings are the record's names as they stand, so captions and properties do not
// always match by spelling.
const Question Questions[F::QuestionCount] = {
    {&F::optNose, "optNose", "Nose or Throat Trouble", "Nose"},
    {&F::optEar, "optEar", "Ear Trouble or Deafness", "Ear"},
    {&F::optAsthma, "optAsthma", "Asthma", "Asthma"},
    {&F::optTuber, "optTuber", "Tuberculosis", "Tuberculosis"},
    {&F::optLung, "optLung", "Other Lung Disease", "Lung"},
    {&F::optHighBlood, "optHighBlood", "High Blood Pressure", "HighBlood"},
    {&F::optHeart, "optHeart", "Heart Disease", "Heart"},
    {&F::optRheumatic, "optRheumatic", "Rheumatic Fever", "Rheumatic"},
    {&F::optDiabetes, "optDiabetes", "Diabetes Mellitus", "Diabetes"},
    {&F::optEndo, "optEndo", "Endocrine Disorders", "Endoctrine"},
    {&F::optCancer, "optCancer", "Cancer or Tumor", "Cancer"},
    {&F::optMental, "optMental", "Mental Disorder", "Mental"},
    {&F::optHead, "optHead", "Head or Neck Injury", "Hear"},
    {&F::optHernia, "optHernia", "Hernia ( Rupture )", "Hernia"},
    {&F::optBack, "optBack", "Rheumatism, Joint, Back Touble", "Rheumatism"},
    {&F::optFever, "optFever", "Typhoid pr Paratyphoid Fever", "Typhoid"},
    {&F::optEye, "optEye", "Trachoma/Other Eye Trouble", "Trachoma"},
    {&F::optUlcer, "optUlcer", "Stomach Pain or Ulcer", "Stomach"},
    {&F::optLiver, "optLiver", "Liver Disease", "Liver"},
    {&F::optKidney, "optKidney", "Kidney or Bladder Trouble", "Kidney"},
    {&F::optSTD, "optSTD", "Sexually Transmitted Disease", "STD"},
    {&F::optGenetic, "optGenetic", "Genetic or Familial Disorder", "Generic"},
    {&F::optOperations, "optOperations", "Operations", "Operations"},
    {&F::optTropical, "optTropical", "Tropical Disease", "Tropical"},
    {&F::optChronic, "optChronic", "Chronic Cough", "Chronic"},
    {&F::optFainting, "optFainting", "Fainting Spells", "Fainting"},
    {&F::optFrequent, "optFrequent", "Frequent Headache", "Frequent"},
    {&F::optDizziness, "optDizziness", "Dizziness", "Dizziness"},
    {&F::optDengue, "optDengue", "Dengue Hemorrhagic Fever", "Dengue"},
    {&F::optMalaria, "optMalaria", "Malaria", "Malaria"},
    {&F::optDengueFever, "optDengueFever", "Dengue Fever", "DengueFever"},
    {&F::optPregnant, "optPregnant", "Pregnant", "Pregnant"},
    {&F::optPrevPregnant, "optPrevPregnant", "Previous Pregnancy", "PrevPregnancy"},
};
// Three columns of ten, ten and nine. Indices 29 to 32 (malaria, dengue fever, pregnant, previous
// pregnancy) are built in the bottom row.
constexpr int ColumnQuestions = 29; // the three columns; the bottom row holds the rest

// Only the position is stored, so reordering these captions changes what every saved digit means.
const QStringList MalariaTypes{"none", "falciparum", "malaria", "vivax", "ovale", "plasmodium"};
const QStringList DengueTypes{"none", "unknown", "1", "2", "3", "4"};

// A type group stores the chosen position as one digit.
QString typeDigit(const platform::ControlArrayBase &group)
{
    // "vivax" at position 3 gives "3". No choice at all gives an empty text.
    return group.checkedIndex() < 0 ? QString() : QString::number(group.checkedIndex());
}

// A stored digit chooses its position; anything else leaves "none".
void setTypeDigit(platform::ControlArrayBase &group, const QString &digit)
{
    bool ok = false;
    const int position = digit.toInt(&ok);
    // "3" chooses position 3. "12", "x" or an empty text fail the one-digit or number check and
    // fall back to 0, "none".
    group.setChecked(ok && digit.size() == 1 && position < group.count() ? position : 0);
}

const QStringList YesNo{QStringLiteral("Yes"), QStringLiteral("No")};

} // namespace

frmMedHistOtherCountry::frmMedHistOtherCountry()
    : MedicalHistoryDialog("frmMedHistOtherCountry", QStringLiteral("Medical History"), QString(),
                           QStringLiteral("spQns_SaveMedHistOtherCountry"))
{
    setConfirmsSave(false);
    Label1 = platform::makeControl<QLabel>(this, "Label1", QStringLiteral("Medical History"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 18));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = platform::makeControl<QLabel>(this, "Label2", QStringLiteral("Other Countries"));
    Label2->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    Label2->setAlignment(Qt::AlignCenter);
    body()->addWidget(Label1);
    body()->addWidget(Label2);

    auto *columns = new QWidget(this);
    exam::FieldGrid grid(columns);
    for (int i = 0; i < ColumnQuestions; ++i) {
        const Question &q = Questions[i];
        // Each column of ten takes a label column and an answer column. Question 23 goes to row 3
        // with its label in grid column 4 and answers in column 5.
        const int column = 2 * (i / 10);
        grid.label(i % 10, column, QLatin1String(q.caption));
        // Index 1, "No", is checked until answered.
        this->*q.options = grid.options(i % 10, column + 1, q.name, YesNo, 1);
    }
    body()->addWidget(columns);

    auto *bottom = new QHBoxLayout;
    // The frame must already have a QGridLayout, because the cast assumes it. The answers share an
    // inner row and start on "No".
    const auto question = [this](QWidget *frame, int row, const Question &q) {
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        grid->addWidget(new QLabel(QLatin1String(q.caption), frame), row, 0);
        auto *pair = new QWidget(frame);
        auto *pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        this->*q.options = platform::makeControl<Options>(this, q.name);
        for (const QString &caption : YesNo)
            pairLayout->addWidget((this->*q.options)->add(pair, caption));
        (this->*q.options)->setChecked(1);
        grid->addWidget(pair, row, 1);
    };
    // The captions go three to a row, so six types make two rows. The group starts on position 0.
    const auto typeGroup = [this](QWidget *frame, int row, const char *name, const QStringList &captions) {
        auto *inner = new QGroupBox(frame);
        auto *innerGrid = new QGridLayout(inner);
        auto *group = platform::makeControl<Options>(this, name);
        for (int i = 0; i < captions.size(); ++i)
            innerGrid->addWidget(group->add(inner, captions.at(i)), i / 3, i % 3);
        group->setChecked(0);
        static_cast<QGridLayout *>(frame->layout())->addWidget(inner, row, 0, 1, 2);
        return group;
    };

    auto *malaria = new QGroupBox(this);
    // The layout is made before question and typeGroup, which look it up through the frame.
    new QGridLayout(malaria);
    question(malaria, 0, Questions[29]);
    optMalType = typeGroup(malaria, 1, "optMalType", MalariaTypes);
    bottom->addWidget(malaria);

    auto *dengue = new QGroupBox(this);
    auto *dengueGrid = new QGridLayout(dengue);
    question(dengue, 0, Questions[30]);
    optDengueType = typeGroup(dengue, 1, "optDengueType", DengueTypes);
    // The free-text virus name goes on a third row under the type choices.
    dengueGrid->addWidget(new QLabel(QStringLiteral("Virus Type :"), dengue), 2, 0);
    txtVirusType = platform::makeControl<QLineEdit>(dengue, "txtVirusType");
    dengueGrid->addWidget(txtVirusType, 2, 1);
    bottom->addWidget(dengue);

    auto *women = new QGroupBox(QStringLiteral("For Women"), this);
    new QGridLayout(women);
    question(women, 0, Questions[31]);
    question(women, 1, Questions[32]);
    bottom->addWidget(women);
    body()->addLayout(bottom);
    fixSize();
}

void frmMedHistOtherCountry::Load_MedicalHistory()
{
    exam::clsMedHistOther &record = exam::OtherMedHistRecord();
    // With no stored history for this hospital number, every control keeps what it shows.
    if (!record.Search_Data(txtHospNum->text()))
        return;
    // All 33 questions are loaded, including the four built in the bottom row.
    for (const Question &q : Questions)
        exam::setYesNo(*(this->*q.options), record.value(QLatin1String(q.property)));
    setTypeDigit(*optMalType, record.value(QStringLiteral("MalariaType")));
    txtVirusType->setText(record.value(QStringLiteral("VirusName")));
    setTypeDigit(*optDengueType, record.value(QStringLiteral("VirusType")));
}

void frmMedHistOtherCountry::Load_NewRecordMedicalHistory()
{
    exam::clsMedHistOther &record = exam::OtherMedHistRecord();
    for (const Question &q : Questions)
        record.setValue(QLatin1String(q.property), exam::yesNoFlag(*(this->*q.options)));
    record.setValue(QStringLiteral("MalariaType"), typeDigit(*optMalType));
    record.setValue(QStringLiteral("VirusName"), txtVirusType->text());
    record.setValue(QStringLiteral("VirusType"), typeDigit(*optDengueType));
    // The person's number and names go into the record with the answers, so the record's save
    // carries them.
    record.setValue(QStringLiteral("HospNum"), txtHospNum->text());
    record.setValue(QStringLiteral("LastName"), txtSname->text());
    record.setValue(QStringLiteral("FirstName"), txtFname->text());
    record.setValue(QStringLiteral("MiddleName"), txtMname->text());
}

void frmMedHistOtherCountry::loadHistory()
{
    // Only platform::Error is turned into a message; other exceptions pass on.
    try {
        Load_MedicalHistory();
    } catch (const platform::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical, QStringLiteral("Message"));
    }
}

bool frmMedHistOtherCountry::saveHistory()
{
    // Without a hospital number, nothing is copied or saved.
    if (!hospitalNumberPresent())
        return false;
    Load_NewRecordMedicalHistory();
    // A refused save has been reported; the dialog stays open with the answers for another try.
    return exam::OtherMedHistRecord().Save_Data();
}
