/*
 * Tests the help look-up. clsHelp::Help_FindItem runs its direct query first, and when that query
 * finds nothing it shows the frmHelpSearch pick list built from SQLQuerySearch. The tests check
 * which row comes back, how it is trimmed or capitalised, what amount is attached, and, through
 * the Fixture's statements() record, which statements reached the database and in what order.
 * Dialog actions are queued with inDialog before the call that shows the modal list, because that
 * call does not return until the dialog closes. Static frmHelpSearch state (caption, command,
 * search text, isSelectOk) is shared between look-ups, so several tests check that a second
 * look-up does not inherit the first one's result.
 */
#include "globals/Globals.h"
#include "db/Error.h"
#include "runtime/LikePattern.h"
#include "lookup/clsHelp.h"
#include "lookup/frmHelpSearch.h"
#include "runtime/Runtime.h"
#include "support/Fixture.h"

using testsupport::Fixture;

namespace {

// Both package templates take the code as %1 and the sex as %2 and call the same procedure with a
// different first argument. The direct form answers for one code, and the list form fills the pick
// list.
const QString kPackageDirect = QStringLiteral("Build_file.dbo.Help_SearchAdmPackage '1', '%1','%2'");
const QString kPackageList = QStringLiteral("Build_file.dbo.Help_SearchAdmPackage '2', '%1','%2'");
// The revenue templates take only the code. Their direct and list forms also differ only in the
// first argument.
const QString kRevenueDirect = QStringLiteral("Build_file.dbo.Help_SearchRevenueCode '7', '%1'");
const QString kRevenueList = QStringLiteral("Build_file.dbo.Help_SearchRevenueCode '8', '%1'");

// The package look-up as package posting sets it up.
void preparePackage(clsHelp &help, const QString &code, const QString &sex = QStringLiteral("M"))
{
    // Help_FindItem runs sqlQuery on every call, but SQLQuerySearch only when the direct query
    // returns no row (see directHitTakesTheFirstRowWithoutDialog).
    help.sqlQuery = kPackageDirect.arg(code, sex);
    help.SQLQuerySearch = kPackageList.arg(code, sex);
    help.HelpCaption = QStringLiteral("List Of Packages ");
}

// Acts inside the pick list once it is shown.
void inDialog(std::function<void(frmHelpSearch &)> action)
{
    // Every test calls this before the statement that opens the dialog, since that statement
    // blocks until the action has closed it.
    testsupport::inModal<frmHelpSearch>(action);
}

// Opens the pick list on the package list for men with a search text.
void openPackageList(const QString &searchString, std::function<void(frmHelpSearch &)> action)
{
    // This bypasses clsHelp and sets the dialog's static inputs directly, so no direct query runs.
    // The list is the men's package list with an empty code.
    frmHelpSearch::GetCaption = QStringLiteral("List Of Packages ");
    frmHelpSearch::SQL_Command = kPackageList.arg(QString(), QStringLiteral("M"));
    frmHelpSearch::SearchString = searchString;
    inDialog(action);
    // showModal returns once the queued action has clicked Cancel or otherwise closed the dialog;
    // settle then runs before the test reads its captured values.
    platform::Forms::instance<frmHelpSearch>().showModal();
    testsupport::settle();
}

QString currentCode(frmHelpSearch &dialog)
{
    // Row 0 is the header, and column 1 holds the code (its header reads "code"), so this reads
    // the code of the current row.
    return dialog.gridRecord->TextMatrix(dialog.gridRecord->Row(), 1);
}

} // namespace

class TestHelpLookup : public QObject
{
    Q_OBJECT
private slots:
    void likePattern_data();
    void likePattern();
    void directHitTakesTheFirstRowWithoutDialog();
    void directHitComesBackAsStored();
    void choiceInDialogComesBackTrimmedInCapitals();
    void revenueCodeLookUp();
    void cancelAfterSelectAnswersFalse();
    void closeBoxAfterSelectAnswersFalse();
    void selectOnEmptyListChoosesNothing();
    void dialogShowsCaptionAndRows();
    void jump_data();
    void jump();
    void jumpScrollsTheRowToTheTop();
    void typedLettersBecomeCapitalsAndJump();
    void keysMoveBetweenBoxAndList();
    void enterAndDoubleClickInListSelect();
    void escCancelsFromList();
    void amountOnlyWithRevenueCentre();
    void amountOfChosenItem();
    void getAmountAndSectionExistsStatements();
    void nullCodeIsAnError();
    void failedListLeavesNoStaleDialog();
    void helpLookupIsCreatedOnce();
};

