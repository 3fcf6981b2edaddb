#pragma once

// Shared by the charge windows' tests: the viewer watcher, the window
// opener, what a charge grid shows and the statement filter.

#include "controls/FlexGrid.h"
#include "globals/Globals.h"
#include "reportengine/Viewer.h"
#include "reports/frmReportView.h"
#include "support/Desk.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QApplication>
#include <QPointer>
#include <QRegion>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <memory>

namespace chargetest {

// What a viewer showed before the test closed it.
struct Slip
{
    bool shown = false;
    QString caption;
    QString text;
};

// Closes the next report viewer once it appears, noting its caption and text.
inline std::shared_ptr<Slip> closeViewer(int timeoutMs = 5000)
{
    auto seen = std::make_shared<Slip>();
    testsupport::inModal<frmReportView>([seen](frmReportView &w) {
        seen->shown = true;
        seen->caption = w.windowTitle();
        seen->text = testsupport::control<reportengine::Viewer>(&w, "CRViewer1")->preview()->toPlainText();
        w.close();
    }, timeoutMs);
    return seen;
}

// Shows the window, runs action inside it and then, unless the action closed
// it, closes it with close.
template<class Window>
void inWindow(Window &window, std::function<void(Window &)> action, std::function<void(Window &)> close)
{
    testsupport::inModal<Window>([action, close](Window &w) {
        QPointer<Window> alive(&w);
        // Keys and focus moves need the window active, as a clerk's would be.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w, 2000));
        action(w);
        if (alive && alive->isVisible())
            close(*alive);
    });
    window.showModal();
    testsupport::settle();
}

// Whether the cell lies whole in the grid's window, where its rows scroll.
inline bool cellInView(const platform::FlexGrid *grid, int row, int col)
{
    return row < grid->Rows() && grid->viewport()->geometry().contains(grid->cellRect(row, col));
}

// Whether the line after row, were it there, would still lie whole in the grid's window.
inline bool roomBelow(const platform::FlexGrid *grid, int row)
{
    const QRect cell = grid->cellRect(row, 1);
    return cell.bottom() + cell.height() <= grid->viewport()->geometry().bottom();
}

// Whether the whole of a shown control can be seen: nothing around it (a
// scrolled area, the window's edge) cuts it.
inline bool seenWhole(const QWidget *control)
{
    return control->isVisible() && control->visibleRegion() == QRegion(control->rect());
}

// The statements sent that begin with prefix.
inline QStringList statementsStartingWith(const testsupport::Fixture &fx, const QString &prefix)
{
    QStringList found;
    for (const QString &s : fx.statements()) {
        if (s.startsWith(prefix))
            found << s;
    }
    return found;
}

// Twenty lines of the sample catalogue (centre and item code), more than any
// screen shows of a charge grid.
inline const QStringList twentyCatalogueLines{"LB L001", "LB L002", "LB L003", "LB L004", "LB L005",
                                              "LB L006", "LB L007", "LB L008", "XR X001", "XR X002",
                                              "XR X003", "XR X004", "US U001", "US U002", "US U003",
                                              "CT C001", "CT C002", "AU A001", "NU N001", "HS H001"};

} // namespace chargetest
