#pragma once

#include "controls/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform { class FlexGrid; }
namespace charges { class ChargeGrid; }

// "Post Charges": finds a patient's visit, takes its requesting doctor, and
// posts additional item charges by revenue centre, then prints their slip.
class frmPostCharge : public platform::Form
{
    Q_OBJECT
public:
    frmPostCharge();

    QLineEdit *txtPatname;
    QCheckBox *chkReceivable;
    QPushButton *cmdSearch;
    platform::FlexGrid *grdPatient;
    QLabel *lblNumber;
    QLineEdit *txtHospNo;
    QLineEdit *txtIDNum;
    QLineEdit *txtContNo;
    QLineEdit *txtSname;
    QLineEdit *txtFname;
    QLineEdit *txtMname;
    QLineEdit *txtSex;
    QLineEdit *txtDoctorCode;
    QLineEdit *txtDoctorName;
    QPushButton *cmdExaminer;
    QLineEdit *txtAccountCode;
    QLineEdit *txtCompany;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    platform::FlexGrid *grdCharges;
    QComboBox *cboCharge;
    QLineEdit *txtEntry;
    QLineEdit *txtAmount;
    QLineEdit *txtTotal;

    void FillDoctors(const QString &strIDnum);
    // Writes one charge line of this save; false when the database refused it,
    // the message to show (once the save has ended) kept in saveError().
    bool SaveAdditionalCharges(const QString &strHospNum, const QString &strIDnum, const QString &strItemCode,
                               const QString &strDesc, double fltAmount, const QString &strRevenueID,
                               const QString &strDocID, const QString &strAccount);
    QString NewRefNum();
    QString GetRequestNum();
    QString GetPackageID(const QString &strIDnum);
    bool Valid_PreviewsRow();

    // The numbers of the last save.
    QString referenceNumber() const { return m_refNum; }
    QString requestNumber() const { return m_requestNum; }
    QString saveError() const { return m_saveError; }

public slots:
    void cmdSearch_Click();
    void grdPatient_Click();
    void cmdExaminer_Click();
    void txtDoctorCode_Change();
    void grdCharges_EnterCell();
    void grdCharges_LeaveCell();
    void cboCharge_Enter();
    void txtEntry_Enter();
    void txtAmount_Enter();
    void cmdSave_Click();
    void cmdClose_Click();

protected:
    void Form_Load() override;

private:
    charges::ChargeGrid *m_lines;
    QString m_refNum;
    QString m_requestNum;
    QString m_saveError;
};
