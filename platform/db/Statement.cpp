/*
 * Turns values into SQL literal texts and fills the numbered %n places of a pattern with them. A
 * null becomes NULL, integers and floating numbers their digits, and anything else a quoted text
 * through quoted().
 */
#include "db/Statement.h"

#include <QLocale>

namespace db {

Literal::Literal(const QVariant &value)
{
    if (value.isNull()) {
        m_text = QStringLiteral("NULL");
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        m_text = QString::number(value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        m_text = number(value.toDouble()).text();
        break;
    default:
        m_text = quoted(value.toString());
    }
}

Literal Literal::number(double value)
{
    // The C locale always writes a dot, and 17 significant digits keep a double's exact value: 0.1
    // is written 0.10000000000000001.
    return Literal(Raw{}, QLocale::c().toString(value, 'g', 17));
}

Literal Literal::number(qlonglong value)
{
    return Literal(Raw{}, QString::number(value));
}

QString fill(const QString &pattern, const QList<Literal> &literals)
{
    QString text;
    text.reserve(pattern.size() + 16 * literals.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            qsizetype end = i + 1;
            // At most two digits make the index: "%12" is the twelfth literal, while "%123" is the
            // twelfth followed by a plain 3.
            while (end < pattern.size() && end < i + 3 && pattern.at(end).isDigit())
                ++end;
            const int index = pattern.mid(i + 1, end - i - 1).toInt();
            // A number with no literal, such as %0, or %5 with three literals, is copied into the
            // text as it stands.
            if (index >= 1 && index <= literals.size()) {
                text += literals.at(index - 1).text();
                i = end - 1;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace db
