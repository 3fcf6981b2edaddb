/*
 * Builds the window that the search and inquiry windows derive from. On the left is a menu with
 * the four search boxes, the two buttons and a company panel that stays hidden until lblGo is
 * clicked. On the right is a patient list whose layout subclasses extend, with the count beneath
 * it. Focus events reach eventFilter, which runs the matching GotFocus handler to set SearchCode
 * and put "-" into the boxes that code leaves out. Enter in a box and the Search button both run
 * the subclass's Search through guarded, and a double-click in the company list runs
 * SearchByCompany with that row's account. Form_Load binds the company list, and each show starts
 * in the last-name box.
 */
#include "search/SearchWindow.h"

#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/Controls.h"
#include "controls/TypingLimit.h"
#include "globals/Globals.h"
#include "db/Connection.h"
#include "runtime/Runtime.h"
#include "search/Guarded.h"
#include "search/LinkLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

// Pipes divide the captions of the grid's format string, so an empty patient list gets a blank
// leftmost caption followed by the name and control-number columns.
const QString SearchWindow::PatientHeader = QStringLiteral(
    "   |Lastname                             |Firstname                          |Middlename               |Control No.      ");

namespace {

// White on black, as the window's title strips are.
void inverse(QLabel *label)
{
    // Without auto-fill the label paints no background of its own, so the black Window colour set
    // below would not show.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMargin(3);
}

} // namespace

