/*
 * Opens each window listed in a table and checks every text box that has a length. Typing stops at
 * the length, text the program sets is kept whole even past it, and typing at the end of such
 * longer text adds nothing. The data function makes one row per table entry, carrying its index.
 * The test function calls that entry's opener and walks the window's QLineEdit children. The login
 * dialogs live in a file-wide pointer, which cleanup empties after each row.
 */
#include "charges/frmOtherRequest.h"
#include "charges/frmOutConsultation.h"
#include "charges/frmOutRequest.h"
#include "charges/frmPERegister.h"
#include "charges/frmPERegisterEditing.h"
#include "charges/frmPostCharge.h"
#include "controls/Form.h"
#include "controls/TypingLimit.h"
#include "exam/client/frmExamBrask.h"
#include "exam/client/frmExamDorvel.h"
#include "exam/client/frmExamSelvan.h"
#include "exam/client/frmMedHistBrask.h"
#include "exam/client/frmPEBrask.h"
#include "exam/client/frmPEDorvel.h"
#include "exam/client/frmPESelvan.h"
#include "exam/general/frmPhysicalExamination.h"
#include "exam/older/frmMedHist.h"
#include "exam/older/frmPhyExam.h"
#include "exam/overseas/frmExamOtherCountry.h"
#include "exam/overseas/frmExamTaiwan.h"
#include "exam/overseas/frmMedHistOtherCountry.h"
#include "exam/overseas/frmMedHistTaiwan.h"
#include "exam/overseas/frmPEOtherCountry.h"
#include "exam/overseas/frmPETaiwan.h"
#include "login/frmFirstUser.h"
#include "login/frmLogin.h"
#include "registration/frmDataEntry.h"
#include "registration/frmRegistration.h"
#include "search/frmSearchCompany.h"
#include "search/frmSearcher.h"
#include "support/Desk.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

using platform::Forms;

namespace {

using Open = QWidget *(*)();

// Opener for a registered window: returns the address of what Forms::instance<T>() hands back,
// which the test never deletes.
template<class T>
QWidget *window()
{
    return &Forms::instance<T>();
}

// The login dialogs are no registered windows: the test case owns them.
std::unique_ptr<QWidget> dialog;

QWidget *loginWindow()
{
    // Assigning replaces and destroys any dialog still held; the check function answers an empty
    // QString for any name and password.
    dialog = std::make_unique<login::frmLogin>([](const QString &, const QString &) { return QString(); });
    return dialog.get();
}

QWidget *firstUserWindow()
{
    dialog = std::make_unique<login::frmFirstUser>(login::frmFirstUser::Store());
    return dialog.get();
}

// Each entry's name becomes the row's data tag, and its position is the index the test function
// looks up.
const QList<std::pair<const char *, Open>> windows{
    {"frmPERegister", &window<frmPERegister>},
    {"frmPERegisterEditing", &window<frmPERegisterEditing>},
    {"frmPostCharge", &window<frmPostCharge>},
    {"frmOutConsultation", &window<frmOutConsultation>},
    {"frmOtherRequest", &window<frmOtherRequest>},
    {"frmOutRequest", &window<frmOutRequest>},
    {"frmDataEntry", &window<frmDataEntry>},
    {"frmRegistration", &window<frmRegistration>},
    {"frmSearcher", &window<frmSearcher>},
    {"frmSearchCompany", &window<frmSearchCompany>},
    {"frmPhysicalExamination", &window<frmPhysicalExamination>},
    {"frmPEBrask", &window<frmPEBrask>},
    {"frmExamBrask", &window<frmExamBrask>},
    {"frmMedHistBrask", &window<frmMedHistBrask>},
    {"frmPESelvan", &window<frmPESelvan>},
    {"frmExamSelvan", &window<frmExamSelvan>},
    {"frmPEDorvel", &window<frmPEDorvel>},
    {"frmExamDorvel", &window<frmExamDorvel>},
    {"frmPhyExam", &window<frmPhyExam>},
    {"frmMedHist", &window<frmMedHist>},
    {"frmPEOtherCountry", &window<frmPEOtherCountry>},
    {"frmExamOtherCountry", &window<frmExamOtherCountry>},
    {"frmMedHistOtherCountry", &window<frmMedHistOtherCountry>},
    {"frmPETaiwan", &window<frmPETaiwan>},
    {"frmExamTaiwan", &window<frmExamTaiwan>},
    {"frmMedHistTaiwan", &window<frmMedHistTaiwan>},
    {"frmLogin", &loginWindow},
    {"frmFirstUser", &firstUserWindow},
};

// The character a box takes from the keyboard, tried on its empty self; none
// for a box that takes no typing (locked, in a disabled frame).
QChar typedCharacter(QLineEdit *box)
{
    // A null character makes the caller skip the typing checks, but the setText check still runs
    // for that box.
    if (box->isReadOnly() || !box->isEnabled())
        return {};
    // 'A' is tried before '1', so a box that rejects letters can still be typed into. Clearing
    // first keeps an earlier try from being read as this one.
    for (const QChar c : QStringLiteral("A1")) {
        box->clear();
        QTest::keyClicks(box, QString(c));
        if (!box->text().isEmpty())
            return box->text().at(0);
    }
    return {};
}

} // namespace

