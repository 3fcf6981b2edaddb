#pragma once

#include "controls/Form.h"

class QVBoxLayout;

namespace platform { class FieldsScrollArea; }

namespace exam {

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
    // screen is too small; lay the fields out in the answer's layout. What
    // main holds under it (the buttons row) stays on the screen.
    QVBoxLayout *scrolledFields(QVBoxLayout *main);

private:
    platform::FieldsScrollArea *m_scroll = nullptr;
};

} // namespace exam
