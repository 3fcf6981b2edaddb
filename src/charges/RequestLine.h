#pragma once

#include <QString>

// The lines of the examination request windows carry their keys at the end
// of the text, out of sight behind 150 blanks.
namespace RequestLine {

// A catalogue line: the description cut to 35, the blanks, the code in 4.
QString catalogueLine(const QString &description, const QString &code);
// A requested line: the catalogue line, its position in its list in 4, the section.
QString requestedLine(const QString &catalogueLine, int position, const QString &section);

QString section(const QString &requested);
int position(const QString &requested);
QString code(const QString &requested);
QString description(const QString &requested);

} // namespace RequestLine
