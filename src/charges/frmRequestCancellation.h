#pragma once

#include "controls/Form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace platform { class FlexGrid; }

// "Request Cancellation": lists postings per package or per examination,
// cancels the chosen one, or prints its charge slip again.
class frmRequestCancellation : public platform::Form
{
    Q_OBJECT
public:
    frmRequestCancellation();

    QLineEdit *txtSearch;
    QPushButton *cmdSearch;
    platform::FlexGrid *grdDetails;
    QGroupBox *fraOptions;
    QRadioButton *optPerPack;
    QRadioButton *optPerExam;
    QPushButton *cmdReprint;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;

public slots:
    void cmdSearch_Click();
    void optPerPack_Click();
    void optPerExam_Click();
    void cmdCancel_Click();
    void cmdReprint_Click();
    void cmdClose_Click();

private:
    QString cell(int column) const;
    // Whether the current line names a posting at all.
    bool lineChosen() const;

    // The revenue centre of each line listed per exam, which the list does not show.
    QStringList m_lineCentres;
};