// The rows follow VB Like rules: * is any run, ? is one character, # is one digit, [..] is a list
// or range, and [!..] is a negated list. Every other character, regex metacharacters included, is
// literal, and case counts. An unclosed list or a backward range such as [Z-A] never matches.
void TestHelpLookup::likePattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::newRow("prefix") << "PRE-EMPLOYMENT" << "PRE*" << true;
    QTest::newRow("not a prefix") << "ANNUAL PRE" << "PRE*" << false;
    QTest::newRow("one character") << "OVERSEAS" << "?VER*" << true;
    QTest::newRow("one character, too short") << "O" << "O?" << false;
    QTest::newRow("digit") << "2D ECHO" << "#D*" << true;
    QTest::newRow("digit refuses letter") << "XD ECHO" << "#D*" << false;
    QTest::newRow("list") << "EXECUTIVE" << "[EO]*" << true;
    QTest::newRow("range") << "MEDICAL" << "[K-N]*" << true;
    QTest::newRow("negated list") << "MEDICAL" << "[!M]*" << false;
    QTest::newRow("run inside") << "OVERSEAS WORKER (TAIWAN)" << "O*TAIWAN*" << true;
    QTest::newRow("regex characters are plain") << "CHEST (PA)" << "CHEST (PA)*" << true;
    QTest::newRow("dot is plain") << "ST. JUDE" << "ST.*" << true;
    QTest::newRow("dot matches only a dot") << "STX JUDE" << "ST.*" << false;
    QTest::newRow("case counts") << "chest" << "CHEST*" << false;
    QTest::newRow("unclosed list") << "[ABC" << "[A*" << false;
    QTest::newRow("backward range") << "B" << "[Z-A]*" << false;
    QTest::newRow("apostrophe") << "SEAFARER'S" << "SEAFARER'*" << true;
}

void TestHelpLookup::likePattern()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    // isLike takes the text first and the pattern second.
    QCOMPARE(vb::isLike(text, pattern), matches);
}

// Because the direct query here is the list statement, it answers several rows, and the first one,
// "03", is taken with no dialog. ItemAmount stays empty because no revenue centre is passed.
void TestHelpLookup::directHitTakesTheFirstRowWithoutDialog()
{
    Fixture f;
    clsHelp help;
    // A direct query that answers several rows: the first one is taken.
    help.sqlQuery = kPackageList.arg(QString(), QStringLiteral("M"));
    help.SQLQuerySearch = QStringLiteral("never run");
    QVERIFY(help.Help_FindItem(QString(), QString()));
    QCOMPARE(help.ItemCode, QStringLiteral("03"));
    QCOMPARE(help.ItemDescription, QStringLiteral("ANNUAL PHYSICAL EXAMINATION"));
    QCOMPARE(help.ItemAmount, QString());
    // Only sqlQuery was run, so the "never run" text was indeed never sent.
    QCOMPARE(f.statements(), QStringList{help.sqlQuery});
    QVERIFY(!platform::Forms::exists<frmHelpSearch>());
}

// A direct hit returns code and description exactly as stored: 'x9 ' keeps its trailing space and
// ' mixed Case ' keeps its spaces and case.
void TestHelpLookup::directHitComesBackAsStored()
{
    Fixture f;
    f.query(QStringLiteral("INSERT INTO BUILD_FILE.tbPackage (PackageID, Description, Sex) VALUES ('x9 ', ' mixed Case ', 'B')"));
    clsHelp help;
    preparePackage(help, QStringLiteral("x9 "));
    QVERIFY(help.Help_FindItem(QStringLiteral("x9"), QString()));
    QCOMPARE(help.ItemCode, QStringLiteral("x9 "));
    QCOMPARE(help.ItemDescription, QStringLiteral(" mixed Case "));
}

