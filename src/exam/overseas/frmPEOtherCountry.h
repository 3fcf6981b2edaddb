#pragma once

#include "controls/ControlArray.h"
#include "exam/ExamSheet.h"

#include <QList>
#include <utility>

namespace exam { class MemoBox; }

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The Other Country pre-employment examination sheet: vital signs, visual
// acuity, colour vision, hearing, the 23 body regions with their normal mark
// and findings, and the dental chart; its result entry is frmExamOtherCountry.
// The sheet goes through the program's one Other Country record both ways.
class frmPEOtherCountry : public exam::ExamSheet
{
    Q_OBJECT
public:
    static constexpr int RegionCount = 23; // "Skin" .. "Dental"; the "Remarks" row follows

    frmPEOtherCountry();

    // The ID number of the saved result to open; empty for a new entry.
    QString AdmissionNumber;

    QLineEdit *txtHt, *txtWt, *txtBP, *txtPulse, *txtResp, *txtBuilt;
    QLineEdit *txtUFarOD, *txtUFarOS, *txtUNearOD, *txtUNearOS, *txtCFarOD, *txtCFarOS, *txtCNearOD, *txtCNearOS;
    platform::ControlArray<QRadioButton> *optColor;  // "Adequate" (design), "Defective"
    QLineEdit *txtUHearAD, *txtCHearAS, *txtUAudio, *txtCAudio;
    platform::ControlArray<QRadioButton> *optSpeech; // "Adequate" (design), "Defective"
    platform::ControlArray<QCheckBox> *chkPE;        // 0 .. 22; checked = normal
    platform::ControlArray<QLineEdit> *txtPEFindings; // 0 .. 22
    // The "Remarks" row's box, element 23 of the findings by its name
    // ("txtPEFindings_23"), multi-line where the others take one line.
    exam::MemoBox *txtPERemarks;
    QList<QLineEdit *> teeth; // txtUpperR1..R8, txtUpperL1..L8, txtLowerR1..R8, txtLowerL1..L8

    // Copies the sheet and its result entry into the record before a save.
    void LoadNewRecordValue();

protected:
    void Form_Load() override;
    bool SaveRecord() override;
    void closingSteps() override;

private:
    // Shows the saved result of the key; nothing changes when there is none.
    void LoadRecord(const QString &key);
    QList<std::pair<QLineEdit *, QString>> textBindings() const;
};
