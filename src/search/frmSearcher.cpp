/*
 * Implements a search window whose behaviour is chosen by the text in Globals::SearchModeKey. The
 * constructor adds patient-type choices, a receivable box and a hidden New Record button to the
 * menu panel, and Form_Load hides or disables them for the mode. Search and SearchByCompany pick
 * the statement of the mode and fill grdPatient. A double-click or Enter in the list sends the
 * current row through HandOverRows to the EntryWindows opener of the mode. Each step reads the
 * mode key again when it runs, and nothing here stores it.
 */
#include "search/frmSearcher.h"

#include "charges/ChargeData.h"
#include "charges/ChargeStatements.h"
#include "controls/Controls.h"
#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "globals/Globals.h"
#include "search/EntryWindows.h"
#include "search/HandOverRows.h"
#include "search/LinkLabel.h"
#include "search/SearchStatements.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Compares the shared mode key with a Latin-1 literal. Every mode test in this file goes through
// it, so a key that matches none of the literals lists nothing new and opens nothing.
bool modeIs(const char *key)
{
    return Globals::SearchModeKey == QLatin1String(key);
}

// In these modes a row is a pending request. The general result entry and the Taiwan and Selvan
// sheets share one search statement and one row layout, and differ only in the sheet they open.
bool requestMode()
{
    return modeIs("SearchRequest") || modeIs("Taiwan") || modeIs("Selvan");
}

// The two out-patient modes share the out-patient search. They differ only in the entry window
// that OpenPatientEntry opens.
bool outPatientMode()
{
    return modeIs("SearchOutPatient") || modeIs("SearchOutConsultation");
}

} // namespace

frmSearcher::frmSearcher() : SearchWindow("frmSearcher", QStringLiteral("Patient's Information"))
{
    auto *patientType = platform::makeControl<QGroupBox>(pctMenu, "fraPatientType");
    optInPatient = platform::makeControl<QRadioButton>(patientType, "optInPatient", QStringLiteral("IN PATIENT"));
    optOutPatient = platform::makeControl<QRadioButton>(patientType, "optOutPatient", QStringLiteral("OUT PATIENT"));
    // Out patient starts checked, so Search sends type "O" until the user picks In patient.
    optOutPatient->setChecked(true);
    auto *typeLayout = new QHBoxLayout(patientType);
    typeLayout->addWidget(optInPatient);
    typeLayout->addWidget(optOutPatient);
    chkReceivable = platform::makeControl<QCheckBox>(pctMenu, "chkReceivable", QStringLiteral("Receivable"));
    // Indexes 1 and 2 place the type group and the receivable box after the first item already in
    // the menu layout.
    menuLayout()->insertWidget(1, patientType);
    menuLayout()->insertWidget(2, chkReceivable);

    // The button starts hidden, and the patient-type clicks hide it again. It sits just before
    // lblGo in the menu.
    cmdNew = platform::makeControl<QPushButton>(pctMenu, "cmdNew", QStringLiteral("&New Record"));
    cmdNew->setAutoDefault(false);
    cmdNew->hide();
    menuLayout()->insertWidget(menuLayout()->indexOf(lblGo), cmdNew);

    setTabOrder(txtLastName, txtFirstName);
    setTabOrder(txtFirstName, txtHospNo);
    setTabOrder(txtHospNo, txtControlNo);
    setTabOrder(txtControlNo, cmdSearch);
    setTabOrder(cmdSearch, cmdClose);

    connect(cmdNew, &QPushButton::clicked, this, &frmSearcher::cmdNew_Click);
    connect(optInPatient, &QRadioButton::clicked, this, &frmSearcher::optInPatient_Click);
    connect(optOutPatient, &QRadioButton::clicked, this, &frmSearcher::optOutPatient_Click);
    // A double-click and Return/Enter in the list both end in OpenPatientEntry.
    connect(grdPatient, &platform::FlexGrid::DblClick, this, &frmSearcher::grdPatient_DblClick);
    connect(grdPatient, &platform::FlexGrid::KeyDown, this, &frmSearcher::grdPatient_KeyDown);
}

void frmSearcher::Form_Load()
{
    // The base load runs first, then the mode-specific hiding and disabling.
    SearchWindow::Form_Load();
    if (!modeIs("SearchPatient")) {
        optInPatient->hide();
        optOutPatient->hide();
        chkReceivable->hide();
        // The group frame is the radios' parent, so it is hidden too. Otherwise an empty box would
        // stay in the menu.
        optInPatient->parentWidget()->hide();
    }
    // The out-patient search takes no control number, so its box is disabled here. Request modes
    // keep it, because searchRequest uses it.
    if (modeIs("SearchOutPatient")) {
        txtControlNo->setEnabled(false);
        cmdNew->setEnabled(false);
    } else if (requestMode()) {
        cmdNew->setEnabled(false);
    }
}

QString frmSearcher::companyListStatement() const
{
    return SearchStatements::companyList(false);
}