// Code "99" for women has no direct hit, so the list opens. The row stored for sex 'B' appears in
// it, and choosing it returns 'x9 ' as "X9" and ' mixed Case ' as "MIXED CASE", the opposite of
// the direct path above.
void TestHelpLookup::choiceInDialogComesBackTrimmedInCapitals()
{
    Fixture f;
    f.query(QStringLiteral("INSERT INTO BUILD_FILE.tbPackage (PackageID, Description, Sex) VALUES ('x9 ', ' mixed Case ', 'B')"));
    clsHelp help;
    preparePackage(help, QStringLiteral("99"), QStringLiteral("F"));
    QString caption;
    inDialog([&](frmHelpSearch &dialog) {
        caption = dialog.lblCaption->text();
        QTest::keyClicks(dialog.txtSearch, QStringLiteral("mix"));
        QTest::keyClick(dialog.txtSearch, Qt::Key_Return);
    });
    QVERIFY(help.Help_FindItem(QStringLiteral("99"), QString()));
    QCOMPARE(caption, QStringLiteral("List Of Packages "));
    QCOMPARE(help.ItemCode, QStringLiteral("X9"));
    QCOMPARE(help.ItemDescription, QStringLiteral("MIXED CASE"));
    QCOMPARE(help.ItemAmount, QString());
    QCOMPARE(f.statements(), (QStringList{kPackageDirect.arg(QStringLiteral("99"), QStringLiteral("F")),
                                          kPackageList.arg(QStringLiteral("99"), QStringLiteral("F"))}));
}

// "LB" is answered directly. "ul" has no direct hit, so the list opens with the code as its search
// text, already in capitals, and sits on ULTRASOUND, which Return in the grid then selects.
void TestHelpLookup::revenueCodeLookUp()
{
    Fixture f;
    clsHelp help;
    help.sqlQuery = kRevenueDirect.arg(QStringLiteral("LB"));
    help.SQLQuerySearch = kRevenueList.arg(QStringLiteral("LB"));
    help.HelpCaption = QStringLiteral(" List of RevenueCode");
    QVERIFY(help.Help_FindItem(QStringLiteral("LB"), QString()));
    QCOMPARE(help.ItemCode, QStringLiteral("LB"));
    QCOMPARE(help.ItemDescription, QStringLiteral("LABORATORY"));

    help.sqlQuery = kRevenueDirect.arg(QStringLiteral("ul"));
    help.SQLQuerySearch = kRevenueList.arg(QStringLiteral("ul"));
    QString searchText;
    inDialog([&](frmHelpSearch &dialog) {
        searchText = dialog.txtSearch->text();
        QTest::keyClick(dialog.gridRecord, Qt::Key_Return);
    });
    QVERIFY(help.Help_FindItem(QStringLiteral("ul"), QString()));
    // The typed text opens the list in capitals, on its first match.
    QCOMPARE(searchText, QStringLiteral("UL"));
    QCOMPARE(help.ItemCode, QStringLiteral("US"));
    QCOMPARE(help.ItemDescription, QStringLiteral("ULTRASOUND"));
}

// The first look-up selects "03" and sets isSelectOk. After Cancel on the second, Help_FindItem
// answers false, clears both item fields and leaves isSelectOk false, so the earlier choice is not
// reported again.
void TestHelpLookup::cancelAfterSelectAnswersFalse()
{
    Fixture f;
    clsHelp help;
    preparePackage(help, QStringLiteral("ZZ"));
    inDialog([](frmHelpSearch &dialog) { dialog.cmdSelect->click(); });
    QVERIFY(help.Help_FindItem(QStringLiteral("ZZ"), QString()));
    QCOMPARE(help.ItemCode, QStringLiteral("03"));

    inDialog([](frmHelpSearch &dialog) { dialog.cmdCancel->click(); });
    QVERIFY(!help.Help_FindItem(QStringLiteral("ZZ"), QString()));
    QCOMPARE(help.ItemCode, QString());
    QCOMPARE(help.ItemDescription, QString());
    QCOMPARE(frmHelpSearch::isSelectOk, false);
}