// m_menuLayout must exist before addSearchBox runs, because that method appends each caption and
// box in call order. The boxes therefore stand last name, first name, hospital number, control
// number from the top.
SearchWindow::SearchWindow(const char *name, const QString &title)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(QStringLiteral("Search Engine"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblTitle = platform::makeControl<QLabel>(this, "lblTitle", title);
    inverse(lblTitle);

    pctMenu = platform::makeControl<QFrame>(this, "pctMenu");
    pctMenu->setFrameShape(QFrame::Panel);
    pctMenu->setAutoFillBackground(true);
    QPalette white = pctMenu->palette();
    white.setColor(QPalette::Window, Qt::white);
    pctMenu->setPalette(white);
    pctMenu->setFixedWidth(300);
    m_menuLayout = new QVBoxLayout(pctMenu);
    auto *category = new QLabel(QStringLiteral("Search Category"), pctMenu);
    QFont bold = category->font();
    bold.setBold(true);
    category->setFont(bold);
    m_menuLayout->addWidget(category);

    // Lengths 30, 30, 8 and 10 cap what each box accepts. Three boxes start with "-" and the
    // first-name box starts empty; the first showEvent then empties the last-name box through its
    // focus handler.
    txtLastName = addSearchBox("txtLastName", QStringLiteral("Enter Last Name :"), 30);
    txtFirstName = addSearchBox("txtFirstName", QStringLiteral("First Name"), 30);
    txtHospNo = addSearchBox("txtHospNo", QStringLiteral("Enter Hospital No. :"), 8);
    txtControlNo = addSearchBox("txtControlNo", QStringLiteral("Enter Control No. :"), 10);
    txtLastName->setText(QStringLiteral("-"));
    txtHospNo->setText(QStringLiteral("-"));
    txtControlNo->setText(QStringLiteral("-"));

    cmdSearch = platform::makeControl<QPushButton>(pctMenu, "cmdSearch", QStringLiteral("&Search"));
    cmdClose = platform::makeControl<QPushButton>(pctMenu, "cmdClose", QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdClose);
    m_menuLayout->addLayout(buttons);

    lblGo = platform::makeControl<LinkLabel>(pctMenu, "lblGo", QStringLiteral("Search By Company >>"));
    QFont link = lblGo->font();
    link.setUnderline(true);
    lblGo->setFont(link);
    QPalette blue = lblGo->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblGo->setPalette(blue);
    m_menuLayout->addWidget(lblGo);

    // The company panel sits inside the menu with stretch 1, so when it is shown it takes the
    // menu's spare height.
    pctCompany = platform::makeControl<QFrame>(pctMenu, "pctCompany");
    pctCompany->setFrameShape(QFrame::Box);
    auto *companyLayout = new QVBoxLayout(pctCompany);
    companyLayout->setContentsMargins(0, 0, 0, 0);
    companyLayout->setSpacing(0);
    lblBack = platform::makeControl<LinkLabel>(pctCompany, "lblBack", QStringLiteral(" Search By Company <<"));
    inverse(lblBack);
    companyLayout->addWidget(lblBack);
    grdCompany = platform::makeControl<platform::FlexGrid>(pctCompany, "grdCompany");
    grdCompany->setFixedCols(0);
    grdCompany->setRows(2);
    grdCompany->setCols(2);
    grdCompany->setTextMatrix(0, 0, QStringLiteral("Code"));
    grdCompany->setTextMatrix(0, 1, QStringLiteral("Company Name"));
    companyLayout->addWidget(grdCompany);
    m_menuLayout->addWidget(pctCompany, 1);
    m_menuLayout->addStretch(0);

    auto *listHeading = new QLabel(QStringLiteral("List of Patients"), this);
    listHeading->setFont(bold);
    grdPatient = platform::makeControl<platform::FlexGrid>(this, "grdPatient");
    grdPatient->setRows(2);
    grdPatient->setCols(7);
    m_listLayout = new QVBoxLayout;
    m_listLayout->addWidget(listHeading);
    m_listLayout->addWidget(grdPatient, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(lblTitle);
    left->addWidget(pctMenu, 1);
    auto *panes = new QHBoxLayout;
    panes->addLayout(left);
    panes->addLayout(m_listLayout, 1);

    auto *countCaption = new QLabel(QStringLiteral("No. of Patients Searched"), this);
    lblNumber = platform::makeControl<QLabel>(this, "lblNumber");
    lblNumber->setFont(bold);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(countCaption);
    bottom->addWidget(lblNumber);
    bottom->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(bottom);
    setFixedSize(960, 600);

    // Enter belongs to the boxes and the lists, never to a button.
    cmdSearch->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    connect(cmdSearch, &QPushButton::clicked, this, &SearchWindow::cmdSearch_Click);
    connect(cmdClose, &QPushButton::clicked, this, &SearchWindow::cmdClose_Click);
    connect(lblGo, &LinkLabel::Click, this, &SearchWindow::lblGo_Click);
    connect(lblBack, &LinkLabel::Click, this, &SearchWindow::lblBack_Click);
    connect(grdCompany, &platform::FlexGrid::KeyDown, this, &SearchWindow::grdCompany_KeyDown);
    connect(grdCompany, &platform::FlexGrid::DblClick, this, &SearchWindow::grdCompany_DblClick);
}

// Adds a caption and its box to the menu and hooks the box twice. The window filters the box's
// events, so focus and arrow keys reach eventFilter. The key filter turns each typed character
// into a capital. Enter is zeroed before cmdSearch_Click runs, so the box never receives it;
// typing santos and then Enter sends SANTOS to Search.
QLineEdit *SearchWindow::addSearchBox(const char *name, const QString &caption, int maxLength)
{
    auto *label = new QLabel(caption, pctMenu);
    auto *box = platform::makeControl<QLineEdit>(pctMenu, name);
    platform::limitTyping(box, maxLength);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    box->setFont(font);
    label->setBuddy(box);
    m_menuLayout->addWidget(label);
    m_menuLayout->addWidget(box);
    box->installEventFilter(this);
    KeyFilter::install(box, [this](int &keyAscii) {
        keyAscii = ModFunc::UpperKeyAscii(keyAscii);
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            cmdSearch_Click();
        }
    });
    return box;
}

// The company list is bound inside guarded, so a failed query still lets the window load. The
// width check below then finds the designed two columns and leaves the widths as they are.
void SearchWindow::Form_Load()
{
    pctCompany->hide();
    guarded([this] { grdCompany->setDataSource(Globals::connection().open(companyListStatement())); });
    // The name is what the clerk reads; code and account stay narrow.
    if (grdCompany->Cols() == 3) {
        grdCompany->setColWidth(0, 48);
        grdCompany->setColWidth(1, 150);
        grdCompany->setColWidth(2, 56);
    }
}

void SearchWindow::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    txtLastName->setFocus(Qt::OtherFocusReason);
    // The rule of the first box runs also where the window system gives no focus.
    txtLastName_GotFocus();
}

// Focus-in events are only noted and then passed to the base form, so the box still takes the
// focus. Up or Down in the last-name box moves the focus to the patient list and returns true, so
// the box never sees that key.
bool SearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtLastName)
            txtLastName_GotFocus();
        else if (watched == txtFirstName)
            txtFirstName_GotFocus();
        else if (watched == txtHospNo)
            txtHospNo_GotFocus();
        else if (watched == txtControlNo)
            txtControlNo_GotFocus();
    } else if (event->type() == QEvent::KeyPress && watched == txtLastName) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            grdPatient->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void SearchWindow::setDashes(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes)
        box->setText(QStringLiteral("-"));
}

