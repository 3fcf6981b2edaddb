#pragma once

#include "controls/FlexGrid.h"
#include "controls/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QVBoxLayout;

// The shape the two client search windows share: a heading, the white strip
// with the last-name box (capitals as typed, Enter searches, the up and down
// arrows move into the patient list), the picture button that searches and
// "&Close", the patient list, and the count of patients beneath it. Each
// window says what its search sends and what the list opens.
class ClientSearchWindow : public platform::Form
{
    Q_OBJECT
public:
    // nameLabel: the object name of the "Enter Last Name" label.
    ClientSearchWindow(const char *name, const QString &caption, const QString &heading, const char *nameLabel);

    QLabel *Label3;
    QLineEdit *txtLastName;
    QPushButton *cmdSearch;
    QPushButton *cmdClose;
    platform::FlexGrid *grdPatient;
    QLabel *lblNumber;

public slots:
    void cmdSearch_Click();
    void cmdClose_Click();

protected:
    // The window's search by the last name.
    virtual void Search() = 0;

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The last-name box trimmed, as the searches send it.
    QString lastName() const;
    // The number of listed rows, the header row not counted.
    void showCount();
    // Binds rows to a list; binding moves the current cell, which is no row
    // chosen by the user.
    static void bind(platform::FlexGrid *grid, const db::Recordset &rows);
    // Where a window adds its own lists under the patient list.
    QVBoxLayout *listLayout() const { return m_listLayout; }

private:
    QVBoxLayout *m_listLayout;
};
