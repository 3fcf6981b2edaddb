#pragma once

#include "controls/ControlArray.h"
#include "exam/ControlState.h"
#include "exam/ExamForm.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform { class TabControl; }

// The general examination's result-entry dialog: the laboratory tab (shown,
// never filled), the x-ray and laboratory report rows, the classification or
// the impression and plan, and the medical examiner. "&Ok" hides it so the
// sheet's save can read it. "&Cancel" and the close box unload it, unless it
// holds entries already (confirmed with "&Ok" or loaded from a saved result):
// then they put those back, dropping only what changed in this opening.
class frmResultEntry : public exam::ExamForm
{
    Q_OBJECT
public:
    frmResultEntry();

    // Shows the frames of tab "Remarks" for the examination type: the annual
    // impression and plan, or the classification with its own impression and plan.
    void showFramesFor(bool annual);
    // The entries as they stand are the ones a later "&Cancel" returns to.
    void keepAsEntered() { m_entered = true; }

    platform::TabControl *SSTab1;

    // "Laboratory Results": locked boxes that nothing fills or stores.
    QLineEdit *txtHemo, *txtHema, *txtWBC, *txtRBC, *txtPlatelet, *txtSegment, *txtLympho, *txtEosino, *txtMono,
        *txtHBSAG, *txtBT;
    QLineEdit *txtUrineColor, *txtTransparency, *txtPH, *txtGravity, *txtAlbumin, *txtSugar, *txtUrineWBC,
        *txtUrineRBC, *txtUrineBacteria, *txtCells, *txtMucus, *txtUrates, *txtCrystals;
    QLineEdit *txtStoolColor, *txtConsistency, *txtAscaris, *txtTrichuris, *txtHook, *txtCyst, *txtTrophozite,
        *txtStoolWBC, *txtStoolRBC, *txtStoolBacteria, *txtFats, *txtStoolOthers;

    // "X-ray Result and Reports": element 0 of each row is the normal answer.
    QPlainTextEdit *txtXrayResult;
    platform::ControlArray<QRadioButton> *optChestPA;
    QLineEdit *txtChestPA;
    platform::ControlArray<QRadioButton> *optCBC;
    QLineEdit *txtCBC;
    platform::ControlArray<QRadioButton> *optUrine;
    QLineEdit *txtUrine;
    platform::ControlArray<QRadioButton> *optStool;
    QLineEdit *txtStool;
    platform::ControlArray<QRadioButton> *optPregnant;
    platform::ControlArray<QRadioButton> *optDrug;
    platform::ControlArray<QRadioButton> *optHB;
    platform::ControlArray<QRadioButton> *optECG;
    QLineEdit *txtECG;
    QLineEdit *txtOthers;

    // "Remarks".
    QGroupBox *fraAnnualPE;
    QPlainTextEdit *txtAPEImpression;
    QPlainTextEdit *txtAPEPlan;
    QGroupBox *fraPreemployment;
    platform::ControlArray<QRadioButton> *optClass;
    platform::ControlArray<QCheckBox> *chkTreatment;
    QLineEdit *txtTreatment;
    QLineEdit *txtNoTreatment;
    QLineEdit *txtConsider;
    platform::ControlArray<QCheckBox> *chkPending;
    QLineEdit *txtPendingOther;
    QLineEdit *txtUnfit;
    QGroupBox *fraRemarks;
    QPlainTextEdit *txtPreImpression;
    QPlainTextEdit *txtPrePlan;
    QLineEdit *txtECode;
    QLineEdit *txtExaminer;
    QPushButton *cmdExaminer;

    QPushButton *cmdOK;
    QPushButton *cmdCancel;

public slots:
    void cmdExaminer_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildLaboratoryTab();
    QWidget *buildReportTab();
    QWidget *buildRemarksTab();
    platform::ControlArray<QRadioButton> *reportRow(class QGridLayout *grid, QWidget *parent, const char *name,
                                                    const QString &label, const QString &first, const QString &second);

    bool m_entered = false;
    exam::ControlState m_opened;
};
