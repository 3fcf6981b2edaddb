#pragma once

#include <QString>
#include <optional>

namespace charges {

// An item chosen from a revenue centre's pick list.
struct RevenueItem
{
    QString code;
    QString description;
    // The item's rate, for the centres whose items carry one into the amount cell.
    std::optional<double> rate;
};

// Looks up an item of a revenue centre through the code search: the centre
// (compared exactly, letter case included) chooses the pick list; any centre
// not listed is an other revenue centre. With doctorFees, "MD" lists doctors
// and "HS" and "MD" items leave the amount to the user. An empty text opens
// the pick list. Nothing when no item was found or chosen.
std::optional<RevenueItem> FindRevenueItem(const QString &centre, const QString &text, bool doctorFees);

} // namespace charges
