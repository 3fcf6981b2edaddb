#pragma once

#include "reportengine/PageView.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reportengine {

class Report;

// The report viewer control: previews a report page by page, prints it
// through a print dialog, saves it as PDF (both with a progress bar and a
// Cancel button), and lists the report's groups in a tree beside the preview
// that jumps to the group chosen.
class Viewer : public QWidget
{
    Q_OBJECT
public:
    explicit Viewer(QWidget *parent = nullptr);
    ~Viewer() override;

    void setReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> reportSource() const { return m_report; }

    // Whether the user may show and hide the group tree.
    void setEnableGroupTree(bool enable);
    bool enableGroupTree() const { return m_enableGroupTree; }
    // Whether the group tree is shown.
    void setDisplayGroupTree(bool display);
    bool displayGroupTree() const { return m_displayGroupTree; }

    // 1 fits the page to the width of the viewer (the start); any other level is a percentage.
    void Zoom(int level);

    // Fills the report and shows it; throws reportengine::Error or db::Error
    // when the report cannot be filled. A long report shows its first pages
    // from its first rows and reads the rest between the window's events;
    // printing and saving wait for the whole.
    void ViewReport();
    // Whether the report is still being read.
    bool isReading() const { return m_reading.isActive(); }
    // Asks for a printer and prints; errors are shown, never thrown.
    bool PrintReport();
    // Asks for a file and saves the report as PDF; errors are shown, never thrown.
    bool ExportReport();

    // Where the Save as PDF dialog opens: the user's documents folder, made
    // when missing, or the home folder when it cannot be made.
    static QString exportFolder();

    PageView *preview() const { return m_preview; }
    QTreeWidget *groupTree() const { return m_groupTree; }

private:
    void groupChosen(QTreeWidgetItem *item);
    void showGroupTree(bool shown);
    void showPageNumber();
    void readStep();
    // The report read whole: its groups listed, printing and saving enabled.
    void showFilled();
    // Runs work that reports its pages under a progress dialog with Cancel.
    bool withProgress(const QString &text, const std::function<bool(const std::function<bool(int, int)> &)> &work);

    std::shared_ptr<Report> m_report;
    QToolButton *m_print;
    QToolButton *m_export;
    QToolButton *m_groupTreeButton;
    QLabel *m_pageNumber;
    QSplitter *m_splitter;
    QTreeWidget *m_groupTree;
    PageView *m_preview;
    QTimer m_reading;
    bool m_enableGroupTree = true;
    bool m_displayGroupTree = true;
};

} // namespace reportengine
