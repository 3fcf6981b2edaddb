#pragma once

#include "controls/ControlArray.h"
#include "exam/ResultEntryDialog.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// The Brask medical and laboratory examinations: eleven result rows ("Yes",
// "No" or, cleared by a double-click, neither), the blood chemistry, the
// remarks and the assessment.
class frmExamBrask : public exam::ResultEntryDialog
{
    Q_OBJECT
public:
    using Options = platform::ControlArray<QRadioButton>;

    frmExamBrask();

    Options *optChest, *optECG, *optAudio, *optVisual, *optLung, *optCBC, *optUrine, *optFeca, *optHepa, *optStress,
        *optChem;
    QLineEdit *txtChest, *txtECG, *txtAudio, *txtVisual, *txtLung, *txtCBC, *txtUrine, *txtFeca, *txtHepa, *txtStress,
        *txtChem;
    QLineEdit *txtSugar, *txtCholesterol, *txtUrea, *txtCR, *txtAlkaline, *txtSGPT, *txtSGOT, *txtUrineAnal;
    QPushButton *cmdExpand;
    QFrame *picRemarks;
    QPlainTextEdit *txtRemarks;
    Options *optReco; // "Fit to work" (the design choice) to "Not fit to work"

    // The result rows with their results, the blood chemistry and the
    // assessment, as the Brask save sends them.
    QStringList ResultValues() const;
    QString RemarksText() const;

public slots:
    void cmdExpand_Click();
};
