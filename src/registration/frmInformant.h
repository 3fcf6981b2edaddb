#pragma once

#include "controls/Form.h"

class QPushButton;

// The employer, the one responsible for the bill and the informant of a
// patient. Nothing reads or writes its boxes.
class frmInformant : public platform::Form
{
    Q_OBJECT
public:
    frmInformant();

    QPushButton *cmdOK;

private slots:
    void cmdOK_Click();
};
