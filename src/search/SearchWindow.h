#pragma once

#include "controls/FlexGrid.h"
#include "controls/Form.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class LinkLabel;
class QVBoxLayout;

// The shape the search window and the result inquiry window share: the four
// search boxes with their focus rules (the box that gets the focus sets the
// search code and puts "-" into the boxes its code does not use), capitals
// and Enter to search, the company panel with its letter jump, the patient
// list and the count beneath it. Each window says what its searches send.
class SearchWindow : public platform::Form
{
    Q_OBJECT
public:
    SearchWindow(const char *name, const QString &title);

    QLabel *lblTitle;
    QFrame *pctMenu;
    QLineEdit *txtLastName;
    QLineEdit *txtFirstName;
    QLineEdit *txtHospNo;
    QLineEdit *txtControlNo;
    QPushButton *cmdSearch;
    QPushButton *cmdClose;
    LinkLabel *lblGo;
    QFrame *pctCompany;
    LinkLabel *lblBack;
    platform::FlexGrid *grdCompany;
    platform::FlexGrid *grdPatient;
    QLabel *lblNumber;

    // The first argument of the name and number searches: "0" last name or
    // hospital number, "1" control number, "2" last and first name.
    QString SearchCode;

    // The header of a patient list that holds no patient.
    static const QString PatientHeader;

public slots:
    void cmdSearch_Click();
    void cmdClose_Click();
    void lblGo_Click();
    void lblBack_Click();
    void txtLastName_GotFocus();
    void txtFirstName_GotFocus();
    void txtHospNo_GotFocus();
    void txtControlNo_GotFocus();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The statement that lists the companies.
    virtual QString companyListStatement() const = 0;
    // The name and number search of the window's mode.
    virtual void Search() = 0;
    // The company search of the window's mode for an account code.
    virtual void SearchByCompany(const QString &account) = 0;

    // The box texts as a search sends them.
    QString lastName() const;
    QString firstName() const;
    QString hospNo() const;
    QString controlNo() const;

    // Binds rows to a list; a list for no patient gets the patient header
    // and one empty row.
    void showPatients(const db::Recordset &rows);
    void showNoPatients();
    // The number of listed rows, the header row not counted.
    void showCount();
    // Runs a handler; a database error is reported and the window stays usable.
    void guarded(const std::function<void()> &work);

    QVBoxLayout *menuLayout() const { return m_menuLayout; }
    QVBoxLayout *listLayout() const { return m_listLayout; }

private slots:
    void grdCompany_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift);
    void grdCompany_DblClick();

private:
    QLineEdit *addSearchBox(const char *name, const QString &caption, int maxLength);
    void setDashes(std::initializer_list<QLineEdit *> boxes);

    QVBoxLayout *m_menuLayout;
    QVBoxLayout *m_listLayout;
};
