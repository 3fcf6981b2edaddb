#pragma once

#include "controls/Form.h"

class QVBoxLayout;

namespace exam {

// What every examination window is: a fixed dialog without minimise or
// maximise buttons, laid out top to bottom, centred on the screen when shown.
class ExamWindow : public platform::Form
{
    Q_OBJECT
public:
    ExamWindow(const char *name, const QString &caption);

protected:
    QVBoxLayout *mainLayout() const { return m_main; }
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_main;
};

} // namespace exam
