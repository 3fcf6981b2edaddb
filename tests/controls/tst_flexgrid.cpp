/*
 * A Qt Test suite for FlexGrid, a table widget whose cells are addressed by Row/Col and TextMatrix
 * with one fixed header row and column, where each change of the current cell raises LeaveCell
 * while the old cell is still current and then EnterCell on the new one. EventLog records those
 * signals with the cell current at the time, fill builds a grid whose text shows each cell's own
 * coordinates, and threeItems supplies a small recordset for the binding tests. Every test builds
 * its own grid, so no state carries between them. Tests that send keys or clicks show the window
 * and wait for it to be exposed first, because visualRect and input delivery need a laid-out
 * widget. The model behind the view leaves out the fixed row and column, so model index (r, c) is
 * grid cell (r + 1, c + 1) while both are fixed.
 */
#include "controls/FlexGrid.h"
#include "support/Fixture.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

using platform::FlexGrid;

namespace {

// Notes every event with the cell that Row and Col name while it runs.
struct EventLog
{
    // Both handlers read Row and Col at emission time, so a leave entry names the old cell and an
    // enter entry the new one. The lambdas capture this, so the log has to stay at its address
    // while the grid can still emit.
    explicit EventLog(FlexGrid &grid)
    {
        QObject::connect(&grid, &FlexGrid::LeaveCell, [this, &grid] {
            events << QStringLiteral("leave %1,%2").arg(grid.Row()).arg(grid.Col());
        });
        QObject::connect(&grid, &FlexGrid::EnterCell, [this, &grid] {
            events << QStringLiteral("enter %1,%2").arg(grid.Row()).arg(grid.Col());
        });
    }
    // Returning the events and clearing them lets each QCOMPARE see only what happened since the
    // previous take.
    QStringList take()
    {
        QStringList taken = events;
        events.clear();
        return taken;
    }
    QStringList events;
};

// A grid of rows x cols (one fixed row and column) whose cell (r, c) reads "r.c".
void fill(FlexGrid &grid, int rows, int cols)
{
    // Both counts include the fixed row and column, and the loops start at 1, so row 0 and column
    // 0 stay empty; fill(grid, 10, 5), for example, writes cells 1..9 by 1..4, and (4, 2) reads
    // "4.2".
    grid.setRows(rows);
    grid.setCols(cols);
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < cols; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    }
}

// Three fields and three records; the last record has a null Description and a zero rate, which
// shows how nulls and numbers are turned into cell text.
db::Recordset threeItems()
{
    return db::Recordset({QStringLiteral("code"), QStringLiteral("Description"), QStringLiteral("RateE")},
                         {{QStringLiteral("C1"), QStringLiteral("CHEST PA"), 150.0},
                          {QStringLiteral("C2"), QStringLiteral("SKULL APL"), 320.5},
                          {QStringLiteral("C3"), QVariant(), 0}});
}

} // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name without it.
class TestFlexGrid : public QObject
{
    Q_OBJECT
private slots:
    void startsLikeTheDesignDefault();
    void programMovesRaiseLeaveThenEnter();
    void userMovesRaiseLeaveThenEnter();
    void userCannotEnterFixedCells();
    void shrinkingUnderTheCurrentRowMovesIt();
    void floatingEditorFollowsTheCell();
    void fixedRowAndColumnAreCells();
    void formatStringSetsHeadersAndWidths();
    void paddedCaptionsMakeRoomForTheirValues_data();
    void paddedCaptionsMakeRoomForTheirValues();
    void clearEmptiesEveryCell();
    void badCellIsAnError();
    void bindingFillsColumnsAfterTheFixedOne();
    void bindingWithoutFixedColumnStartsAtZero();
    void bindingAnEmptySetLeavesOneEmptyRow();
    void rowVisibilityAndTopRow();
    void selectionFollowsRowSelAndColSel();
    void swallowedKeyDoesNotMove();
    void enterStaysWithTheGrid();
    void clickAndDoubleClick();
    void draggingExtendsTheSelectionOnly();
    void selectionStaysOnTheCurrentCellAfterAClick();
};

// One fixed row and one fixed column in a 2 by 2 grid leave cell (1, 1) as the only movable cell,
// and it starts as the current one.
void TestFlexGrid::startsLikeTheDesignDefault()
{
    FlexGrid grid;
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.Cols(), 2);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(grid.FixedCols(), 1);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.TextMatrix(1, 1), QString());
    // The fixed column shows no row numbers of its own.
    QCOMPARE(grid.TextMatrix(1, 0), QString());
    QCOMPARE(grid.TextMatrix(0, 1), QString());
}

