/*
 * Searches the master patient index by name or hospital number and passes the picked row on,
 * either to the registration window or to a printed report, as the static form type chosen by the
 * opener decides. The opener's settings are static members, so they outlast each opening, and the
 * hospital number of the last pick can still be read once the window is gone. Search fills the
 * grid from a stored procedure. Enter on the grid, the Select button and a double click all lead
 * to pick, which reads column 3 of the current row. Each key first passes through a form-level
 * preview into Form_KeyPress.
 */
#include "registration/frmOutPatientIndex.h"

#include "common/KeyAscii.h"
#include "common/KeyFilter.h"
#include "common/ModFunc.h"
#include "controls/Controls.h"
#include "controls/FlexGrid.h"
#include "controls/MsgBox.h"
#include "controls/ScriptHost.h"
#include "controls/Validation.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "registration/FormKeyPreview.h"
#include "registration/frmRegistration.h"
#include "reports/ModFuncReports.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace platform;

QString frmOutPatientIndex::s_formType;
int frmOutPatientIndex::s_returnColumn = 0;
QString frmOutPatientIndex::s_lastName;
QString frmOutPatientIndex::s_firstName;
QString frmOutPatientIndex::s_middleName;
QString frmOutPatientIndex::s_sex;
QString frmOutPatientIndex::s_birthdate;
QString frmOutPatientIndex::s_hospNumber;

namespace {

// This is also the header text of column 3, and pick compares against it to tell a header-only
// list from a real patient row.
const QString kHospitalColumn = QStringLiteral("Hospital #");
// The list's columns before the first search; the search procedures answer the same.
const QStringList kColumns{QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name"),
                           kHospitalColumn, QStringLiteral("Sex"), QStringLiteral("Birth Date"),
                           QStringLiteral("Address"), QStringLiteral("Last Visit")};
// Designed widths in twips (15 to a pixel).
const int kColumnTwips[] = {2000, 2000, 2000, 1500, 1500, 1500, 2500, 1500};

} // namespace

frmOutPatientIndex::frmOutPatientIndex()
{
    setObjectName(QStringLiteral("frmOutPatientIndex"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *strip = new QLabel(QStringLiteral("Out Patient Index"), this);
    QFont stripFont = strip->font();
    stripFont.setBold(true);
    stripFont.setPointSize(stripFont.pointSize() + 4);
    strip->setFont(stripFont);
    layout->addWidget(strip);

    auto *fraSearcher = makeControl<QGroupBox>(this, "fraSearcher");
    auto *grid = new QGridLayout(fraSearcher);
    txtName = makeControl<ControlArray<QLineEdit>>(this, "txtName");
    const QStringList labels{QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name")};
    // Index 0 is the last name, 1 the first name and 2 the middle name. Each box has the name key
    // filter, and any edit enables Search.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(labels.at(i), fraSearcher), 0, i);
        QLineEdit *box = txtName->add(fraSearcher);
        grid->addWidget(box, 1, i);
        KeyFilter::install(box, KeyFilter::nameKeys());
        connect(box, &QLineEdit::textChanged, this, &frmOutPatientIndex::txtName_Change);
    }
    grid->addWidget(new QLabel(QStringLiteral("Hospital #"), fraSearcher), 0, 3);
    txtHospitalNumber = makeControl<QLineEdit>(fraSearcher, "txtHospitalNumber");
    grid->addWidget(txtHospitalNumber, 1, 3);
    layout->addWidget(fraSearcher);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Note: Type the First few letters of the patient's First Name, Last "
                                                 "Name or Middle Name then click the Search Button or press Alt  S."),
                                  this),
                       1);
    Command1 = makeControl<ControlArray<QPushButton>>(this, "Command1");
    for (const QString &caption : {QStringLiteral("&Search"), QStringLiteral("&Select"), QStringLiteral("&Exit"),
                                   QStringLiteral("&New")}) {
        QPushButton *button = Command1->add(this, caption);
        // Clicking one of these buttons does not run the check of the box being left, so Exit or
        // New still work while a name box holds text its check would refuse.
        setCausesValidation(button, false);
        buttons->addWidget(button);
    }
    (*Command1)[0]->setEnabled(false);
    (*Command1)[1]->setEnabled(false);
    // Command1_Click chooses the action by index: 0 Search, 1 Select, 2 Exit, 3 New. Search starts
    // disabled until a name changes, and Select until a search has run.
    connect(Command1, &ControlArrayBase::Click, this, &frmOutPatientIndex::Command1_Click);
    layout->addLayout(buttons);

    auto *banner = new QLabel(QStringLiteral("Patient Listing"), this);
    banner->setStyleSheet(QStringLiteral("background: black; color: white; font-weight: bold; padding: 2px"));
    layout->addWidget(banner);
    grdPatient = makeControl<FlexGrid>(this, "grdPatient");
    grdPatient->setFixedCols(0);
    grdPatient->setMinimumSize(900, 300);
    connect(grdPatient, &FlexGrid::DblClick, this, &frmOutPatientIndex::grdPatient_DblClick);
    layout->addWidget(grdPatient);

    // Tab goes across the three name boxes, then the four buttons in index order, then the grid,
    // and only after that to the hospital-number box.
    QWidget::setTabOrder((*txtName)[0], (*txtName)[1]);
    QWidget::setTabOrder((*txtName)[1], (*txtName)[2]);
    QWidget::setTabOrder((*txtName)[2], (*Command1)[0]);
    for (int i = 1; i < 4; ++i)
        QWidget::setTabOrder((*Command1)[i - 1], (*Command1)[i]);
    QWidget::setTabOrder((*Command1)[3], grdPatient);
    QWidget::setTabOrder(grdPatient, txtHospitalNumber);

    // The name check works on a copy of the text: the box keeps what was typed.
    onValidate((*txtName)[0], [this] { return ModFunc::ValidateLastName((*txtName)[0]->text(), false); });
    // The middle name runs the same check as the last name with its second argument set to true.
    // The first-name box has no check.
    onValidate((*txtName)[2], [this] { return ModFunc::ValidateLastName((*txtName)[2]->text(), true); });

    // The preview passes each key, with its control, to Form_KeyPress, which can change the key or
    // set it to zero before the box sees it.
    m_keys = new registration::FormKeyPreview(this, [this](QWidget *control, int &keyAscii) {
        Form_KeyPress(control, keyAscii);
    });
}

