#pragma once

#include <QFrame>
#include <QStringList>
#include <array>

class QLineEdit;

namespace exam {

class ResultRow;

// The dental chart of the client sheets: rows "UPPER" and "LOWER" of sixteen
// one-character boxes, the left half numbered 8 down to 1 and the right half
// 1 up to 8, with the sheet's legend beside them. Tooth n of a half is
// element n-1: upperR[0] is "txtUpperR1".
class ToothChart : public QFrame
{
public:
    ToothChart(QWidget *parent, const QString &legend);

    std::array<QLineEdit *, 8> upperR, upperL, lowerR, lowerL;

    // Each tooth's mark as typed, a blank included: upper right 1..8, upper
    // left, lower right, lower left.
    QStringList values() const;
    // The columns UpperR1 .. LowerL8 of a saved result, as stored.
    void load(const ResultRow &row);
};

} // namespace exam