void frmSearcher::listOrEmpty(const QString &statement)
{
    const db::Recordset rows = Globals::connection().open(statement);
    // An empty result calls showNoPatients so the list holds no earlier patient.
    if (rows.eof())
        showNoPatients();
    else
        showPatients(rows);
}

void frmSearcher::Search()
{
    if (modeIs("SearchPatient")) {
        const int receivable = chkReceivable->isChecked() ? 1 : 0;
        // Neither radio checked gives "W". Example: In patient checked and receivable ticked send
        // type "I" with receivable 1.
        const QString type = optOutPatient->isChecked()  ? QStringLiteral("O")
                             : optInPatient->isChecked() ? QStringLiteral("I")
                                                         : QStringLiteral("W");
        listOrEmpty(SearchStatements::searchPatient(SearchCode, lastName(), firstName(), hospNo(), controlNo(), type,
                                                    receivable));
    } else if (requestMode()) {
        listOrEmpty(SearchStatements::searchRequest(SearchCode, lastName(), firstName(), hospNo(), controlNo()));
    } else if (outPatientMode()) {
        listOrEmpty(SearchStatements::searchOutPatient(SearchCode, lastName(), firstName(), hospNo()));
    }
    // A search that finds exactly one patient opens it straight away. Example: lblNumber reads "1"
    // and row 1 column 1 holds a value, so OpenPatientEntry runs with no click.
    showCount();
    if (!grdPatient->TextMatrix(1, 1).isEmpty() && lblNumber->text() == QLatin1String("1"))
        OpenPatientEntry();
}

// Only three modes have a company statement. In Taiwan, Selvan or consultation mode the list is
// left as it was, but the count is still refreshed. Unlike listOrEmpty, an empty result goes
// straight to showPatients.
void frmSearcher::SearchByCompany(const QString &account)
{
    QString statement;
    if (modeIs("SearchPatient"))
        statement = SearchStatements::searchByCompany(account);
    else if (modeIs("SearchRequest"))
        statement = SearchStatements::searchRequestByCompany(account);
    else if (modeIs("SearchOutPatient"))
        statement = SearchStatements::searchOutPatientByCompany(account);
    if (!statement.isEmpty())
        showPatients(Globals::connection().open(statement));
    showCount();
}

void frmSearcher::grdPatient_DblClick()
{
    OpenPatientEntry();
}

void frmSearcher::grdPatient_KeyDown(int &KeyCode, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    // The key code is cleared through the reference before the row opens. Any other key passes
    // through unchanged.
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        KeyCode = 0;
        OpenPatientEntry();
    }
}

void frmSearcher::OpenPatientEntry()
{
    const int row = grdPatient->Row();
    // An empty list, or its header row, holds nobody to open.
    if (!HandOverRows::isResultRow(*grdPatient, row))
        return;
    guarded([&] {
        // For a posting, an already-charged visit first shows which package it has (from
        // isAlreadyCharge). The user is then asked whether to edit the registration, and No opens
        // nothing. An uncharged visit goes straight to package posting.
        if (modeIs("SearchPatient")) {
            const HandOverRows::PostingRow posting = HandOverRows::postingRow(*grdPatient, row);
            if (isAlreadyCharge(posting.AdmNo)) {
                if (platform::MsgBox(QStringLiteral("Do you want to edit information?"),
                                     platform::vbInformation | platform::vbYesNo, QStringLiteral("Message"))
                    == platform::vbYes)
                    EntryWindows::openRegistrationEditing(posting);
            } else {
                EntryWindows::openPackagePosting(posting);
            }
        } else if (modeIs("SearchRequest")) {
            EntryWindows::openGeneralExamination(HandOverRows::requestRow(*grdPatient, row));
        } else if (modeIs("Taiwan")) {
            EntryWindows::openTaiwanExamination(HandOverRows::requestRow(*grdPatient, row));
        } else if (modeIs("Selvan")) {
            EntryWindows::openSelvanExamination(HandOverRows::requestRow(*grdPatient, row));
        } else if (modeIs("SearchOutPatient")) {
            EntryWindows::openOutPatientRequest(HandOverRows::outPatientRow(*grdPatient, row));
        } else if (modeIs("SearchOutConsultation")) {
            EntryWindows::openConsultation(HandOverRows::outPatientRow(*grdPatient, row));
        }
    });
}

bool frmSearcher::isAlreadyCharge(const QString &IDNum)
{
    // No charged package means false and no message. Otherwise the message names the package, and
    // it appears before the edit question in OpenPatientEntry.
    const std::optional<QString> package = charges::data::chargedPackageOf(IDNum);
    if (!package)
        return false;
    platform::MsgBox(charges::alreadyChargedMessage(*package));
    return true;
}

void frmSearcher::cmdNew_Click()
{
    guarded([] { EntryWindows::openDataEntry(); });
}

void frmSearcher::optInPatient_Click()
{
    cmdNew->hide();
}

void frmSearcher::optOutPatient_Click()
{
    cmdNew->hide();
}
