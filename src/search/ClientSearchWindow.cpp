/*
 * Builds the window shared by the two client searches: a heading, a white strip holding the
 * last-name box and the two buttons, the patient grid, and the count label, stacked vertically at
 * a fixed 560 by 470. Keys typed in the name box are turned to capitals, and Enter runs
 * cmdSearch_Click, which wraps the subclass's Search in search::guarded so a database error leaves
 * the window open. Subclasses add their own lists through listLayout, fill grids with bind and
 * refresh the count with showCount.
 */
#include "search/ClientSearchWindow.h"

#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/Controls.h"
#include "controls/TypingLimit.h"
#include "runtime/Runtime.h"
#include "search/Guarded.h"
#include "search/SearchWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A white strip, as the windows' search strip is.
QFrame *whiteStrip(QWidget *parent, const char *name)
{
    auto *strip = platform::makeControl<QFrame>(parent, name);
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    return strip;
}

} // namespace

ClientSearchWindow::ClientSearchWindow(const char *name, const QString &caption, const QString &heading,
                                       const char *nameLabel)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    // The dialog is fixed in size and carries only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label3 = platform::makeControl<QLabel>(this, "Label3", heading);
    Label3->setFont(arial(8.25, true));

    QFrame *Picture1 = whiteStrip(this, "Picture1");
    auto *enterName = platform::makeControl<QLabel>(Picture1, nameLabel, QStringLiteral("Enter Last Name"));
    enterName->setFont(arial(8.25, false));
    txtLastName = platform::makeControl<QLineEdit>(Picture1, "txtLastName");
    // The box is limited to 30 typed characters.
    platform::limitTyping(txtLastName, 30);
    txtLastName->setFont(arial(9, true));
    enterName->setBuddy(txtLastName);
    cmdSearch = platform::makeControl<QPushButton>(Picture1, "cmdSearch");
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    cmdClose = platform::makeControl<QPushButton>(Picture1, "cmdClose", QStringLiteral("&Close"));
    auto *strip = new QHBoxLayout(Picture1);
    strip->addWidget(enterName);
    strip->addWidget(txtLastName, 1);
    strip->addWidget(cmdSearch);
    strip->addWidget(cmdClose);

    grdPatient = platform::makeControl<platform::FlexGrid>(this, "grdPatient");
    // Two rows are the header and one blank row, so the grid shows an empty line before the first
    // search; isResultRow does not count that blank row as a patient.
    grdPatient->setRows(2);
    grdPatient->setFormatString(SearchWindow::PatientHeader);

    QFrame *Frame2 = platform::makeControl<QFrame>(this, "Frame2_1");
    Frame2->setFrameShape(QFrame::StyledPanel);
    auto *countCaption = platform::makeControl<QLabel>(Frame2, "Label5_1", QStringLiteral("No. of Patients Searched"));
    lblNumber = platform::makeControl<QLabel>(Frame2, "lblNumber");
    lblNumber->setFont(arial(8.25, true));
    auto *bottom = new QHBoxLayout(Frame2);
    bottom->addWidget(countCaption);
    bottom->addWidget(lblNumber);
    bottom->addStretch(1);

    m_listLayout = new QVBoxLayout;
    // A stretch of 3 gives the patient grid the larger share of space against any lists a subclass
    // adds to this layout.
    m_listLayout->addWidget(grdPatient, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addWidget(Picture1);
    layout->addLayout(m_listLayout, 1);
    layout->addWidget(Frame2);
    setFixedSize(560, 470);

    // Enter belongs to the name box and the lists, never to a button.
    cmdSearch->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    // The event filter sees Up and Down before the line edit uses them, while KeyFilter handles
    // the typed characters.
    txtLastName->installEventFilter(this);
    KeyFilter::install(txtLastName, [this](int &keyAscii) {
        // Each typed key is passed through UpperKeyAscii, so a name typed in lower case is
        // searched in capitals.
        keyAscii = ModFunc::UpperKeyAscii(keyAscii);
        if (keyAscii == KeyAscii::Enter) {
            // Setting the key to 0 swallows Enter in the box. The search is then called directly,
            // because neither button is auto-default.
            keyAscii = 0;
            cmdSearch_Click();
        }
    });
    connect(cmdSearch, &QPushButton::clicked, this, &ClientSearchWindow::cmdSearch_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ClientSearchWindow::cmdClose_Click);
}

void ClientSearchWindow::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // Focus is set after the base show, so the name box is ready for typing each time the window
    // appears.
    txtLastName->setFocus(Qt::OtherFocusReason);
}

bool ClientSearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtLastName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true consumes the arrow key, so the box's cursor stays put while focus moves
        // into the grid.
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            grdPatient->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

QString ClientSearchWindow::lastName() const
{
    // Surrounding blanks are dropped, so "  CRUZ " is sent as "CRUZ".
    return vb::Trim(txtLastName->text());
}

void ClientSearchWindow::cmdSearch_Click()
{
    // A platform::Error thrown by Search is reported here instead of ending the handler.
    search::guarded([this] { Search(); });
}

void ClientSearchWindow::cmdClose_Click()
{
    unloadMe();
}

void ClientSearchWindow::showCount()
{
    // The header row is not counted: a grid of 5 rows shows 4.
    lblNumber->setText(QString::number(grdPatient->Rows() - 1));
}

void ClientSearchWindow::bind(platform::FlexGrid *grid, const db::Recordset &rows)
{
    // Blocking the grid's signals while binding keeps handlers connected to the grid from treating
    // the moved current cell as the user's choice. Signals resume when quiet is destroyed on
    // return.
    const QSignalBlocker quiet(grid);
    grid->setDataSource(rows);
}
