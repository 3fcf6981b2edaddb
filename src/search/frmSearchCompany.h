#pragma once

#include "search/ClientSearchWindow.h"

// "Search Company": the pending examination requests of the client that the
// main menu chose (Globals::ClientCompanyCode; an empty code lists every
// client's), searched by last name; the chosen request opens as a new entry
// in the sheet of the mode (Globals::SearchModeKey). Closing it forgets the
// client.
class frmSearchCompany : public ClientSearchWindow
{
    Q_OBJECT
public:
    frmSearchCompany();

public slots:
    // Hands the current row of the list to the sheet of the mode.
    void OpenPatientEntry();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    void Search() override;

private slots:
    void grdPatient_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift);
};
