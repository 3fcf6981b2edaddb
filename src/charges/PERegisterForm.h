#pragma once

#include "charges/ChargeData.h"
#include "controls/ControlArray.h"
#include "controls/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class QGridLayout;
class QVBoxLayout;
namespace platform { class FieldsScrollArea; }

// The shape that the package-posting and registration-editing windows share:
// the patient handed over by the search window (shown only), the control
// number, the medical examiner and the case type, Save and Cancel. The search
// window fills the typed members below and shows the window modally.
class PERegisterForm : public platform::Form
{
    Q_OBJECT
public:
    QGroupBox *fraPatient;
    QLineEdit *txtSname;
    QLineEdit *txtFname;
    QLineEdit *txtMname;
    QGroupBox *fraSex;
    platform::ControlArray<QRadioButton> *optSex;
    QLineEdit *txtBirth;
    QLineEdit *txtAge;
    QGroupBox *fraStatus;
    platform::ControlArray<QRadioButton> *optStatus;
    QLineEdit *txtWork;
    QLineEdit *txtSSS;
    QLineEdit *txtCode;
    QLineEdit *txtCompany;
    QPushButton *cmdSearchAccount;
    QLineEdit *txtHospNo;
    QLineEdit *txtAdmNo;
    QLineEdit *txtControlNo;
    QLineEdit *txtDoctorID;
    QLineEdit *txtExaminer;
    QPushButton *cmdExaminer;
    QGroupBox *fraCase;
    platform::ControlArray<QRadioButton> *optCase;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;

    // Puts the examiner linked to an ID number into txtDoctorID and txtExaminer.
    void Fill_MedicalExaminer(const QString &strIDnum);

public slots:
    void cmdExaminer_Click();
    void cmdSearchAccount_Click();
    void cmdCancel_Click();
    void txtExaminer_Change();

protected:
    explicit PERegisterForm(const QString &caption, QWidget *parent = nullptr);

    // The area between the patient and the buttons, for the window's own
    // controls; it scrolls with the patient where the screen is too small.
    QGridLayout *bodyLayout() const { return m_body; }
    // Under the body, above the buttons: stays on the screen as they do.
    QVBoxLayout *footerLayout() const { return m_footer; }
    // Runs on the first activation after loading; calls activatePatient for the shared steps.
    virtual void firstActivation() = 0;
    // Unlocks the account of a walk-in patient and fills the examiner.
    void activatePatient();
    // The case type of the first chosen option ("P", "A", "E", "C", "O"), else "U".
    QString caseType() const;
    // The patient other than this one who holds the control number in the box; none when none does.
    std::optional<charges::data::ControlNumberHolder> otherHolderOfNumber() const;
    // Tells whose the control number is and empties the box for another.
    void refuseHeldNumber(const charges::data::ControlNumberHolder &holder);
    // Refuses a blank control number, the focus in its box: true where it is blank.
    bool refusesBlankControlNumber();

    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Form_Activate();
    // The duplicate control-number check as the focus leaves the box.
    bool txtControlNo_Validate();

    platform::FieldsScrollArea *m_fields = nullptr;
    QGridLayout *m_body = nullptr;
    QVBoxLayout *m_footer = nullptr;
    bool m_firstActivation = true;
};
