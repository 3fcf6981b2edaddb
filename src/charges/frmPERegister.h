#pragma once

#include "charges/PERegisterForm.h"

#include <QString>

class QLabel;
namespace platform { class FlexGrid; }
namespace charges { class ChargeGrid; }

// "Registration Entry": posts an examination package to the visit that the
// search window handed over. The hand-entered package "67" takes its lines in
// the grid through the floating editor txtEntry.
class frmPERegister : public PERegisterForm
{
    Q_OBJECT
public:
    frmPERegister();

    QLineEdit *txtPackageCode;
    QPushButton *cmdSearch;
    QLineEdit *txtPackageName;
    platform::FlexGrid *grdDetails;
    QLineEdit *txtEntry;
    QLabel *lblTotal;
    QPushButton *cmdOther;

    void Load_PackageDetails(const QString &strPackageID);
    QString Sum_AmountsDetails();
    void Fill_Packages(const QString &strIDnum);
    QString GetLastControlNumber();
    bool Valid_PreviewsRow();
    // Draws the numbers, checks the entries and writes the lines and the
    // request in one transaction; false when nothing was saved.
    bool Save_Charges();
    void SavePackage_ToBillingandMaster(const QString &strHospNum, const QString &strIDnum,
                                        const QString &strRequestnum, const QString &strItemID, double dblAmount,
                                        const QString &strDoctorID, const QString &strUserID,
                                        const QString &strRefNum, const QString &strAccountNum,
                                        const QString &strRevenueID, const QString &strPackageID);

    // The numbers of the last save attempt.
    QString requestNumber() const { return m_requestNum; }
    QString referenceNumber() const { return m_refNum; }

public slots:
    void cmdSearch_Click();
    void cmdSave_Click();
    void cmdOther_Click();
    void grdDetails_EnterCell();
    void txtEntry_Enter();

protected:
    void Form_Load() override;
    void firstActivation() override;

private:
    bool handEntered() const;
    void lookUpRevenueCentre();
    void lookUpItem();
    void commitAmount();
    void showTypedTotal();
    // Writes the grid's lines and the request of the posting.
    void writePosting(const QString &caseCode, const QString &userId);

    charges::ChargeGrid *m_lines;
    // The package whose lines the grid shows, as its look-up gave it: a code
    // typed after it is no package until it is looked up.
    QString m_linesPackage;
    QString m_requestNum;
    QString m_refNum;
};
