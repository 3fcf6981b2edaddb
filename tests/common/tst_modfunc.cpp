/*
 * Tests ModFunc's text and date helpers, its last-name and service checks, the server-date refresh
 * and number draws, and modErrorHandling's error text and raising. The helpers are plain calls
 * checked row by row. The checks run under a Fixture that records each statement sent and each
 * message box shown, and can queue the answer for the next box. Several tests set
 * Globals::ServerDate or Globals::CurrentUser first, because the functions under test read them.
 * Each test's rows also check what was not done: no statement, no message, or an unchanged row
 * count.
 */
#include "globals/Globals.h"
#include "common/ModFunc.h"
#include "common/modErrorHandling.h"
#include "db/Error.h"
#include "login/clsCurrentUser.h"
#include "support/Fixture.h"

using testsupport::Fixture;

namespace {

// The MM/dd/yyyy text that the date functions parse.
QString mdy(const QDate &date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

// Shown when a last name carries a suffix word.
const QString suffixMessage =
    QStringLiteral("Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname...");

} // namespace

class TestModFunc : public QObject
{
    Q_OBJECT
private slots:
    void padRight_data();
    void padRight();
    void ageInYears_data();
    void ageInYears();
    void computeAge_data();
    void computeAge();
    void textToDate_data();
    void textToDate();
    void isDateInRange_data();
    void isDateInRange();
    void ageFromDateCountsWholeYearsToServerDate_data();
    void ageFromDateCountsWholeYearsToServerDate();

    void validateLastNameRefusesSuffixes_data();
    void validateLastNameRefusesSuffixes();
    void validateLastNameBlankAsksNothing_data();
    void validateLastNameBlankAsksNothing();
    void validateLastNameAsksAboutUnknownNames_data();
    void validateLastNameAsksAboutUnknownNames();
    void validateLastNamePassesDatabaseErrorOn();

    void validateServiceForPatient_data();
    void validateServiceForPatient();

    void refreshServerDateReadsTheServer();
    void refreshServerDateFallsBackToWorkstation_data();
    void refreshServerDateFallsBackToWorkstation();

    void numberDrawsGiveNewNumbers();
    void refNumWithoutRowIsEmpty();
    void requestNumWithoutRowFails();

    void errorTextAndRaise();
};

// The text is trimmed at both ends, then filled with blanks to the width. It is never cut: "
// ABCDE  " trims to five characters, more than 4, and comes back whole.
void TestModFunc::padRight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");
    QTest::newRow("trimmed and filled") << " AB " << 4 << "AB  ";
    QTest::newRow("exactly the width") << "ABCD" << 4 << "ABCD";
    QTest::newRow("longer is not cut") << "ABCDE" << 4 << "ABCDE";
    QTest::newRow("longer after trim is not cut") << "  ABCDE  " << 4 << "ABCDE";
    QTest::newRow("empty") << "" << 3 << "   ";
    QTest::newRow("inner blanks kept") << "A B" << 5 << "A B  ";
}

void TestModFunc::padRight()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, result);
    QCOMPARE(ModFunc::PadRight(text, width), result);
}

// Rows are built from today's date so they hold on any day. A null or unparsable value gives 0.
void TestModFunc::ageInYears_data()
{
    const QDate today = QDate::currentDate();
    QTest::addColumn<QVariant>("birth");
    QTest::addColumn<int>("age");
    QTest::newRow("null") << QVariant() << 0;
    QTest::newRow("not a date") << QVariant("n/a") << 0;
    QTest::newRow("born today") << QVariant(mdy(today)) << 0;
    QTest::newRow("forty years ago as text") << QVariant(mdy(today.addYears(-40))) << 40;
    // Born forty years ago less a week, the birthday is still a week off, so the age is 39.
    QTest::newRow("forty years less a week") << QVariant(mdy(today.addYears(-40).addDays(7))) << 39;
    // A QDateTime value is used as it is. Born twelve years and a day ago gives 12.
    QTest::newRow("date value") << QVariant(QDateTime(today.addYears(-12).addDays(-1), QTime(0, 0))) << 12;
}

void TestModFunc::ageInYears()
{
    QFETCH(QVariant, birth);
    QFETCH(int, age);
    QCOMPARE(ModFunc::AgeInYears(birth), age);
}