void TestHelpLookup::closeBoxAfterSelectAnswersFalse()
{
    Fixture f;
    clsHelp help;
    preparePackage(help, QStringLiteral("ZZ"));
    inDialog([](frmHelpSearch &dialog) { dialog.cmdSelect->click(); });
    QVERIFY(help.Help_FindItem(QStringLiteral("ZZ"), QString()));

    // The earlier choice must not come back as a new one.
    inDialog([](frmHelpSearch &dialog) { dialog.close(); });
    QVERIFY(!help.Help_FindItem(QStringLiteral("ZZ"), QString()));
    QCOMPARE(help.ItemCode, QString());
    QCOMPARE(help.ItemDescription, QString());
}

// SQLQuerySearch is deliberately the direct form for QQ, which returns nothing, so the grid holds
// only its fixed rows. Select then picks nothing, the look-up answers false, and no frmHelpSearch
// object remains.
void TestHelpLookup::selectOnEmptyListChoosesNothing()
{
    Fixture f;
    clsHelp help;
    help.sqlQuery = kRevenueDirect.arg(QStringLiteral("QQ"));
    help.SQLQuerySearch = kRevenueDirect.arg(QStringLiteral("QQ"));
    int rows = -1;
    inDialog([&](frmHelpSearch &dialog) {
        rows = dialog.gridRecord->Rows() - dialog.gridRecord->FixedRows();
        dialog.cmdSelect->click();
    });
    QVERIFY(!help.Help_FindItem(QStringLiteral("QQ"), QString()));
    QCOMPARE(rows, 0);
    QCOMPARE(help.ItemCode, QString());
    QVERIFY(!platform::Forms::exists<frmHelpSearch>());
}

// Opening with an empty search text leaves the current row on the first package, "03". Equal
// minimum and maximum sizes mean the dialog cannot be resized.
void TestHelpLookup::dialogShowsCaptionAndRows()
{
    Fixture f;
    QString title, caption, header1, header2, first;
    int rows = 0;
    bool fixedSize = false;
    openPackageList(QString(), [&](frmHelpSearch &dialog) {
        title = dialog.windowTitle();
        caption = dialog.lblCaption->text();
        header1 = dialog.gridRecord->TextMatrix(0, 1);
        header2 = dialog.gridRecord->TextMatrix(0, 2);
        first = currentCode(dialog);
        rows = dialog.gridRecord->Rows();
        fixedSize = dialog.minimumSize() == dialog.maximumSize();
        dialog.cmdCancel->click();
    });
    QCOMPARE(title, QStringLiteral("Help Search"));
    QCOMPARE(caption, QStringLiteral("List Of Packages "));
    QCOMPARE(header1, QStringLiteral("code"));
    QCOMPARE(header2, QStringLiteral("Description"));
    QCOMPARE(first, QStringLiteral("03"));
    QCOMPARE(rows, 7);  // the header and the six packages for men
    QVERIFY(fixedSize);
}

// Each row gives the text the list opens with and the code of the row it should land on. Matching
// works like a Like prefix, in capitals, over descriptions in list order. The extra "2D ECHO
// PACKAGE" sorts first, so "ZZZ" and the never-matching "[O" leave the current row on 2D. "[PS]"
// hits PRE-EMPLOYMENT before SEAFARER'S because it comes first in the list.
void TestHelpLookup::jump_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("code");
    // The list for men, by description: 03 ANNUAL, 06 EXECUTIVE, 67 OTHERS,
    // 05 OVERSEAS, 01 PRE-EMPLOYMENT, 04 SEAFARER'S (and 2D, added below).
    QTest::newRow("prefix") << "PRE" << "01";
    QTest::newRow("whole description") << "EXECUTIVE CHECK-UP" << "06";
    QTest::newRow("small letters") << "sea" << "04";
    QTest::newRow("one character") << "?VER" << "05";
    QTest::newRow("run") << "O*TAIWAN" << "05";
    QTest::newRow("list") << "[PS]" << "01";
    QTest::newRow("digit") << "#D" << "2D";
    QTest::newRow("apostrophe") << "SEAFARER'" << "04";
    QTest::newRow("no match stays on the first row") << "ZZZ" << "2D";
    QTest::newRow("unclosed list") << "[O" << "2D";
}