// Moves made by the program must raise the same leave-then-enter pair as moves made by the user.
void TestFlexGrid::programMovesRaiseLeaveThenEnter()
{
    FlexGrid grid;
    fill(grid, 10, 5);
    EventLog log(grid);

    // setRow keeps the column, so the pair runs from (1, 1) to (4, 1).
    grid.setRow(4);
    QCOMPARE(log.take(), (QStringList{"leave 1,1", "enter 4,1"}));
    grid.setCol(4);
    QCOMPARE(log.take(), (QStringList{"leave 4,1", "enter 4,4"}));
    // Setting the cell it already is raises nothing.
    grid.setRow(4);
    grid.setCol(4);
    QCOMPARE(log.take(), QStringList());

    // A handler may move the cell again; each change still comes as a pair.
    bool once = true;
    // The connection is kept so the handler can be removed before the final checks.
    auto connection = connect(&grid, &FlexGrid::EnterCell, [&] {
        if (once) {
            once = false;
            grid.setRow(grid.Row() - 1);
        }
    });
    // Trace: setRow(7) logs leave 4,4 and enter 7,4; the log's EnterCell handler was connected
    // first, so it runs before this one, which then moves to row 6 and adds leave 7,4 and enter
    // 6,4.
    grid.setRow(7);
    disconnect(connection);
    QCOMPARE(log.take(), (QStringList{"leave 4,4", "enter 7,4", "leave 7,4", "enter 6,4"}));
    QCOMPARE(grid.Row(), 6);
}

void TestFlexGrid::userMovesRaiseLeaveThenEnter()
{
    // The grid fills a parent window and takes focus, so key clicks reach it.
    QWidget window;
    auto *grid = new FlexGrid(&window);
    grid->setObjectName(QStringLiteral("grid"));
    window.resize(500, 400);
    grid->setGeometry(0, 0, 500, 400);
    fill(*grid, 6, 4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid->setFocus();
    EventLog log(*grid);

    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(log.take(), (QStringList{"leave 1,1", "enter 2,1"}));
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(log.take(), (QStringList{"leave 2,1", "enter 2,2"}));
    QCOMPARE(grid->Text(), QStringLiteral("2.2"));

    // Model coordinates leave out the fixed row and column, so index (3, 2) is grid cell (4, 3).
    const QRect cell = grid->visualRect(grid->model()->index(3, 2));  // row 4, column 3
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(log.take(), (QStringList{"leave 2,2", "enter 4,3"}));
    QCOMPARE(grid->Text(), QStringLiteral("4.3"));

    // A click on the current cell is no change.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // The second click lands on the cell that is already current.
    QCOMPARE(log.take(), QStringList());
}

// Up and Left from (1, 1) would land in the fixed row or column, so they raise nothing and the
// cell stays put.
void TestFlexGrid::userCannotEnterFixedCells()
{
    FlexGrid grid;
    fill(grid, 4, 3);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    EventLog log(grid);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Left);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 1);
    // The program may: row 0 is the header row.
    grid.setRow(0);
    QCOMPARE(log.take(), (QStringList{"leave 1,1", "enter 0,1"}));
    QCOMPARE(grid.Text(), QString());
}

// Cutting 10 rows to 5 while row 8 is current moves the current cell to the new last row, 4, and
// keeps column 1.
void TestFlexGrid::shrinkingUnderTheCurrentRowMovesIt()
{
    FlexGrid grid;
    fill(grid, 10, 3);
    grid.setRow(8);
    EventLog log(grid);
    grid.setRows(5);
    // Leave comes while the old row is still there to be read.
    QCOMPARE(log.take(), (QStringList{"leave 8,1", "enter 4,1"}));
    QCOMPARE(grid.Rows(), 5);
    // Growing keeps the current cell.
    grid.setRows(12);
    QCOMPARE(log.take(), QStringList());
    // Added rows come in empty, while text in the rows that stay is kept.
    QCOMPARE(grid.TextMatrix(11, 2), QString());
    QCOMPARE(grid.TextMatrix(4, 2), QStringLiteral("4.2"));
}

