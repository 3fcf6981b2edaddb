#pragma once

#include "controls/Form.h"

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
};

} // namespace exam
