/*
 * Builds the report viewer widget: a tool bar with print, PDF and group-tree buttons and a page
 * label, above a splitter that holds the group tree and the page preview. ViewReport fills the
 * report's first rows and gives the preview a layout of what is filled so far. When rows remain,
 * it starts a zero-interval single-shot timer, and readStep reads further pieces between turns of
 * the event loop, restarting the timer until the report is filled. showFilled then lists the
 * groups with their anchors and enables printing and saving, which setReportSource and ViewReport
 * disable again. Printing and PDF export run inside withProgress, which drives a modal progress
 * dialog and reports Cancel back through a callback.
 */
#include "reportengine/Viewer.h"

#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/MsgBox.h"
#include "db/Error.h"
#include "reportengine/PageView.h"
#include "reportengine/Report.h"
#include "reportengine/ReportError.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reportengine {

namespace {

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = platform::makeControl<QToolButton>(parent, name);
    button->setText(text);
    // Text only and auto-raised, so the buttons stay flat until the pointer passes over them.
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

// Rows read before the first pages show, and then between two looks at the
// window's events.
constexpr int firstRows = 400;
constexpr int pieceRows = 500;

} // namespace

Viewer::Viewer(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    m_print = toolButton(this, "cmdPrint", tr("&Print..."));
    m_export = toolButton(this, "cmdExport", tr("&Save as PDF..."));
    m_groupTreeButton = toolButton(this, "cmdGroupTree", tr("&Group Tree"));
    // Checkable, so its toggled signal carries the new shown state to showGroupTree.
    m_groupTreeButton->setCheckable(true);
    bar->addWidget(m_print);
    bar->addWidget(m_export);
    bar->addWidget(m_groupTreeButton);
    bar->addStretch();
    m_pageNumber = platform::makeControl<QLabel>(this, "lblPage");
    bar->addWidget(m_pageNumber);
    layout->addLayout(bar);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_groupTree = platform::makeControl<QTreeWidget>(m_splitter, "GroupTree");
    m_groupTree->setHeaderHidden(true);
    m_groupTree->setRootIsDecorated(false);
    m_preview = platform::makeControl<PageView>(m_splitter, "Preview");
    m_splitter->addWidget(m_groupTree);
    m_splitter->addWidget(m_preview);
    // The tree keeps its width when the window is resized and the preview takes the rest; the
    // start sizes are split in the ratio 220 to 800.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({220, 800});
    layout->addWidget(m_splitter, 1);
    // Focusing the viewer focuses its pages, which take the page keys.
    setFocusProxy(m_preview);

    connect(m_print, &QToolButton::clicked, this, [this] { PrintReport(); });
    connect(m_export, &QToolButton::clicked, this, [this] { ExportReport(); });
    connect(m_groupTreeButton, &QToolButton::toggled, this, [this](bool on) { showGroupTree(on); });
    // Both signals are needed: clicking the item that is already current changes nothing, so only
    // itemClicked jumps back to that group.
    connect(m_groupTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { groupChosen(item); });
    connect(m_groupTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { groupChosen(item); });
    connect(m_preview, &PageView::pagesChanged, this, [this] { showPageNumber(); });
    connect(m_preview, &PageView::currentPageChanged, this, [this] { showPageNumber(); });

    // Interval 0 lets each readStep run only after the events already queued, and single shot
    // means readStep itself decides whether another piece follows.
    m_reading.setInterval(0);
    m_reading.setSingleShot(true);
    connect(&m_reading, &QTimer::timeout, this, [this] { readStep(); });

    // Printing and saving wait for the whole report; showFilled is the only place that enables
    // them.
    m_print->setEnabled(false);
    m_export->setEnabled(false);
    setEnableGroupTree(true);
    setDisplayGroupTree(true);
}

Viewer::~Viewer() = default;

void Viewer::setReportSource(std::shared_ptr<Report> report)
{
    // Stopping first keeps a queued readStep from reading the new report before it is viewed.
    m_reading.stop();
    m_report = std::move(report);
    m_preview->clear();
    m_groupTree->clear();
    m_print->setEnabled(false);
    m_export->setEnabled(false);
}

void Viewer::setEnableGroupTree(bool enable)
{
    m_enableGroupTree = enable;
    // Only the button is hidden; whether the tree itself shows is left to setDisplayGroupTree.
    m_groupTreeButton->setVisible(enable);
}

void Viewer::setDisplayGroupTree(bool display)
{
    m_displayGroupTree = display;
    // The blocker stops toggled from calling showGroupTree a second time, since it is called
    // directly below.
    const QSignalBlocker block(m_groupTreeButton);
    m_groupTreeButton->setChecked(display);
    showGroupTree(display);
}

void Viewer::showGroupTree(bool shown)
{
    // Recorded here too, so displayGroupTree follows the user's toggling as well as
    // setDisplayGroupTree.
    m_displayGroupTree = shown;
    m_groupTree->setVisible(shown);
}

void Viewer::Zoom(int level)
{
    m_preview->setZoom(level);
}

