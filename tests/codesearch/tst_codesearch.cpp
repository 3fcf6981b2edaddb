/*
 * Tests clsCodeSearch::SearchListing. Given a code, it queries the fixture's database and fills
 * the record of the given kind. Given an empty code, it opens a PickList dialog instead, which
 * each test drives through an action set up before the call. Component wires a clsCodeSearch to
 * the fixture's recorder, so every statement it runs can be compared as text. described() joins a
 * kind's record into one pipe-separated string. The tests check found and missing codes, the exact
 * SQL sent, quotes kept inside values, how records carry over between calls, and the exceptions
 * for an unknown kind or a missing connection.
 */
#include "codesearch/PickList.h"
#include "codesearch/clsCodeSearch.h"
#include "db/Error.h"
#include "support/Fixture.h"

using codesearch::clsCodeSearch;
using testsupport::Fixture;

namespace {

// The code and the description field (with the rate, for items) of a kind's record.
QString described(const clsCodeSearch &cs, int kind)
{
    // Item kinds add the rate through QString::number, which drops a zero fraction, so a RateF of
    // 600.0 reads 600 as in the data rows. Its default six significant digits would turn a rate of
    // 1234567 into 1.23457e+06.
    const auto item = [](const QString &code, const QString &description, double rate) {
        return code + QLatin1Char('|') + description + QLatin1Char('|') + QString::number(rate);
    };
    switch (kind) {
    case clsCodeSearch::Address:
        return cs.AddressRecord.ResultCode + '|' + cs.AddressRecord.Town + '|' + cs.AddressRecord.Province;
    case clsCodeSearch::Doctor:
        return cs.DoctorRecord.ResultCode + '|' + cs.DoctorRecord.LastName + '|' + cs.DoctorRecord.FirstName + '|'
               + cs.DoctorRecord.MiddleName;
    case clsCodeSearch::Company:
        return cs.CompanyRecord.ResultCode + '|' + cs.CompanyRecord.CompanyName + '|' + cs.CompanyRecord.AccountNumber
               + '|' + cs.CompanyRecord.Class;
    case clsCodeSearch::Nationality:
        return cs.NationalityRecord.ResultCode + '|' + cs.NationalityRecord.Nationality;
    case clsCodeSearch::Service:
        return cs.ServiceRecord.ResultCode + '|' + cs.ServiceRecord.Service;
    case clsCodeSearch::AudioExam:
        return item(cs.AudioExamRecord.ResultCode, cs.AudioExamRecord.AudioExam, cs.AudioExamRecord.RateF);
    case clsCodeSearch::CTExam:
        return item(cs.CTExamRecord.ResultCode, cs.CTExamRecord.CTExam, cs.CTExamRecord.RateF);
    case clsCodeSearch::HSExam:
        return item(cs.HSExamRecord.ResultCode, cs.HSExamRecord.HSExam, cs.HSExamRecord.RateF);
    case clsCodeSearch::LabExam:
        return item(cs.LABExamRecord.ResultCode, cs.LABExamRecord.LabExam, cs.LABExamRecord.RateF);
    case clsCodeSearch::NuclearExam:
        return item(cs.NuclearExamRecord.ResultCode, cs.NuclearExamRecord.NuclearExam, cs.NuclearExamRecord.RateF);
    case clsCodeSearch::OtherRevenue:
        return item(cs.OtherRevenueRecord.ResultCode, cs.OtherRevenueRecord.OtherRevenue, cs.OtherRevenueRecord.RateF);
    case clsCodeSearch::PTExam:
        return item(cs.PTExamRecord.ResultCode, cs.PTExamRecord.PTExam, cs.PTExamRecord.RateF);
    case clsCodeSearch::RTSExam:
        return item(cs.RTSExamRecord.ResultCode, cs.RTSExamRecord.RTSExam, cs.RTSExamRecord.RateF);
    case clsCodeSearch::UltraSound:
        return item(cs.UltraSoundRecord.ResultCode, cs.UltraSoundRecord.UltraExam, cs.UltraSoundRecord.RateF);
    case clsCodeSearch::XRayExam:
        return item(cs.XRayExamRecord.ResultCode, cs.XRayExamRecord.XrayExam, cs.XRayExamRecord.RateF);
    // Kinds with no case give an empty string, so comparing two of them would prove nothing.
    default:
        return QString();
    }
}

// Acts inside the pick list once it is shown.
void inPickList(std::function<void(codesearch::PickList &)> action)
{
    // The list is modal, so the action is arranged before the SearchListing call that shows it. It
    // runs while the list is open.
    testsupport::inModal<codesearch::PickList>(action);
}

// The codes that the pick list shows, in order.
QStringList shownCodes(codesearch::PickList &list)
{
    QStringList codes;
    // TextMatrix counts one more grid row than the view does, so grid row r is view row r - 1.
    // With three items, Rows() is 4 and rows 1 to 3 are read.
    for (int r = 1; r < list.grdList->Rows(); ++r) {
        // Rows hidden by the text typed in the search box are left out.
        if (!list.grdList->isRowHidden(r - 1))
            codes << list.grdList->TextMatrix(r, 0);
    }
    return codes;
}

struct Component
{
    explicit Component(Fixture &f)
    {
        // The settings before Initialize_Classes and the connection and company name after it
        // follow one fixed order, which every test shares.
        cs.setMTS_Server(QString());
        cs.setSearchMode(true);
        cs.Initialize_Classes();
        // The fixture's recorder is the connection, so f.statements() lists each statement a
        // look-up runs.
        cs.setConnection(&f.recorder());
        // This name becomes the pick list's window title, as pickListChoice checks.
        cs.setCompanyName(QStringLiteral("VELMORA MEDICAL CENTER"));
    }
    // Default-constructed, so unknownCodeAnswersFalse can compare a cleared record with a fresh
    // clsCodeSearch.
    clsCodeSearch cs;
};

} // namespace

