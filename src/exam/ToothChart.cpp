/*
 * Lays out the dental chart in one grid and reads and writes its 32 boxes. The constructor puts
 * the tooth numbers in row 0, the upper and lower boxes in rows 1 and 2 across columns 1 to 16,
 * and the legend either in column 17 or in a row below. values and load walk the four halves in
 * the same order: upper right, upper left, lower right, lower left.
 */
#include "exam/ToothChart.h"

#include "exam/FieldGrid.h"
#include "exam/ResultRow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace exam {

namespace {
// Column prefixes in the same order as the halves that load walks, upper right first.
const char *const Halves[] = {"UpperR", "UpperL", "LowerR", "LowerL"};
}

ToothChart::ToothChart(QWidget *parent, const QString &legend, Legend place) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    FieldGrid t(this);
    t.label(1, 0, QStringLiteral("UPPER"));
    t.label(2, 0, QStringLiteral("LOWER"));
    auto put = [&](std::array<QLineEdit *, 8> &half, const char *prefix, int row, bool left) {
        for (int n = 1; n <= 8; ++n) {
            const QByteArray name = QByteArray("txt") + prefix + QByteArray::number(n);
            // Left halves run from 8 down to 1 starting at column 1 (n = 8 lands in column 1, n =
            // 1 in column 8). Right halves run from 1 up starting at column 9 (n = 8 lands in
            // column 16). Tooth 1 of each side therefore meets in the middle.
            QLineEdit *box = t.bareBox(row, left ? 1 + (8 - n) : 9 + (n - 1), name.constData(), 1);
            box->setFixedWidth(22);
            box->setAlignment(Qt::AlignCenter);
            half[size_t(n - 1)] = box;
        }
    };
    put(upperL, "UpperL", 1, true);
    put(upperR, "UpperR", 1, false);
    put(lowerL, "LowerL", 2, true);
    put(lowerR, "LowerR", 2, false);
    // The headings mirror the boxes: column 1 shows 8, column 8 shows 1, column 9 shows 1 and
    // column 16 shows 8.
    for (int column = 1; column <= 16; ++column)
        t.label(0, column, QString::number(column <= 8 ? 9 - column : column - 8))->setAlignment(Qt::AlignCenter);
    // A chart wider than its boxes keeps them beside their row labels.
    t.grid()->setColumnStretch(18, 1);
    if (legend.isEmpty())
        return;
    if (place == Legend::Beside) {
        // A legend beside spans all three chart rows in column 17.
        t.grid()->addWidget(new QLabel(legend, this), 0, 17, 3, 1);
        return;
    }
    auto *below = new QWidget(this);
    auto *lines = new QGridLayout(below);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setHorizontalSpacing(12);
    // Below: each line of the legend becomes a grid row and each tab-separated part a cell, so the
    // parts line up in columns across lines.
    const QStringList rows = legend.split(QLatin1Char('\n'));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList parts = rows.at(r).split(QLatin1Char('\t'));
        for (int c = 0; c < parts.size(); ++c)
            lines->addWidget(new QLabel(parts.at(c), below), r, c);
    }
    // A stretch in the column after the last used one keeps the legend parts packed to the left.
    lines->setColumnStretch(lines->columnCount(), 1);
    // Row 3 spans columns 0 to 16, under the labels and boxes.
    t.grid()->addWidget(below, 3, 0, 1, 17);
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