// The 'B' package added here appears in the men's list as its first row.
void TestHelpLookup::jump()
{
    QFETCH(QString, search);
    QFETCH(QString, code);
    Fixture f;
    f.query(QStringLiteral("INSERT INTO BUILD_FILE.tbPackage (PackageID, Description, Sex) VALUES ('2D', '2D ECHO PACKAGE', 'B')"));
    QString found;
    int col = -1, colSel = -1, lastCol = -2;
    openPackageList(search, [&](frmHelpSearch &dialog) {
        found = currentCode(dialog);
        col = dialog.gridRecord->Col();
        colSel = dialog.gridRecord->ColSel();
        lastCol = dialog.gridRecord->Cols() - 1;
        dialog.cmdCancel->click();
    });
    QCOMPARE(found, code);
    QCOMPARE(col, 1);
    // On a match the selection spans from column 1 to the last column. The span goes unchecked
    // when the row is 2D, whether 2D was reached by "#D" or by having no match.
    if (found != QLatin1String("2D"))
        QCOMPARE(colSel, lastCol);
}

// Sixty extra men's packages, Z10 to Z69, sort after the six originals as "ZETA 10" onwards. That
// pushes later matches far enough down that the list must scroll.
void TestHelpLookup::jumpScrollsTheRowToTheTop()
{
    Fixture f;
    for (int i = 10; i < 70; ++i)
        f.query(QStringLiteral("INSERT INTO BUILD_FILE.tbPackage (PackageID, Description, Sex) VALUES (?, ?, 'M')"),
                {QStringLiteral("Z%1").arg(i), QStringLiteral("ZETA %1").arg(i)});
    int row = 0, top = 0, laterRow = 0, laterTop = 0;
    openPackageList(QStringLiteral("ZETA 30"), [&](frmHelpSearch &dialog) {
        row = dialog.gridRecord->Row();
        top = dialog.gridRecord->TopRow();
        // Changing the text programmatically jumps as well: "ZETA 4" lands on ZETA 40, ten rows
        // below ZETA 30, and again scrolls it to the top.
        dialog.txtSearch->setText(QStringLiteral("ZETA 4"));
        laterRow = dialog.gridRecord->Row();
        laterTop = dialog.gridRecord->TopRow();
        dialog.cmdCancel->click();
    });
    QCOMPARE(row, 7 + 20);  // six packages, ZETA 10 to 29, then ZETA 30
    QCOMPARE(top, row);
    QCOMPARE(laterRow, row + 10);
    QCOMPARE(laterTop, laterRow);
}

// Typed letters are turned into capitals as they arrive. "OV" matches OVERSEAS (05) but not
// OTHERS.
void TestHelpLookup::typedLettersBecomeCapitalsAndJump()
{
    Fixture f;
    QString text, code;
    openPackageList(QString(), [&](frmHelpSearch &dialog) {
        QTest::keyClicks(dialog.txtSearch, QStringLiteral("ov"));
        text = dialog.txtSearch->text();
        code = currentCode(dialog);
        dialog.cmdCancel->click();
    });
    QCOMPARE(text, QStringLiteral("OV"));
    QCOMPARE(code, QStringLiteral("05"));
}

// Down in the box moves focus into the grid and selects through column 2. Up moves within the grid
// until row 1, where a further Up returns to the box. PageUp in the grid returns to the box as
// well.
void TestHelpLookup::keysMoveBetweenBoxAndList()
{
    Fixture f;
    QStringList focus;
    int colSel = 0;
    openPackageList(QString(), [&](frmHelpSearch &dialog) {
        // Focus changes are only reported by focusWidget once the dialog is the active window, so
        // the test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto focused = [&] { return dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString(); };
        dialog.txtSearch->setFocus();
        QTest::keyClick(dialog.txtSearch, Qt::Key_Down);
        focus << focused();
        colSel = dialog.gridRecord->ColSel();
        QTest::keyClick(dialog.gridRecord, Qt::Key_Down);
        QTest::keyClick(dialog.gridRecord, Qt::Key_Up);  // row 2 to row 1: stays in the list
        focus << focused() + QStringLiteral(" row %1").arg(dialog.gridRecord->Row());
        QTest::keyClick(dialog.gridRecord, Qt::Key_Up);  // on row 1: back to the box
        focus << focused();
        dialog.gridRecord->setFocus();
        QTest::keyClick(dialog.gridRecord, Qt::Key_PageUp);
        focus << focused();
        dialog.cmdCancel->click();
    });
    QCOMPARE(focus, (QStringList{"gridRecord", "gridRecord row 1", "txtSearch", "txtSearch"}));
    QCOMPARE(colSel, 2);
}

