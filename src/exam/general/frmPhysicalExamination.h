#pragma once

#include "controls/ControlArray.h"
#include "exam/ExamForm.h"
#include "exam/ExamIdentity.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

// The general (pre-employment or annual) physical examination sheet. A new
// entry is handed over by the search window (identity fields, txtCode,
// txtCompany, dtExamDate); a saved result is written into it and its dialog
// by exam::general::loadSavedResult. "&Save and Exit" stores sheet and
// dialog as one result; closing it any other way discards both.
class frmPhysicalExamination : public exam::ExamForm, public exam::ExamIdentity
{
    Q_OBJECT
public:
    frmPhysicalExamination();

    QLineEdit *txtCompany;
    QLineEdit *txtCode;
    QPushButton *cmdCompany;
    // 0 "Annual PE", 1 "Pre-employment".
    platform::ControlArray<QRadioButton> *optType;

    QLineEdit *txtComplaints, *txtPast, *txtFamily, *txtPersonal, *txtLMP, *txtOB, *txtOthers;
    QLineEdit *txtHt, *txtWt, *txtBP, *txtTemperature, *txtPulse;
    QLineEdit *txtVisualOD, *txtVisualOS, *txtRefOD, *txtRefOS, *txtRefPD, *txtRefAdds;
    QLineEdit *txtAD, *txtAS;

    QPushButton *cmdNext;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;
    QPushButton *cmdCancel;

public slots:
    void cmdNext_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdCompany_Click();

protected:
    // Whichever way the sheet closes, its dialog goes with it, so that no
    // finding reaches the next patient's sheet.
    void Form_Unload(bool &cancel) override;

private:
    void SavePhysicalExamination();
};
