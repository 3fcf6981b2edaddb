#pragma once

#include "controls/Form.h"

class QBoxLayout;
class QVBoxLayout;

namespace exam {

class SheetScrollArea;

// The frame of every examination window: a fixed single border, no minimise
// or maximise button, centred on the screen each time it shows. A window
// calls fixSize() once its layout is built.
class ExamForm : public platform::Form
{
    Q_OBJECT
public:
    explicit ExamForm(QWidget *parent = nullptr);

protected:
    void fixSize();
    void showEvent(QShowEvent *event) override;

    // The fields of a window that may be taller than the screen: they sit in
    // a scroll area at the top of main, which scrolls them only where the
    // screen is too small; lay the fields out in the answer's layout.
    QVBoxLayout *scrolledFields(QVBoxLayout *main);
    // The buttons row under the fields, which stays on the screen.
    void addButtonRow(QVBoxLayout *main, QBoxLayout *buttons);

private:
    SheetScrollArea *m_scroll = nullptr;
};

} // namespace exam
