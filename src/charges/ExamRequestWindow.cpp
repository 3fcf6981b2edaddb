/*
 * Builds an examination request window from a Design. On the left is a read-only patient panel
 * with the requested lines; on the right are seven station tabs over seven catalogue lists that
 * share one layout cell. Each list is filled from its station's catalogue on load. Checking an
 * examination appends a request line that records its text, row and section, and double-clicking a
 * request line unchecks that examination and drops the line. Save writes one log-book statement
 * per line in a single transaction and closes; each configured window supplies requestingDoctor().
 */
#include "charges/ExamRequestWindow.h"

#include "charges/RequestLine.h"
#include "controls/Controls.h"
#include "controls/MsgBox.h"
#include "controls/TypingLimit.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "login/clsCurrentUser.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace platform;

namespace {

// The stations in tab order.
struct Station
{
    const char *tab;
    const char *catalogue;
    const char *heading;
    const char *section;
};
// Entry i is also index i of lblExam and lstExams, because the constructor adds one tab and one
// list per entry in this order. section is the code stored in a request line and matched back by
// stationOf.
const Station kStations[] = {
    {"X-Ray", "STATION..XrayExams", " X-Ray Section", "XR"},
    {"Laboratory", "STATION..LaboratoryExams", " Laboratory Section", "LB"},
    {"Ultrasound", "STATION..UltraExams", " Ultrasound Section", "US"},
    {"CT-Scan", "STATION..CTExams", " CT-Scan Section", "CT"},
    {"Audiometry", "STATION..AudioExams", " Audiometry Section", "AU"},
    {"Nuclear", "STATION..NuclearExams", " Nuclear Section", "NU"},
    {"Heart", "STATION..HSExams", " Heart Station Section", "HS"},
};
constexpr int kStationCount = int(std::size(kStations));

// "US" gives 2; a code not in the table gives -1, and the double-click then skips the uncheck.
int stationOf(const QString &section)
{
    for (int i = 0; i < kStationCount; ++i)
        if (section == QLatin1String(kStations[i].section))
            return i;
    return -1;
}

const QString kChosenTab = QStringLiteral("background: rgb(0,128,128); color: rgb(255,255,192); padding: 3px");
const QString kOtherTab = QStringLiteral("background: black; color: white; padding: 3px");

QLineEdit *lockedBox(QWidget *parent, const char *name, int maxLength)
{
    auto *edit = makeControl<QLineEdit>(parent, name);
    platform::limitTyping(edit, maxLength);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

ExamRequestWindow::ExamRequestWindow(const Design &design)
{
    setObjectName(QString::fromLatin1(design.objectName));
    setWindowTitle(design.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto *columns = new QHBoxLayout(this);

    auto *panel = new QGroupBox(design.panelTitle, this);
    panel->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    auto *info = new QGridLayout(panel);
    int row = 0;
    const auto addRow = [&](const QString &label, QWidget *control) {
        info->addWidget(new QLabel(label, panel), row, 0);
        info->addWidget(control, row++, 1);
    };
    txtHospNo = lockedBox(panel, "txtHospNo", 15);
    addRow(QStringLiteral("Hospital No."), txtHospNo);
    // Designs without hasControlNumber leave txtControlNo null.
    if (design.hasControlNumber) {
        txtControlNo = lockedBox(panel, "txtControlNo", 10);
        addRow(QStringLiteral("Control No."), txtControlNo);
    }
    txtSname = lockedBox(panel, "txtSname", 15);
    txtFname = lockedBox(panel, "txtFname", 20);
    txtMname = lockedBox(panel, "txtMname", 15);
    addRow(QStringLiteral("Last Name"), txtSname);
    addRow(QStringLiteral("First Name"), txtFname);
    addRow(QStringLiteral("Middle Name"), txtMname);
    info->addWidget(new QLabel(design.listCaption, panel), row++, 0, 1, 2);
    lstAddExams = makeControl<QListWidget>(panel, "lstAddExams");
    lstAddExams->setMinimumWidth(260);
    info->addWidget(lstAddExams, row++, 0, 1, 2);
    info->addWidget(new QLabel(QStringLiteral("Double-click on the item you want to cancel."), panel), row++, 0, 1, 2);
    columns->addWidget(panel);

    auto *right = new QVBoxLayout;
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(1);
    lblExam = makeControl<ControlArray<QLabel>>(this, "lblExam");
    lstExams = makeControl<ControlArray<QListWidget>>(this, "lstExams");
    auto *area = new QWidget(this);
    auto *stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    // One tab label and one sortable, checkable list per station keep both control arrays in step
    // with kStations.
    for (const Station &station : kStations) {
        QLabel *tab = lblExam->add(this, QString::fromLatin1(station.tab));
        tab->setStyleSheet(kOtherTab);
        tab->setCursor(Qt::PointingHandCursor);
        tabs->addWidget(tab);
        QListWidget *list = lstExams->add(area);
        list->setSortingEnabled(true);
        list->setMinimumSize(320, 300);
        // All lists at the same place; only the chosen one is visible.
        stack->addWidget(list, 0, 0);
        connect(list, &QListWidget::itemChanged, this, &ExamRequestWindow::lstExams_ItemCheck);
    }
    (*lblExam)[0]->setStyleSheet(kChosenTab);
    tabs->addStretch(1);
    right->addLayout(tabs);
    lblHeading = makeControl<QLabel>(this, "lblHeading", QString::fromLatin1(kStations[0].heading));
    lblHeading->setStyleSheet(QStringLiteral("font-weight: bold"));
    right->addWidget(lblHeading);
    right->addWidget(area, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    columns->addLayout(right);

    connect(lblExam, &ControlArrayBase::Click, this, &ExamRequestWindow::lblExam_Click);
    connect(lstAddExams, &QListWidget::itemDoubleClicked, this, &ExamRequestWindow::lstAddExams_DblClick);
    connect(cmdSave, &QPushButton::clicked, this, &ExamRequestWindow::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ExamRequestWindow::cmdCancel_Click);
}

void ExamRequestWindow::Form_Load()
{
    try {
        loadCatalogues();
    } catch (const platform::Error &e) {
        // The catalogues that loaded stay usable.
        MsgBox(e.description(), vbCritical);
    }
    // This runs even after a load error, so only the X-Ray list (index 0) is left visible.
    for (int i = 1; i < kStationCount; ++i)
        (*lstExams)[i]->setVisible(false);
}

// Opens each station's catalogue and adds one unchecked, checkable item per row, built from its
// description and code. An error on one station leaves the stations after it empty.
void ExamRequestWindow::loadCatalogues()
{
    for (int i = 0; i < kStationCount; ++i) {
        db::Recordset rows = Globals::connection().open(QString::fromLatin1(kStations[i].catalogue));
        QListWidget *list = (*lstExams)[i];
        // Signals are held back while the list fills, so filling cannot reach lstExams_ItemCheck.
        const QSignalBlocker quiet(list);
        for (; !rows.eof(); rows.moveNext()) {
            auto *item = new QListWidgetItem(RequestLine::catalogueLine(rows.text("Description"), rows.text("code")));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            list->addItem(item);
        }
        rows.close();
    }
}

// Centres the window on the primary screen's available area on each show; without a primary screen
// the window stays where it is.
void ExamRequestWindow::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Index is the clicked label's position, and it picks the tab colour, the one visible list and the
// heading from the same table entry.
void ExamRequestWindow::lblExam_Click(int Index)
{
    for (int i = 0; i < kStationCount; ++i) {
        (*lblExam)[i]->setStyleSheet(i == Index ? kChosenTab : kOtherTab);
        (*lstExams)[i]->setVisible(i == Index);
    }
    lblHeading->setText(QString::fromLatin1(kStations[Index].heading));
}

void ExamRequestWindow::lstExams_ItemCheck(QListWidgetItem *item)
{
    // itemChanged also fires on unchecks, including the one the double-click makes, and those end
    // here.
    if (item->checkState() != Qt::Checked)
        return;
    QListWidget *list = item->listWidget();
    // The station is found by comparing the sending list with each list in lstExams.
    for (int i = 0; i < kStationCount; ++i) {
        if ((*lstExams)[i] == list) {
            lstAddExams->addItem(
                RequestLine::requestedLine(item->text(), list->row(item), QString::fromLatin1(kStations[i].section)));
            return;
        }
    }
}

void ExamRequestWindow::lstAddExams_DblClick()
{
    QListWidgetItem *line = lstAddExams->currentItem();
    if (!line)
        return;
    // The section leads back to the station and the stored position to its catalogue item. An
    // unknown section or a position with no item skips the uncheck, but the line is still removed.
    const int station = stationOf(RequestLine::section(line->text()));
    if (station >= 0) {
        if (QListWidgetItem *exam = (*lstExams)[station]->item(RequestLine::position(line->text())))
            exam->setCheckState(Qt::Unchecked);
    }
    delete lstAddExams->takeItem(lstAddExams->row(line));
}

// Each statement takes the trimmed hospital number; the code, description and section read back
// from the line; the trimmed requesting doctor; and the trimmed employee code. When there is no
// current user, an empty QString is passed as the user.
QStringList ExamRequestWindow::saveStatements() const
{
    const QString hospNo = vb::Trim(txtHospNo->text());
    const QString doctor = vb::Trim(requestingDoctor());
    const QString user = Globals::CurrentUser ? vb::Trim(Globals::CurrentUser->employeecode()) : QString();
    QStringList statements;
    for (int i = 0; i < lstAddExams->count(); ++i) {
        const QString line = lstAddExams->item(i)->text();
        statements << db::statement(QStringLiteral("QUINSET..spQns_Save2LogBook %1,%2,%3,%4,%5,%6"), hospNo,
                                    RequestLine::code(line), RequestLine::description(line),
                                    RequestLine::section(line), doctor, user);
    }
    return statements;
}

void ExamRequestWindow::cmdSave_Click()
{
    const QStringList statements = saveStatements();
    // With no lines the window simply closes; on a database error the message shows and the window
    // stays open with its lines.
    if (!statements.isEmpty()) {
        try {
            // The lines of one request are written together or not at all.
            db::Transaction transaction(Globals::connection());
            for (const QString &statement : statements)
                Globals::connection().execute(statement);
            transaction.commit();
        } catch (const platform::Error &e) {
            MsgBox(e.description(), vbCritical);
            return;
        }
    }
    unloadMe();
}

void ExamRequestWindow::cmdCancel_Click()
{
    unloadMe();
}
