#pragma once

#include "controls/FlexGrid.h"
#include "controls/Form.h"
#include "db/Recordset.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

// "Help Search": the pick list that clsHelp opens when a typed code finds
// nothing. It lists the rows of SQL_Command, jumps to the first description
// that begins with the search text, and hands back the chosen code and
// description.
class frmHelpSearch : public platform::Form
{
    Q_OBJECT
public:
    explicit frmHelpSearch(QWidget *parent = nullptr);

    // Written by the caller before the window opens and read after it
    // closes: they belong to the window kind and outlive each showing.
    static inline QString GetCaption;
    static inline QString SQL_Command;
    static inline QString SearchString;
    static inline QString code;
    static inline QString Description;
    static inline bool isSelectOk = false;

    // The rows of SQL_Command, or none when it returns no row.
    std::optional<db::Recordset> Load_GridRecord();

    QLabel *lblCaption;
    QLabel *lblSearch;
    QLineEdit *txtSearch;
    QGroupBox *frameGrid;
    platform::FlexGrid *gridRecord;
    QPushButton *cmdSelect;
    QPushButton *cmdCancel;

public slots:
    void cmdSelect_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void txtSearch_Change();
    void gridRecord_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift);
    void gridRecord_DblClick();

private:
    bool txtSearch_KeyPress(QKeyEvent *event);
    void selectWholeRow();

    bool m_answered = false;
};