// Whole years are counted: a birthday still to come this year leaves 29, not 30. A future date
// gives 0, not a negative age.
void TestModFunc::computeAge_data()
{
    const QDate today = QDate::currentDate();
    QTest::addColumn<QString>("birth");
    QTest::addColumn<int>("age");
    QTest::newRow("birthday tomorrow") << mdy(today.addYears(-30).addDays(1)) << 29;
    QTest::newRow("birthday today") << mdy(today.addYears(-30)) << 30;
    QTest::newRow("birthday yesterday") << mdy(today.addYears(-30).addDays(-1)) << 30;
    QTest::newRow("born today") << mdy(today) << 0;
    QTest::newRow("future date") << mdy(today.addDays(1)) << 0;
    QTest::newRow("not a date") << "13/45/2000" << 0;
    // The empty text of a date mask gives 0, like an empty string.
    QTest::newRow("masked empty") << "  /  /    " << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestModFunc::computeAge()
{
    QFETCH(QString, birth);
    QFETCH(int, age);
    QCOMPARE(ModFunc::ComputeAge(birth), age);
}

void TestModFunc::textToDate_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QDateTime>("date");
    // Unreadable values give this fixed zero date, not a null QDateTime.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    // The text is trimmed before it is parsed.
    QTest::newRow("text with blanks") << QVariant(" 12/14/2026 ") << QDateTime(QDate(2026, 12, 14), QTime(0, 0));
    QTest::newRow("not a date") << QVariant("abc") << zero;
    QTest::newRow("masked empty") << QVariant("  /  /    ") << zero;
    QTest::newRow("null") << QVariant() << zero;
    QTest::newRow("date value") << QVariant(QDateTime(QDate(2000, 2, 29), QTime(8, 0)))
                                << QDateTime(QDate(2000, 2, 29), QTime(8, 0));
}

void TestModFunc::textToDate()
{
    QFETCH(QVariant, value);
    QFETCH(QDateTime, date);
    QCOMPARE(ModFunc::TextToDate(value), date);
}

// Blank, masked or unparsable bounds set no limit, and bounds are inclusive. The date itself must
// be valid: 02/30 is out even with no bounds.
void TestModFunc::isDateInRange_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("inRange");
    const QString masked = QStringLiteral("  /  /    ");
    QTest::newRow("no bounds") << "05/17/1984" << "" << "" << true;
    QTest::newRow("masked bounds") << "05/17/1984" << masked << masked << true;
    QTest::newRow("blank bounds") << "05/17/1984" << "   " << "   " << true;
    QTest::newRow("invalid date, no bounds") << "02/30/1984" << "" << "" << false;
    QTest::newRow("masked date") << masked << "" << "" << false;
    QTest::newRow("inside") << "05/17/1984" << "01/01/1900" << "12/14/2026" << true;
    QTest::newRow("on the lower bound") << "01/01/1900" << "01/01/1900" << "12/14/2026" << true;
    QTest::newRow("on the upper bound") << "12/14/2026" << "01/01/1900" << "12/14/2026" << true;
    QTest::newRow("after the upper bound") << "12/15/2026" << "" << "12/14/2026" << false;
    // Compared as dates, not as text. As text "12/31/2020" would sort after "01/01/2021" and pass.
    QTest::newRow("before the lower bound across a year") << "12/31/2020" << "01/01/2021" << "" << false;
    QTest::newRow("month compared before day") << "02/01/2021" << "" << "01/31/2021" << false;
    QTest::newRow("invalid bound does not limit") << "05/17/1984" << "99/99/9999" << "nonsense" << true;
}

void TestModFunc::isDateInRange()
{
    QFETCH(QString, date);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(bool, inRange);
    QCOMPARE(ModFunc::IsDateInRange(date, lower, upper), inRange);
}

void TestModFunc::ageFromDateCountsWholeYearsToServerDate_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<int>("age");
    // ServerDate is 03/10/2026 10:30 AM.
    QTest::newRow("day before the birthday") << "03/11/1990" << 35;
    QTest::newRow("on the birthday") << "03/10/1990" << 36;
    QTest::newRow("leap-day birth, its day passed") << "02/29/2000" << 26;
    QTest::newRow("born on the server date") << "03/10/2026" << 0;
    QTest::newRow("one year and a day before") << "03/09/2025" << 1;
    QTest::newRow("masked empty") << "  /  /    " << 0;
    QTest::newRow("not a date") << "abc" << 0;
}

