/*
 * Checks how clsSearchRecord builds and runs its statements. AddNew sends spQnsRequestSave with 32
 * quoted values in the order of the setters, and doubles any single quotes. SearchRecord loads the
 * row found by hospital number into the fields and keeps them unchanged when no row is found.
 * RequestList lists rows by last name. Failures surface as AppError numbered 9999 plus ErrorBase,
 * naming the failing method in the source, and Amount rounds half to even within a bounded range.
 */
#include "common/modErrorHandling.h"
#include "runtime/Runtime.h"
#include "search/clsSearchRecord.h"
#include "support/Fixture.h"

using testsupport::Fixture;

namespace {

// A record of a distinct value per column, saved through the class.
clsSearchRecord fullRecord()
{
    // Every column gets a distinct value, so a value sent in the wrong position shows in the
    // statement. The apostrophe in the last name tests quote doubling.
    clsSearchRecord r;
    r.setHospNum(QStringLiteral("00000007"));
    r.setIDNum(QStringLiteral("0000000007B"));
    r.setControlNum(QStringLiteral("C7"));
    r.setLastName(QStringLiteral("O'BRIEN"));
    r.setFirstName(QStringLiteral("MARY"));
    r.setMiddleName(QStringLiteral("REYES"));
    r.setSex(QStringLiteral("F"));
    r.setCivilStatus(QStringLiteral("2"));
    r.setBirthdate(QStringLiteral("03/15/1990"));
    r.setAge(QStringLiteral("34"));
    r.setStreet(QStringLiteral("ST"));
    r.setBarangay(QStringLiteral("BG"));
    r.setTown(QStringLiteral("TW"));
    r.setNationality(QStringLiteral("NA"));
    r.setTelNumber(QStringLiteral("TE"));
    r.setSpouse(QStringLiteral("SP"));
    r.setFather(QStringLiteral("FA"));
    r.setMother(QStringLiteral("MO"));
    r.setWorkStatus(QStringLiteral("WO"));
    r.setSSS(QStringLiteral("SS"));
    r.setCompanyCode(QStringLiteral("CC"));
    r.setRequestNum(QStringLiteral("RN"));
    r.setOPDNum(QStringLiteral("ON"));
    r.setOPDDate(QStringLiteral("OD"));
    r.setTransNum(QStringLiteral("TN"));
    r.setTransdate(QStringLiteral("TD"));
    r.setRequestDoctor(QStringLiteral("RD"));
    r.setReqStatus(QStringLiteral("Q"));
    r.setRecStatus(QStringLiteral("R"));
    r.setRefNum(QStringLiteral("RF"));
    r.setItemCode(QStringLiteral("IC"));
    r.setItemDesc(QStringLiteral("ID"));
    return r;
}

void expectRecordError(const std::function<void()> &call, const QString &source)
{
    try {
        call();
        // QFAIL returns from the function, so the checks in the catch run only when the call
        // throws.
        QFAIL("no error");
    } catch (const modErrorHandling::AppError &e) {
        QCOMPARE(e.number(), qint32(9999 + modErrorHandling::ErrorBase));
        QCOMPARE(e.source(), source);
        QCOMPARE(e.description(), QStringLiteral("An unknown error has occurred!"));
    }
}

} // namespace

class TestSearchRecord : public QObject
{
    Q_OBJECT
private slots:
    void addNewSendsThirtyTwoValues();
    void emptyRecordSendsOnlySeparators();
    void savedRecordLoadsBackAndCallsRepeat();
    void unknownHospitalNumberKeepsEverything();
    void missingMiddleNameEmptyMissingBirthdateFails();
    void requestListSendsLastNameUntrimmed();
    void failedSaveShowsItsErrorThenRaises();
    void amountRoundsHalfToEvenAndRefusesOverflow();
};

void TestSearchRecord::addNewSendsThirtyTwoValues()
{
    Fixture fx;
    clsSearchRecord r = fullRecord();
    r.AddNew();
    QCOMPARE(fx.statements(),
             QStringList{QStringLiteral("spQnsRequestSave('00000007','0000000007B','C7','O''BRIEN','MARY','REYES','F',"
                                        "'2','03/15/1990','34','ST','BG','TW','NA','TE','SP','FA','MO','WO','SS','CC',"
                                        "'RN','ON','OD','TN','TD','RD','Q','R','RF','IC','ID')")});
}

void TestSearchRecord::emptyRecordSendsOnlySeparators()
{
    clsSearchRecord r;
    QStringList empties;
    // A fresh record holds an empty string in each of the 32 columns, so its statement is only
    // quotes and commas.
    for (int i = 0; i < 32; ++i)
        empties << QStringLiteral("''");
    QCOMPARE(r.saveStatement(), QStringLiteral("spQnsRequestSave(") + empties.join(QLatin1Char(',')) + ")");
    r.Update();
    // Amount reads 0 on a fresh record, still after Update.
    QCOMPARE(r.Amount(), 0.0);
}

