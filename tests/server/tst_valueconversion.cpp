#include "server/ValueConversion.h"
#include "support/Fixture.h"

using testsupport::Fixture;

// Date-times in rows are read by hand, not by Qt's format parser: the same
// answer as the parser for every text of the shape, valid or not.
class TestValueConversion : public QObject
{
    Q_OBJECT
private slots:
    void isoDateTimeAsQtReadsIt_data();
    void isoDateTimeAsQtReadsIt();
    void rowsCarryTheSameValues();
    void textsOutliveTheirRowsAndChangeAlone();
};

namespace {

void addTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shaped");
    QTest::newRow("plain") << "2024-05-06 14:05:00" << true;
    QTest::newRow("fractions dropped") << "2024-05-06 14:05:09.250" << true;
    QTest::newRow("midnight") << "2024-05-06 00:00:00" << true;
    QTest::newRow("last second") << "1999-12-31 23:59:59" << true;
    QTest::newRow("leap day") << "2024-02-29 08:00:00" << true;
    QTest::newRow("no leap day") << "2023-02-29 08:00:00" << true;
    QTest::newRow("30 February") << "2024-02-30 08:00:00" << true;
    QTest::newRow("month 13") << "2024-13-01 08:00:00" << true;
    QTest::newRow("month 0") << "2024-00-10 08:00:00" << true;
    QTest::newRow("day 0") << "2024-05-00 08:00:00" << true;
    QTest::newRow("hour 24") << "2024-05-06 24:00:00" << true;
    QTest::newRow("minute 60") << "2024-05-06 10:60:00" << true;
    QTest::newRow("second 60") << "2024-05-06 10:00:60" << true;
    QTest::newRow("year 0") << "0000-01-01 10:00:00" << true;
    QTest::newRow("year 1") << "0001-01-01 10:00:00" << true;
    QTest::newRow("a date alone") << "2024-05-06" << false;
    QTest::newRow("one-digit month") << "2024-5-06 14:05:00" << false;
    QTest::newRow("T between") << "2024-05-06T14:05:00" << false;
    QTest::newRow("point without fractions") << "2024-05-06 14:05:00." << false;
    QTest::newRow("letters after") << "2024-05-06 14:05:00 PM" << false;
    QTest::newRow("as shown") << "05/06/2024 02:05 PM" << false;
    QTest::newRow("empty") << "" << false;
}

} // namespace

void TestValueConversion::isoDateTimeAsQtReadsIt_data()
{
    addTexts();
}

void TestValueConversion::isoDateTimeAsQtReadsIt()
{
    QFETCH(QString, text);
    QFETCH(bool, shaped);
    const QByteArray utf8 = text.toUtf8();
    const auto read = server::isoDateTime(utf8.constData(), int(utf8.size()));
    QCOMPARE(read.has_value(), shaped);
    if (shaped) {
        const QDateTime qt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(read->isValid(), qt.isValid());
        QCOMPARE(*read, qt);
    }
}

void TestValueConversion::rowsCarryTheSameValues()
{
    // Through the server: a computed column of each text, the same text twice
    // in a row (the second shares the first's value), and a date column.
    Fixture f;
    const QStringList values = {"2024-05-06 14:05:00", "2024-05-06 14:05:00", "2024-02-30 08:00:00", "05/06/2024", "", "2024-05-06"};
    QString sql = QStringLiteral("SELECT ?1 AS v");
    for (int i = 2; i <= values.size(); ++i)
        sql += QStringLiteral(" UNION ALL SELECT ?%1").arg(i);
    QVariantList bound;
    for (const QString &v : values)
        bound << v;
    const db::Recordset rs = f.query(sql, bound);
    QCOMPARE(rs.recordCount(), int(values.size()));
    QCOMPARE(rs.rows().at(0).at(0), QVariant(QDateTime(QDate(2024, 5, 6), QTime(14, 5))));
    QCOMPARE(rs.rows().at(1).at(0), rs.rows().at(0).at(0));
    QCOMPARE(rs.rows().at(2).at(0).typeId(), QMetaType::QDateTime);
    QVERIFY(!rs.rows().at(2).at(0).toDateTime().isValid());
    QCOMPARE(rs.rows().at(3).at(0), QVariant(QStringLiteral("05/06/2024")));
    QCOMPARE(rs.rows().at(4).at(0), QVariant(QString()));
    // A computed date alone stays text; a date column's day is a date-time.
    QCOMPARE(rs.rows().at(5).at(0), QVariant(QStringLiteral("2024-05-06")));
    const db::Recordset birth =
        f.query(QStringLiteral("SELECT Birthdate FROM Patient_Data.tbMaster WHERE HospNum = '00000001'"));
    QCOMPARE(birth.field(0), QVariant(QDateTime(QDate(1985, 3, 14), QTime(0, 0))));
}

void TestValueConversion::textsOutliveTheirRowsAndChangeAlone()
{
    // Many short texts, one long one and one outside ASCII, across more
    // than one row's worth and more than one block's worth of characters.
    Fixture f;
    QStringList expected;
    for (int i = 0; i < 3000; ++i)
        expected << (i % 500 == 7 ? QStringLiteral("PE\u00D1A %1").arg(i)
                     : i == 42         ? QString(600, QLatin1Char('x'))
                                       : QStringLiteral("NAME%1").arg(i, 5, 10, QLatin1Char('0')));
    f.query(QStringLiteral("CREATE TEMP TABLE t (n INTEGER, v TEXT)"));
    for (int i = 0; i < expected.size(); ++i)
        f.query(QStringLiteral("INSERT INTO t VALUES (?1, ?2)"), {i, expected.at(i)});
    QStringList kept;
    {
        const db::Recordset rs = f.query(QStringLiteral("SELECT v, n FROM t ORDER BY n"));
        QCOMPARE(rs.recordCount(), expected.size());
        for (int r = 0; r < rs.recordCount(); ++r)
            kept << rs.value(r, 0).toString();
        QCOMPARE(rs.value(5, 1), QVariant(qlonglong(5)));
        QVERIFY(!rs.value(rs.recordCount(), 0).isValid());
    }
    // The record set is gone; its texts are whole, each ends where it should.
    QCOMPARE(kept, expected);
    for (const QString &text : std::as_const(kept))
        QCOMPARE(std::char_traits<char16_t>::length(reinterpret_cast<const char16_t *>(text.utf16())), std::size_t(text.size()));
    // Changing one text leaves its neighbours as they were.
    kept[10].append(QStringLiteral("-CHANGED"));
    kept[11][0] = QLatin1Char('Z');
    kept[12].clear();
    kept[13].prepend(QLatin1Char('<'));
    QCOMPARE(kept.at(9), expected.at(9));
    QCOMPARE(kept.at(10), expected.at(10) + QStringLiteral("-CHANGED"));
    QCOMPARE(kept.at(11), QLatin1Char('Z') + expected.at(11).mid(1));
    QCOMPARE(kept.at(13), QLatin1Char('<') + expected.at(13));
    QCOMPARE(kept.at(14), expected.at(14));
    // The last holder of a text may grow it in place without harm.
    QString alone = kept.takeAt(100);
    kept.clear();
    alone.append(QString(20000, QLatin1Char('y')));
    QCOMPARE(alone.left(9), expected.at(100));
    QCOMPARE(alone.size(), expected.at(100).size() + 20000);
}

VELMORA_TEST_MAIN(TestValueConversion)
#include "tst_valueconversion.moc"