void TestModFunc::ageFromDateCountsWholeYearsToServerDate()
{
    QFETCH(QString, birth);
    QFETCH(int, age);
    // AgeFromDate counts up to this server date, not up to the workstation's today. A birthday one
    // day after it gives 35, and on it 36.
    Globals::ServerDate = QDateTime(QDate(2026, 3, 10), QTime(10, 30));
    // The reference date never enters the count.
    QCOMPARE(ModFunc::AgeFromDate(birth, QStringLiteral("01/01/1950")), age);
    QCOMPARE(ModFunc::AgeFromDate(birth, QString()), age);
}

void TestModFunc::validateLastNameRefusesSuffixes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ends with JR") << "DELA CRUZ JR";
    QTest::newRow("ends with SR, small letters") << "santos sr";
    QTest::newRow("first word JR") << "JR SANTOS";
    QTest::newRow("II") << "REYES II";
    QTest::newRow("III") << "REYES III";
    QTest::newRow("IV") << "LOPEZ IV";
}

void TestModFunc::validateLastNameRefusesSuffixes()
{
    QFETCH(QString, name);
    Fixture fx;
    // Suffix words at either end, in any case, are refused with one critical OK-only message. No
    // statement is run, so the check comes before the database.
    QVERIFY(!ModFunc::ValidateLastName(name, true));
    QCOMPARE(fx.messageTexts(), QStringList{suffixMessage});
    QCOMPARE(fx.messages.first().icon, int(platform::vbCritical));
    QCOMPARE(fx.messages.first().buttons, int(platform::vbOKOnly));
    QVERIFY(fx.statements().isEmpty());
}

void TestModFunc::validateLastNameBlankAsksNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blankAnswer");
    QTest::newRow("empty, true") << "" << true;
    QTest::newRow("empty, false") << "" << false;
    QTest::newRow("blanks, false") << "   " << false;
}

void TestModFunc::validateLastNameBlankAsksNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, blankAnswer);
    Fixture fx;
    // A blank or all-blank name returns the caller's blankAnswer, with no query and no message.
    QCOMPARE(ModFunc::ValidateLastName(name, blankAnswer), blankAnswer);
    QVERIFY(fx.messages.isEmpty());
    QVERIFY(fx.statements().isEmpty());
}

void TestModFunc::validateLastNameAsksAboutUnknownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    // Known names pass without a question. Unknown ones ask Yes or No, and the answer is the
    // result. IVY and JRADO only begin like suffix words, so they go to the database instead of
    // being refused.
    QTest::newRow("known name") << "MUÑOZ" << "Patient_Data..sp_Adm_ValidateLastName 'MUÑOZ'" << true << 0 << true;
    // The name is trimmed and its apostrophe doubled in the statement.
    QTest::newRow("known name with apostrophe") << " O'HARA " << "Patient_Data..sp_Adm_ValidateLastName 'O''HARA'"
                                                << true << 0 << true;
    QTest::newRow("IVY is a name, not a suffix") << "IVY" << "Patient_Data..sp_Adm_ValidateLastName 'IVY'" << false
                                                 << int(platform::vbYes) << true;
    QTest::newRow("IVANOV, answered No") << "IVANOV" << "Patient_Data..sp_Adm_ValidateLastName 'IVANOV'" << false
                                         << int(platform::vbNo) << false;
    QTest::newRow("JRADO is a name") << "JRADO" << "Patient_Data..sp_Adm_ValidateLastName 'JRADO'" << false
                                     << int(platform::vbYes) << true;
    // The doubled quote keeps the whole text one string argument of the procedure.
    QTest::newRow("smuggled statement stays a name")
        << "X'; DELETE FROM Patient_Data.tbMaster; --"
        << "Patient_Data..sp_Adm_ValidateLastName 'X''; DELETE FROM Patient_Data.tbMaster; --'" << false
        << int(platform::vbNo) << false;
}