class TestTypingLimits : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row, so a login dialog opened for one row is gone before the next.
    void cleanup() { dialog.reset(); }
    void programsTextKeptWholeTypingLimited_data();
    void programsTextKeptWholeTypingLimited();
};

void TestTypingLimits::programsTextKeptWholeTypingLimited_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < windows.size(); ++i)
        QTest::newRow(windows.at(i).first) << i;
}

// Every box with a length in every window: a text the program puts in is
// kept whole, what the clerk types stops at the length, and typing into a
// longer text the program put in adds nothing.
void TestTypingLimits::programsTextKeptWholeTypingLimited()
{
    QFETCH(int, index);
    testsupport::Desk desk;
    QWidget *w = windows.at(index).second();
    QStringList faults;
    int limited = 0;
    int typed = 0;
    for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
        // Boxes with an input mask are skipped.
        if (!box->inputMask().isEmpty())
            continue;
        // The length is the smaller of Qt's maxLength and the platform's typing limit. For
        // example, maxLength 32767 with typing limit 10 gives 10.
        const int limit = qMin(box->maxLength(), platform::typingLimit(box));
        // 32767 is QLineEdit's default maxLength, so a value this high means neither source set a
        // length.
        if (limit >= 32767)
            continue;
        ++limited;
        const QString name = box->objectName();
        const QChar c = typedCharacter(box);
        if (!c.isNull()) {
            ++typed;
            box->clear();
            // Three keystrokes beyond the length: with length 5 and 'A', eight clicks must leave
            // "AAAAA".
            QTest::keyClicks(box, QString(limit + 3, c));
            if (box->text() != QString(limit, c))
                faults << QStringLiteral("%1 typed: \"%2\"").arg(name, box->text());
        }
        QString given = name + QStringLiteral(" GIVEN BY THE PROGRAM");
        // Appends nine characters at a time until the text is longer than the length, so setText
        // is tested past it.
        while (given.size() <= limit)
            given += QStringLiteral(" AND MORE");
        box->setText(given);
        if (box->text() != given)
            faults << QStringLiteral("%1 given: \"%2\"").arg(name, box->text());
        if (!c.isNull()) {
            // Moves the cursor to the end without selecting, so the keystroke would append rather
            // than replace the given text.
            box->end(false);
            QTest::keyClicks(box, QString(c));
            if (box->text() != given)
                faults << QStringLiteral("%1 typed into the given text: \"%2\"").arg(name, box->text());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    // Fails a window where no box has a length, which would otherwise pass with nothing checked.
    QVERIFY(limited > 0);
    qInfo("%d boxes with a length, %d of them typed into", limited, typed);
}

VELMORA_TEST_MAIN(TestTypingLimits)
#include "tst_typinglimits.moc"