void TestFlexGrid::floatingEditorFollowsTheCell()
{
    // The charge windows' pattern: an editor over the current cell, written
    // back to the cell it leaves.
    QWidget window;
    window.resize(600, 400);
    auto *grid = new FlexGrid(&window);
    grid->setGeometry(20, 30, 500, 300);
    // Five captions separated by '|' make five columns, the first of them fixed, and the padding
    // spaces set their widths.
    grid->setFormatString(QStringLiteral("   |Revenue Center|Code   |Description|Amount   "));
    grid->setRows(10);
    auto *editor = new QLineEdit(&window);
    editor->hide();
    QObject::connect(grid, &FlexGrid::LeaveCell, [&] {
        if (editor->isVisible())
            grid->setTextMatrix(grid->Row(), grid->Col(), editor->text());
        editor->hide();
    });
    QObject::connect(grid, &FlexGrid::EnterCell, [&] {
        editor->setText(grid->Text());
        // CellLeft and CellTop are relative to the grid, so the grid's own position is added to
        // place the editor in window coordinates.
        editor->setGeometry(grid->x() + grid->CellLeft(), grid->y() + grid->CellTop(), grid->CellWidth(),
                            grid->CellHeight());
        editor->show();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    grid->setRow(3);
    grid->setCol(2);
    // Model index (2, 1) is grid cell (3, 2); the expected rectangle is that cell's top-left
    // mapped from the viewport into the window, sized by ColWidth and RowHeight.
    const QModelIndex index = grid->model()->index(2, 1);
    const QRect expected(grid->viewport()->mapTo(&window, grid->visualRect(index).topLeft()),
                         QSize(grid->ColWidth(2), grid->RowHeight(3)));
    QCOMPARE(editor->geometry(), expected);
    editor->setText(QStringLiteral("C1"));
    // LeaveCell fires while Row and Col still name (3, 2), so the editor text is written there
    // before EnterCell moves the editor.
    grid->setCol(4);
    QCOMPARE(grid->TextMatrix(3, 2), QStringLiteral("C1"));
    QVERIFY(editor->isVisible());
    // Columns 2 and 3 are adjacent, so the editor moves right by exactly their two widths.
    QCOMPARE(editor->x(), expected.x() + grid->ColWidth(2) + grid->ColWidth(3));
}

// Text in the fixed row and column is kept as header items and comes back through TextMatrix like
// any other cell.
void TestFlexGrid::fixedRowAndColumnAreCells()
{
    FlexGrid grid;
    fill(grid, 3, 3);
    grid.setTextMatrix(0, 1, QStringLiteral("Code"));
    grid.setTextMatrix(2, 0, QStringLiteral(">"));
    grid.setTextMatrix(0, 0, QStringLiteral("#"));
    // Grid cell (0, 1) is horizontal header 0, and grid cell (2, 0) is vertical header 1.
    QCOMPARE(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Code"));
    QCOMPARE(grid.verticalHeaderItem(1)->text(), QStringLiteral(">"));
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("#"));

    // Without a fixed row, row 0 is data: the header texts come down into it.
    grid.setFixedRows(0);
    QCOMPARE(grid.Rows(), 3);
    QVERIFY(grid.horizontalHeader()->isHidden());
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Code"));
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("1.2"));
    // The same happens to the fixed column: ">" becomes an ordinary table item at model (2, 0).
    grid.setFixedCols(0);
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("#"));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral(">"));
    QCOMPARE(grid.item(2, 0)->text(), QStringLiteral(">"));
}

void TestFlexGrid::formatStringSetsHeadersAndWidths()
{
    FlexGrid grid;
    // Each '|' starts a column; a leading '<', '^' or '>' is an alignment mark and is removed from
    // the caption, but the trailing spaces stay.
    const QString format = QStringLiteral("    |<Revenue Center |^ Code    |>Amount           ");
    grid.setFormatString(format);
    QCOMPARE(grid.FormatString(), format);
    QCOMPARE(grid.Cols(), 4);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Revenue Center "));
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral(" Code    "));
    QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral("Amount           "));
    // Widths follow the caption text: four spaces are narrower than " Code    ", which is narrower
    // than "Revenue Center ".
    QVERIFY(grid.ColWidth(1) >= grid.fontMetrics().horizontalAdvance(QStringLiteral("Revenue Center ")));
    QVERIFY(grid.ColWidth(0) < grid.ColWidth(2));
    QVERIFY(grid.ColWidth(2) < grid.ColWidth(1));
    // Model item (0, 2) is grid cell (1, 3), so the '>' mark right-aligns text set into that
    // column after the format string.
    grid.setTextMatrix(1, 3, QStringLiteral("150.00"));
    QCOMPARE(grid.item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
}

void TestFlexGrid::paddedCaptionsMakeRoomForTheirValues_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    // Each row pairs a caption padded with spaces with a value typical of that column.
    QTest::newRow("admission number") << "Adm #      " << "00000012345";
    QTest::newRow("date and time") << "Transaction Date      " << "12/14/2026 10:45:00 AM";
    QTest::newRow("ID number") << "IDNum         " << "0000000001B";
    QTest::newRow("status") << "Status    " << "CANCELLED";
}

