#pragma once

#include <QString>
#include <functional>

namespace platform {

// Button, icon and default-button flags, combined with |, as the system writes them.
enum MsgBoxStyle {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// One message box as it was asked for.
struct MessageBoxCall
{
    QString text;
    int buttons = vbOKOnly;  // vbOKOnly ... vbRetryCancel
    int icon = 0;            // 0, vbCritical, vbQuestion, vbExclamation or vbInformation
    int defaultButton = 1;   // 1, 2 or 3
    QString title;           // as shown: the application's title when none was given
};

// The answer of the box's default button (its first button when the default
// names none it has).
int defaultAnswer(const MessageBoxCall &call);

// The application's title, shown by a box that names no title of its own.
QString applicationTitle();

// Shows a modal message box and answers the button pressed. Asked for while
// a db::Transaction is open, it throws std::logic_error instead: the save
// must be rolled back (or committed) before the user is asked anything.
int MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = QString());
// How that error's description begins (the box's text follows).
inline constexpr char messageInsideSave[] = "A message was to be shown while a save was still open: ";

// In tests a responder answers every box instead of the screen; an empty
// responder restores the real boxes.
using MessageBoxResponder = std::function<int(const MessageBoxCall &)>;
void setMessageBoxResponder(MessageBoxResponder responder);

} // namespace platform