void Viewer::showPageNumber()
{
    const int count = m_preview->pageCount();
    // With no pages the label is empty; for the first of 12 pages while rows are still being read
    // it shows "Page 1 of 12+", the plus marking that more pages may follow.
    m_pageNumber->setText(count == 0 ? QString()
                                     : tr("Page %1 of %2%3")
                                           .arg(m_preview->currentPage() + 1)
                                           .arg(count)
                                           .arg(m_preview->isComplete() ? QString() : QStringLiteral("+")));
}

void Viewer::ViewReport()
{
    if (!m_report)
        throw Error(tr("There is no report to show."));
    // A repeated view starts over: any reading in progress stops and the old groups and enabled
    // buttons go until the new fill is whole.
    m_reading.stop();
    m_print->setEnabled(false);
    m_export->setEnabled(false);
    m_groupTree->clear();
    bool whole = false;
    {
        // The busy pointer lives only for this block, so it ends before the pages are laid out.
        const platform::BusyPointer busy;
        // A true result is taken as the report being whole within the first rows.
        whole = m_report->startFill(firstRows);
    }
    // The preview lays out its own pages from the filled report, so refilling
    // the report never pulls them from under it.
    const PageFormat format = Report::pageFormat();
    // The last argument is true while rows remain to be read.
    m_preview->setPages(std::make_shared<PageLayout>(m_report->markupSoFar(), format.content()), format, !whole);
    if (whole)
        showFilled();
    else
        m_reading.start();
}

void Viewer::readStep()
{
    // Nothing to read when the source was cleared.
    if (!m_report)
        return;
    try {
        // Printing directly reads the rest itself; the preview then shows the whole too.
        if (m_report->isReading() && !m_report->readMore(pieceRows)) {
            m_reading.start();
            return;
        }
        // Neither reading nor filled: the loop ends and the groups are not listed.
        if (!m_report->isFilled())
            return;
    } catch (const Error &e) {
        // Running from the timer there is no caller to throw to, so the error is shown and the
        // preview keeps the pages read so far.
        platform::MsgBox(e.description(), platform::vbCritical);
        return;
    } catch (const db::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
        return;
    }
    // A layout of the full markup replaces the partial one, and the preview is told the pages are
    // complete.
    m_preview->completePages(std::make_shared<PageLayout>(m_report->markupSoFar(), Report::pageFormat().content()));
    showFilled();
}

void Viewer::showFilled()
{
    m_groupTree->clear();
    for (const Report::Group &group : m_report->groups()) {
        // A group with no name is listed as "(none)"; its anchor goes in the item's user data for
        // groupChosen.
        auto *item = new QTreeWidgetItem(m_groupTree, {group.name.isEmpty() ? tr("(none)") : group.name});
        item->setData(0, Qt::UserRole, group.anchor);
    }
    m_print->setEnabled(true);
    m_export->setEnabled(true);
}

void Viewer::groupChosen(QTreeWidgetItem *item)
{
    // The item is null when the tree is cleared and loses its current item.
    if (item)
        m_preview->scrollToAnchor(item->data(0, Qt::UserRole).toString());
}

bool Viewer::PrintReport()
{
    if (!m_report)
        return false;
    try {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("dlgPrint"));
        dialog.setWindowTitle(tr("Print Report"));
        // Closing the dialog without accepting returns false and shows no error.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        return withProgress(tr("Printing the report..."),
                            [&](const Progress &progress) { return m_report->print(printer, progress); });
    } catch (const Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
    } catch (const db::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
    }
    return false;
}

bool Viewer::ExportReport()
{
    if (!m_report)
        return false;
    const QString folder = exportFolder();
    QFileDialog dialog(this, tr("Save Report as PDF"), folder, tr("PDF files (*.pdf)"));
    dialog.setDirectory(folder);
    // The suggested name is the report file's name without its last suffix: "sales.rpt" gives
    // "sales.pdf".
    dialog.selectFile(QFileInfo(m_report->fileName()).completeBaseName() + QStringLiteral(".pdf"));
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An accepted dialog with no file chosen is treated as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    try {
        return withProgress(tr("Saving the report as PDF..."),
                            [&](const Progress &progress) { return m_report->exportPdf(path, progress); });
    } catch (const Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
    } catch (const db::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
    }
    return false;
}

QString Viewer::exportFolder()
{
    // A dialog pointed at a folder that does not exist opens in the working folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds when the folder already exists.
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

bool Viewer::withProgress(const QString &text, const std::function<bool(const Progress &)> &work)
{
    const platform::BusyPointer busy;
    // A range of 0 to 0 shows a busy indicator until the first callback sets the real total.
    QProgressDialog progress(text, tr("Cancel"), 0, 0, this);
    progress.setObjectName(QStringLiteral("dlgProgress"));
    progress.setWindowTitle(window()->windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when the work lasts longer than half a second.
    progress.setMinimumDuration(500);
    // Without this, the value reaching the total would reset the dialog while the work may still
    // be finishing.
    progress.setAutoReset(false);
    // The callback gets the pages done and the total, for example 3 and 10, and returns false once
    // Cancel was pressed so the work can stop.
    const bool done = work([&progress](int pages, int total) {
        progress.setMaximum(total);
        progress.setValue(pages); // also lets the window answer its events, and the Cancel button
        return !progress.wasCanceled();
    });
    return done;
}

} // namespace reportengine
