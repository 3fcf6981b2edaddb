#pragma once

#include "exam/ExamForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace exam {

// The result-entry dialog frame of the examination sheets: the sheet's result
// fields (body), the examiner fields "Medical Examiner" (txtECode,
// txtExaminer) and "Department Head" (txtHCode, txtDeptHead), locked and
// filled by their doctor look-ups, and "&Ok" and "&Cancel", which only hide
// the dialog: its sheet reads the entries when it saves and unloads it when
// the sheet closes.
class ResultEntryDialog : public ExamForm
{
    Q_OBJECT
public:
    // An empty heading shows no title label.
    ResultEntryDialog(const char *name, const QString &caption, const QString &heading = QString());

    QLabel *lblHeading = nullptr;
    QLineEdit *txtECode;
    QLineEdit *txtExaminer;
    QPushButton *cmdExaminer;
    QLineEdit *txtHCode;
    QLineEdit *txtDeptHead;
    QPushButton *cmdDeptHead;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

public slots:
    // Both hide the dialog; a dialog that keeps its entries elsewhere overrides them.
    virtual void cmdOK_Click();
    virtual void cmdCancel_Click();
    void cmdExaminer_Click();
    void cmdDeptHead_Click();

protected:
    // Where the dialog lays out its own fields, above the examiner fields.
    QVBoxLayout *body() const { return m_body; }
    // The close box hides the dialog as "&Cancel" does, so the entries stay for the save.
    void closeEvent(QCloseEvent *event) override;

private:
    QVBoxLayout *m_body;
};

} // namespace exam
