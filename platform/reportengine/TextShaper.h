#pragma once

#include "reportengine/StyleSheet.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QVarLengthArray>
#include <memory>

namespace reportengine {

// One font at one size, measured in points, with the glyphs of the texts it
// has set kept for the next time: a report repeats its companies, times and
// remarks on every page.
class FontFace
{
public:
    FontFace(const QString &family, double pointSize, bool bold, bool italic);

    struct Shaped
    {
        QList<quint32> glyphs;
        QList<QPointF> advances;
        // The face of each glyph when some come from a fallback face; empty
        // when all are this face's own.
        QList<FontFace *> faces;
        double width = 0;
    };
    const Shaped &shaped(const QString &text);
    double width(const QString &text) { return shaped(text).width; }

    const QRawFont &raw() const { return m_raw; }
    double ascent() const { return m_ascent; }
    double lineHeight() const { return m_lineHeight; }
    double spaceWidth() const { return m_spaceWidth; }

private:
    // The face of the same size and weight in a family that has the
    // character, for one this font lacks; null when no family has it.
    FontFace *fallbackFor(char32_t character);
    void append(Shaped &shaped, const QString &text, FontFace *face);

    QString m_family;
    double m_pointSize = 0;
    bool m_bold = false;
    bool m_italic = false;
    QHash<QString, std::shared_ptr<FontFace>> m_fallbacks;
    QRawFont m_raw;
    double m_ascent = 0;
    double m_lineHeight = 0;
    double m_spaceWidth = 0;
    QHash<QString, Shaped> m_shaped;
};

// A piece of a set line: a text in one face, at an offset from the line's start.
struct Fragment
{
    FontFace *face = nullptr;
    QString text;
    double x = 0;
};

struct SetLine
{
    QVarLengthArray<Fragment, 2> fragments;
    double width = 0;
};

struct MarkupCell;

// Sets cell texts into lines: the fonts by style, word wrapping (a word
// wider than its cell broken between characters), and the widths a column needs.
class TextShaper
{
public:
    FontFace &face(const CellStyle &style, bool bold, bool italic);
    FontFace &face(const CellStyle &style) { return face(style, style.bold, style.italic); }

    // The lines of a cell's text within width; only counts them when lines is null.
    int setCell(const MarkupCell &cell, const CellStyle &style, double width, QList<SetLine> *lines);
    // The width of the widest line, and of the widest word (a line when the cell does not wrap).
    void cellWidths(const MarkupCell &cell, const CellStyle &style, double &widest, double &narrowest);

private:
    struct Face
    {
        QString family;
        double pointSize;
        bool bold;
        bool italic;
        std::shared_ptr<FontFace> face;
    };
    QList<Face> m_faces;
};

} // namespace reportengine