void TestFlexGrid::paddedCaptionsMakeRoomForTheirValues()
{
    QFETCH(QString, caption);
    QFETCH(QString, value);
    FlexGrid grid;
    // A single fixed column, then the padded caption as grid column 1.
    grid.setFormatString(QStringLiteral("   |<") + caption);
    QVERIFY(grid.ColWidth(1) >= grid.fontMetrics().horizontalAdvance(caption));
    // The padding alone has to make the column wide enough for the value; on failure the message
    // gives both widths.
    QVERIFY2(grid.ColWidth(1) >= grid.fontMetrics().horizontalAdvance(value),
             qPrintable(QStringLiteral("%1 px for \"%2\" (%3 px)")
                            .arg(grid.ColWidth(1))
                            .arg(value)
                            .arg(grid.fontMetrics().horizontalAdvance(value))));
}

// Clear empties every cell, headers included, but keeps the shape and the current cell and raises
// no events.
void TestFlexGrid::clearEmptiesEveryCell()
{
    FlexGrid grid;
    fill(grid, 4, 3);
    grid.setTextMatrix(0, 1, QStringLiteral("Code"));
    grid.setRow(3);
    EventLog log(grid);
    grid.Clear();
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(grid.Rows(), 4);
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(grid.Row(), 3);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid.TextMatrix(r, c), QString());
    }
}

// A cell outside the grid throws std::out_of_range, both for reading and writing the text and for
// setting the current row or column, and so does a row count of zero.
void TestFlexGrid::badCellIsAnError()
{
    FlexGrid grid;
    fill(grid, 3, 3);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.TextMatrix(3, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.setTextMatrix(1, 3, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.setRow(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.setCol(3));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.setRows(0));
}

// Binding replaces the shape: one column per field after the fixed column and one row per record
// after the fixed row, and it resets the current cell to (1, 1) with a single pair.
void TestFlexGrid::bindingFillsColumnsAfterTheFixedOne()
{
    FlexGrid grid;
    fill(grid, 8, 6);
    grid.setRow(6);
    grid.setCol(5);
    EventLog log(grid);
    grid.setDataSource(threeItems());
    QCOMPARE(log.take(), (QStringList{"leave 6,5", "enter 1,1"}));
    QCOMPARE(grid.Rows(), 4);
    QCOMPARE(grid.Cols(), 4);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("code"));
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("Description"));
    QCOMPARE(grid.TextMatrix(1, 0), QString());
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("C1"));
    QCOMPARE(grid.TextMatrix(2, 2), QStringLiteral("SKULL APL"));
    // Numbers appear without trailing zeros: 150.0 becomes "150", 320.5 stays "320.5", the null
    // Description is empty and the zero rate is "0".
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("150"));
    QCOMPARE(grid.TextMatrix(2, 3), QStringLiteral("320.5"));
    QCOMPARE(grid.TextMatrix(3, 2), QString());
    QCOMPARE(grid.TextMatrix(3, 3), QStringLiteral("0"));
    QCOMPARE(grid.DataSource().recordCount(), 3);
}

// With no fixed column the first field goes into column 0 and the current cell becomes (1, 0); the
// fixed header row remains.
void TestFlexGrid::bindingWithoutFixedColumnStartsAtZero()
{
    FlexGrid grid;
    grid.setFixedCols(0);
    grid.setDataSource(threeItems());
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 0);
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("code"));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("C2"));
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("SKULL APL"));
}

// An empty recordset still leaves one empty data row under the headers, and the earlier C1 text is
// gone: 2 fields plus the fixed column make 3 columns.
void TestFlexGrid::bindingAnEmptySetLeavesOneEmptyRow()
{
    FlexGrid grid;
    grid.setDataSource(threeItems());
    grid.setDataSource(db::Recordset({QStringLiteral("code"), QStringLiteral("Description")}, {}));
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(grid.TextMatrix(1, 1), QString());
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("Description"));
}

void TestFlexGrid::rowVisibilityAndTopRow()
{
    FlexGrid grid;
    fill(grid, 200, 3);
    grid.resize(300, 200);
    // setTopRow is called before the grid is shown, and the checks after show expect it to still
    // take effect.
    grid.setTopRow(150);  // before show: applied once laid out
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.TopRow(), 150);
    QVERIFY(grid.RowIsVisible(150));
    QVERIFY(!grid.RowIsVisible(1));
    // The fixed row counts as visible even while the view is scrolled down to row 150.
    QVERIFY(grid.RowIsVisible(0));
    grid.setTopRow(1);
    QCOMPARE(grid.TopRow(), 1);
    QVERIFY(grid.RowIsVisible(1));
    QVERIFY(!grid.RowIsVisible(199));
    // Row 200 lies past the last row, 199, and RowIsVisible reports false for it instead of
    // throwing.
    QVERIFY(!grid.RowIsVisible(200));
}

