#pragma once

#include "runtime/Runtime.h"

#include <QString>
#include <QtGlobal>

// Application errors: a small application number raised above the base of
// object-defined errors, with a source naming the failing class member.
namespace modErrorHandling {

// The base of the application's error range (hexadecimal 80040000).
constexpr qint32 ErrorBase = qint32(0x80040000u);

// An application error as raised by RaiseAppError; callers may trap it as
// any run-time error.
class AppError : public vb::RuntimeError
{
public:
    AppError(qint32 number, const QString &source, const QString &description)
        : vb::RuntimeError(number, description), m_source(source) {}
    QString source() const { return m_source; }

private:
    QString m_source;
};

// The text of an application error number; a number without a text of its
// own gives "An unknown error has occurred!".
QString GetErrorText(qint32 number);
// Raises AppError number + ErrorBase with the number's text.
[[noreturn]] void RaiseAppError(qint32 number, const QString &source);

} // namespace modErrorHandling
