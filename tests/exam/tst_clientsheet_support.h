#pragma once

// Steps the client sheet tests share: the hand-over of a pending request and
// the result entry as a clerk opens and leaves it.

#include "controls/DatePicker.h"
#include "controls/Form.h"
#include "exam/ExamSheet.h"
#include "exam/ResultEntryDialog.h"
#include "globals/Globals.h"
#include "support/Fixture.h"
#include "support/Windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace clientsheet {

// What the client entry search window writes into a sheet for a new entry.
inline void handOver(exam::ExamSheet &sheet, const QString &idNum = QStringLiteral("0000000001B"))
{
    sheet.txtSname->setText(QStringLiteral("DELA CRUZ"));
    sheet.txtFname->setText(QStringLiteral("JUAN"));
    sheet.txtMname->setText(QStringLiteral("SANTOS"));
    sheet.txtContNo->setText(QStringLiteral("00001"));
    sheet.txtHospNo->setText(QStringLiteral("00000001"));
    sheet.txtTransNo->setText(QStringLiteral("00000005"));
    sheet.txtIDNum->setText(idNum);
    sheet.dtExamDate->setValue(QDateTime(QDate(2024, 3, 5), QTime(14, 35)));
}

// Presses "&Result Entry", runs inside on the dialog, then leaves it by the named button.
template<class Dialog>
void resultEntry(exam::ExamSheet &sheet, std::function<void(Dialog &)> inside = {}, bool byCancel = false)
{
    testsupport::inModal<Dialog>([inside, byCancel](Dialog &dialog) {
        if (inside)
            inside(dialog);
        (byCancel ? dialog.cmdCancel : dialog.cmdOK)->click();
    });
    sheet.cmdNext->click();
}

// A fresh database for one test, with the client whose sheet it tries (the
// fixture clears every program-wide value first).
class ClientFixture : public testsupport::Fixture
{
public:
    explicit ClientFixture(const QString &clientCode) { Globals::ClientCompanyCode = clientCode; }
};

// A one-statement save's values split back out of its text: the values
// between "'" and "','", the last one (the date) after "', '".
inline QStringList sentValues(const QString &procedure, const QString &statement)
{
    const QString head = procedure + QStringLiteral(" '");
    if (!statement.startsWith(head) || !statement.endsWith(QLatin1Char('\'')))
        return {};
    const QString body = statement.mid(head.size(), statement.size() - head.size() - 1);
    const int dateAt = int(body.lastIndexOf(QStringLiteral("', '")));
    QStringList values = body.left(dateAt).split(QStringLiteral("','"));
    values << body.mid(dateAt + 4);
    for (QString &v : values)
        v.replace(QStringLiteral("''"), QStringLiteral("'"));
    return values;
}

} // namespace clientsheet
