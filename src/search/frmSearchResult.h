#pragma once

#include "search/SearchWindow.h"

// "Search Engine" for saved examination results: finds patients by name,
// number or company, lists the saved results of the current patient, and
// opens the chosen one in the sheet of its examination kind (by the mode the
// main menu set, Globals::SearchModeKey), listing the results again after the
// sheet closes.
class frmSearchResult : public SearchWindow
{
    Q_OBJECT
public:
    frmSearchResult();

    platform::FlexGrid *grdResults;

    // The results-list headers; the blanks set the column widths.
    static const QString GeneralHeader;
    static const QString TaiwanHeader;

public slots:
    // Lists the saved results of the current patient.
    void ListPreviousResults();
    // Opens the current saved result in the sheet of its kind.
    void OpenSavedResult();
    // Opens the current saved result in the older examination form, then
    // lists the patient's results again. No event of the window runs it.
    void ViewPhyExamResult();

protected:
    QString companyListStatement() const override;
    void Search() override;
    void SearchByCompany(const QString &account) override;

private slots:
    void grdPatient_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift);

private:
    // Empties the results list under a header, with one empty row.
    void resetResults(const QString &header);
    // The results of the current patient by a list code ("4", "6", "8").
    void listResults(const QString &code);
};
