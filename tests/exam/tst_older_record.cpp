/*
 * Tests clsPhysicalExam, a record of getters and setters that SearchRecord fills from the first
 * row spQnsSearchPhyExam returns. Mode "1" searches by hospital number and date and mode "2" by
 * last name; any other mode sends nothing and changes nothing. Rows come from two results saved
 * through frmPhyExam, and the statements the fixture records are compared with the exact text each
 * search sends. A row that fails to convert raises AppError after the members read before the
 * failing one have already been written.
 */
#include "tst_older_support.h"

#include "common/modErrorHandling.h"
#include "exam/older/clsPhysicalExam.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QPushButton>

using platform::Forms;
using testsupport::Fixture;

namespace {

// Two older results of the sample patient, saved through the form.
void saveTwoResults(Fixture &fx)
{
    // Two results of one patient on different days, each with its own height, so each search shows
    // which row it got.
    for (const auto &[id, day, height] : {std::tuple{"0000000001B", QDate(2024, 3, 5), "170"},
                                          std::tuple{"0000000002B", QDate(2024, 6, 7), "171"}}) {
        auto &f = Forms::load<frmPhyExam>();
        older::identify(f, QLatin1String(id));
        f.dtExamDate->setValue(QDateTime(day, QTime(8, 0)));
        f.txtHt->setText(QLatin1String(height));
        // Color index 1 reads back as U_CAdeq false and C_CDef true, and lungs index 1 as Lungs
        // false; systems left at index 0, such as skin, read back true.
        f.optColor->setChecked(1);
        f.optLungs->setChecked(1);
        f.txtLungsFind->setText(QStringLiteral("RALES"));
        f.txtRem->setText(QStringLiteral("FORM REMARK"));
        // The eighth lower-left tooth, which the record answers as LowerL8.
        f.teeth->lowerL[7]->setText(QStringLiteral("x"));
        f.txtCode->setText(QStringLiteral("C2"));
        older::setFinalResults();
        older::showForm([](frmPhyExam &form) { form.cmdSave->click(); });
    }
    QCOMPARE(fx.messageTexts(), (QStringList{"Data successfully saved.", "Data successfully saved."}));
    // The searches below then see only their own statements.
    fx.clearStatements();
}

} // namespace

class TestOlderRecord : public QObject
{
    Q_OBJECT
private slots:
    void accessorsKeepValuesUnchanged();
    void searchByHospitalNumberAndDateTwiceInARow();
    void searchByLastName();
    void otherModesSendNothing_data();
    void otherModesSendNothing();
    void noRowChangesNothing();
    void nullDateFailsAfterTheMembersBeforeIt();
};

void TestOlderRecord::accessorsKeepValuesUnchanged()
{
    clsPhysicalExam record;
    // A fresh record answers empty text and false flags.
    QCOMPARE(record.HospNum(), QString());
    QCOMPARE(record.Skin(), false);
    QCOMPARE(record.C_CDef(), false);
    // Setters keep the text as given, blanks included, and leave the other members untouched.
    record.setSkinFind(QStringLiteral("  RASH "));
    record.setSkin(true);
    QCOMPARE(record.SkinFind(), QStringLiteral("  RASH "));
    QCOMPARE(record.Skin(), true);
    QCOMPARE(record.Face(), false);
    QCOMPARE(record.FaceFind(), QString());
}

void TestOlderRecord::searchByHospitalNumberAndDateTwiceInARow()
{
    Fixture fx;
    saveTwoResults(fx);
    clsPhysicalExam record;
    record.setHospNum(QStringLiteral("00000001"));
    // The date goes into the statement exactly as set; the search below uses the ISO form instead.
    record.setTransdate(QStringLiteral("03/05/2024"));
    record.SearchRecord(QStringLiteral("1"));
    QCOMPARE(record.IDNum(), QStringLiteral("0000000001B"));
    QCOMPARE(record.Height(), QStringLiteral("170"));
    QCOMPARE(record.LastName(), QStringLiteral("DELA CRUZ"));
    QCOMPARE(record.U_CAdeq(), false);
    QCOMPARE(record.C_CDef(), true);
    QCOMPARE(record.Skin(), true);
    QCOMPARE(record.Lungs(), false);
    QCOMPARE(record.LungsFind(), QStringLiteral("RALES"));
    QCOMPARE(record.LowerL8(), QStringLiteral("x"));
    // NXray and Remarks come from the final results, PRemarks from the form's remark box.
    QCOMPARE(record.NXray(), QStringLiteral("NO ACTIVE LUNG LESIONS"));
    QCOMPARE(record.Remarks(), QStringLiteral("FOR REVIEW"));
    QCOMPARE(record.PRemarks(), QStringLiteral("FORM REMARK"));
    QCOMPARE(record.Recommend(), QStringLiteral("U"));
    QCOMPARE(record.Examiner(), QStringLiteral("1002"));
    QCOMPARE(record.DocName(), QStringLiteral("DELA CRUZ, JOSE MANALO"));
    QCOMPARE(record.HeadName(), QStringLiteral("SANTOS, MARIA ELENA REYES"));
    QCOMPARE(record.CompName(), QStringLiteral("DORVEL SHIPPING CORPORATION"));
    // The stored date reads back as MM/DD/YYYY.
    QCOMPARE(record.Transdate(), QStringLiteral("03/05/2024"));

    // The same object searches again, in another date form.
    record.setTransdate(QStringLiteral("2024-06-07"));
    record.SearchRecord(QStringLiteral("1"));
    QCOMPARE(record.IDNum(), QStringLiteral("0000000002B"));
    QCOMPARE(record.Height(), QStringLiteral("171"));
    QCOMPARE(fx.statements(), (QStringList{QStringLiteral("spQnsSearchPhyExam'00000001','','03/05/2024','1'"),
                                           QStringLiteral("spQnsSearchPhyExam'00000001','','2024-06-07','1'")}));
}

