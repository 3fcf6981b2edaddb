#pragma once

#include "controls/ControlArray.h"
#include "controls/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform { class MaskedBox; }

// Adds a patient record to the system's own database. Opened with nothing
// handed over; closes after a save.
class frmDataEntry : public platform::Form
{
    Q_OBJECT
public:
    frmDataEntry();

    QLineEdit *txtSname, *txtFname, *txtMname;
    QComboBox *cboSuffix;
    platform::ControlArray<QRadioButton> *optStatus, *optSex;
    platform::MaskedBox *mskBirth;
    QLineEdit *txtAge;
    QLineEdit *txtStreet, *txtBarangay, *txtZipCode, *txtTown;
    QLineEdit *txtNation, *txtNationID;
    QLineEdit *txtTelNo, *txtSpouse, *txtFather, *txtMother, *txtWork, *txtSSS;
    QLineEdit *txtCode, *txtCompany;
    QPushButton *cmdTown, *cmdNation, *cmdCompany, *cmdSave, *cmdClose;

    // The save statement as the boxes stand.
    QString saveStatement() const;

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *event) override;

private slots:
    void txtSname_Change();
    void txtFname_Change();
    void txtMname_Change();
    void cmdTown_Click();
    void cmdNation_Click();
    void cmdCompany_Click();
    void cmdSave_Click();
    void cmdClose_Click();

private:
    void mskBirth_LostFocus();
    void txtCompany_Enter();
};
