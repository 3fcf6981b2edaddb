#include "ChargeTestSupport.h"

#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "charges/frmPostCharge.h"

#include <QLineEdit>
#include <QTest>

using testsupport::Fixture;
using namespace platform;

namespace {

// Names longer than any box that shows them.
void lengthenNames(Fixture &fx)
{
    fx.query("UPDATE Patient_Data.tbDoctor SET MiddleName = MiddleName || ' DE LOS SANTOS Y VILLANUEVA-BAUTISTA'");
    fx.query("UPDATE BUILD_FILE.tbCoCompany SET Company = Company || ' AND ITS SISTER COMPANIES OF THE VISAYAS AND MINDANAO'");
}

// The boxes of a window the program filled with a text wider than they
// are; those that show the text's end rather than its beginning are marked.
QStringList longBoxes(QWidget *window)
{
    QStringList seen;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!box->isVisible() || box->hasFocus() || box->objectName().isEmpty()
            || box->fontMetrics().horizontalAdvance(box->text()) <= box->contentsRect().width())
            continue;
        box->grab(); // draws it: the box scrolls its text to the cursor
        const bool fromStart = box->cursorPosition() == 0
                               && box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < box->width() / 4;
        seen << box->objectName() + (fromStart ? QString() : QStringLiteral(" shows the end of \"%1\"").arg(box->text()));
    }
    seen.sort();
    return seen;
}

template<class Window>
void fillHanded(Window &f)
{
    f.txtSname->setText(QStringLiteral("NUÑEZ"));
    f.txtFname->setText(QStringLiteral("RICARDO"));
    f.txtMname->setText(QStringLiteral("LIM"));
    f.txtControlNo->setText(QStringLiteral("99999"));
    f.txtHospNo->setText(QStringLiteral("00000005"));
    f.txtWork->setText(QStringLiteral("CHIEF ENGINEER OF THE INTER-ISLAND PASSENGER AND CARGO VESSELS"));
    f.txtCode->setText(QStringLiteral("P19"));
    f.txtCompany->setText(QStringLiteral("BRASK MARINE SERVICES AND ITS SISTER COMPANIES OF THE VISAYAS"));
    f.txtAdmNo->setText(QStringLiteral("0000000005B"));
}

} // namespace

class TestFilledBoxes : public QObject
{
    Q_OBJECT
private slots:
    void filledBoxesShowTheirTextsBeginning_data();
    void filledBoxesShowTheirTextsBeginning();
    void typingKeepsTheCursorWhereItIs();
};

void TestFilledBoxes::filledBoxesShowTheirTextsBeginning_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("post charges") << "frmPostCharge" << QStringList{"txtCompany", "txtDoctorName"};
    QTest::newRow("package posting") << "frmPERegister" << QStringList{"txtCompany", "txtExaminer"};
    QTest::newRow("registration editing") << "frmPERegisterEditing" << QStringList{"txtCompany", "txtExaminer", "txtWork"};
}

// What a clerk sees of a long name the window filled in: its beginning,
// wherever the window got it from (a search, a hand-over, a read).
void TestFilledBoxes::filledBoxesShowTheirTextsBeginning()
{
    QFETCH(QString, window);
    QFETCH(QStringList, shown);
    Fixture fx;
    lengthenNames(fx);
    testsupport::startComponents(fx);
    QStringList seen;
    if (window == QLatin1String("frmPostCharge")) {
        chargetest::inWindow<frmPostCharge>(Forms::load<frmPostCharge>(), [&](frmPostCharge &w) {
            w.resize(1000, w.height());
            w.txtPatname->setText(QStringLiteral("NU"));
            w.cmdSearch->click();
            seen = longBoxes(&w);
            // Another patient of the list, taken by a click: the window fills
            // its boxes twice, the second time with the texts they hold.
            QTest::mouseClick(w.grdPatient->viewport(), Qt::LeftButton, {},
                              w.grdPatient->viewport()->mapFrom(w.grdPatient, w.grdPatient->cellRect(2, 1).center()));
            seen << longBoxes(&w);
        }, [](frmPostCharge &w) { w.cmdClose->click(); });
    } else if (window == QLatin1String("frmPERegister")) {
        auto &f = Forms::load<frmPERegister>();
        fillHanded(f);
        chargetest::inWindow<frmPERegister>(f, [&](frmPERegister &w) { seen = longBoxes(&w); },
                                            [](frmPERegister &w) { w.cmdCancel->click(); });
    } else {
        auto &f = Forms::load<frmPERegisterEditing>();
        fillHanded(f);
        chargetest::inWindow<frmPERegisterEditing>(f, [&](frmPERegisterEditing &w) { seen = longBoxes(&w); },
                                                   [](frmPERegisterEditing &w) { w.cmdCancel->click(); });
    }
    const QString all = seen.join(QStringLiteral("; "));
    QVERIFY2(!all.contains(QStringLiteral(" shows the end")), qPrintable(all));
    for (const QString &name : shown)
        QVERIFY2(seen.contains(name), qPrintable(name + QStringLiteral(" is not among the long boxes: ") + all));
}

// A box the clerk types in keeps the cursor after what was typed.
void TestFilledBoxes::typingKeepsTheCursorWhereItIs()
{
    Fixture fx;
    testsupport::startComponents(fx);
    int cursor = -1;
    chargetest::inWindow<frmPostCharge>(Forms::load<frmPostCharge>(), [&](frmPostCharge &w) {
        w.txtPatname->setFocus();
        QTest::keyClicks(w.txtPatname, QStringLiteral("NUÑ"));
        cursor = w.txtPatname->cursorPosition();
    }, [](frmPostCharge &w) { w.cmdClose->click(); });
    QCOMPARE(cursor, 3);
}

VELMORA_TEST_MAIN(TestFilledBoxes)
#include "tst_filledboxes.moc"