void TestSearchRecord::savedRecordLoadsBackAndCallsRepeat()
{
    Fixture fx;
    // The saved row gives the later search something to find under 00000007.
    fullRecord().AddNew();
    clsSearchRecord r;
    r.setHospNum(QStringLiteral("00000007"));
    r.setControlNum(QStringLiteral("KEEP"));
    fx.clearStatements();
    r.SearchRecord();
    // The search sends the hospital number with no space before the quote.
    QCOMPARE(fx.statements(), QStringList{QStringLiteral("spQnsSearchRecord'00000007'")});
    QCOMPARE(r.LastName(), QStringLiteral("O'BRIEN"));
    QCOMPARE(r.WorkStatus(), QStringLiteral("WO"));
    QCOMPARE(r.ItemDesc(), QStringLiteral("ID"));
    QCOMPARE(r.Birthdate(), QStringLiteral("03/15/1990"));
    // The control number set before the search survives it, though the saved row had C7.
    QCOMPARE(r.ControlNum(), QStringLiteral("KEEP"));
    // Every column except the control number equals the saved record, so the search loaded all the
    // others.
    QCOMPARE(r.saveStatement(), [] {
        clsSearchRecord full = fullRecord();
        full.setControlNum(QStringLiteral("KEEP"));
        return full.saveStatement();
    }());

    // The rows of one call never stand in the way of the next.
    r.RequestList();
    QVERIFY(!r.rows().eof());
    r.SearchRecord();
    r.RequestList();
    // A search between the two lists does not make the second list add to the first; it still
    // holds one row.
    QCOMPARE(r.rows().recordCount(), 1);
}

void TestSearchRecord::unknownHospitalNumberKeepsEverything()
{
    Fixture fx;
    clsSearchRecord r = fullRecord();
    r.setHospNum(QStringLiteral("99999999"));
    const QString before = r.saveStatement();
    r.SearchRecord();
    // The statement is unchanged, so a search that finds nothing overwrites no field, not even the
    // hospital number.
    QCOMPARE(r.saveStatement(), before);
}

void TestSearchRecord::missingMiddleNameEmptyMissingBirthdateFails()
{
    Fixture fx;
    // H1 has no middle name and H2 has no birth date; all columns not listed are left unset.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequestRecord (HospNum, IDNum, LastName, FirstName, Sex, "
                            "CivilStatus, Birthdate, Town) VALUES ('H1', 'I1', 'UY', 'ANA', 'F', '1', '01/02/1980', "
                            "'T1'), ('H2', 'I2', 'GO', 'LEO', 'M', '2', NULL, 'T2')"));
    clsSearchRecord r = fullRecord();
    r.setHospNum(QStringLiteral("H1"));
    r.SearchRecord();
    // The NULL middle name loads as an empty string and replaces REYES.
    QCOMPARE(r.MiddleName(), QString());
    QCOMPARE(r.Town(), QStringLiteral("T1"));

    r.setHospNum(QStringLiteral("H2"));
    expectRecordError([&] { r.SearchRecord(); }, QStringLiteral("clsSearchRecord:SearchRecord Method"));
    // The columns before the birth date are already copied; the rest keep their values.
    QCOMPARE(r.IDNum(), QStringLiteral("I2"));
    QCOMPARE(r.CivilStatus(), QStringLiteral("2"));
    // The birth date and town still hold H1's values, not H2's NULL and T2.
    QCOMPARE(r.Birthdate(), QStringLiteral("01/02/1980"));
    QCOMPARE(r.Town(), QStringLiteral("T1"));
}

void TestSearchRecord::requestListSendsLastNameUntrimmed()
{
    Fixture fx;
    clsSearchRecord r;
    r.setLastName(QStringLiteral("  DE'LA"));
    r.RequestList();
    // The name is sent with its leading spaces kept and its quote doubled.
    QCOMPARE(fx.statements(), QStringList{QStringLiteral("spQnsRequest '  DE''LA'")});
    QVERIFY(r.rows().eof());
}

void TestSearchRecord::failedSaveShowsItsErrorThenRaises()
{
    Fixture fx;
    // Any insert into the request record table now fails with the trigger's text, so AddNew's save
    // fails.
    fx.query("CREATE TRIGGER QUINSET.trRefuse BEFORE INSERT ON tbQuinsetRequestRecord "
             "BEGIN SELECT RAISE(ABORT, 'record refused'); END");
    clsSearchRecord r = fullRecord();
    expectRecordError([&] { r.AddNew(); }, QStringLiteral("clsSearchRecord:AddNew Method"));
    QCOMPARE(fx.messages.size(), 1);
    QVERIFY(fx.messages.first().text.contains(QStringLiteral("record refused")));
    // AddNew shows one box, with the database's text, no icon and an OK button, before the error
    // leaves it.
    QCOMPARE(fx.messages.first().icon, 0);
    QCOMPARE(fx.messages.first().buttons, int(platform::vbOKOnly));
}

void TestSearchRecord::amountRoundsHalfToEvenAndRefusesOverflow()
{
    clsSearchRecord r;
    r.setAmount(2.5);
    QCOMPARE(r.Amount(), 2.0);
    r.setAmount(3.5);
    // Half to even: 2.5 goes down to 2, and 3.5 goes up to 4.
    QCOMPARE(r.Amount(), 4.0);
    r.setAmount(-32768.4);
    QCOMPARE(r.Amount(), -32768.0);
    r.setAmount(32767);
    QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, r.setAmount(40000));
    // 32767.5 rounds to 32768, which is out of range and so throws.
    QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, r.setAmount(32767.5));
    // The failed sets leave the 32767 from the last accepted set.
    QCOMPARE(r.Amount(), 32767.0);
}

VELMORA_TEST_MAIN(TestSearchRecord)
#include "tst_searchrecord.moc"