class TestCodeSearch : public QObject
{
    Q_OBJECT
private slots:
    void findsByCode_data();
    void findsByCode();
    void unknownCodeAnswersFalse_data();
    void unknownCodeAnswersFalse();
    void companyByAccountOrName();
    void otherRevenueCentreByCode();
    void codeStatementTexts();
    void apostropheStaysAValue();
    void pickListChoice_data();
    void pickListChoice();
    void pickListOfOtherRevenueCentre();
    void pickListKeys();
    void givingUpAnswersFalse();
    void recordsStayUntilTheNextLookUpOfTheirKind();
    void unknownKindIsAnError();
    void withoutConnectionIsAnError();
};

// Each row gives a kind number, a code and the record described() must give after a direct
// look-up. Item kinds end with the rate.
void TestCodeSearch::findsByCode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("record");
    QTest::newRow("address") << 0 << "4000" << "4000|CALAMBA|LAGUNA";
    QTest::newRow("doctor") << 1 << "1007" << "1007|O'NEIL|PATRICK|SY";
    QTest::newRow("company") << 3 << "C002" << "C002|TORVEL ELECTRONICS PHILIPPINES|M9|LOCAL";
    QTest::newRow("nationality") << 7 << "04" << "04|JAPANESE";
    QTest::newRow("service") << 9 << "05" << "05|LABORATORY";
    QTest::newRow("audiometry") << 12 << "A001" << "A001|PURE TONE AUDIOMETRY|600";
    QTest::newRow("CT scan") << 14 << "C002" << "C002|CT SCAN OF THE CHEST|7500";
    QTest::newRow("heart station") << 17 << "H002" << "H002|2D ECHO|3000";
    QTest::newRow("laboratory") << 18 << "L002" << "L002|URINALYSIS|80";
    QTest::newRow("nuclear") << 20 << "N001" << "N001|THYROID SCAN|4000";
    QTest::newRow("PT") << 23 << "P001" << "P001|PHYSICAL THERAPY SESSION|500";
    QTest::newRow("PA") << 25 << "R001" << "R001|SPIROMETRY|950";
    QTest::newRow("ultrasound") << 27 << "U002" << "U002|PELVIC ULTRASOUND|1100";
    QTest::newRow("x-ray") << 29 << "X004" << "X004|SKULL APL|600";
    // Blanks around the code are trimmed before the look-up, so " X004 " finds X004.
    QTest::newRow("blanks around the code") << 29 << " X004 " << "X004|SKULL APL|600";
}