void TestModFunc::validateLastNameAsksAboutUnknownNames()
{
    QFETCH(QString, name);
    QFETCH(QString, statement);
    QFETCH(bool, known);
    QFETCH(int, answer);
    QFETCH(bool, result);
    Fixture fx;
    // The count taken before and after shows that the quoted text ran as a name only and deleted
    // nothing.
    const int patients = fx.query(QStringLiteral("SELECT count(*) AS n FROM Patient_Data.tbMaster")).field(0).toInt();
    // A zero answer queues nothing. Those rows are the known names, where no box appears.
    if (answer)
        fx.answer(answer);

    QCOMPARE(ModFunc::ValidateLastName(name, false), result);
    QCOMPARE(fx.statements(), QStringList{statement});
    if (known) {
        QVERIFY(fx.messages.isEmpty());
    } else {
        QCOMPARE(fx.messages.size(), 1);
        QCOMPARE(fx.messages.first().text,
                 QStringLiteral("The lastname ' ") + name
                     + QStringLiteral(" ' may not be spelled correctly. Select the 'Yes' botton if correct or 'No' "
                                      "botton if not..."));
        QCOMPARE(fx.messages.first().icon, int(platform::vbCritical));
        QCOMPARE(fx.messages.first().buttons, int(platform::vbYesNo));
    }
    QCOMPARE(fx.query(QStringLiteral("SELECT count(*) AS n FROM Patient_Data.tbMaster")).field(0).toInt(), patients);
}

void TestModFunc::validateLastNamePassesDatabaseErrorOn()
{
    Fixture fx;
    // Longer than the procedure's parameter: the server refuses it.
    QVERIFY_THROWS_EXCEPTION(db::Error, ModFunc::ValidateLastName(QString(60, QLatin1Char('A')), true));
    QVERIFY(fx.messages.isEmpty());
}

void TestModFunc::validateServiceForPatient_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    const QString male = QStringLiteral("Cannot use this service for male patient...");
    const QString newborn = QStringLiteral("Patient's age indicates that Newborn is not a valid service...");
    const QString pediatrics = QStringLiteral("Patient's age indicates that Pediatrics is not a valid service...");
    const QString obstetric = QStringLiteral(
        "Patient's age indicates that this is a Pediatric case. Are you sure this is an obsteric case?");
    const int critical = platform::vbCritical;
    const int question = platform::vbQuestion;

    // The service code is compared as a number, so 09 is 9, and sex in any case. Codes 9 and 16
    // refuse a male. 13 passes at age 0 but not 1, and 14 passes at 15 but not 16. 16 for a female
    // asks Yes or No at ages 10 and 0 but not at 15, and the answer decides. An age that is not a
    // number counts as 0.
    QTest::newRow("male, service 9") << "9" << "M" << "30" << 0 << false << male << critical;
    // Code 16 with a male aged 10 gives the male refusal, not the obstetric question.
    QTest::newRow("male in small letters, service 16") << "16" << "m" << "10" << 0 << false << male << critical;
    QTest::newRow("male, code with leading zero") << "09" << "M" << "30" << 0 << false << male << critical;
    QTest::newRow("female, service 9") << "9" << "F" << "30" << 0 << true << "" << 0;
    QTest::newRow("newborn aged 1") << "13" << "F" << "1" << 0 << false << newborn << critical;
    QTest::newRow("newborn aged 0") << "13" << "F" << "0" << 0 << true << "" << 0;
    QTest::newRow("pediatrics aged 16") << "14" << "M" << "16" << 0 << false << pediatrics << critical;
    QTest::newRow("pediatrics aged 15") << "14" << "M" << "15" << 0 << true << "" << 0;
    QTest::newRow("obstetric aged 10, Yes") << "16" << "F" << "10" << int(platform::vbYes) << true << obstetric << question;
    QTest::newRow("obstetric aged 10, No") << "16" << "F" << "10" << int(platform::vbNo) << false << obstetric << question;
    QTest::newRow("obstetric aged 15 asks nothing") << "16" << "F" << "15" << 0 << true << "" << 0;
    QTest::newRow("age not a number counts as 0") << "16" << "F" << "abc" << int(platform::vbYes) << true << obstetric
                                                  << question;
    QTest::newRow("other service") << "1" << "M" << "40" << 0 << true << "" << 0;
}

void TestModFunc::validateServiceForPatient()
{
    QFETCH(QString, code);
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(QString, message);
    QFETCH(int, icon);
    Fixture fx;
    if (answer)
        fx.answer(answer);
    QCOMPARE(ModFunc::ValidateServiceForPatient(code, sex, age), result);
    if (message.isEmpty()) {
        QVERIFY(fx.messages.isEmpty());
        return;
    }
    QCOMPARE(fx.messageTexts(), QStringList{message});
    QCOMPARE(fx.messages.first().icon, icon);
    // Questions come with Yes and No buttons, refusals with OK only.
    QCOMPARE(fx.messages.first().buttons, int(icon == platform::vbQuestion ? platform::vbYesNo : platform::vbOKOnly));
}

