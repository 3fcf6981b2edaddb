/*
 * A window for entering a new patient record: name, civil status, sex, birth date with the age
 * derived from it, address, nationality, contacts and employer. Key filters on each box put text
 * in capitals, limit the name boxes to letters, hyphen and blank, and turn Enter into Tab. The
 * town, nationality and company boxes are locked and are filled through the shared code search.
 * Save stays disabled until a first name is typed; cmdSave_Click sends one stored-procedure call
 * built by saveStatement and closes the window only on success.
 */
#include "registration/frmDataEntry.h"

#include "codesearch/clsCodeSearch.h"
#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/Controls.h"
#include "controls/MaskedBox.h"
#include "controls/MsgBox.h"
#include "controls/ScriptHost.h"
#include "controls/TypingLimit.h"
#include "controls/Validation.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace platform;

namespace {

// The mask's text when nothing was typed: blanks in the digit places around the slashes.
const QString kEmptyBirth = QStringLiteral("  /  /    ");

QLineEdit *box(QWidget *parent, const char *name, int maxLength = 0, bool locked = false)
{
    auto *edit = makeControl<QLineEdit>(parent, name);
    // A maxLength of zero means no typing limit.
    if (maxLength > 0)
        platform::limitTyping(edit, maxLength);
    edit->setReadOnly(locked);
    return edit;
}

void sendTab()
{
    // Moves focus by sending a Tab keystroke through the script host, so Enter acts as Tab in the
    // boxes that use this.
    Globals::ScriptHost->SendKeys(QStringLiteral("{TAB}"));
}

// Capitals A to Z, Backspace, hyphen and blank; Enter moves on; the rest beeps.
KeyFilter::Handler nameBoxKeys()
{
    return [](int &keyAscii) {
        // Lower-case letters become capitals first, so the check below only has to accept A to Z.
        keyAscii = ModFunc::UpperKeyAscii(keyAscii);
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            sendTab();
        } else if (!((keyAscii >= 'A' && keyAscii <= 'Z') || keyAscii == KeyAscii::Backspace || keyAscii == '-'
                     || keyAscii == ' ')) {
            keyAscii = 0;
            QApplication::beep();
        }
    };
}

// Every key in capitals; Enter moves on.
KeyFilter::Handler upperBoxKeys()
{
    return [](int &keyAscii) {
        keyAscii = ModFunc::UpperKeyAscii(keyAscii);
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            sendTab();
        }
    };
}

// Keys as typed; Enter moves on.
KeyFilter::Handler enterMovesOn()
{
    return [](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            sendTab();
        }
    };
}

// A name box holding only "-" or one blank is cleared; answers whether it was.
bool clearPlaceholder(QLineEdit *edit)
{
    const QString text = edit->text();
    // Cleared so that a name cannot start with a hyphen or blank. Clearing fires the change
    // handler again, which then finds an empty box and stops.
    if (text == QLatin1String("-") || text == QLatin1String(" ")) {
        edit->clear();
        return true;
    }
    return false;
}

