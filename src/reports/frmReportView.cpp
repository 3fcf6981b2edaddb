/*
 * Shows Globals::CurrentReport full-window in a viewer and may send it straight to the printer.
 * Form_Load binds the viewer, applies the group-tree setting and marks the window as showing only
 * when the view succeeds; ShowReport reads that mark before running the window modally. Unloading
 * drops the shared report.
 */
#include "reports/frmReportView.h"

#include "globals/Globals.h"
#include "controls/Controls.h"
#include "controls/Maximize.h"
#include "controls/MsgBox.h"
#include "db/Error.h"
#include "reportengine/ReportError.h"
#include "reportengine/Viewer.h"

#include <QTimer>
#include <QVBoxLayout>

frmReportView::frmReportView()
{
    setObjectName(QStringLiteral("frmReportView"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    // Opens maximized; the layout below stretches the viewer with the window.
    platform::maximize(this);

    // The viewer fills the whole inner area, however the window is sized.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = platform::makeControl<reportengine::Viewer>(this, "CRViewer1");
    layout->addWidget(CRViewer1);
}

void frmReportView::Form_Load()
{
    CRViewer1->setReportSource(Globals::CurrentReport);
    CRViewer1->Zoom(1);
    CRViewer1->setEnableGroupTree(m_showGroupTree);
    CRViewer1->setDisplayGroupTree(m_showGroupTree);
    try {
        CRViewer1->ViewReport();
        // Set only after ViewReport succeeds; a failure shows its message and leaves it false, so
        // ShowReport skips the modal run.
        m_showing = true;
    } catch (const reportengine::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
        return;
    } catch (const db::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
        return;
    }
    // The pages take the keys as the window opens: PageDown with no Tab first.
    CRViewer1->setFocus();
    if (m_directPrint)
        QTimer::singleShot(0, CRViewer1, [viewer = CRViewer1] { viewer->PrintReport(); });
}

void frmReportView::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // Dropping the report here means a later ShowReport without a new PrepareReport shows nothing.
    Globals::CurrentReport.reset();
}

void frmReportView::reject()
{
    // Esc goes through close(), the same path as the close button.
    close();
}