// Last name and hospital number both send "0" and differ only in which box holds "-". Control
// number sends "1", and first name sends "2" together with the last name. Each handler empties its
// own box except the first-name one, which keeps its text and puts "-" into neither name box.
void SearchWindow::txtLastName_GotFocus()
{
    SearchCode = QStringLiteral("0");
    txtLastName->clear();
    setDashes({txtHospNo, txtControlNo});
}

void SearchWindow::txtFirstName_GotFocus()
{
    SearchCode = QStringLiteral("2");
    setDashes({txtHospNo, txtControlNo});
}

void SearchWindow::txtHospNo_GotFocus()
{
    SearchCode = QStringLiteral("0");
    txtHospNo->clear();
    setDashes({txtLastName, txtControlNo});
}

// Entering this box after a name search leaves SearchCode "1", this box empty, and both the
// last-name and hospital-number boxes holding "-".
void SearchWindow::txtControlNo_GotFocus()
{
    SearchCode = QStringLiteral("1");
    txtControlNo->clear();
    setDashes({txtLastName, txtHospNo});
}

// The text is trimmed, but a box holding "-" comes back as "-", not as an empty string, so a
// search receives the dash.
QString SearchWindow::lastName() const { return vb::Trim(txtLastName->text()); }
QString SearchWindow::firstName() const { return vb::Trim(txtFirstName->text()); }
QString SearchWindow::hospNo() const { return vb::Trim(txtHospNo->text()); }
QString SearchWindow::controlNo() const { return vb::Trim(txtControlNo->text()); }

void SearchWindow::cmdSearch_Click()
{
    guarded([this] { Search(); });
}

void SearchWindow::cmdClose_Click()
{
    unloadMe();
}

// Puts "-" into all three name and number boxes so that none keeps text from a name search.
// SearchCode stays as it was, and the first-name box keeps its text.
void SearchWindow::lblGo_Click()
{
    pctCompany->show();
    lblGo->hide();
    setDashes({txtLastName, txtHospNo, txtControlNo});
    grdCompany->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::lblBack_Click()
{
    pctCompany->hide();
    lblGo->show();
}

// Jumps to the first company whose name in column 1 starts with the pressed letter. Qt's codes for
// A to Z equal the capital letters' character codes, so pressing m gives 'M', and the
// case-sensitive match finds only names that begin with a capital M. Keys outside A to Z, a
// current header row, or fewer than two columns return early and leave the key to the grid.
void SearchWindow::grdCompany_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    if (grdCompany->Row() == 0 || KeyCode < Qt::Key_A || KeyCode > Qt::Key_Z || grdCompany->Cols() < 2)
        return;
    const QChar letter(KeyCode);
    for (int row = 1; row < grdCompany->Rows(); ++row) {
        if (grdCompany->TextMatrix(row, 1).startsWith(letter, Qt::CaseSensitive)) {
            grdCompany->setRow(row);
            grdCompany->setTopRow(row);
            grdCompany->setColSel(grdCompany->Cols() - 1);
            break;
        }
    }
    // The letter is the jump; the grid does not move on by itself.
    KeyCode = 0;
}

// Needs a data row and a third column, which holds the account code; the code is trimmed before
// SearchByCompany gets it.
void SearchWindow::grdCompany_DblClick()
{
    if (grdCompany->Row() < 1 || grdCompany->Cols() < 3)
        return;
    const QString account = vb::Trim(grdCompany->TextMatrix(grdCompany->Row(), 2));
    guarded([&] { SearchByCompany(account); });
}

void SearchWindow::showPatients(const db::Recordset &rows)
{
    // Binding moves the current cell; that is no patient chosen by the user.
    const QSignalBlocker quiet(grdPatient);
    grdPatient->setDataSource(rows);
}

// Signals are blocked here too, so clearing the list does not reach the handlers that watch the
// patient list.
void SearchWindow::showNoPatients()
{
    const QSignalBlocker quiet(grdPatient);
    grdPatient->Clear();
    grdPatient->setRows(2);
    grdPatient->setFormatString(PatientHeader);
}

// A list with a header and three patients has four rows and shows 3.
void SearchWindow::showCount()
{
    lblNumber->setText(QString::number(grdPatient->Rows() - 1));
}

void SearchWindow::guarded(const std::function<void()> &work)
{
    search::guarded(work);
}
