#include "exam/ToothChart.h"

#include "exam/FieldGrid.h"
#include "exam/ResultRow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace exam {

namespace {
const char *const Halves[] = {"UpperR", "UpperL", "LowerR", "LowerL"};
}

ToothChart::ToothChart(QWidget *parent, const QString &legend) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    FieldGrid t(this);
    t.label(0, 0, QStringLiteral("UPPER"));
    t.label(2, 0, QStringLiteral("LOWER"));
    auto place = [&](std::array<QLineEdit *, 8> &half, const char *prefix, int row, bool left) {
        for (int n = 1; n <= 8; ++n) {
            const QByteArray name = QByteArray("txt") + prefix + QByteArray::number(n);
            QLineEdit *box = t.bareBox(row, left ? 1 + (8 - n) : 9 + (n - 1), name.constData(), 1);
            box->setFixedWidth(22);
            box->setAlignment(Qt::AlignCenter);
            half[size_t(n - 1)] = box;
        }
    };
    place(upperL, "UpperL", 0, true);
    place(upperR, "UpperR", 0, false);
    place(lowerL, "LowerL", 2, true);
    place(lowerR, "LowerR", 2, false);
    for (int column = 1; column <= 16; ++column)
        t.label(1, column, QString::number(column <= 8 ? 9 - column : column - 8))->setAlignment(Qt::AlignCenter);
    t.grid()->addWidget(new QLabel(legend, this), 0, 17, 3, 1);
}

QStringList ToothChart::values() const
{
    QStringList marks;
    for (const auto *half : {&upperR, &upperL, &lowerR, &lowerL})
        for (const QLineEdit *tooth : *half)
            marks << tooth->text();
    return marks;
}

void ToothChart::load(const ResultRow &row)
{
    const std::array<QLineEdit *, 8> *halves[] = {&upperR, &upperL, &lowerR, &lowerL};
    for (int h = 0; h < 4; ++h)
        for (int n = 1; n <= 8; ++n)
            (*halves[h])[size_t(n - 1)]->setText(row.text(QLatin1String(Halves[h]) + QString::number(n)));
}

} // namespace exam
