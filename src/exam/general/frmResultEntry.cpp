/*
 * Builds the general examination's three-tab result-entry dialog and runs its Ok, Cancel and
 * close-box handling. The constructor calls the three tab builders, which create each field with
 * small helpers that append a row to a grid layout, and then wires the buttons. showEvent takes a
 * snapshot of the controls into m_opened at every opening. cmdOK_Click marks the entries as kept
 * and only hides the dialog; cmdCancel_Click and closeEvent either unload it, when nothing is kept
 * yet, or restore that snapshot and hide it. showFramesFor switches which remarks frames are
 * visible for the examination type.
 */
#include "exam/general/frmResultEntry.h"

#include "controls/Controls.h"
#include "controls/TabControl.h"
#include "lookup/DoctorLookup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::ControlArray;
using platform::makeControl;

namespace {

// Appends one result row below the grid's current rows: the caption in column 0, a read-only box
// in column 1, and the reference range in column 2 only when one is given, so rows without a range
// leave column 2 empty. The row is taken from rowCount() on each call, so the order of calls is
// the order on screen.
QLineEdit *labBox(QGridLayout *grid, QWidget *parent, const char *name, const QString &label,
                  const QString &reference = QString())
{
    const int row = grid->rowCount();
    auto *box = makeControl<QLineEdit>(parent, name);
    box->setReadOnly(true);
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(box, row, 1);
    if (!reference.isEmpty())
        grid->addWidget(new QLabel(reference, parent), row, 2);
    return box;
}

// Puts a bold sub-heading on a new row spanning all three columns, which splits a frame's rows
// into sections such as MICROSCOPY.
void heading(QGridLayout *grid, QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    grid->addWidget(label, grid->rowCount(), 0, 1, 3);
}

// A multi-line box whose vertical scroll bar is always shown and whose Tab key moves focus to the
// next control instead of inserting a tab character.
QPlainTextEdit *memo(QWidget *parent, const char *name)
{
    auto *box = makeControl<QPlainTextEdit>(parent, name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

// A captioned frame holding one multi-line box.
QGroupBox *memoFrame(QWidget *parent, const char *frameName, const QString &caption, const char *boxName,
                     QPlainTextEdit *&box)
{
    // The created box is handed back through the reference parameter, so the caller can store it
    // in a member while the frame itself goes into a layout.
    auto *frame = makeControl<QGroupBox>(parent, frameName, caption);
    auto *layout = new QVBoxLayout(frame);
    box = memo(frame, boxName);
    layout->addWidget(box);
    return frame;
}

} // namespace

frmResultEntry::frmResultEntry()
{
    setObjectName(QStringLiteral("frmResultEntry"));
    setWindowTitle(QStringLiteral("Result Entry"));

    // SSTab1's indices follow the order of the addTab calls: 0 laboratory, 1 report, 2 remarks;
    // setTab(0) opens the dialog on the laboratory tab.
    auto *layout = new QVBoxLayout(this);
    SSTab1 = makeControl<platform::TabControl>(this, "SSTab1");
    SSTab1->addTab(buildLaboratoryTab(), QStringLiteral("Laboratory Results"));
    SSTab1->addTab(buildReportTab(), QStringLiteral("X-ray Result and Reports"));
    SSTab1->addTab(buildRemarksTab(), QStringLiteral("Remarks"));
    SSTab1->setTab(0);
    layout->addWidget(SSTab1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = makeControl<QPushButton>(this, "cmdOK", QStringLiteral("&Ok"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // cmdExaminer exists only after buildRemarksTab has run above, so its connection must stay
    // after the tab builders.
    connect(cmdOK, &QPushButton::clicked, this, &frmResultEntry::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmResultEntry::cmdCancel_Click);
    connect(cmdExaminer, &QPushButton::clicked, this, &frmResultEntry::cmdExaminer_Click);
    fixSize();
}

// Lays the three laboratory frames side by side. Each box gets its own member and is made
// read-only by labBox.
QWidget *frmResultEntry::buildLaboratoryTab()
{
    auto *tab = new QWidget;
    auto *row = new QHBoxLayout(tab);

    auto *hema = makeControl<QGroupBox>(tab, "fraHematology", QStringLiteral("HEMATOLOGY"));
    auto *g = new QGridLayout(hema);
    // Each reference string is display text only, shown in column 2 beside its box.
    txtHemo = labBox(g, hema, "txtHemo", QStringLiteral("HEMOGLOBIN"), QStringLiteral("F: 120-150 G/L  M:140-170"));
    txtHema = labBox(g, hema, "txtHema", QStringLiteral("HEMATOCRIT"), QStringLiteral("F: 0.37-0.47  M: 0.42-0.50"));
    txtWBC = labBox(g, hema, "txtWBC", QStringLiteral("WBC"), QStringLiteral("5-10 X 10^9/L"));
    txtRBC = labBox(g, hema, "txtRBC", QStringLiteral("RBC"), QStringLiteral("4-4.5 X 10^12/L"));
    txtPlatelet = labBox(g, hema, "txtPlatelet", QStringLiteral("PLATELET COUNT"), QStringLiteral("150-400 X 10^9/L"));
    txtSegment = labBox(g, hema, "txtSegment", QStringLiteral("SEGMENTERS"), QStringLiteral("0.55-0.65"));
    txtLympho = labBox(g, hema, "txtLympho", QStringLiteral("LYMPHOCYTES"), QStringLiteral("0.25-0.35"));
    txtEosino = labBox(g, hema, "txtEosino", QStringLiteral("EOSINOPHILS"), QStringLiteral("0.02-0.04"));
    txtMono = labBox(g, hema, "txtMono", QStringLiteral("MONOCYTES"), QStringLiteral("0.02-0.05"));
    txtHBSAG = labBox(g, hema, "txtHBSAG", QStringLiteral("HBSAG"));
    txtBT = labBox(g, hema, "txtBT", QStringLiteral("BLOOD TYPING"));
    row->addWidget(hema);

    auto *urine = makeControl<QGroupBox>(tab, "fraUrinalysis", QStringLiteral("URINALYSIS"));
    g = new QGridLayout(urine);
    txtUrineColor = labBox(g, urine, "txtUrineColor", QStringLiteral("Color"));
    txtTransparency = labBox(g, urine, "txtTransparency", QStringLiteral("Transparency"));
    txtPH = labBox(g, urine, "txtPH", QStringLiteral("PH"));
    txtGravity = labBox(g, urine, "txtGravity", QStringLiteral("sp. Gravity"));
    txtAlbumin = labBox(g, urine, "txtAlbumin", QStringLiteral("Albumin"));
    txtSugar = labBox(g, urine, "txtSugar", QStringLiteral("Sugar"));
    // The heading takes its own row, so the microscopy boxes below it continue the same
    // three-column grid.
    heading(g, urine, QStringLiteral("MICROSCOPY"));
    txtUrineWBC = labBox(g, urine, "txtUrineWBC", QStringLiteral("WBC"));
    txtUrineRBC = labBox(g, urine, "txtUrineRBC", QStringLiteral("RBC"));
    txtUrineBacteria = labBox(g, urine, "txtUrineBacteria", QStringLiteral("Bacteria"));
    txtCells = labBox(g, urine, "txtCells", QStringLiteral("Epithelial Cells"));
    txtMucus = labBox(g, urine, "txtMucus", QStringLiteral("Mucus Threads"));
    txtUrates = labBox(g, urine, "txtUrates", QStringLiteral("Amorphous Urates"));
    txtCrystals = labBox(g, urine, "txtCrystals", QStringLiteral("Crystals"));
    row->addWidget(urine);

    auto *stool = makeControl<QGroupBox>(tab, "fraParasitology", QStringLiteral("PARASITOLOGY"));
    g = new QGridLayout(stool);
    txtStoolColor = labBox(g, stool, "txtStoolColor", QStringLiteral("Color"));
    txtConsistency = labBox(g, stool, "txtConsistency", QStringLiteral("Consistency"));
    heading(g, stool, QStringLiteral("MICROSCOPY"));
    txtAscaris = labBox(g, stool, "txtAscaris", QStringLiteral("Ascaris Lum Ova"));
    txtTrichuris = labBox(g, stool, "txtTrichuris", QStringLiteral("Trichuris Tri Ova"));
    txtHook = labBox(g, stool, "txtHook", QStringLiteral("Hookworm Ova"));
    heading(g, stool, QStringLiteral("ENT. HISTOLYTICA"));
    txtCyst = labBox(g, stool, "txtCyst", QStringLiteral("Cyst"));
    txtTrophozite = labBox(g, stool, "txtTrophozite", QStringLiteral("Trophozoite"));
    txtStoolWBC = labBox(g, stool, "txtStoolWBC", QStringLiteral("WBC"));
    txtStoolRBC = labBox(g, stool, "txtStoolRBC", QStringLiteral("RBC"));
    txtStoolBacteria = labBox(g, stool, "txtStoolBacteria", QStringLiteral("Bacteria"));
    txtFats = labBox(g, stool, "txtFats", QStringLiteral("Fats"));
    txtStoolOthers = labBox(g, stool, "txtStoolOthers", QStringLiteral("Others"));
    row->addWidget(stool);
    return tab;
}

// Adds one report row: the caption in column 0 and two radio buttons side by side in column 1.
// They are returned as a control array whose element 0 is first and element 1 is second. Element 0
// is checked, so a new dialog starts with every row on its normal answer.
ControlArray<QRadioButton> *frmResultEntry::reportRow(QGridLayout *grid, QWidget *parent, const char *name,
                                                      const QString &label, const QString &first,
                                                      const QString &second)
{
    const int row = grid->rowCount();
    // Each row's pair excludes only itself, so each gets a holder of its own.
    auto *holder = new QWidget(parent);
    auto *pair = new QHBoxLayout(holder);
    pair->setContentsMargins(0, 0, 0, 0);
    auto *options = makeControl<ControlArray<QRadioButton>>(parent, name);
    pair->addWidget(options->add(holder, first));
    pair->addWidget(options->add(holder, second));
    options->setChecked(0);
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(holder, row, 1);
    return options;
}

QWidget *frmResultEntry::buildReportTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);

    auto *xray = makeControl<QGroupBox>(tab, "fraXray", QStringLiteral("X-RAY RESULTS"));
    auto *xrayLayout = new QVBoxLayout(xray);
    // Nothing stores this box yet, so it takes no typing that would be lost.
    txtXrayResult = memo(xray, "txtXrayResult");
    txtXrayResult->setReadOnly(true);
    xrayLayout->addWidget(txtXrayResult);
    layout->addWidget(xray);

    auto *report = makeControl<QGroupBox>(tab, "fraReport", QStringLiteral("X-RAY AND LABORATORY REPORT"));
    auto *g = new QGridLayout(report);
    // Puts a findings box in column 2 of the grid's last row, which is the row the preceding
    // reportRow call just added. It must be called right after that reportRow, or the box lands
    // beside a different row.
    const auto findings = [&](const char *name) {
        auto *box = makeControl<QLineEdit>(report, name);
        g->addWidget(box, g->rowCount() - 1, 2);
        return box;
    };
    optChestPA = reportRow(g, report, "optChestPA", QStringLiteral("A. CHEST PA"),
                           QStringLiteral("ESSENTIALLY NORMAL CHEST FINDINGS"), QStringLiteral("SIGNIFICANTLY FINDINGS :"));
    txtChestPA = findings("txtChestPA");
    optCBC = reportRow(g, report, "optCBC", QStringLiteral("B. COMPLETE BLOOD COUNT"), QStringLiteral("Normal"),
                       QStringLiteral("Findings"));
    txtCBC = findings("txtCBC");
    optUrine = reportRow(g, report, "optUrine", QStringLiteral("C. URINALYSIS"), QStringLiteral("Normal"),
                         QStringLiteral("Findings"));
    txtUrine = findings("txtUrine");
    optStool = reportRow(g, report, "optStool", QStringLiteral("D. STOOL EXAMINATION"), QStringLiteral("Normal"),
                         QStringLiteral("Findings"));
    txtStool = findings("txtStool");
    // The pregnancy, drug and HBsAG rows have only the two answers and no findings box, so
    // findings is not called for them.
    optPregnant = reportRow(g, report, "optPregnant", QStringLiteral("E. PREGNANCY TEST"), QStringLiteral("Negative"),
                            QStringLiteral("Positive"));
    optDrug = reportRow(g, report, "optDrug", QStringLiteral("F. DRUG TEST"), QStringLiteral("Negative"),
                        QStringLiteral("Positive"));
    optHB = reportRow(g, report, "optHB", QStringLiteral("G. HBsAG"), QStringLiteral("Non-reactive"),
                      QStringLiteral("Reactive"));
    optECG = reportRow(g, report, "optECG", QStringLiteral("H. ECG REPORT"), QStringLiteral("Within Normal Limits"),
                       QStringLiteral("Findings :"));
    txtECG = findings("txtECG");
    // OTHERS has no radio pair; its box spans columns 1 and 2, and column 2 takes the spare width
    // so the findings boxes widen with the dialog.
    const int others = g->rowCount();
    g->addWidget(new QLabel(QStringLiteral("OTHERS :"), report), others, 0);
    txtOthers = makeControl<QLineEdit>(report, "txtOthers");
    g->addWidget(txtOthers, others, 1, 1, 2);
    g->setColumnStretch(2, 1);
    layout->addWidget(report);
    return tab;
}

// Builds the annual frame and the two pre-employment frames side by side with stretch factors 2, 1
// and 1, then the examiner row below them; showFramesFor later hides one side.
QWidget *frmResultEntry::buildRemarksTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *frames = new QHBoxLayout;

    fraAnnualPE = makeControl<QGroupBox>(tab, "fraAnnualPE", QStringLiteral("REMARKS"));
    auto *annual = new QHBoxLayout(fraAnnualPE);
    annual->addWidget(memoFrame(fraAnnualPE, "fraAPEImpression", QStringLiteral("IMPRESSION"), "txtAPEImpression",
                                txtAPEImpression));
    annual->addWidget(memoFrame(fraAnnualPE, "fraAPEPlan", QStringLiteral("PLAN"), "txtAPEPlan", txtAPEPlan));
    frames->addWidget(fraAnnualPE, 2);

    fraPreemployment = makeControl<QGroupBox>(tab, "fraPreemployment", QStringLiteral("CERTIFICATION"));
    auto *g = new QGridLayout(fraPreemployment);
    auto *certify = new QLabel(QStringLiteral("      I CERTIFY THAT I HAVE EXAMINED AND FOUND THE APPLICANT TO BE "
                                              "PHYSICALLY FIT/UNFIT FOR EMPLOYNMENT."),
                               fraPreemployment);
    certify->setWordWrap(true);
    g->addWidget(certify, 0, 0, 1, 3);
    optClass = makeControl<ControlArray<QRadioButton>>(fraPreemployment, "optClass");
    chkTreatment = makeControl<ControlArray<QCheckBox>>(fraPreemployment, "chkTreatment");
    chkPending = makeControl<ControlArray<QCheckBox>>(fraPreemployment, "chkPending");
    const QString fit = QStringLiteral("Physically fit for all types of work.  No physical defects noted.");
    // Adds one optClass radio button in column 0 of a new row and returns that row, so the caller
    // can put its text in columns 1 and 2. All eight buttons are added with fraPreemployment as
    // parent, so they exclude one another. Their indices follow call order: 0 CLASS A, 1 CLASS B,
    // 2 needs treatment, 3 treatment optional, 4 no treatment needed, 5 CLASS C, 6 PENDING, 7
    // UNFIT.
    const auto classRow = [&](const QString &caption) {
        const int row = g->rowCount();
        g->addWidget(optClass->add(fraPreemployment, caption), row, 0);
        return row;
    };
    // CLASS A and CLASS B carry the same fit text, so only the option index tells them apart.
    g->addWidget(new QLabel(fit, fraPreemployment), classRow(QStringLiteral("CLASS A")), 1, 1, 2);
    g->addWidget(new QLabel(fit, fraPreemployment), classRow(QStringLiteral("CLASS B")), 1, 1, 2);
    classRow(QStringLiteral("Needs treatment/correction of :"));
    const QStringList treatments{QStringLiteral("Skin disease"), QStringLiteral("Dental defects"),
                                 QStringLiteral("Anemia"), QStringLiteral("Poor Vision"),
                                 QStringLiteral("Mild Urinary Tract Infection"), QStringLiteral("Mild Hypertension"),
                                 QStringLiteral("External hemorrhoids"), QStringLiteral("Intestinal Parasitism")};
    const int treatmentRow = g->rowCount();
    // Two checkboxes per row under the needs-treatment option: item i goes to row treatmentRow + i
    // / 2 and column 1 + i % 2. For example, index 5 (Mild Hypertension) lands two rows down in
    // column 2, and the eight items fill four rows.
    for (int i = 0; i < treatments.size(); ++i)
        g->addWidget(chkTreatment->add(fraPreemployment, treatments.at(i)), treatmentRow + i / 2, 1 + i % 2);
    txtTreatment = makeControl<QLineEdit>(fraPreemployment, "txtTreatment");
    // classRow reads rowCount() after the checkbox rows were added, so this option starts below
    // them.
    g->addWidget(txtTreatment, classRow(QStringLiteral("Treatment optional for :")), 1, 1, 2);
    txtNoTreatment = makeControl<QLineEdit>(fraPreemployment, "txtNoTreatment");
    g->addWidget(txtNoTreatment, classRow(QStringLiteral("No treatment needed for :")), 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Employment at the risk and discretion of management:"), fraPreemployment),
                 classRow(QStringLiteral("CLASS C")), 1, 1, 2);
    // The Consider box has no option of its own; it sits in the row under CLASS C, with its
    // caption right-aligned in column 0.
    const int consider = g->rowCount();
    g->addWidget(new QLabel(QStringLiteral("Consider :"), fraPreemployment), consider, 0, Qt::AlignRight);
    txtConsider = makeControl<QLineEdit>(fraPreemployment, "txtConsider");
    g->addWidget(txtConsider, consider, 1, 1, 2);
    classRow(QStringLiteral("PENDING for further evaluation of :"));
    const QStringList pendings{QStringLiteral("X-ray result"), QStringLiteral("ECG result"), QStringLiteral("CBC result"),
                               QStringLiteral("Others"), QStringLiteral("Urine result")};
    const int pendingRow = g->rowCount();
    // The screen places differ from chkPending's index order. The indices stay 0 X-ray, 1 ECG, 2
    // CBC, 3 Others and 4 Urine, but Others goes to column 1 two rows down and Urine to column 2
    // one row down.
    const QList<QPoint> places{{1, 0}, {2, 0}, {1, 1}, {1, 2}, {2, 1}}; // column, row below the option
    for (int i = 0; i < pendings.size(); ++i)
        g->addWidget(chkPending->add(fraPreemployment, pendings.at(i)), pendingRow + places.at(i).y(), places.at(i).x());
    txtPendingOther = makeControl<QLineEdit>(fraPreemployment, "txtPendingOther");
    // The free-text box for other pending items sits to the right of the Others checkbox, at
    // pendingRow + 2 in column 2.
    g->addWidget(txtPendingOther, pendingRow + 2, 2);
    txtUnfit = makeControl<QLineEdit>(fraPreemployment, "txtUnfit");
    g->addWidget(txtUnfit, classRow(QStringLiteral("UNFIT :")), 1, 1, 2);
    frames->addWidget(fraPreemployment, 1);

    fraRemarks = makeControl<QGroupBox>(tab, "fraRemarks", QStringLiteral("REMARKS"));
    auto *remarks = new QVBoxLayout(fraRemarks);
    remarks->addWidget(memoFrame(fraRemarks, "fraPreImpression", QStringLiteral("IMPRESSION"), "txtPreImpression",
                                 txtPreImpression));
    remarks->addWidget(memoFrame(fraRemarks, "fraPrePlan", QStringLiteral("PLAN"), "txtPrePlan", txtPrePlan));
    frames->addWidget(fraRemarks, 1);
    layout->addLayout(frames, 1);

    auto *examiner = new QHBoxLayout;
    examiner->addWidget(new QLabel(QStringLiteral("Medical Examiner"), tab));
    txtECode = makeControl<QLineEdit>(tab, "txtECode");
    txtExaminer = makeControl<QLineEdit>(tab, "txtExaminer");
    cmdExaminer = makeControl<QPushButton>(tab, "cmdExaminer", QStringLiteral("..."));
    // Both examiner boxes are locked against typing; cmdExaminer_Click hands them to
    // lookup::lookUpDoctor.
    for (QLineEdit *box : {txtECode, txtExaminer})
        box->setReadOnly(true);
    txtECode->setFixedWidth(80);
    cmdExaminer->setFixedWidth(28);
    examiner->addWidget(txtECode);
    examiner->addWidget(txtExaminer, 1);
    examiner->addWidget(cmdExaminer);
    layout->addLayout(examiner);
    return tab;
}

// When annual is true, only fraAnnualPE is shown; when it is false, the classification frame and
// its own remarks frame are shown and the annual one is hidden. The two impression and plan pairs
// are separate boxes, so switching the type does not move text between them.
void frmResultEntry::showFramesFor(bool annual)
{
    fraPreemployment->setVisible(!annual);
    fraRemarks->setVisible(!annual);
    fraAnnualPE->setVisible(annual);
}

void frmResultEntry::cmdExaminer_Click()
{
    lookup::lookUpDoctor(txtECode, txtExaminer);
}

// Marks the entries as kept before hiding, so a later Cancel or close box restores them instead of
// unloading. Hiding rather than unloading keeps the controls alive for the sheet's save to read.
void frmResultEntry::cmdOK_Click()
{
    keepAsEntered();
    hide();
}

void frmResultEntry::cmdCancel_Click()
{
    // Nothing has been confirmed or loaded yet, so the dialog is unloaded and this opening's
    // entries are discarded.
    if (!m_entered) {
        unloadMe();
        return;
    }
    // Otherwise the controls go back to the snapshot taken when this opening was shown. For
    // example: Ok with CBC on Normal, reopen, pick Findings, then Cancel; CBC is Normal again, and
    // the dialog stays loaded but hidden.
    m_opened.restore();
    hide();
}

void frmResultEntry::showEvent(QShowEvent *event)
{
    exam::ExamForm::showEvent(event);
    // The snapshot is taken again at every show, after the base class has handled the event, so
    // Cancel drops only the changes made since the latest opening.
    m_opened = exam::ControlState::of(*this);
}

void frmResultEntry::closeEvent(QCloseEvent *event)
{
    if (!m_entered) {
        exam::ExamForm::closeEvent(event);
        return;
    }
    // Once entries are kept, the close is refused so the window is not torn down, and Cancel's
    // restore-and-hide runs instead.
    event->ignore();
    cmdCancel_Click();
}
