#include "common/modErrorHandling.h"

#include <QHash>

namespace modErrorHandling {

namespace {

// Texts of application error numbers; none is defined yet.
const QHash<qint32, QString> &errorTexts()
{
    static const QHash<qint32, QString> texts;
    return texts;
}

} // namespace

QString GetErrorText(qint32 number)
{
    return errorTexts().value(number, QStringLiteral("An unknown error has occurred!"));
}

void RaiseAppError(qint32 number, const QString &source)
{
    const QString description = GetErrorText(number);
    // Wraps around as the 32-bit sum does.
    throw AppError(qint32(quint32(number) + quint32(ErrorBase)), source, description);
}

} // namespace modErrorHandling