// Down from the first row (03) lands on row 2, EXECUTIVE (06), and Return selects it. The
// double-click targets row 3, OTHERS (67).
void TestHelpLookup::enterAndDoubleClickInListSelect()
{
    Fixture f;
    clsHelp help;
    preparePackage(help, QStringLiteral("ZZ"));
    inDialog([](frmHelpSearch &dialog) {
        dialog.gridRecord->setFocus();
        QTest::keyClick(dialog.gridRecord, Qt::Key_Down);
        QTest::keyClick(dialog.gridRecord, Qt::Key_Return);
    });
    QVERIFY(help.Help_FindItem(QStringLiteral("ZZ"), QString()));
    QCOMPARE(help.ItemCode, QStringLiteral("06"));

    inDialog([](frmHelpSearch &dialog) {
        const QRect cell = dialog.gridRecord->cellRect(3, 2);
        // cellRect is in grid coordinates, and mouse events go to the viewport, so the centre is
        // mapped into viewport coordinates first.
        const QPoint point = dialog.gridRecord->viewport()->mapFrom(dialog.gridRecord, cell.center());
        QTest::mouseDClick(dialog.gridRecord->viewport(), Qt::LeftButton, {}, point);
    });
    QVERIFY(help.Help_FindItem(QStringLiteral("ZZ"), QString()));
    QCOMPARE(help.ItemCode, QStringLiteral("67"));
}

// Esc cancels from either the grid or the search box, and both look-ups answer false.
void TestHelpLookup::escCancelsFromList()
{
    Fixture f;
    clsHelp help;
    preparePackage(help, QStringLiteral("ZZ"));
    inDialog([](frmHelpSearch &dialog) {
        dialog.gridRecord->setFocus();
        QTest::keyClick(dialog.gridRecord, Qt::Key_Escape);
    });
    QVERIFY(!help.Help_FindItem(QStringLiteral("ZZ"), QString()));
    inDialog([](frmHelpSearch &dialog) { QTest::keyClick(dialog.txtSearch, Qt::Key_Escape); });
    QVERIFY(!help.Help_FindItem(QStringLiteral("ZZ"), QString()));
}

// The same exam code gets an amount only when a revenue centre is passed as the second argument:
// empty without it, "250.00" with "XR".
void TestHelpLookup::amountOnlyWithRevenueCentre()
{
    Fixture f;
    clsHelp help;
    help.sqlQuery = QStringLiteral("Build_file.dbo.Help_SearchExams '1', 'XR', 'X001'");
    QVERIFY(help.Help_FindItem(QStringLiteral("X001"), QString()));
    QCOMPARE(help.ItemAmount, QString());
    QVERIFY(help.Help_FindItem(QStringLiteral("X001"), QStringLiteral("XR")));
    QCOMPARE(help.ItemAmount, QStringLiteral("250.00"));
    QCOMPARE(help.ItemCode, QStringLiteral("X001"));
}

// The direct query for 'NONE' finds nothing, so the list opens and Return in the box takes its
// current first row, U002. The amount is then fetched by rerunning the exams procedure with the
// chosen code, which is the last statement recorded.
void TestHelpLookup::amountOfChosenItem()
{
    Fixture f;
    clsHelp help;
    help.sqlQuery = QStringLiteral("Build_file.dbo.Help_SearchExams '1', 'US', 'NONE'");
    help.SQLQuerySearch = QStringLiteral(
        "SELECT ItemID AS code, Description FROM BUILD_FILE..tbRevenueItem WHERE RevenueID = 'US' ORDER BY Description");
    inDialog([](frmHelpSearch &dialog) { QTest::keyClick(dialog.txtSearch, Qt::Key_Return); });
    QVERIFY(help.Help_FindItem(QString(), QStringLiteral("US")));
    QCOMPARE(help.ItemCode, QStringLiteral("U002"));
    QCOMPARE(help.ItemAmount, QStringLiteral("900.00"));
    QCOMPARE(f.statements().last(), QStringLiteral("Build_file.dbo.Help_SearchExams '1', 'US', 'U002'"));
}

