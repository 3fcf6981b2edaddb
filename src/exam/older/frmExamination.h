#pragma once

#include "controls/ControlArray.h"
#include "exam/ResultEntryDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// "Final Result Entry" of the older examination form: the x-ray, ECG and
// laboratory rows (within normal limits, significant findings), remarks,
// the recommendation and its memo, and the two doctors. It keeps nothing
// itself: each opening shows the program-wide final results, "&Ok" stores
// the entries back into them, and both buttons unload it.
class frmExamination : public exam::ResultEntryDialog
{
    Q_OBJECT
public:
    frmExamination();

    QLineEdit *txtNXray, *txtNECG, *txtNCBC, *txtNUrin, *txtNFeca, *txtNOther;
    QLineEdit *txtFXray, *txtFECG, *txtFCBC, *txtFUrin, *txtFFeca, *txtFOther;
    QPlainTextEdit *txtRemarks;
    // 0 "Fit", 1 "Unfit", 2 "Pending".
    platform::ControlArray<QRadioButton> *optRecommend;
    QPlainTextEdit *txtRecoMemo;

public slots:
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    void Form_Load() override;
    // The close box cancels.
    void closeEvent(QCloseEvent *event) override;
};