void TestCodeSearch::findsByCode()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(QString, record);
    Fixture f;
    Component c(f);
    // A non-empty code is looked up directly, and no modal pick list is left open afterwards.
    QVERIFY(c.cs.SearchListing(code, kind));
    QCOMPARE(described(c.cs, kind), record);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestCodeSearch::unknownCodeAnswersFalse_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::newRow("no such doctor") << 1 << "9999";
    // C008 exists but is not active, and every query filters on Status = 'A'.
    QTest::newRow("inactive company") << 3 << "C008";
    // Items belong to their own centre only.
    QTest::newRow("x-ray code under laboratory") << 18 << "X001";
    // Codes match case-sensitively: x001 finds nothing, though X001 exists.
    QTest::newRow("code in small letters") << 29 << "x001";
}

void TestCodeSearch::unknownCodeAnswersFalse()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    Fixture f;
    Component c(f);
    QVERIFY(!c.cs.SearchListing(code, kind));
    // A failed look-up leaves the record as a fresh object has it, not as it was before.
    QCOMPARE(described(c.cs, kind), described(clsCodeSearch(), kind));
}

void TestCodeSearch::companyByAccountOrName()
{
    Fixture f;
    Component c(f);
    // P19 is an account number. The company query matches on ID, account or name, so P19 finds
    // C004.
    QVERIFY(c.cs.SearchListing(QStringLiteral("P19"), 3));
    QCOMPARE(c.cs.CompanyRecord.ResultCode, QStringLiteral("C004"));
    QCOMPARE(c.cs.CompanyRecord.CompanyName, QStringLiteral("BRASK MARINE SERVICES"));
    // The full company name finds the row too.
    QVERIFY(c.cs.SearchListing(QStringLiteral("SELVAN MANUFACTURING INC."), 3));
    QCOMPARE(c.cs.CompanyRecord.AccountNumber, QStringLiteral("SELV"));
}

void TestCodeSearch::otherRevenueCentreByCode()
{
    Fixture f;
    Component c(f);
    // The section ID selects the revenue centre (RevenueID in the SQL). T001 belongs to DN only,
    // so under MS it is not found, while S001 is.
    c.cs.setOtherSectionID(QStringLiteral("DN"));
    QVERIFY(c.cs.SearchListing(QStringLiteral("T001"), 21));
    QCOMPARE(described(c.cs, 21), QStringLiteral("T001|DENTAL EXAMINATION|200"));
    c.cs.setOtherSectionID(QStringLiteral("MS"));
    QVERIFY(!c.cs.SearchListing(QStringLiteral("T001"), 21));
    QVERIFY(c.cs.SearchListing(QStringLiteral("S001"), 21));
    QCOMPARE(c.cs.OtherRevenueRecord.OtherRevenue, QStringLiteral("MEDICAL CERTIFICATE"));
}

void TestCodeSearch::codeStatementTexts()
{
    Fixture f;
    Component c(f);
    // The return values are ignored here; only the recorded statement texts matter.
    c.cs.SearchListing(QStringLiteral("1001"), 1);
    c.cs.SearchListing(QStringLiteral("C2"), 3);
    c.cs.setOtherSectionID(QStringLiteral("DN"));
    c.cs.SearchListing(QStringLiteral("T001"), 21);
    // Values are quoted into the text. For companies, ORDER BY CASE puts an ID match first, then
    // an account match, then a name match, so a code that is both one company's ID and another's
    // account resolves to the ID.
    QCOMPARE(f.statements(), (QStringList{
        "SELECT DoctorID, LastName, FirstName, MiddleName FROM Patient_Data..tbDoctor WHERE Status = 'A' AND DoctorID = '1001'",
        "SELECT CompanyID, Company, Accountnum, Class FROM BUILD_FILE..tbCoCompany WHERE Status = 'A' AND "
        "(CompanyID = 'C2' OR Accountnum = 'C2' OR Company = 'C2') "
        "ORDER BY CASE WHEN CompanyID = 'C2' THEN 0 WHEN Accountnum = 'C2' THEN 1 ELSE 2 END",
        "SELECT ItemID, Description, RateF FROM BUILD_FILE..tbRevenueItem WHERE Status = 'A' AND RevenueID = 'DN' "
        "AND ItemID = 'T001'",
    }));
}

