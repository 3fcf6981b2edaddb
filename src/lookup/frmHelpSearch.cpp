/*
 * A modal pick list that fills a grid from a caller-supplied statement and returns the code and
 * description the user chooses. The caller writes the static caption, statement and search text,
 * then shows the window. Form_Load loads the grid and puts the search text in capitals, which
 * starts the incremental search. Typing jumps to the first row whose description starts with the
 * text. Enter, double-click or Select copies columns 1 and 2 of the current row into the statics
 * and sets isSelectOk; Cancel or the close box leave it false. m_answered tells Form_Unload
 * whether a button already decided the outcome.
 */
#include "lookup/frmHelpSearch.h"

#include "controls/Controls.h"
#include "controls/PickLayout.h"
#include "db/Connection.h"
#include "globals/Globals.h"
#include "runtime/LikePattern.h"
#include "runtime/Runtime.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

using platform::makeControl;

namespace {

// The grid columns read for the result; column 0 is never read.
constexpr int kCodeColumn = 1;
constexpr int kDescriptionColumn = 2;

} // namespace

frmHelpSearch::frmHelpSearch(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmHelpSearch"));
    setWindowTitle(QStringLiteral("Help Search"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblCaption = makeControl<QLabel>(this, "lblCaption");
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPointSizeF(13.5);
    captionFont.setBold(true);
    lblCaption->setFont(captionFont);
    lblCaption->setAutoFillBackground(true);
    QPalette captionColours = lblCaption->palette();
    // The caption is drawn in the system selection colours, so it shows as a heading band.
    captionColours.setColor(QPalette::Window, captionColours.color(QPalette::Highlight));
    captionColours.setColor(QPalette::WindowText, captionColours.color(QPalette::HighlightedText));
    lblCaption->setPalette(captionColours);
    lblCaption->setMargin(4);

    lblSearch = makeControl<QLabel>(this, "lblSearch", QStringLiteral("Search:"));
    QFont boldFont = lblSearch->font();
    boldFont.setBold(true);
    lblSearch->setFont(boldFont);
    QPalette darkRed = lblSearch->palette();
    darkRed.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    lblSearch->setPalette(darkRed);

    txtSearch = makeControl<QLineEdit>(this, "txtSearch");
    // The form filters this box's key presses itself; see eventFilter and txtSearch_KeyPress.
    txtSearch->installEventFilter(this);

    frameGrid = makeControl<QGroupBox>(this, "frameGrid");
    gridRecord = makeControl<platform::FlexGrid>(frameGrid, "gridRecord");
    gridRecord->setCols(3);
    auto *frameLayout = new QVBoxLayout(frameGrid);
    frameLayout->addWidget(gridRecord);

    cmdSelect = makeControl<QPushButton>(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdSelect->setFont(boldFont);
    cmdCancel->setFont(boldFont);
    // Escape triggers Cancel, which sets isSelectOk to false.
    setEscapeButton(cmdCancel);
    platform::layOutPickWindow(this, lblCaption, lblSearch, txtSearch, frameGrid, cmdSelect, cmdCancel);
    setFixedSize(560, 440);

    connect(cmdSelect, &QPushButton::clicked, this, &frmHelpSearch::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHelpSearch::cmdCancel_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmHelpSearch::txtSearch_Change);
    connect(gridRecord, &platform::FlexGrid::KeyDown, this, &frmHelpSearch::gridRecord_KeyDown);
    connect(gridRecord, &platform::FlexGrid::DblClick, this, &frmHelpSearch::gridRecord_DblClick);
}

void frmHelpSearch::Form_Load()
{
    lblCaption->setText(GetCaption);
    // With no rows, the grid keeps only its fixed rows, so the search loop and selectWholeRow find
    // nothing to select.
    const std::optional<db::Recordset> records = Load_GridRecord();
    if (records) {
        gridRecord->setDataSource(*records);
        gridRecord->resizeColumnsToContents();
    } else {
        gridRecord->setRows(gridRecord->FixedRows());
    }
    // When the new text differs from the box's text, textChanged fires txtSearch_Change, so the
    // grid already sits on the first matching description before the user types.
    txtSearch->setText(vb::UCase(SearchString));
}

std::optional<db::Recordset> frmHelpSearch::Load_GridRecord()
{
    db::Recordset records = Globals::connection().open(SQL_Command);
    if (records.eof())
        return std::nullopt;
    return records;
}

void frmHelpSearch::txtSearch_Change()
{
    // A grid without a description column has nothing to match.
    if (gridRecord->Cols() <= kDescriptionColumn)
        return;
    // This is a prefix match with both sides in capitals. For example, the text "par" gives the
    // pattern "PAR*", which matches "PARACETAMOL" but not "APAR".
    const QString pattern = vb::UCase(txtSearch->text()) + QLatin1Char('*');
    // Only the first matching row is selected. With no match, the current row stays where it was.
    for (int row = gridRecord->FixedRows(); row < gridRecord->Rows(); ++row) {
        const QString description = vb::UCase(vb::Trim(gridRecord->TextMatrix(row, kDescriptionColumn)));
        if (vb::isLike(description, pattern)) {
            gridRecord->setRow(row);
            selectWholeRow();
            return;
        }
    }
}

// Column 1 current, the selection across to the last column, the row at the top.
void frmHelpSearch::selectWholeRow()
{
    // Guard for a grid with only fixed rows, where Row() points at no data row.
    if (gridRecord->Rows() <= gridRecord->FixedRows())
        return;
    gridRecord->setCol(kCodeColumn);
    gridRecord->setColSel(gridRecord->Cols() - 1);
    // Scrolls the chosen row to the top so that it is visible.
    gridRecord->setTopRow(gridRecord->Row());
}

bool frmHelpSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress)
        return txtSearch_KeyPress(static_cast<QKeyEvent *>(event));
    return platform::Form::eventFilter(watched, event);
}

bool frmHelpSearch::txtSearch_KeyPress(QKeyEvent *event)
{
    switch (event->key()) {
    // Enter selects the current grid row without leaving the search box.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdSelect_Click();
        return true;
    // Down moves focus into the grid, with the current row fully selected.
    case Qt::Key_Down:
        gridRecord->setFocus();
        selectWholeRow();
        return true;
    default:
        break;
    }
    const QString text = event->text();
    // A lower-case character is replaced by a copy of the event that carries the capital text and
    // is sent to the same box; the original is swallowed. The copy is already in capitals, so it
    // passes through here unchanged and does not loop.
    if (!text.isEmpty() && text != text.toUpper()) {
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), text.toUpper(), event->isAutoRepeat(),
                          ushort(event->count()));
        QCoreApplication::sendEvent(txtSearch, &capital);
        return true;
    }
    return false;
}

