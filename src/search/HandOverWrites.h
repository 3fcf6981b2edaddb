#pragma once

#include "controls/ControlArray.h"
#include "search/HandOverRows.h"

#include <QLineEdit>
#include <QRadioButton>

namespace exam { class ExamIdentity; }

// The writes every entry window takes from a hand-over row. The first write
// loads the window, so the names always come first.
namespace HandOverWrites {

template<class Window, class Row>
void writeNames(Window &window, const Row &row)
{
    window.txtSname->setText(row.Sname);
    window.txtFname->setText(row.Fname);
    window.txtMname->setText(row.Mname);
}

// A code the window does not know (-1) leaves the window's own choice.
inline void chooseKnown(platform::ControlArray<QRadioButton> &options, int index)
{
    if (index >= 0)
        options.setChecked(index);
}

template<class Window, class Row>
void writeStatusSexBirth(Window &window, const Row &row)
{
    chooseKnown(*window.optStatus, row.Status);
    chooseKnown(*window.optSex, row.Sex);
    window.txtBirth->setText(row.Birth);
}

// A pending request's identity as the sheets without a company box take it.
void writeRequestIdentity(exam::ExamIdentity &sheet, const HandOverRows::RequestRow &row);

} // namespace HandOverWrites
