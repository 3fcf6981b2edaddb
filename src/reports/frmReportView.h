#pragma once

#include "controls/Form.h"

namespace reportengine { class Viewer; }

// The report viewer window: shows CurrentReport for previewing, printing or
// saving, and releases it when closed. A new window for every report.
class frmReportView : public platform::Form
{
    Q_OBJECT
public:
    frmReportView();

    void setShowGroupTree(bool show) { m_showGroupTree = show; }
    void setDirectPrint(bool print) { m_directPrint = print; }
    // Whether the load filled the report; a report that could not be filled is not shown.
    bool isShowingReport() const { return m_showing; }

    reportengine::Viewer *CRViewer1;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    // Esc closes the viewer: it has no Cancel button to press.
    void reject() override;

private:
    bool m_showGroupTree = false;
    bool m_directPrint = false;
    bool m_showing = false;
};
