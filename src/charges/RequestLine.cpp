/*
 * Builds and reads the request-window lines. The readers count from the right end, so they hold
 * only while the code and the position each fill exactly four characters and the section is two.
 */
#include "charges/RequestLine.h"

#include "common/ModFunc.h"
#include "runtime/Runtime.h"

namespace RequestLine {

QString catalogueLine(const QString &description, const QString &code)
{
    return vb::Left(description, 35) + QString(150, QLatin1Char(' ')) + ModFunc::PadRight(code, 4);
}

QString requestedLine(const QString &catalogueLine, int position, const QString &section)
{
    return catalogueLine + ModFunc::PadRight(QString::number(position), 4) + section;
}

QString section(const QString &requested)
{
    return vb::Right(requested, 2);
}

int position(const QString &requested)
{
    bool ok = false;
    // For code "AB", position 7 and section "LB" the tail is "AB  7   LB". The last six characters
    // are "7   LB", and their first four trim to "7". Text that is not a number gives -1.
    const int value = vb::Trim(vb::Left(vb::Right(requested, 6), 4)).toInt(&ok);
    return ok ? value : -1;
}

QString code(const QString &requested)
{
    return vb::Trim(vb::Left(vb::Right(requested, 10), 4));
}

QString description(const QString &requested)
{
    return vb::Trim(vb::Left(requested, 35));
}

} // namespace RequestLine
