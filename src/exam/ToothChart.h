#pragma once

#include <QFrame>
#include <QStringList>
#include <array>

class QLineEdit;

namespace exam {

class ResultRow;

// The dental chart of the examination sheets: rows "UPPER" and "LOWER" of
// sixteen one-character boxes under the tooth numbers, the left half 8 down
// to 1 and the right half 1 up to 8, with the sheet's legend beside or below
// them. Tooth n of a half is element n-1: upperR[0] is "txtUpperR1".
class ToothChart : public QFrame
{
public:
    enum class Legend { Beside, Below };

    // A legend beside is one label, its lines apart; a legend below is a line
    // of labels per line of the text, their parts apart by tabs, aligned.
    ToothChart(QWidget *parent, const QString &legend, Legend place = Legend::Beside);

    std::array<QLineEdit *, 8> upperR, upperL, lowerR, lowerL;

    // Each tooth's mark as typed, a blank included: upper right 1..8, upper
    // left, lower right, lower left.
    QStringList values() const;
    // The columns UpperR1 .. LowerL8 of a saved result, as stored.
    void load(const ResultRow &row);
};

} // namespace exam
