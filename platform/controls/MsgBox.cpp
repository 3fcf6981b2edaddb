/*
 * Builds and shows the system's message boxes from a packed style number. MsgBox splits the style
 * into buttons, icon and default button, and refuses while a db::Transaction is open. It then
 * hands the call to a test responder if one is set, or else to a QMessageBox, translating the
 * pressed Qt button back into a vbOK to vbNo answer through the same buttonsOf table.
 */
#include "controls/MsgBox.h"

#include "db/Connection.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <stdexcept>

namespace platform {

namespace {

MessageBoxResponder &responder()
{
    // One responder for the whole program; it stays empty until setMessageBoxResponder sets one.
    static MessageBoxResponder current;
    return current;
}

struct ButtonSpec
{
    QMessageBox::StandardButton button;
    int result;
};

QList<ButtonSpec> buttonsOf(int buttons)
{
    switch (buttons) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

ButtonSpec defaultButtonOf(const MessageBoxCall &call)
{
    const QList<ButtonSpec> specs = buttonsOf(call.buttons);
    // An index past the buttons falls back to the first: vbOKCancel with default 3 gives Ok.
    return specs.value(call.defaultButton - 1, specs.first());
}

} // namespace

int defaultAnswer(const MessageBoxCall &call)
{
    return defaultButtonOf(call).result;
}

QString applicationTitle()
{
    return QStringLiteral("Velmora Medicine");
}

void setMessageBoxResponder(MessageBoxResponder r)
{
    responder() = std::move(r);
}

int MsgBox(const QString &prompt, int style, const QString &title)
{
    MessageBoxCall call;
    call.text = prompt;
    // vbYesNo | vbQuestion | vbDefaultButton2 is 292: buttons 4, icon 32, default (256 >> 8) + 1 =
    // 2.
    call.buttons = style & 0x7;
    call.icon = style & 0x70;
    call.defaultButton = ((style & 0x300) >> 8) + 1;
    call.title = title.isEmpty() ? applicationTitle() : title;
    // A box shown inside an open save would hold every other workstation's
    // writes for as long as it stays up: the save must end first.
    if (db::Transaction::anyOpen())
        throw std::logic_error(messageInsideSave + prompt.toStdString());
    // The responder is asked only after the save check, so tests see that error too.
    if (responder())
        return responder()(call);

    QMessageBox box(iconOf(call.icon), call.title, call.text, QMessageBox::NoButton, QApplication::activeWindow());
    const QList<ButtonSpec> specs = buttonsOf(call.buttons);
    for (const ButtonSpec &spec : specs)
        box.addButton(spec.button);
    box.setDefaultButton(defaultButtonOf(call).button);
    // The box sizes itself by its text alone; a short text would leave the
    // title cut in the title bar, beside its icon and buttons.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleRoom = QFontMetrics(titleFont).horizontalAdvance(call.title) + 150;
    // The spacer fills a new bottom row across every column, forcing the box to be at least that
    // wide.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    // Only a one-button box gets Esc set explicitly; Esc then answers that button.
    if (specs.size() == 1)
        box.setEscapeButton(specs.first().button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonSpec &spec : specs) {
        if (spec.button == clicked)
            return spec.result;
    }
    // A result matching none of the listed buttons answers No for a Yes/No box and Cancel for any
    // other.
    return call.buttons == vbYesNo ? vbNo : vbCancel;
}

} // namespace platform
