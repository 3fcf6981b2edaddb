#include "exam/overseas/frmMedHistTaiwan.h"

#include "controls/Controls.h"
#include "db/Recordset.h"
#include "exam/AnswerCodes.h"
#include "exam/FieldGrid.h"
#include "exam/ResultRow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using T = frmMedHistTaiwan;

// A question with its stored column, in the order of the save; the kinds of
// malaria follow "I. Malaria" in the save.
struct Question
{
    T::Options *T::*options;
    const char *name;
    const char *caption;
    const char *column;
};

const Question Questions[] = {
    {&T::optHeart, "optHeart", "A. Heart Disease", "Heart"},
    {&T::optHyper, "optHyper", "B. Hypertension", "Hypertension"},
    {&T::optLung, "optLung", "C. Lung Disease", "Lung"},
    {&T::optAst, "optAst", "D. Asthma", "Asthma"},
    {&T::optLiver, "optLiver", "E. Liver Disease", "Liver"},
    {&T::optDia, "optDia", "F. Diabetes", "Diabetes"},
    {&T::optKidney, "optKidney", "G. Kidney Disease", "Kidney"},
    {&T::optEpil, "optEpil", "H. Epilepsy", "Epilepsy"},
    {&T::optMalaria, "optMalaria", "I. Malaria", "Malaria"},
    {&T::optTB, "optTB", "J. Tuberculosis", "Tuberculosis"},
    {&T::optDengue, "optDengue", "K. Dengue Fever", "Dengue"},
    {&T::optMental, "optMental", "L. Mental Disorder", "Mental"},
};
constexpr int LeftColumn = 8;     // A to H; I to L stand on the right
constexpr int KindsAfter = 9;     // the kinds are saved after the first nine answers

const char *const KindColumns[] = {"Vivax", "Ovale", "Malariae", "Falciparum"};
const QStringList KindCaptions{"Plasmodium Vivax", "Plasmodium Ovale", "Plasmodium Malariae", "Plasmodium Falciparum"};

// Refuses a typed character once the box holds limit characters (a selection
// it would replace does not count); unlike a length limit it never cuts a
// text the program writes.
class TypingLimit : public QObject
{
public:
    TypingLimit(int limit, QLineEdit *box) : QObject(box), m_limit(limit), m_box(box) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        return m_box->text().size() - m_box->selectedText().size() >= m_limit;
    }

private:
    int m_limit;
    QLineEdit *m_box;
};

} // namespace

frmMedHistTaiwan::frmMedHistTaiwan()
    : MedicalHistoryDialog("frmMedHistTaiwan", QStringLiteral("Medical History"), QStringLiteral("5"),
                           QStringLiteral("spQns_SaveMedHistTaiwan"))
{
    setConfirmsSave(false);
    setSavesNames(false);
    Label1 = platform::makeControl<QLabel>(this, "Label1", QStringLiteral("Medical History"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 18));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = platform::makeControl<QLabel>(this, "Label2",
                                           QStringLiteral("Have you ever had diseases of the following :"));
    body()->addWidget(Label1);
    body()->addWidget(Label2);

    // Two columns, each with rows of its own: A to H, then I with the kinds of malaria to N.
    auto *items = new QWidget(this);
    auto *columns = new QHBoxLayout(items);
    columns->setContentsMargins(0, 0, 0, 0);
    auto *leftColumn = new QWidget(items);
    auto *rightColumn = new QWidget(items);
    exam::FieldGrid left(leftColumn);
    exam::FieldGrid right(rightColumn);
    columns->addWidget(leftColumn, 0, Qt::AlignTop);
    columns->addWidget(rightColumn, 0, Qt::AlignTop);
    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    int rightRow = 0;
    for (int i = 0; i < int(std::size(Questions)); ++i) {
        const Question &q = Questions[i];
        exam::FieldGrid &grid = i < LeftColumn ? left : right;
        const int row = i < LeftColumn ? i : rightRow++;
        grid.label(row, 0, QLatin1String(q.caption));
        this->*q.options = grid.options(row, 1, q.name, yesNo, 1);
        if (this->*q.options == optMalaria) {
            auto *kinds = new QGroupBox(rightColumn);
            auto *kindsLayout = new QVBoxLayout(kinds);
            optKindMalaria = platform::makeControl<Options>(this, "optKindMalaria");
            for (const QString &caption : KindCaptions)
                kindsLayout->addWidget(optKindMalaria->add(kinds, caption));
            right.grid()->addWidget(kinds, rightRow++, 0, 1, 2);
        }
    }
    right.label(rightRow, 0, QStringLiteral("N. Others"));
    txtOthers = right.bareBox(rightRow, 1, "txtOthers");
    // Typing stops at the limit; a longer stored text is still shown whole.
    txtOthers->installEventFilter(new TypingLimit(OthersLimit, txtOthers));
    body()->addWidget(items);
    fixSize();
}

void frmMedHistTaiwan::fillFrom(const db::Recordset &rows)
{
    const exam::ResultRow row(rows);
    for (const Question &q : Questions)
        exam::setYesNo(*(this->*q.options), row.text(QLatin1String(q.column)));
    for (int kind = 0; kind < int(std::size(KindColumns)); ++kind)
        if (row.is(QLatin1String(KindColumns[kind]), QStringLiteral("Y")))
            optKindMalaria->setChecked(kind);
    txtOthers->setText(row.text(QStringLiteral("Other")));
}

QStringList frmMedHistTaiwan::answerValues() const
{
    QStringList values;
    for (int i = 0; i < int(std::size(Questions)); ++i) {
        const Question &q = Questions[i];
        if (i == KindsAfter)
            for (int kind = 0; kind < int(std::size(KindColumns)); ++kind)
                values << (optKindMalaria->checkedIndex() == kind ? QStringLiteral("Y") : QString());
        // Asthma answered "No" is kept as an empty text.
        const bool yes = (this->*q.options)->checkedIndex() == 0;
        values << (yes ? QStringLiteral("Y") : q.options == &T::optAst ? QString() : QStringLiteral("N"));
    }
    values << txtOthers->text();
    return values;
}
