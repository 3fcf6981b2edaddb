#pragma once

#include "charges/PERegisterForm.h"

// "Registration Entry Editing": corrects the control number, case type and
// medical examiner of a visit whose package is already charged.
class frmPERegisterEditing : public PERegisterForm
{
    Q_OBJECT
public:
    frmPERegisterEditing();

    // Puts the stored case type and control number of the ID number's request into the window.
    void FillDetails(const QString &strIDnum);

public slots:
    void cmdSave_Click();

protected:
    void firstActivation() override;

private:
    // Whether the visit's request is still the one the window shows.
    bool requestStillShown(const QString &idNum) const;

    // The request the window shows: its details as read, and its charge slip.
    std::optional<charges::data::RequestDetails> m_shownRequest;
    QString m_shownSlip;
};