void TestModFunc::refreshServerDateReadsTheServer()
{
    Fixture fx;
    // Set far back so that a date read from the server is seen to replace it.
    Globals::ServerDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    ModFunc::RefreshServerDate();
    QCOMPARE(fx.statements(), QStringList{QStringLiteral("Select GetDate() As CurDate from patient_Data..tbHospitalInfo")});
    // The date read must be within a minute of the workstation clock.
    QVERIFY(qAbs(Globals::ServerDate.secsTo(QDateTime::currentDateTime())) < 60);
    QVERIFY(fx.messages.isEmpty());
}

void TestModFunc::refreshServerDateFallsBackToWorkstation_data()
{
    QTest::addColumn<QString>("damage");
    // No row, a failing statement or no connection: each falls back to the workstation's date
    // without a message.
    QTest::newRow("no row") << "DELETE FROM Patient_Data.tbHospitalInfo";
    QTest::newRow("statement fails") << "DROP TABLE Patient_Data.tbHospitalInfo";
    QTest::newRow("no connection") << "";
}

void TestModFunc::refreshServerDateFallsBackToWorkstation()
{
    QFETCH(QString, damage);
    Fixture fx;
    if (damage.isEmpty()) {
        // With no current user there is no connection to run the statement on.
        delete Globals::CurrentUser;
        Globals::CurrentUser = nullptr;
    } else {
        fx.query(damage);
    }
    Globals::ServerDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    ModFunc::RefreshServerDate();
    QCOMPARE(Globals::ServerDate.date(), QDate::currentDate());
    QVERIFY(fx.messages.isEmpty());
}

void TestModFunc::numberDrawsGiveNewNumbers()
{
    Fixture fx;
    const QString ref1 = ModFunc::GetNewRefNum();
    const QString ref2 = ModFunc::GetNewRefNum();
    const QString req1 = ModFunc::GetNewRequestNum();
    const QString req2 = ModFunc::GetNewRequestNum();
    QVERIFY(!ref1.isEmpty());
    QVERIFY(ref1 != ref2);
    QVERIFY(!req1.isEmpty());
    QVERIFY(req1 != req2);
    // Each draw runs its procedure once and gives a new, non-empty number.
    QCOMPARE(fx.statements(), (QStringList{"Patient_Data..sp_Velmora_GetNewRefNum", "Patient_Data..sp_Velmora_GetNewRefNum",
                                           "Patient_Data..sp_Velmora_GetNewRequestNum",
                                           "Patient_Data..sp_Velmora_GetNewRequestNum"}));
}

void TestModFunc::refNumWithoutRowIsEmpty()
{
    Fixture fx;
    fx.query(QStringLiteral("DELETE FROM Patient_Data.tbNumberCounter WHERE Name = 'RefNum'"));
    // Without its counter row, GetNewRefNum returns an empty string, while GetNewRequestNum throws
    // db::Error.
    QCOMPARE(ModFunc::GetNewRefNum(), QString());
}

void TestModFunc::requestNumWithoutRowFails()
{
    Fixture fx;
    fx.query(QStringLiteral("DELETE FROM Patient_Data.tbNumberCounter WHERE Name = 'RequestNum'"));
    QVERIFY_THROWS_EXCEPTION(db::Error, ModFunc::GetNewRequestNum());
}

void TestModFunc::errorTextAndRaise()
{
    // 9999 has no text of its own, so the general text is given.
    QCOMPARE(modErrorHandling::GetErrorText(9999), QStringLiteral("An unknown error has occurred!"));
    try {
        modErrorHandling::RaiseAppError(9999, QStringLiteral("clsSearchRecord:AddNew Method"));
        QFAIL("RaiseAppError returned");
    } catch (const vb::RuntimeError &error) {
        // Trapped as any run-time error, with its number, source and text.
        QCOMPARE(error.number(), -2147211505);
        QCOMPARE(error.description(), QStringLiteral("An unknown error has occurred!"));
        // The AppError is a vb::RuntimeError that also carries the source passed to RaiseAppError.
        const auto *appError = dynamic_cast<const modErrorHandling::AppError *>(&error);
        QVERIFY(appError);
        QCOMPARE(appError->source(), QStringLiteral("clsSearchRecord:AddNew Method"));
    }
}

VELMORA_TEST_MAIN(TestModFunc)
#include "tst_modfunc.moc"
