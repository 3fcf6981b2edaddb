/*
 * Helpers are inline functions in namespace older that act on the loaded frmPhyExam and on the
 * Globals final results. setFinalResults writes the same global state that finalResults reads and
 * that the loader and the save use. fillEveryField builds the expected values in the order
 * saveText joins them, and tests compare that list with what the form's save sends or what a
 * reloaded form would send. showForm registers its action before opening the form, so the action
 * runs while the form is modal.
 */
#pragma once

// Steps the tests of the older examination form set share: a form filled
// with a distinct value in every field, the statement its save sends, and
// the final results as held and as the dialog shows them.

#include "controls/ControlArray.h"
#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/ToothChart.h"
#include "exam/older/frmExamination.h"
#include "exam/older/frmPhyExam.h"
#include "globals/Globals.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <functional>

namespace older {

// The identity as the loader or an opener writes it.
inline void identify(frmPhyExam &f, const QString &idNum = QStringLiteral("0000000001B"))
{
    // Patient 00000001 and the day 2024-03-05 are shared by every test; the time of day is not
    // part of the saved date.
    f.txtSname->setText(QStringLiteral("DELA CRUZ"));
    f.txtFname->setText(QStringLiteral("JUAN"));
    f.txtMname->setText(QStringLiteral("SANTOS"));
    f.txtContNo->setText(QStringLiteral("00001"));
    f.txtHospNo->setText(QStringLiteral("00000001"));
    f.txtIDNum->setText(idNum);
    f.dtExamDate->setValue(QDateTime(QDate(2024, 3, 5), QTime(14, 35)));
}

// The final results as the dialog keeps them.
inline void setFinalResults()
{
    // Each text is distinct, so any final result that lands in the wrong place shows up in a
    // comparison.
    Globals::FinalNXray = QStringLiteral("NO ACTIVE LUNG LESIONS");
    Globals::FinalNECG = QStringLiteral("SINUS RHYTHM");
    Globals::FinalNCBC = QStringLiteral("CBC NORMAL");
    Globals::FinalNUrine = QStringLiteral("URINE NORMAL");
    Globals::FinalNFecalysis = QStringLiteral("STOOL NORMAL");
    Globals::FinalNOther = QStringLiteral("HBSAG NON-REACTIVE");
    Globals::FinalFXray = QStringLiteral("HEALED PTB");
    Globals::FinalFECG = QStringLiteral("LVH");
    Globals::FinalFCBC = QStringLiteral("ANEMIA");
    Globals::FinalFUrine = QStringLiteral("UTI");
    Globals::FinalFFecalysis = QStringLiteral("ASCARIS");
    Globals::FinalFOther = QStringLiteral("DRUG TEST NEGATIVE");
    Globals::FinalRemarks = QStringLiteral("FOR REVIEW");
    Globals::FinalRecommend = QStringLiteral("U");
    Globals::FinalRecoMemo = QStringLiteral("UNFIT UNTIL TREATED");
    Globals::FinalExaminerCode = QStringLiteral("1002");
    Globals::FinalDeptHeadCode = QStringLiteral("1001");
    Globals::FinalExaminerName = QStringLiteral("DELA CRUZ, JOSE MANALO");
    Globals::FinalDeptHeadName = QStringLiteral("SANTOS, MARIA ELENA REYES");
}

// Shows the form and acts inside it.
inline void showForm(std::function<void(frmPhyExam &)> action)
{
    // The action is queued first, because showModal does not return until the form closes.
    testsupport::inModal<frmPhyExam>(std::move(action));
    platform::Forms::load<frmPhyExam>().showModal();
    testsupport::settle();
}

// The final results as the program holds them, in the dialog's order.
inline QStringList finalResults()
{
    // Nineteen entries; a cleared state compares equal to QStringList(19, QString()).
    return {Globals::FinalNXray,      Globals::FinalNECG,      Globals::FinalNCBC,       Globals::FinalNUrine,
            Globals::FinalNFecalysis, Globals::FinalNOther,    Globals::FinalFXray,      Globals::FinalFECG,
            Globals::FinalFCBC,       Globals::FinalFUrine,    Globals::FinalFFecalysis, Globals::FinalFOther,
            Globals::FinalRemarks,    Globals::FinalRecommend, Globals::FinalRecoMemo,   Globals::FinalExaminerCode,
            Globals::FinalDeptHeadCode, Globals::FinalExaminerName, Globals::FinalDeptHeadName};
}

// What the final result dialog shows, in the order of the final results; "-"
// where no recommendation is chosen.
inline QStringList finalShown(frmExamination &d)
{
    // checkedIndex is -1 when no option is chosen; indexes 0, 1 and 2 map to "F", "U" and "P".
    const int chosen = d.optRecommend->checkedIndex();
    return {d.txtNXray->text(),  d.txtNECG->text(),  d.txtNCBC->text(),   d.txtNUrin->text(),  d.txtNFeca->text(),
            d.txtNOther->text(), d.txtFXray->text(), d.txtFECG->text(),   d.txtFCBC->text(),   d.txtFUrin->text(),
            d.txtFFeca->text(),  d.txtFOther->text(), d.txtRemarks->toPlainText(),
            chosen < 0 ? QStringLiteral("-") : QStringList{"F", "U", "P"}.at(chosen), d.txtRecoMemo->toPlainText(),
            d.txtECode->text(),  d.txtHCode->text(), d.txtExaminer->text(), d.txtDeptHead->text()};
}

// Every value of the form that the save reads, distinct, with blanks around
// some and one apostrophe; answers the 114 values the save must send.
inline QStringList fillEveryField(frmPhyExam &f)
{
    // Surname and code are then padded; the expected list holds them trimmed, as " O'NEIL " is
    // sent as O'NEIL.
    identify(f);
    f.txtSname->setText(QStringLiteral(" O'NEIL "));
    f.txtCode->setText(QStringLiteral(" C2 "));
    f.txtCompany->setText(QStringLiteral("DORVEL SHIPPING CORPORATION"));
    // The first seven values: hospital number, ID number, control number, surname, first name,
    // middle name and code.
    QStringList values{QStringLiteral("00000001"), QStringLiteral("0000000001B"), QStringLiteral("00001"),
                       QStringLiteral("O'NEIL"), QStringLiteral("JUAN"), QStringLiteral("SANTOS"), QStringLiteral("C2")};
    int n = 0;
    // Values are numbered V1, V2 and so on; a padded box gets two blanks before and one after,
    // while the expected list holds the bare value.
    const auto box = [&](QLineEdit *edit, bool blanks = false) {
        const QString value = QStringLiteral("V%1").arg(++n);
        edit->setText(blanks ? QStringLiteral("  ") + value + QStringLiteral(" ") : value);
        values << value;
    };
    for (QLineEdit *edit : {f.txtHt, f.txtWt, f.txtBP, f.txtPulse, f.txtResp, f.txtUFarOD, f.txtCFarOD,
                            f.txtUFarOS, f.txtCFarOS, f.txtUNearOD, f.txtCNearOD, f.txtUNearOS, f.txtCNearOS})
        box(edit, n < 5 && n % 3 == 0);
    f.optColor->setChecked(1);
    // Color option index 1 sends two values: an empty one and then "Y".
    values << QString() << QStringLiteral("Y");
    box(f.txtUHearAD);
    box(f.txtCHearAS);
    const QList<std::pair<frmPhyExam::Options *, QLineEdit *>> systems{
        {f.optSkin, f.txtSkinFind},   {f.optFace, f.txtFaceFind},     {f.optEyes, f.txtEyesFind},
        {f.optEars, f.txtEarsFind},   {f.optNose, f.txtNoseFind},     {f.optMouth, f.txtMouthFind},
        {f.optNeck, f.txtNeckFind},   {f.optChest, f.txtChestFind},   {f.optLungs, f.txtLungsFind},
        {f.optHeart, f.txtHeartFind}, {f.optAbdo, f.txtAbdoFind},     {f.optLiver, f.txtLiverFind},
        {f.optSpl, f.txtSpleenFind},  {f.optBack, f.txtBackFind},     {f.optAnus, f.txtAnusFind},
        {f.optGU, f.txtGUFind},       {f.optIng, f.txtIngFind},       {f.optExt, f.txtExtremFind},
        {f.optDent, f.txtDentFind}};
    for (int i = 0; i < systems.size(); ++i) {
        // Even positions are set normal and send "Y", odd ones abnormal and send "N"; findings at
        // positions 1, 5, 9, 13 and 17 (face, mouth, heart, back, extremities) are padded.
        const bool normal = i % 2 == 0;
        systems.at(i).first->setChecked(normal ? 0 : 1);
        values << (normal ? QStringLiteral("Y") : QStringLiteral("N"));
        box(systems.at(i).second, i % 4 == 1);
    }
    box(f.txtRem, true);
    // Teeth go as typed: a blank stays a blank.
    const char marks[] = "xvrfcdxv";
    for (auto *half : {&f.teeth->upperR, &f.teeth->upperL, &f.teeth->lowerR, &f.teeth->lowerL}) {
        for (int t = 0; t < 8; ++t) {
            // The third lower-left tooth gets a single blank instead of its mark.
            const QString mark = (half == &f.teeth->lowerL && t == 2) ? QStringLiteral(" ") : QString(QLatin1Char(marks[t]));
            (*half)[size_t(t)]->setText(mark);
            values << mark;
        }
    }
    f.txtOthers->setText(QStringLiteral(" GOITER "));
    // Expected with its blanks, unlike the trimmed boxes above.
    values << QStringLiteral(" GOITER ");
    setFinalResults();
    // Seventeen final results: everything except the two doctors' names.
    values << Globals::FinalNXray << Globals::FinalNECG << Globals::FinalNCBC << Globals::FinalNUrine
           << Globals::FinalNFecalysis << Globals::FinalNOther << Globals::FinalFXray << Globals::FinalFECG
           << Globals::FinalFCBC << Globals::FinalFUrine << Globals::FinalFFecalysis << Globals::FinalFOther
           << Globals::FinalRemarks << Globals::FinalRecommend << Globals::FinalRecoMemo
           << Globals::FinalExaminerCode << Globals::FinalDeptHeadCode;
    // The date from identify as MM/DD/YYYY. Total: 7 + 13 + 2 + 2 + 38 + 1 + 32 + 1 + 17 + 1 = 114
    // values.
    values << QStringLiteral("03/05/2024");
    return values;
}

// The save's statement text of 114 values: "','" between them, "', '" before the date.
inline QString saveText(const QStringList &values)
{
    QStringList quoted;
    // v is a copy, so doubling the apostrophes leaves the caller's list untouched; O'NEIL becomes
    // O''NEIL.
    for (QString v : values)
        quoted << v.replace(QLatin1Char('\''), QStringLiteral("''"));
    // The date is joined last, after "', '" with its blank, instead of after "','".
    const QString last = quoted.takeLast();
    return QStringLiteral("QUINSET..spQns_SavePEResult '") + quoted.join(QStringLiteral("','")) + QStringLiteral("', '")
           + last + QLatin1Char('\'');
}

inline QString checkText(const QString &idNum)
{
    // The lookup statement by ID number.
    return QStringLiteral("Select * from QuinSet..tbQuinsetPEResult Where IDnum = '%1'").arg(idNum);
}

} // namespace older
