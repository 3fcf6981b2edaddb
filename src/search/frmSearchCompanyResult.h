#pragma once

#include "search/ClientSearchWindow.h"

// "Search Engine" for the saved results of the client that the main menu
// chose (Globals::ClientCompanyCode): finds the client's patients by last
// name, lists a patient's saved results on a double-click, and opens a
// double-clicked result in the sheet of the mode (Globals::SearchModeKey),
// listing the results again after the sheet closes.
class frmSearchCompanyResult : public ClientSearchWindow
{
    Q_OBJECT
public:
    frmSearchCompanyResult();

    QLabel *Label6;
    platform::FlexGrid *grdResults;
    QLabel *Label7;

    // The results-list header; the blanks set the column widths.
    static const QString ResultsHeader;

public slots:
    // Lists the saved results of the current patient.
    void ListPreviousResults();
    // Opens the current saved result in the sheet of the mode.
    void OpenSavedResult();

protected:
    void Search() override;

private:
    // The results list under its header, without rows.
    void showNoResults();
};