void TestCodeSearch::apostropheStaysAValue()
{
    Fixture f;
    Component c(f);
    // Inserted straight into the fixture's data, with SQL's doubled quotes, so the stored name is
    // O'HARA'S.
    f.query(QStringLiteral("INSERT INTO BUILD_FILE.tbCoCompany (CompanyID, Company, Accountnum) VALUES ('C009', 'O''HARA''S', 'A0009')"));
    // The look-up finds the row only if each apostrophe in the value is doubled in the statement.
    QVERIFY(c.cs.SearchListing(QStringLiteral("O'HARA'S"), 3));
    QCOMPARE(c.cs.CompanyRecord.ResultCode, QStringLiteral("C009"));
    // Quotes in the section ID are doubled as well. The whole text stays one RevenueID value,
    // nothing matches, and the call answers false.
    c.cs.setOtherSectionID(QStringLiteral("X' OR '1'='1"));
    QVERIFY(!c.cs.SearchListing(QStringLiteral("X001' OR '1'='1"), 21));
    QVERIFY(f.statements().last().contains(QLatin1String("RevenueID = 'X'' OR ''1''=''1'")));
}

// typed goes into the list's search box, and shown is the codes left visible, in order. Enter in
// the search box takes the top visible row, so record is always the first code of shown.
void TestCodeSearch::pickListChoice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("record");
    // Typed in small letters, reyes still matches doctors stored in capitals.
    QTest::newRow("doctor by name") << 1 << "reyes" << QStringList{"1004", "1001"} << "1004|REYES|CARMELITA|BAUTISTA";
    QTest::newRow("company by account") << 3 << "OTHE" << QStringList{"C005"}
                                        << "C005|OTHER COUNTRY MANPOWER AGENCY|OTHE|OVERSEAS";
    QTest::newRow("town") << 0 << "DAVAO" << QStringList{"8000"} << "8000|DAVAO CITY|DAVAO DEL SUR";
    QTest::newRow("x-ray item") << 29 << "CHEST PA" << QStringList{"X001", "X002"} << "X001|CHEST PA|300";
    // With nothing typed every item stays shown, and Enter takes the top one.
    QTest::newRow("heart station item") << 17 << "" << QStringList{"H002", "H001", "H003"} << "H002|2D ECHO|3000";
}

void TestCodeSearch::pickListChoice()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, record);
    Fixture f;
    Component c(f);
    QStringList codes;
    QString title;
    // Captures the title and the visible codes before Enter closes the list with a choice.
    inPickList([&](codesearch::PickList &list) {
        title = list.windowTitle();
        QTest::keyClicks(list.txtSearch, typed);
        codes = shownCodes(list);
        QTest::keyClick(list.txtSearch, Qt::Key_Return);
    });
    // An empty code opens the pick list instead of looking up directly.
    QVERIFY(c.cs.SearchListing(QString(), kind));
    QCOMPARE(title, QStringLiteral("VELMORA MEDICAL CENTER"));
    QCOMPARE(codes, shown);
    QCOMPARE(described(c.cs, kind), record);
}

void TestCodeSearch::pickListOfOtherRevenueCentre()
{
    Fixture f;
    Component c(f);
    c.cs.setOtherSectionID(QStringLiteral("MD"));
    QStringList codes;
    QString rate;
    inPickList([&](codesearch::PickList &list) {
        codes = shownCodes(list);
        // Grid row 1 is the first item. Its column 2 shows the rate with two decimals, while
        // described() prints RateF without them (350).
        rate = list.grdList->TextMatrix(1, 2);
        // Down from the search box moves to the second shown row, so Enter chooses D001.
        QTest::keyClick(list.txtSearch, Qt::Key_Down);
        QTest::keyClick(list.txtSearch, Qt::Key_Return);
    });
    QVERIFY(c.cs.SearchListing(QString(), 21));
    QCOMPARE(codes, (QStringList{"D002", "D001"}));
    QCOMPARE(rate, QStringLiteral("500.00"));
    QCOMPARE(described(c.cs, 21), QStringLiteral("D001|PHYSICAL EXAMINATION FEE|350"));
    // The list query has no ItemID condition and sorts by description, then item ID. This is why
    // D002 shows before D001.
    QCOMPARE(f.statements().last(),
             QStringLiteral("SELECT ItemID, Description, RateF FROM BUILD_FILE..tbRevenueItem "
                            "WHERE Status = 'A' AND RevenueID = 'MD' ORDER BY Description, ItemID"));
}

