#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

namespace reportengine {

// How a table cell's text is set: what the stylesheet, the cell's attributes
// and its inline style give it.
struct CellStyle
{
    QString family = QStringLiteral("Arial");
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    QColor background; // invalid: none
    Qt::Alignment align = Qt::AlignLeft;
    bool noWrap = false;
};

// The simple rules of a report's stylesheet, enough to set table cells:
// selectors tag, .class and tag.class; the font, colour, background,
// alignment and wrapping properties. Other selectors are left to the HTML
// renderer, which reads the whole stylesheet itself.
class StyleSheet
{
public:
    void add(const QString &css);

    // Applies, in increasing specificity and then source order, the rules
    // for the tag and for each of the (space-separated) classes.
    void apply(CellStyle &style, const QString &tag, const QString &classes) const;
    // Applies declarations as written in a style attribute.
    static void applyDeclarations(CellStyle &style, const QString &declarations);

private:
    using Declarations = QList<QPair<QString, QString>>;
    struct Rule
    {
        QString tag;
        QString cls;
        int specificity = 0;
        Declarations declarations;
    };
    static Declarations parseDeclarations(const QString &text);
    static void applyDeclarations(CellStyle &style, const Declarations &declarations);

    QList<Rule> m_rules;
};

} // namespace reportengine
