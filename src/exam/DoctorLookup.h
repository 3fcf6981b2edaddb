#pragma once

class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace exam {

// The "..." beside an examiner or a department head: asks the code search
// for a doctor (pick-list kind 1, the whole list) and, when one is chosen,
// writes the trimmed code into codeBox and "Last, First Middle" (each part
// trimmed) into nameBox. Nothing chosen leaves both boxes as they were.
// Answers whether a doctor was chosen.
bool lookUpDoctor(QLineEdit *codeBox, QLineEdit *nameBox);

// A doctor row of a result-entry dialog, "<label> [code] [name] [...]": the
// code box narrow, the name box wide, both locked (only the look-up and the
// hand-overs write them). Creates the controls with the names given; the
// dialog connects the button to its handler.
QWidget *doctorRow(QWidget *parent, const QString &label, const char *codeName, const char *nameName,
                   const char *buttonName, QLineEdit *&codeBox, QLineEdit *&nameBox, QPushButton *&button);

} // namespace exam