void TestCodeSearch::pickListKeys()
{
    Fixture f;
    Component c(f);
    // Arrows in the list, then Enter there; a double-click chooses too.
    inPickList([](codesearch::PickList &list) {
        // Two Downs and an Up move one row down from the top, which lands on CARDIOLOGY.
        list.grdList->setFocus();
        QTest::keyClick(list.grdList, Qt::Key_Down);
        QTest::keyClick(list.grdList, Qt::Key_Down);
        QTest::keyClick(list.grdList, Qt::Key_Up);
        QTest::keyClick(list.grdList, Qt::Key_Return);
    });
    QVERIFY(c.cs.SearchListing(QString(), 9));  // services, by name
    QCOMPARE(c.cs.ServiceRecord.Service, QStringLiteral("CARDIOLOGY"));

    inPickList([](codesearch::PickList &list) {
        // Model row 2 is the third service. Double-clicking the centre of its name cell chooses
        // DENTAL.
        const QPoint point = list.grdList->visualRect(list.grdList->model()->index(2, 1)).center();
        QTest::mouseDClick(list.grdList->viewport(), Qt::LeftButton, {}, point);
    });
    QVERIFY(c.cs.SearchListing(QString(), 9));
    QCOMPARE(c.cs.ServiceRecord.Service, QStringLiteral("DENTAL"));

    // Filtered down to nothing, Enter chooses nothing and the list stays open.
    bool stillOpen = false;
    inPickList([&](codesearch::PickList &list) {
        QTest::keyClicks(list.txtSearch, QStringLiteral("NO SUCH SERVICE"));
        QTest::keyClick(list.txtSearch, Qt::Key_Return);
        stillOpen = list.isVisible();
        // Escape then closes the list without a choice, so the call answers false.
        QTest::keyClick(list.txtSearch, Qt::Key_Escape);
    });
    QVERIFY(!c.cs.SearchListing(QString(), 9));
    QVERIFY(stillOpen);
}

void TestCodeSearch::givingUpAnswersFalse()
{
    Fixture f;
    Component c(f);
    // Three ways of leaving without a choice: Escape, the Cancel button and closing the window.
    // Each makes SearchListing answer false.
    inPickList([](codesearch::PickList &list) { QTest::keyClick(list.txtSearch, Qt::Key_Escape); });
    QVERIFY(!c.cs.SearchListing(QString(), 1));
    inPickList([](codesearch::PickList &list) { list.cmdCancel->click(); });
    QVERIFY(!c.cs.SearchListing(QString(), 1));
    inPickList([](codesearch::PickList &list) { list.close(); });
    QVERIFY(!c.cs.SearchListing(QString(), 1));
    // After the three refusals the doctor record is still empty.
    QCOMPARE(c.cs.DoctorRecord.ResultCode, QString());
}

void TestCodeSearch::recordsStayUntilTheNextLookUpOfTheirKind()
{
    Fixture f;
    Component c(f);
    QVERIFY(c.cs.SearchListing(QStringLiteral("1002"), 1));
    QVERIFY(c.cs.SearchListing(QStringLiteral("C001"), 3));
    QVERIFY(c.cs.SearchListing(QStringLiteral("X001"), 29));
    // A failed look-up of one kind leaves the records of the other kinds as they were.
    QVERIFY(!c.cs.SearchListing(QStringLiteral("NONE"), 18));
    QCOMPARE(c.cs.DoctorRecord.LastName, QStringLiteral("DELA CRUZ"));
    QCOMPARE(c.cs.CompanyRecord.CompanyName, QStringLiteral("DORVEL SHIPPING CORPORATION"));
    QCOMPARE(c.cs.XRayExamRecord.ResultCode, QStringLiteral("X001"));
    // The next look-up of the kind replaces it, also when it finds nothing.
    QVERIFY(!c.cs.SearchListing(QStringLiteral("9999"), 1));
    QCOMPARE(c.cs.DoctorRecord.LastName, QString());
}

void TestCodeSearch::unknownKindIsAnError()
{
    Fixture f;
    Component c(f);
    // Kind 5 is refused with std::invalid_argument before any statement runs.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, c.cs.SearchListing(QStringLiteral("1"), 5));
    QVERIFY(f.statements().isEmpty());
}

void TestCodeSearch::withoutConnectionIsAnError()
{
    // No setConnection call, so the look-up throws db::Error instead of answering false.
    clsCodeSearch cs;
    QVERIFY_THROWS_EXCEPTION(db::Error, cs.SearchListing(QStringLiteral("1001"), 1));
}

VELMORA_TEST_MAIN(TestCodeSearch)
#include "tst_codesearch.moc"