void frmOutPatientIndex::setSearchText(const QString &text)
{
    load();
    (*txtName)[0]->setText(text);
}

void frmOutPatientIndex::Form_Load()
{
    (*Command1)[3]->setEnabled(false);
    // The form type serves as both the title and the mode. New is shown only in "NEW REGISTRATION"
    // mode, and it stays disabled until search enables it.
    setWindowTitle(s_formType);
    (*Command1)[3]->setVisible(vb::UCase(s_formType) == QLatin1String("NEW REGISTRATION"));
    // clearList gives the grid its eight header columns, so the loop sets one width per kColumns
    // entry. Dividing by 15 turns twips into pixels: 2000 becomes 133.
    clearList();
    for (int c = 0; c < grdPatient->Cols(); ++c)
        grdPatient->setColWidth(c, kColumnTwips[c] / 15);
}

void frmOutPatientIndex::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The window is centred on the primary screen's free area each time it is shown. If there is
    // no primary screen, its position is left alone.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    (*txtName)[0]->setFocus();
}

void frmOutPatientIndex::clearList()
{
    // Only the header row is left, so a pick on an emptied list reads the header text and is
    // refused.
    grdPatient->setRows(1);
    grdPatient->setCols(int(kColumns.size()));
    for (int c = 0; c < kColumns.size(); ++c)
        grdPatient->setTextMatrix(0, c, kColumns.at(c));
}

void frmOutPatientIndex::Form_KeyPress(QWidget *control, int &keyAscii)
{
    // Enter is always used up here. On the grid it picks the row, on a button it clicks it, and
    // anywhere else it becomes a Tab, so Enter walks through the fields.
    if (keyAscii == KeyAscii::Enter) {
        keyAscii = 0;
        if (control == grdPatient) {
            pick();
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            // A pressed button moves the focus where its work leaves it.
            button->click();
        } else {
            Globals::ScriptHost->SendKeys(QStringLiteral("{tab}"));
        }
        return;
    }
    // An apostrophe is dropped entirely. Every other key goes through ModFunc::UpperKeyAscii.
    if (keyAscii == '\'') {
        keyAscii = 0;
        return;
    }
    keyAscii = ModFunc::UpperKeyAscii(keyAscii);
}

void frmOutPatientIndex::txtName_Change()
{
    (*Command1)[0]->setEnabled(true);
}

void frmOutPatientIndex::grdPatient_DblClick()
{
    pick();
}

void frmOutPatientIndex::Command1_Click(int Index)
{
    switch (Index) {
    case 0: search(); break;
    case 1: pick(); break;
    case 2: exitWindow(); break;
    case 3: newPatient(); break;
    default: break;
    }
}

