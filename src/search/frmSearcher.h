#pragma once

#include "search/SearchWindow.h"

#include <QCheckBox>
#include <QRadioButton>

// "Search Engine": finds the row the desk is about to work on, by the mode
// that the main menu set (Globals::SearchModeKey): a registered patient to
// post a package to, a pending request to record a result for, or an
// out-patient; the chosen row goes to the entry window of the mode.
class frmSearcher : public SearchWindow
{
    Q_OBJECT
public:
    frmSearcher();

    QRadioButton *optInPatient;
    QRadioButton *optOutPatient;
    QCheckBox *chkReceivable;
    QPushButton *cmdNew;

    // Whether a package is already charged to the visit (the user is told which).
    bool isAlreadyCharge(const QString &IDNum);

public slots:
    // Hands the current row of the patient list to the entry window of the mode.
    void OpenPatientEntry();
    void cmdNew_Click();
    void optInPatient_Click();
    void optOutPatient_Click();

protected:
    void Form_Load() override;
    QString companyListStatement() const override;
    void Search() override;
    void SearchByCompany(const QString &account) override;

private slots:
    void grdPatient_DblClick();
    void grdPatient_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift);

private:
    // Lists the rows of a name or number search; one that finds nothing
    // empties the list, so no earlier patient can be opened by mistake.
    void listOrEmpty(const QString &statement);
};