void TestOlderRecord::searchByLastName()
{
    Fixture fx;
    saveTwoResults(fx);
    clsPhysicalExam record;
    record.setLastName(QStringLiteral("DELA CRUZ"));
    // Overwritten by the row's hospital number, because a found row sets the keys too.
    record.setHospNum(QStringLiteral("KEPT?"));
    record.SearchRecord(QStringLiteral("2"));
    // The newest result comes first; the keys are the row's.
    QCOMPARE(record.IDNum(), QStringLiteral("0000000002B"));
    QCOMPARE(record.HospNum(), QStringLiteral("00000001"));
    // The day saved as 2024-06-07 reads back as 06/07/2024.
    QCOMPARE(record.Transdate(), QStringLiteral("06/07/2024"));
    // The apostrophe is doubled in the statement; no row matches, so the record keeps the earlier
    // result.
    record.setLastName(QStringLiteral("O'NEIL"));
    record.SearchRecord(QStringLiteral("2"));
    QCOMPARE(record.IDNum(), QStringLiteral("0000000002B"));
    QCOMPARE(fx.statements(), (QStringList{QStringLiteral("spQnsSearchPhyExam '','DELA CRUZ','','2'"),
                                           QStringLiteral("spQnsSearchPhyExam '','O''NEIL','','2'")}));
}

void TestOlderRecord::otherModesSendNothing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("3") << "3";
    // The mode must be exactly "1" or "2": a leading blank is enough to send nothing.
    QTest::newRow("blank before 1") << " 1";
    QTest::newRow("empty") << "";
}

void TestOlderRecord::otherModesSendNothing()
{
    QFETCH(QString, mode);
    Fixture fx;
    fx.clearStatements();
    clsPhysicalExam record;
    record.setLastName(QStringLiteral("DELA CRUZ"));
    record.SearchRecord(mode);
    QCOMPARE(fx.statements(), QStringList());
    QCOMPARE(record.LastName(), QStringLiteral("DELA CRUZ"));
}

void TestOlderRecord::noRowChangesNothing()
{
    Fixture fx;
    clsPhysicalExam record;
    record.setHospNum(QStringLiteral("00000001"));
    record.setTransdate(QStringLiteral("01/01/2020"));
    record.setSkin(true);
    // No saved result has this date, so every member set beforehand stays as it was.
    record.SearchRecord(QStringLiteral("1"));
    QCOMPARE(record.HospNum(), QStringLiteral("00000001"));
    QCOMPARE(record.Transdate(), QStringLiteral("01/01/2020"));
    QCOMPARE(record.Skin(), true);
}

void TestOlderRecord::nullDateFailsAfterTheMembersBeforeIt()
{
    Fixture fx;
    // The row has no Transdate, so its date is NULL.
    fx.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetPEResult (IDNum, HospNum, LastName, Findings, Recommend, "
                            "Examiner) VALUES ('N01B', '00000009', 'NODATE', 'SEEN', 'F', '1002')"));
    clsPhysicalExam record;
    record.setLastName(QStringLiteral("NODATE"));
    record.setExaminer(QStringLiteral("OLD"));
    try {
        // A NULL date fails the search, which raises AppError instead of returning.
        record.SearchRecord(QStringLiteral("2"));
        QFAIL("the search went through");
    } catch (const modErrorHandling::AppError &e) {
        QCOMPARE(e.number(), modErrorHandling::ErrorBase + 9999);
        QCOMPARE(e.source(), QStringLiteral("clsSearchRecord:SearchRecord Method"));
        QCOMPARE(e.description(), QStringLiteral("An unknown error has occurred!"));
    }
    // IDNum, Remarks and Recommend were written before the date failed, while Examiner, read after
    // it, still holds "OLD".
    QCOMPARE(record.IDNum(), QStringLiteral("N01B"));
    QCOMPARE(record.Remarks(), QStringLiteral("SEEN"));
    QCOMPARE(record.Recommend(), QStringLiteral("F"));
    QCOMPARE(record.Examiner(), QStringLiteral("OLD"));

    // The failed search left nothing open: the next one goes through.
    fx.query(QStringLiteral("UPDATE QUINSET.tbQuinsetPEResult SET Transdate = '2024-01-02'"));
    record.SearchRecord(QStringLiteral("2"));
    // With a date stored, the search completes: '2024-01-02' reads back as 01/02/2024, and
    // Examiner becomes the row's 1002.
    QCOMPARE(record.Transdate(), QStringLiteral("01/02/2024"));
    QCOMPARE(record.Examiner(), QStringLiteral("1002"));
}

VELMORA_TEST_MAIN(TestOlderRecord)
#include "tst_older_record.moc"
