/*
 * Carries a general examination between its two windows and the store. savePhysicalExaminationText
 * reads frmPhysicalExamination and frmResultEntry into one statement text, and fillFrom writes a
 * saved row back into the same boxes. Both sides must keep the same columns and codes: a report
 * row saves a set flag for its first answer, and setRow reads a set flag back as option 0. The
 * class index is saved as a digit and range-checked on the way back. loadSavedResult passes
 * fillFrom to loadResultInto with result kind "0", and ViewPhysicalExamResult adds the modal
 * opening of the sheet.
 */
#include "exam/general/GeneralResult.h"

#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/LoadResult.h"
#include "exam/ResultRow.h"
#include "exam/SaveStatement.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/general/frmResultEntry.h"
#include "runtime/Runtime.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using platform::ControlArray;
using platform::Forms;

namespace exam::general {

namespace {

// Result kind given to loadResultInto, so only general results are read.
const QString kGeneralKind = QStringLiteral("0");

bool firstChosen(const ControlArray<QRadioButton> *options)
{
    // False when nothing is checked, the same as when the second option is checked.
    return options->checkedIndex() == 0;
}

bool ticked(const ControlArray<QCheckBox> *boxes, int index)
{
    return boxes->at(index)->isChecked();
}

// A report row: its first answer when the flag is set, else its second.
void setRow(ControlArray<QRadioButton> *options, bool first)
{
    // A cleared flag selects option 1, so a row saved with nothing chosen reads back as its second
    // answer.
    options->setChecked(first ? 0 : 1);
}

} // namespace

QString savePhysicalExaminationText(const frmPhysicalExamination &s, const frmResultEntry &d)
{
    SaveStatement statement(QStringLiteral("spQns_SavePhysicalExamination"));
    // Identity first, then 20 trimmed sheet texts, then the dialog's report rows, class,
    // treatments, pending items, notes, examiner code, and last the sheet's date and type.
    s.addIdentity(statement);
    for (const QLineEdit *box : {s.txtComplaints, s.txtPast, s.txtFamily, s.txtPersonal, s.txtLMP, s.txtOB,
                                 s.txtOthers, s.txtHt, s.txtWt, s.txtBP, s.txtTemperature, s.txtPulse,
                                 s.txtVisualOD, s.txtVisualOS, s.txtRefOD, s.txtRefOS, s.txtRefPD, s.txtRefAdds,
                                 s.txtAD, s.txtAS})
        statement.trimmed(box->text());

    statement.flag(firstChosen(d.optChestPA)).trimmed(d.txtChestPA->text());
    statement.flag(firstChosen(d.optCBC)).trimmed(d.txtCBC->text());
    statement.flag(firstChosen(d.optUrine)).trimmed(d.txtUrine->text());
    statement.flag(firstChosen(d.optStool)).trimmed(d.txtStool->text());
    // The pregnancy, drug and HBsAg rows are flags alone, with no finding text.
    statement.flag(firstChosen(d.optPregnant)).flag(firstChosen(d.optDrug)).flag(firstChosen(d.optHB));
    statement.flag(firstChosen(d.optECG)).trimmed(d.txtECG->text());
    statement.trimmed(d.txtOthers->text());

    // checkedIndex is -1 when no class is chosen; that becomes an empty value, while a chosen
    // index goes as its digit, so index 3 saves "3".
    const int chosenClass = d.optClass->checkedIndex();
    statement << (chosenClass < 0 ? QString() : QString::number(chosenClass));
    // Eight treatment flags in box order; fillFrom reads them back from Treatment1 to Treatment8.
    for (int i = 0; i < 8; ++i)
        statement.flag(ticked(d.chkTreatment, i));
    statement.trimmed(d.txtTreatment->text()).trimmed(d.txtNoTreatment->text()).trimmed(d.txtConsider->text());
    // Five pending flags in box order, read back from Pending1 to Pending5.
    for (int i = 0; i < 5; ++i)
        statement.flag(ticked(d.chkPending, i));
    statement.trimmed(d.txtPendingOther->text()).trimmed(d.txtUnfit->text());
    statement.trimmed(d.txtPreImpression->toPlainText()).trimmed(d.txtPrePlan->toPlainText());
    statement.trimmed(d.txtAPEImpression->toPlainText()).trimmed(d.txtAPEPlan->toPlainText());
    statement.trimmed(d.txtECode->text());
    statement << s.examDateText();
    // "A" when the first type, Annual PE, is chosen; otherwise "P".
    statement << (firstChosen(s.optType) ? QStringLiteral("A") : QStringLiteral("P"));
    return statement.text();
}

namespace {

void fillFrom(const ResultRow &row, const ResultListing &listing)
{
    // Loads the sheet and then the dialog and fills both, so each is in place for a later save.
    auto &s = Forms::load<frmPhysicalExamination>();
    // The current time is the fallback when Examdate gives no date.
    s.dtExamDate->setValue(row.dateTime(QStringLiteral("Examdate"), vb::Now()));
    s.loadIdentity(row);
    // The company comes from the listing, not from the row.
    s.txtCode->setText(listing.companyCode);
    s.txtCompany->setText(listing.companyName);
    const auto text = [&row](QLineEdit *box, const char *column) { box->setText(row.text(QLatin1String(column))); };
    text(s.txtComplaints, "Complaints");
    text(s.txtPast, "PastHistory");
    text(s.txtFamily, "FamilyHistory");
    text(s.txtPersonal, "PersonalHistory");
    text(s.txtLMP, "LMP");
    text(s.txtOB, "OBHistory");
    text(s.txtOthers, "Others");
    text(s.txtHt, "Height");
    text(s.txtWt, "Weight");
    text(s.txtBP, "BP");
    text(s.txtTemperature, "Temperature");
    text(s.txtPulse, "PulseRate");
    text(s.txtVisualOD, "VisualOD");
    text(s.txtVisualOS, "VisualOS");
    text(s.txtRefOD, "RefractionOD");
    text(s.txtRefOS, "RefractionOS");
    text(s.txtRefPD, "RefractionPD");
    text(s.txtRefAdds, "RefractionADDS");
    text(s.txtAD, "HearAD");
    text(s.txtAS, "HearAS");
    // "A" in Type selects Annual PE; anything else selects Pre-employment.
    s.optType->setChecked(row.is(QStringLiteral("Type"), QStringLiteral("A")) ? 0 : 1);

    auto &d = Forms::load<frmResultEntry>();
    const auto memo = [&row](QPlainTextEdit *box, const char *column) {
        box->setPlainText(row.text(QLatin1String(column)));
    };
    const auto flag = [&row](const char *column) { return row.flag(QLatin1String(column)); };
    setRow(d.optChestPA, flag("ChestPA"));
    text(d.txtChestPA, "ChestFinding");
    setRow(d.optCBC, flag("CBC"));
    text(d.txtCBC, "CBCFinding");
    setRow(d.optUrine, flag("Urine"));
    text(d.txtUrine, "UrineFinding");
    setRow(d.optStool, flag("Stool"));
    text(d.txtStool, "StoolFinding");
    setRow(d.optPregnant, flag("Pregnancy"));
    setRow(d.optDrug, flag("Drug"));
    setRow(d.optHB, flag("HBsAg"));
    setRow(d.optECG, flag("ECG"));
    text(d.txtECG, "ECGFinding");
    text(d.txtOthers, "ReportOthers");
    // A class that is Null or none of the eight options shows no class chosen.
    const auto chosenClass = row.wholeNumber(QStringLiteral("Class"));
    // With eight options, indexes 0-7 are valid: Class 3 checks option 3, and Class 8 checks none.
    d.optClass->setChecked(chosenClass && *chosenClass >= 0 && *chosenClass < d.optClass->count() ? *chosenClass : -1);
    for (int i = 0; i < 8; ++i)
        d.chkTreatment->at(i)->setChecked(row.flag(QStringLiteral("Treatment%1").arg(i + 1)));
    text(d.txtTreatment, "Treatment");
    text(d.txtNoTreatment, "NoTreatment");
    text(d.txtConsider, "Consider");
    for (int i = 0; i < 5; ++i)
        d.chkPending->at(i)->setChecked(row.flag(QStringLiteral("Pending%1").arg(i + 1)));
    text(d.txtPendingOther, "PendingOther");
    text(d.txtUnfit, "Unfit");
    memo(d.txtPreImpression, "PreImpression");
    memo(d.txtPrePlan, "PrePlan");
    memo(d.txtAPEImpression, "APEImpression");
    memo(d.txtAPEPlan, "APEPlan");
    text(d.txtECode, "MedicalExaminer");
    // The row keeps only the examiner's code, in MedicalExaminer; the name comes from the listing.
    d.txtExaminer->setText(listing.examinerName);
    // Called last, after every box of the dialog has been filled.
    d.keepAsEntered();
}

} // namespace

bool loadSavedResult(db::Connection &connection, const ResultListing &listing)
{
    // The lambda carries the listing into fillFrom, which needs its company and examiner name
    // beside the row.
    return loadResultInto<frmPhysicalExamination, frmResultEntry>(
        connection, kGeneralKind, vb::Trim(listing.key), [&listing](const ResultRow &row) { fillFrom(row, listing); });
}

void ViewPhysicalExamResult(db::Connection &connection, const ResultListing &listing)
{
    // Whether a result was found is not used; the sheet is shown either way.
    loadSavedResult(connection, listing);
    Forms::load<frmPhysicalExamination>().showModal();
}

} // namespace exam::general
