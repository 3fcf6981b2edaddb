#include "db/Connection.h"
#include "server/EmbeddedServer.h"
#include "support/Fixture.h"

using testsupport::Fixture;

// A statement's rows read a few at a time (the report viewer's first page
// before its last rows): the same rows as the statement run at once, in the
// same order, whatever runs on the connection meanwhile; and a reader that
// ends or is dropped leaves the connection reading the file as it is.
class TestRowReader : public QObject
{
    Q_OBJECT
private slots:
    void piecesMakeTheWholeAnswer_data();
    void piecesMakeTheWholeAnswer();
    void sameProcedureMeanwhileLeavesTheReaderAlone();
    void endedOrDroppedReaderSeesLaterSaves();
};

namespace {

const QString walkIns = QStringLiteral("QUINSET.dbo.spQns_ReportCensusWalkIn '01/01/2000', '12/31/2099'");

QList<QVector<QVariant>> rowsOf(const db::Recordset &rs)
{
    QList<QVector<QVariant>> rows;
    for (const QVector<QVariant> &row : rs.rows())
        rows << row;
    return rows;
}

// Every row of the reader, pieces of at most three; fails on a longer piece.
QList<QVector<QVariant>> readAll(db::RowReader &reader)
{
    QList<QVector<QVariant>> rows;
    while (!reader.atEnd()) {
        const db::Recordset piece = reader.read(3);
        if (piece.recordCount() > 3)
            qFatal("a piece of %d rows", piece.recordCount());
        rows += rowsOf(piece);
    }
    return rows;
}

int requestCount(server::EmbeddedServer &server)
{
    return server.query(QStringLiteral("SELECT count(*) FROM QUINSET.tbQuinsetRequest")).field(0).toInt();
}

void addRequest(server::EmbeddedServer &server, const QString &control)
{
    server.query(QStringLiteral("INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName,"
                                " FirstName, RefNum) VALUES (?, '00000001', '0000000001B', ?, 'DELA CRUZ', 'JUAN', ?)"),
                 {control, control, control});
}

} // namespace

void TestRowReader::piecesMakeTheWholeAnswer_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("procedure of one statement") << walkIns;
    QTest::newRow("procedure that chooses its statement")
        << QStringLiteral("QUINSET..spQns_SearchPatient_New '0','D','','-','-', 'W', '0'");
    QTest::newRow("plain statement") << QStringLiteral("Select * From Patient_Data..tbCivilStatus");
    QTest::newRow("no rows") << QStringLiteral("QUINSET.dbo.spQns_ReportCensusWalkIn '01/01/2000', '01/02/2000'");
}

void TestRowReader::piecesMakeTheWholeAnswer()
{
    QFETCH(QString, statement);
    Fixture f;
    const db::Recordset whole = f.server().execute(statement);
    QVERIFY(statement.contains(QLatin1String("01/02/2000")) || whole.recordCount() > 3);
    auto reader = f.recorder().openReader(statement);
    const db::Recordset first = reader->read(3);
    QCOMPARE(first.fieldCount(), whole.fieldCount());
    for (int c = 0; c < whole.fieldCount(); ++c)
        QCOMPARE(first.fieldName(c), whole.fieldName(c));
    QCOMPARE(rowsOf(first) + readAll(*reader), rowsOf(whole));
    QCOMPARE(f.statements(), QStringList{statement});
}

void TestRowReader::sameProcedureMeanwhileLeavesTheReaderAlone()
{
    Fixture f;
    const db::Recordset whole = f.server().execute(walkIns);
    auto reader = f.server().openReader(walkIns);
    QList<QVector<QVariant>> rows = rowsOf(reader->read(2));
    QCOMPARE(rowsOf(f.server().execute(walkIns)), rowsOf(whole));
    rows += readAll(*reader);
    QCOMPARE(rows, rowsOf(whole));
}

void TestRowReader::endedOrDroppedReaderSeesLaterSaves()
{
    Fixture f;
    server::EmbeddedServer other(f.folder());
    const int before = requestCount(f.server());

    // Read to its end: the reader lets the file go.
    auto reader = f.server().openReader(walkIns);
    readAll(*reader);
    addRequest(other, QStringLiteral("T1"));
    QCOMPARE(requestCount(f.server()), before + 1);

    // Dropped halfway: the same.
    reader = f.server().openReader(walkIns);
    reader->read(1);
    reader.reset();
    addRequest(other, QStringLiteral("T2"));
    QCOMPARE(requestCount(f.server()), before + 2);
}

VELMORA_TEST_MAIN(TestRowReader)
#include "tst_rowreader.moc"
