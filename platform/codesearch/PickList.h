#pragma once

#include "controls/FlexGrid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVector>

namespace codesearch {

// The code search's pick list: a heading, a search box that narrows the list
// to the rows holding the typed text, and the list. The arrows move in the
// list from the search box too; Enter or a double-click chooses, Esc gives up.
class PickList : public QDialog
{
    Q_OBJECT
public:
    PickList(const QString &title, const QString &heading, const QStringList &headers,
             const QVector<QStringList> &rows, QWidget *parent = nullptr);

    // Shows the list modally; answers the chosen row's index in rows, or -1.
    int choose();

    QLabel *lblHeading;
    QLineEdit *txtSearch;
    platform::FlexGrid *grdList;
    QPushButton *cmdSelect;
    QPushButton *cmdCancel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &text);
    void select();
    int currentLine() const;

    QVector<QStringList> m_rows;
    int m_chosen = -1;
};

} // namespace codesearch
