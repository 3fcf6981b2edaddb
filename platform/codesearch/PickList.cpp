/*
 * A modal pick list over rows given up front: the constructor copies the rows into the grid under
 * one header row, typing in the search box hides the rows that hold none of the text, and Enter, a
 * double-click or Select closes it with the cursor's row. choose() resets the answer, shows the
 * dialog and hands back that row's index; the search box keeps the focus while its event filter
 * sends the arrow and page keys on to the grid.
 */
#include "codesearch/PickList.h"

#include "controls/Controls.h"
#include "controls/PickLayout.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace codesearch {

using platform::makeControl;

PickList::PickList(const QString &title, const QString &heading, const QStringList &headers,
                   const QVector<QStringList> &rows, QWidget *parent)
    : QDialog(parent), m_rows(rows)
{
    setObjectName(QStringLiteral("frmPickList"));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Code Search") : title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblHeading = makeControl<QLabel>(this, "lblHeading", heading);
    QFont headingFont = lblHeading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    lblHeading->setFont(headingFont);

    auto *searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    txtSearch = makeControl<QLineEdit>(this, "txtSearch");
    txtSearch->installEventFilter(this);

    grdList = makeControl<platform::FlexGrid>(this, "grdList");
    grdList->setFixedCols(0);
    // At least one column even when no headers are given.
    grdList->setCols(int(qMax(qsizetype(1), headers.size())));
    grdList->setRows(1 + int(rows.size()));
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < headers.size(); ++c)
        grdList->setTextMatrix(0, c, headers.at(c));
    // Grid row 0 holds the headers, so line r of the rows is grid row r + 1; a row shorter than
    // the headers gets empty cells through value(c), and cells past the headers are not shown.
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < headers.size(); ++c)
            grdList->setTextMatrix(r + 1, c, rows.at(r).value(c));
    }
    grdList->resizeColumnsToContents();
    grdList->horizontalHeader()->setStretchLastSection(true);

    cmdSelect = makeControl<QPushButton>(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    platform::layOutPickWindow(this, lblHeading, searchLabel, txtSearch, grdList, cmdSelect, cmdCancel);
    resize(600, 450);

    connect(txtSearch, &QLineEdit::textChanged, this, &PickList::filter);
    connect(cmdSelect, &QPushButton::clicked, this, &PickList::select);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdList, &platform::FlexGrid::DblClick, this, &PickList::select);
    // Enter in the grid chooses too; zeroing the key passed by reference marks the press as
    // handled.
    connect(grdList, &platform::FlexGrid::KeyDown, this, [this](int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            select();
        }
    });
    txtSearch->setFocus();
}

int PickList::choose()
{
    // Reset so that a dialog shown again cannot answer an earlier choice; Esc, Cancel or closing
    // the window reject, and the answer is -1.
    m_chosen = -1;
    setWindowModality(Qt::ApplicationModal);
    return exec() == QDialog::Accepted ? m_chosen : -1;
}

void PickList::filter(const QString &text)
{
    // A row shows when any of its cells holds the trimmed text, case ignored, so typing "ann"
    // keeps a row with "Joanna"; an empty or blank text shows every row.
    const QString wanted = text.trimmed();
    int first = -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        bool match = wanted.isEmpty();
        for (int c = 0; !match && c < m_rows.at(r).size(); ++c)
            match = m_rows.at(r).at(c).contains(wanted, Qt::CaseInsensitive);
        grdList->setRowHidden(r, !match);
        if (match && first < 0)
            first = r;
    }
    // The cursor goes to the first shown row (plus one for the header row) and scrolls it to the
    // top; when nothing matches, the cursor stays where it was.
    if (first >= 0) {
        grdList->setRow(first + 1);
        grdList->setTopRow(first + 1);
    }
}

// The row under the cursor, when it is one the filter shows.
int PickList::currentLine() const
{
    const int line = grdList->Row() - grdList->FixedRows();
    if (line < 0 || line >= m_rows.size() || grdList->isRowHidden(line))
        return -1;
    return line;
}

void PickList::select()
{
    m_chosen = currentLine();
    // With no shown row under the cursor, the dialog stays open.
    if (m_chosen < 0)
        return;
    accept();
}

bool PickList::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the search box are handled here; everything else goes to QDialog's
    // filter.
    if (watched != txtSearch || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        select();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // Moves in the list while the typing goes on in the box.
        QKeyEvent forwarded(key->type(), key->key(), key->modifiers());
        QCoreApplication::sendEvent(grdList, &forwarded);
        return true;
    }
    default:
        // Any other key goes on to the box and types into the search.
        return false;
    }
}

} // namespace codesearch