// GetAmount formats to two decimals (1234.5 gives "1234.50") and gives "0.00" for an unknown item.
// The recorded statements show the apostrophe in "O'X" doubled to 'O''X'. SectionExists puts its
// second argument first, so ("XR", "LB") sends 'LB', 'XR', and each section statement ends with a
// space.
void TestHelpLookup::getAmountAndSectionExistsStatements()
{
    Fixture f;
    f.query(QStringLiteral("INSERT INTO BUILD_FILE.tbRevenueItem (RevenueID, ItemID, Description, RateE) VALUES ('LB', 'L100', 'X', 1234.5)"));
    clsHelp help;
    QCOMPARE(help.GetAmount(QStringLiteral("LB"), QStringLiteral("L100")), QStringLiteral("1234.50"));
    QCOMPARE(help.GetAmount(QStringLiteral("LB"), QStringLiteral("O'X")), QStringLiteral("0.00"));
    QVERIFY(help.SectionExists(QStringLiteral("XR"), QStringLiteral("XR")));
    QVERIFY(!help.SectionExists(QStringLiteral("XR"), QStringLiteral("LB")));
    QCOMPARE(f.statements(), (QStringList{
        "Build_file.dbo.Help_SearchExams '1', 'LB', 'L100'",
        "Build_file.dbo.Help_SearchExams '1', 'LB', 'O''X'",
        "Build_file.dbo.Help_SearchSection '1', 'XR', 'XR' ",
        "Build_file.dbo.Help_SearchSection '1', 'LB', 'XR' ",
    }));
}

// A NULL code in the answering row raises vb::RuntimeError instead of returning a result.
void TestHelpLookup::nullCodeIsAnError()
{
    Fixture f;
    clsHelp help;
    help.sqlQuery = QStringLiteral("SELECT NULL AS code, 'X' AS Description");
    QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, help.Help_FindItem(QString(), QString()));
}

// The list statement fails with db::Error after the direct query found nothing. The next look-up
// must build a fresh list: after clearStatements exactly the direct and list statements run, and
// the grid starts on "03".
void TestHelpLookup::failedListLeavesNoStaleDialog()
{
    Fixture f;
    clsHelp help;
    preparePackage(help, QStringLiteral("ZZ"));
    help.SQLQuerySearch = QStringLiteral("Build_file.dbo.Help_NoSuchProcedure '2'");
    QVERIFY_THROWS_EXCEPTION(db::Error, help.Help_FindItem(QStringLiteral("ZZ"), QString()));
    testsupport::settle();

    // The next look-up loads its own list.
    preparePackage(help, QStringLiteral("ZZ"));
    f.clearStatements();
    QString code;
    inDialog([&](frmHelpSearch &dialog) {
        code = currentCode(dialog);
        dialog.cmdSelect->click();
    });
    QVERIFY(help.Help_FindItem(QStringLiteral("ZZ"), QString()));
    QCOMPARE(code, QStringLiteral("03"));
    QCOMPARE(help.ItemCode, QStringLiteral("03"));
    QCOMPARE(f.statements(), (QStringList{help.sqlQuery, help.SQLQuerySearch}));
}

// The global is deleted and nulled first so the test sees HelpLookup() create the object, store it
// in Globals::HelpLookup, and hand back that same object, with its state, on later calls.
void TestHelpLookup::helpLookupIsCreatedOnce()
{
    delete Globals::HelpLookup;
    Globals::HelpLookup = nullptr;
    clsHelp &first = lookup::HelpLookup();
    first.HelpCaption = QStringLiteral("kept");
    QCOMPARE(Globals::HelpLookup, &first);
    QCOMPARE(&lookup::HelpLookup(), &first);
    QCOMPARE(lookup::HelpLookup().HelpCaption, QStringLiteral("kept"));
}

VELMORA_TEST_MAIN(TestHelpLookup)
#include "tst_helplookup.moc"