void TestFlexGrid::selectionFollowsRowSelAndColSel()
{
    FlexGrid grid;
    fill(grid, 6, 5);
    grid.setRow(3);
    grid.setCol(1);
    // ColSel extends the selection from the current column 1 to column 4 along row 3, giving four
    // model indexes, all in model row 2.
    grid.setColSel(grid.Cols() - 1);
    QCOMPARE(grid.RowSel(), 3);
    QCOMPARE(grid.ColSel(), 4);
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 4);
    for (const QModelIndex &index : selected)
        QCOMPARE(index.row(), 2);
    // Moving the current cell makes the selection that cell alone.
    grid.setRow(4);
    QCOMPARE(grid.ColSel(), 1);
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 1);
}

void TestFlexGrid::swallowedKeyDoesNotMove()
{
    FlexGrid grid;
    fill(grid, 5, 3);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    int seen = 0;
    // The key is passed by reference; setting it to 0 swallows the key, so Down does not move but
    // PageDown still does.
    connect(&grid, &FlexGrid::KeyDown, [&](int &key, Qt::KeyboardModifiers) {
        seen = key;
        if (key == Qt::Key_Down)
            key = 0;
    });
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(seen, int(Qt::Key_Down));
    QCOMPARE(grid.Row(), 1);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    QVERIFY(grid.Row() > 1);
}

void TestFlexGrid::enterStaysWithTheGrid()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *grid = new FlexGrid(&dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    layout->addWidget(grid);
    layout->addWidget(ok);
    ok->setDefault(true);
    QSignalSpy okClicked(ok, &QPushButton::clicked);
    int ascii = 0;
    // KeyPress gives the character code, which is 13 for Return.
    connect(grid, &FlexGrid::KeyPress, [&](int &key) { ascii = key; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(ascii, 13);
    // The grid consumes Return, so the dialog's default button is never clicked.
    QCOMPARE(okClicked.count(), 0);
}

void TestFlexGrid::clickAndDoubleClick()
{
    FlexGrid grid;
    fill(grid, 5, 3);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    QSignalSpy doubleClicks(&grid, &FlexGrid::DblClick);
    // Model index (2, 0) is grid cell (3, 1), which the click must make current as well as emit
    // Click once.
    const QPoint point = grid.visualRect(grid.model()->index(2, 0)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(grid.Row(), 3);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(doubleClicks.count(), 1);
}

void TestFlexGrid::draggingExtendsTheSelectionOnly()
{
    FlexGrid grid;
    fill(grid, 8, 5);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    EventLog log(grid);
    // Converts grid coordinates to the centre of the matching model cell.
    const auto centre = [&](int row, int col) {
        return grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
    };
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, centre(2, 1));
    for (const QPoint &to : {centre(3, 2), centre(4, 3)}) {
        // The moves are sent directly so that each one carries the held left button.
        QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(grid.viewport(), &move);
    }
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, centre(4, 3));
    // The pressed cell stays current; the drag moves only the far corner.
    QCOMPARE(log.take(), (QStringList{"leave 1,1", "enter 2,1"}));
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.RowSel(), 4);
    QCOMPARE(grid.ColSel(), 3);
    // From (2, 1) to the corner (4, 3) is 3 rows by 3 columns, so 9 selected indexes.
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 9);
}

void TestFlexGrid::selectionStaysOnTheCurrentCellAfterAClick()
{
    FlexGrid grid;
    fill(grid, 8, 4);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // As the charge grid sends the user back up to the first unfinished line.
    connect(&grid, &FlexGrid::EnterCell, [&] {
        if (grid.Row() > 2)
            grid.setRow(2);
    });
    // Model (5, 1) is grid cell (6, 2); the handler returns the row to 2 but the column stays 2,
    // and the selection is just the current cell, model (1, 1).
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(5, 1)).center());
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 2);
    QCOMPARE(grid.selectionModel()->selectedIndexes(), QModelIndexList{grid.model()->index(1, 1)});
    // A click below the last line changes nothing.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, grid.viewport()->height() - 2));
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.selectionModel()->selectedIndexes(), QModelIndexList{grid.model()->index(1, 1)});
}

// TestFlexGrid is declared in this .cpp with Q_OBJECT, so its moc output is included at the end of
// the file.
VELMORA_TEST_MAIN(TestFlexGrid)
#include "tst_flexgrid.moc"