// Runs a handler when the focus leaves a control, whatever takes it.
class FocusOut : public QObject
{
public:
    FocusOut(QWidget *control, std::function<void()> handler) : QObject(control), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is not consumed, so the control still loses focus in the usual way.
        if (event->type() == QEvent::FocusOut)
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

frmDataEntry::frmDataEntry()
{
    setObjectName(QStringLiteral("frmDataEntry"));
    setWindowTitle(QStringLiteral("Data Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);

    auto *fraName = new QGroupBox(QStringLiteral("Patient's Name"), this);
    auto *names = new QGridLayout(fraName);
    txtSname = box(fraName, "txtSname", 15);
    txtFname = box(fraName, "txtFname", 20);
    txtMname = box(fraName, "txtMname", 15);
    cboSuffix = makeControl<QComboBox>(fraName, "cboSuffix");
    cboSuffix->setEditable(true);
    cboSuffix->addItems({"JR.", "SR.", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"});
    // No suffix is chosen at first; the box stays editable for suffixes not in the list.
    cboSuffix->setCurrentIndex(-1);
    names->addWidget(new QLabel(QStringLiteral("Last Name "), fraName), 0, 0);
    names->addWidget(new QLabel(QStringLiteral("First Name  "), fraName), 0, 1);
    names->addWidget(new QLabel(QStringLiteral("Suffix"), fraName), 0, 2);
    names->addWidget(new QLabel(QStringLiteral("Middle Name "), fraName), 0, 3);
    names->addWidget(txtSname, 1, 0);
    names->addWidget(txtFname, 1, 1);
    names->addWidget(cboSuffix, 1, 2);
    names->addWidget(txtMname, 1, 3);
    layout->addWidget(fraName);

    auto *personal = new QHBoxLayout;
    auto *fraStatus = new QGroupBox(QStringLiteral("Civil Status"), this);
    auto *statusLayout = new QVBoxLayout(fraStatus);
    // The index order here is Single, Married, Separated, Widow/er, and for sex Male, Female;
    // saveStatement maps the saved codes from these indexes.
    optStatus = makeControl<ControlArray<QRadioButton>>(this, "optStatus");
    for (const char *caption : {"Single", "Married", "Separated", "Widow/er"})
        statusLayout->addWidget(optStatus->add(fraStatus, QString::fromLatin1(caption)));
    auto *fraSex = new QGroupBox(QStringLiteral("Sex"), this);
    auto *sexLayout = new QVBoxLayout(fraSex);
    optSex = makeControl<ControlArray<QRadioButton>>(this, "optSex");
    for (const char *caption : {"Male", "Female"})
        sexLayout->addWidget(optSex->add(fraSex, QString::fromLatin1(caption)));
    personal->addWidget(fraStatus);
    personal->addWidget(fraSex);
    auto *birth = new QGridLayout;
    mskBirth = makeControl<MaskedBox>(this, "mskBirth");
    mskBirth->setMask(QStringLiteral("##/##/####"));
    // Age is read-only; it is only computed from the birth date.
    txtAge = box(this, "txtAge", 0, true);
    birth->addWidget(new QLabel(QStringLiteral("Birth Date"), this), 0, 0);
    birth->addWidget(mskBirth, 0, 1);
    birth->addWidget(new QLabel(QStringLiteral("Age"), this), 1, 0);
    birth->addWidget(txtAge, 1, 1);
    personal->addLayout(birth);
    layout->addLayout(personal);

    auto *fraAddress = new QGroupBox(QStringLiteral("Address"), this);
    auto *address = new QGridLayout(fraAddress);
    txtStreet = box(fraAddress, "txtStreet", 30);
    txtBarangay = box(fraAddress, "txtBarangay", 30);
    // Zip code and town are locked and are filled only by cmdTown.
    txtZipCode = box(fraAddress, "txtZipCode", 15, true);
    txtTown = box(fraAddress, "txtTown", 0, true);
    cmdTown = makeControl<QPushButton>(fraAddress, "cmdTown", QStringLiteral("..."));
    address->addWidget(new QLabel(QStringLiteral("House No./Street"), fraAddress), 0, 0);
    address->addWidget(txtStreet, 0, 1, 1, 3);
    address->addWidget(new QLabel(QStringLiteral("Barangay"), fraAddress), 1, 0);
    address->addWidget(txtBarangay, 1, 1, 1, 3);
    address->addWidget(new QLabel(QStringLiteral("Province/Town"), fraAddress), 2, 0);
    address->addWidget(txtZipCode, 2, 1);
    address->addWidget(txtTown, 2, 2);
    address->addWidget(cmdTown, 2, 3);
    layout->addWidget(fraAddress);

    auto *other = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString &label, QWidget *control) {
        other->addWidget(new QLabel(label, this), row, 0);
        other->addWidget(control, row++, 1, 1, 2);
    };
    txtNation = box(this, "txtNation", 0, true);
    txtNationID = box(this, "txtNationID", 15, true);
    // The nationality code stays hidden and is only sent with the save.
    txtNationID->setVisible(false);
    cmdNation = makeControl<QPushButton>(this, "cmdNation", QStringLiteral("..."));
    other->addWidget(new QLabel(QStringLiteral("Nationality"), this), row, 0);
    other->addWidget(txtNation, row, 1);
    other->addWidget(cmdNation, row++, 2);
    txtTelNo = box(this, "txtTelNo", 15);
    txtSpouse = box(this, "txtSpouse", 40);
    txtFather = box(this, "txtFather", 40);
    txtMother = box(this, "txtMother", 40);
    txtWork = box(this, "txtWork", 30);
    txtSSS = box(this, "txtSSS", 15);
    addRow(QStringLiteral("Res. Tel. Number"), txtTelNo);
    addRow(QStringLiteral("Spouse's Name"), txtSpouse);
    addRow(QStringLiteral("Father's Name"), txtFather);
    addRow(QStringLiteral("Mother's Name"), txtMother);
    addRow(QStringLiteral("Nature of Work"), txtWork);
    addRow(QStringLiteral("SSS/GSIS No."), txtSSS);
    txtCode = box(this, "txtCode", 15, true);
    txtCompany = box(this, "txtCompany", 0, true);
    cmdCompany = makeControl<QPushButton>(this, "cmdCompany", QStringLiteral("..."));
    addRow(QStringLiteral("Company Code"), txtCode);
    other->addWidget(new QLabel(QStringLiteral("Company Name"), this), row, 0);
    other->addWidget(txtCompany, row, 1);
    other->addWidget(cmdCompany, row++, 2);
    layout->addLayout(other);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = makeControl<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = makeControl<QPushButton>(this, "cmdClose", QStringLiteral("&Cancel"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // Tab order follows data entry: names, status, sex, birth date, address and contacts, then
    // Save and Cancel. The locked boxes and search buttons come last.
    QList<QWidget *> order{txtSname, txtFname, cboSuffix, txtMname};
    for (int i = 0; i < optStatus->count(); ++i)
        order << (*optStatus)[i];
    for (int i = 0; i < optSex->count(); ++i)
        order << (*optSex)[i];
    order << mskBirth << txtStreet << txtBarangay << txtTelNo << txtSpouse << txtFather << txtMother << txtWork
          << txtSSS << cmdSave << cmdClose << txtAge << txtZipCode << txtTown << cmdTown << txtNation << cmdNation
          << txtCode << txtCompany << cmdCompany;
    // Each widget is chained after the previous one in the list.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    for (QLineEdit *edit : {txtSname, txtFname, txtMname})
        KeyFilter::install(edit, nameBoxKeys());
    for (QLineEdit *edit : {txtStreet, txtBarangay, txtTelNo, txtSpouse, txtFather, txtMother, txtWork, txtSSS})
        KeyFilter::install(edit, upperBoxKeys());
    KeyFilter::install(cboSuffix, enterMovesOn());
    KeyFilter::install(mskBirth, enterMovesOn());
    KeyFilter::install(txtNation, KeyFilter::upperCase());
    // Enter in the company box searches with the typed text instead of moving on.
    KeyFilter::install(txtCompany, [this](int &keyAscii) {
        if (keyAscii == KeyAscii::Enter) {
            keyAscii = 0;
            txtCompany_Enter();
        }
    });

    // Cancel can be clicked without running the last-name check, so a blank last name does not
    // trap the user in the window.
    setCausesValidation(cmdClose, false);
    // A blank or all-blank last name fails the check and shows a message.
    onValidate(txtSname, [this] {
        if (!vb::Trim(txtSname->text()).isEmpty())
            return true;
        MsgBox(QStringLiteral("Cannot accept blank entry."), vbExclamation, QStringLiteral("Message"));
        return false;
    });
    // Age is recomputed whenever the birth box loses focus, whatever takes the focus.
    new FocusOut(mskBirth, [this] { mskBirth_LostFocus(); });

    connect(txtSname, &QLineEdit::textChanged, this, &frmDataEntry::txtSname_Change);
    connect(txtFname, &QLineEdit::textChanged, this, &frmDataEntry::txtFname_Change);
    connect(txtMname, &QLineEdit::textChanged, this, &frmDataEntry::txtMname_Change);
    connect(cmdTown, &QPushButton::clicked, this, &frmDataEntry::cmdTown_Click);
    connect(cmdNation, &QPushButton::clicked, this, &frmDataEntry::cmdNation_Click);
    connect(cmdCompany, &QPushButton::clicked, this, &frmDataEntry::cmdCompany_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmDataEntry::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDataEntry::cmdClose_Click);
}

void frmDataEntry::Form_Load()
{
    // Defaults are Single and Male; Save waits until a first name is typed.
    optStatus->setChecked(0);
    optSex->setChecked(0);
    cmdSave->setEnabled(false);
}

void frmDataEntry::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // Centres the window on the primary screen each time it is shown. With no screen, the window
    // stays where it is.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmDataEntry::txtSname_Change()
{
    clearPlaceholder(txtSname);
}

void frmDataEntry::txtFname_Change()
{
    clearPlaceholder(txtFname);
    // A record without a first name cannot be saved, also once the name is erased.
    cmdSave->setEnabled(!vb::Trim(txtFname->text()).isEmpty());
}

void frmDataEntry::txtMname_Change()
{
    clearPlaceholder(txtMname);
}

void frmDataEntry::mskBirth_LostFocus()
{
    const QString birth = mskBirth->Text();
    // An untouched mask leaves the age as it was.
    if (birth == kEmptyBirth)
        return;
    // An impossible date (a month above 12) has no age.
    txtAge->setText(vb::IsDate(birth) ? QString::number(ModFunc::AgeInYears(birth)) : QString());
}

void frmDataEntry::cmdTown_Click()
{
    // A cancelled search leaves the boxes unchanged.
    if (!Globals::CodeSearch->SearchListing(QString(), codesearch::clsCodeSearch::Address))
        return;
    const auto &address = Globals::CodeSearch->AddressRecord;
    txtZipCode->setText(address.ResultCode);
    // Shown as "Town, Province"; only the zip code box goes into the save.
    txtTown->setText(address.Town + QStringLiteral(", ") + address.Province);
}

void frmDataEntry::cmdNation_Click()
{
    if (!Globals::CodeSearch->SearchListing(QString(), codesearch::clsCodeSearch::Nationality))
        return;
    txtNationID->setText(Globals::CodeSearch->NationalityRecord.ResultCode);
    txtNation->setText(Globals::CodeSearch->NationalityRecord.Nationality);
}

void frmDataEntry::cmdCompany_Click()
{
    if (!Globals::CodeSearch->SearchListing(QString(), codesearch::clsCodeSearch::Company))
        return;
    txtCode->setText(Globals::CodeSearch->CompanyRecord.ResultCode);
    txtCompany->setText(Globals::CodeSearch->CompanyRecord.CompanyName);
}

void frmDataEntry::txtCompany_Enter()
{
    try {
        // This search starts from the typed text, and only the name box is rewritten.
        if (Globals::CodeSearch->SearchListing(txtCompany->text(), codesearch::clsCodeSearch::Company))
            txtCompany->setText(Globals::CodeSearch->CompanyRecord.CompanyName);
    } catch (const platform::Error &e) {
        // A search error is shown, and the box keeps its typed text.
        MsgBox(e.description(), vbCritical);
    }
}

QString frmDataEntry::saveStatement() const
{
    const auto t = [](const QLineEdit *edit) { return vb::Trim(edit->text()); };
    // Civil status is sent as "1" to "4" by button index. With no button checked, an empty text is
    // sent.
    static const char *const kStatus[] = {"1", "2", "3", "4"};
    const int status = optStatus->checkedIndex();
    const QString statusCode = status >= 0 ? QString::fromLatin1(kStatus[status]) : QString();
    // Any sex other than the second button, including no choice, is sent as "M".
    const QString sexCode = optSex->checkedIndex() == 1 ? QStringLiteral("F") : QStringLiteral("M");
    // Every value is trimmed except the birth mask text, which is sent as shown, blanks included
    // when nothing was typed.
    return db::statement(QStringLiteral("QUINSET..spQns_NewRecord (%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,"
                                        "%15,%16,%17,%18)"),
                         t(txtSname), t(txtFname), t(txtMname), t(txtCode), t(txtStreet), t(txtBarangay),
                         t(txtZipCode), sexCode, mskBirth->Text(), statusCode, t(txtWork), t(txtAge), t(txtTelNo),
                         t(txtSSS), t(txtNationID), t(txtSpouse), t(txtFather), t(txtMother));
}

void frmDataEntry::cmdSave_Click()
{
    try {
        Globals::connection().execute(saveStatement());
    } catch (const platform::Error &e) {
        // Nothing was saved; everything typed stays for another try.
        MsgBox(e.description(), vbCritical);
        return;
    }
    MsgBox(QStringLiteral("Record successfully saved."));
    // The window closes only after the success message is dismissed.
    unloadMe();
}

void frmDataEntry::cmdClose_Click()
{
    unloadMe();
}