// A non-empty hospital-number box wins, and the name boxes are then ignored. Emptiness is tested
// before trimming, so a box of spaces alone runs the by-number search with an empty value. New is
// enabled and Search disabled before the query. Select is enabled afterwards whatever happened,
// even after an error.
void frmOutPatientIndex::search()
{
    (*Command1)[3]->setEnabled(true);
    (*Command1)[0]->setEnabled(false);
    const QString text =
        !txtHospitalNumber->text().isEmpty()
            ? db::statement(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch_ByHospNum %1"),
                            vb::Trim(txtHospitalNumber->text()))
            : db::statement(QStringLiteral("Patient_Data..sp_AOPD_MasterPatientSearch %1,%2,%3"),
                            vb::Trim((*txtName)[0]->text()), vb::Trim((*txtName)[1]->text()),
                            vb::Trim((*txtName)[2]->text()));
    try {
        const db::Recordset patients = Globals::connection().open(text);
        if (patients.bof() && patients.eof()) {
            // No rows left from an earlier search for a pick to act on.
            clearList();
            grdPatient->setEnabled(false);
            MsgBox(QStringLiteral("No Patients Found."), vbInformation, QStringLiteral("Message"));
        } else {
            grdPatient->setEnabled(true);
            // Focus moves to the grid only while it is visible, so Enter then picks the current
            // row through Form_KeyPress.
            if (grdPatient->isVisible())
                grdPatient->setFocus();
            grdPatient->setDataSource(patients);
        }
    } catch (const platform::Error &e) {
        // A database error leaves the grid as the previous search left it.
        MsgBox(e.description(), vbCritical, QStringLiteral("Message"));
    }
    (*Command1)[1]->setEnabled(true);
}

void frmOutPatientIndex::pick()
{
    // A return column outside the grid is ignored. Either way the hospital number is always read
    // from column 3 of the current row, not from the chosen column.
    if (s_returnColumn >= 0 && s_returnColumn < grdPatient->Cols())
        grdPatient->setCol(s_returnColumn);
    s_hospNumber = grdPatient->Cols() > 3 ? grdPatient->TextMatrix(grdPatient->Row(), 3) : QString();
    // When only the header row is left, the current row is the header, whose column 3 reads
    // "Hospital #", so nothing is picked.
    if (s_hospNumber == kHospitalColumn) {
        MsgBox(QStringLiteral("Sorry There Are No Names On The List..."), vbExclamation, QStringLiteral("Input Check"));
        return;
    }
    const QString mode = vb::UCase(s_formType);
    if (mode == QLatin1String("NEW REGISTRATION")) {
        // The registration instance is set up before this window unloads. Its own checks compare
        // in upper case, so "New" counts as NEW. If SearchPatient declines or throws, that
        // instance is unloaded rather than shown.
        auto &registration = Forms::instance<frmRegistration>();
        registration.setFormType(QStringLiteral("New"));
        registration.setHospNum(s_hospNumber);
        registration.setAdmissionNumber(QStringLiteral("(TO BE GENERATED)"));
        unloadMe();
        bool open = false;
        try {
            open = registration.SearchPatient();
        } catch (const platform::Error &e) {
            MsgBox(e.description(), vbCritical, QStringLiteral("Message"));
        }
        if (open)
            registration.showModal();
        else
            Forms::unload<frmRegistration>();
    } else if (mode == QLatin1String("OUT PATIENT INDEX")) {
        // In report mode this window unloads first, and the OutPatientIndex report is then
        // prepared with the picked hospital number as its only value.
        unloadMe();
        ModFunc::PrepareReport(QStringLiteral("QuinSet"), vb::AppPath() + QStringLiteral("\\OutPatientIndex.rpt"),
                               {s_hospNumber});
        ModFunc::ShowReport(false, QStringLiteral("Out Patient Index"), false);
    }
}

void frmOutPatientIndex::newPatient()
{
    // Using "NEW" as both the form type and the hospital number makes the registration Form_Load
    // start a blank patient and makes SaveData draw a fresh hospital number.
    auto &registration = Forms::instance<frmRegistration>();
    registration.setFormType(QStringLiteral("NEW"));
    registration.setHospNum(QStringLiteral("NEW"));
    registration.setAdmissionNumber(QStringLiteral("(TO BE GENERATED)"));
    unloadMe();
    registration.showModal();
}

void frmOutPatientIndex::exitWindow()
{
    // Any answer other than Cancel unloads the window.
    if (MsgBox(QStringLiteral("Are you sure to close this program?"), vbQuestion | vbOKCancel,
               QStringLiteral("OPD Registration System"))
        != vbCancel)
        unloadMe();
}
