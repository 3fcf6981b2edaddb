#include "reportengine/Viewer.h"

#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/MsgBox.h"
#include "db/Error.h"
#include "reportengine/Report.h"
#include "reportengine/ReportError.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reportengine {

namespace {

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = platform::makeControl<QToolButton>(parent, name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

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
    m_groupTreeButton->setCheckable(true);
    bar->addWidget(m_print);
    bar->addWidget(m_export);
    bar->addWidget(m_groupTreeButton);
    bar->addStretch();
    layout->addLayout(bar);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_groupTree = platform::makeControl<QTreeWidget>(m_splitter, "GroupTree");
    m_groupTree->setHeaderHidden(true);
    m_groupTree->setRootIsDecorated(false);
    m_preview = platform::makeControl<QTextBrowser>(m_splitter, "Preview");
    m_preview->setOpenLinks(false);
    m_splitter->addWidget(m_groupTree);
    m_splitter->addWidget(m_preview);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({220, 800});
    layout->addWidget(m_splitter, 1);

    connect(m_print, &QToolButton::clicked, this, [this] { PrintReport(); });
    connect(m_export, &QToolButton::clicked, this, [this] { ExportReport(); });
    connect(m_groupTreeButton, &QToolButton::toggled, this, [this](bool on) { showGroupTree(on); });
    connect(m_groupTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { groupChosen(item); });
    connect(m_groupTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { groupChosen(item); });

    m_print->setEnabled(false);
    m_export->setEnabled(false);
    setEnableGroupTree(true);
    setDisplayGroupTree(true);
}

Viewer::~Viewer() = default;

void Viewer::setReportSource(std::shared_ptr<Report> report)
{
    m_report = std::move(report);
    m_preview->clear();
    m_groupTree->clear();
    m_print->setEnabled(false);
    m_export->setEnabled(false);
}

void Viewer::setEnableGroupTree(bool enable)
{
    m_enableGroupTree = enable;
    m_groupTreeButton->setVisible(enable);
}

void Viewer::setDisplayGroupTree(bool display)
{
    m_displayGroupTree = display;
    const QSignalBlocker block(m_groupTreeButton);
    m_groupTreeButton->setChecked(display);
    showGroupTree(display);
}

void Viewer::showGroupTree(bool shown)
{
    m_displayGroupTree = shown;
    m_groupTree->setVisible(shown);
}

void Viewer::Zoom(int level)
{
    const int steps = level == 1 ? 0 : (qBound(25, level, 400) - 100) / 10;
    m_preview->zoomIn(steps - m_zoomSteps);
    m_zoomSteps = steps;
}

void Viewer::ViewReport()
{
    if (!m_report)
        throw Error(tr("There is no report to show."));
    {
        const platform::BusyPointer busy;
        m_report->refresh();
    }
    // The preview shows its own copy, so refilling the report never pulls a
    // document from under it.
    m_preview->setDocument(m_report->document().clone(m_preview));
    m_groupTree->clear();
    for (const Report::Group &group : m_report->groups()) {
        auto *item = new QTreeWidgetItem(m_groupTree, {group.name.isEmpty() ? tr("(none)") : group.name});
        item->setData(0, Qt::UserRole, group.anchor);
    }
    m_print->setEnabled(true);
    m_export->setEnabled(true);
}

void Viewer::groupChosen(QTreeWidgetItem *item)
{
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
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const platform::BusyPointer busy;
        m_report->print(printer);
        return true;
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
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, tr("Save Report as PDF"),
                       QDir(folder).filePath(QFileInfo(m_report->fileName()).completeBaseName() + QStringLiteral(".pdf")),
                       tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    try {
        const platform::BusyPointer busy;
        m_report->exportPdf(dialog.selectedFiles().constFirst());
        return true;
    } catch (const Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
    } catch (const db::Error &e) {
        platform::MsgBox(e.description(), platform::vbCritical);
    }
    return false;
}

} // namespace reportengine
