#pragma once

#include "db/Quote.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

// A value placed in a statement as a literal: texts quoted with their
// apostrophes doubled ('O''BRIEN'), numbers as digits, a null QVariant as NULL.
class Literal
{
public:
    Literal(const QString &text) : m_text(quoted(text)) {}
    Literal(const char *text) : m_text(quoted(QString::fromUtf8(text))) {}
    Literal(const QVariant &value);
    static Literal number(double value);
    static Literal number(qlonglong value);

    const QString &text() const { return m_text; }

private:
    struct Raw {};
    Literal(Raw, const QString &text) : m_text(text) {}
    QString m_text;
};

// Fills the markers %1 .. %99 of pattern with the literals in one pass, so
// that a value holding "%2" is never read as a marker.
QString fill(const QString &pattern, const QList<Literal> &literals);

// The statement text with each value quoted:
// statement("Patient_Data..sp_Adm_ValidateLastName %1", lastName).
template<class... Values>
QString statement(const QString &pattern, const Values &...values)
{
    return fill(pattern, QList<Literal>{Literal(values)...});
}

} // namespace db