void frmHelpSearch::gridRecord_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        // Setting KeyCode to zero keeps the grid from also acting on the key.
        KeyCode = 0;
        cmdSelect_Click();
    } else if ((KeyCode == Qt::Key_Up || KeyCode == Qt::Key_PageUp) && gridRecord->Row() == 1) {
        KeyCode = 0;
        txtSearch->setFocus();
    }
}

void frmHelpSearch::gridRecord_DblClick()
{
    cmdSelect_Click();
}

void frmHelpSearch::cmdSelect_Click()
{
    const int row = gridRecord->Row();
    // A current row inside the data rows is required. A fixed row or an empty grid does not count.
    const bool hasRow = gridRecord->Rows() > gridRecord->FixedRows() && row >= gridRecord->FixedRows();
    // An empty list offers nothing to choose: the pick is given up.
    if (!hasRow) {
        cmdCancel_Click();
        return;
    }
    const auto cell = [&](int col) {
        // A missing column yields empty text; values that exist are trimmed and put in capitals.
        return col < gridRecord->Cols() ? vb::UCase(vb::Trim(gridRecord->TextMatrix(row, col))) : QString();
    };
    code = cell(kCodeColumn);
    Description = cell(kDescriptionColumn);
    isSelectOk = true;
    // Marks that a button decided, so Form_Unload leaves isSelectOk as set here.
    m_answered = true;
    unloadMe();
}

void frmHelpSearch::cmdCancel_Click()
{
    isSelectOk = false;
    m_answered = true;
    unloadMe();
}

void frmHelpSearch::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // Closed by the close box: nothing was chosen, whatever the last use chose.
    if (!m_answered)
        isSelectOk = false;
}
