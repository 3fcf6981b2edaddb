/*
 * Reads a report's CSS into rules for simple selectors and folds matching rules, or a style
 * attribute's declarations, into a CellStyle. add strips comments, splits the text into blocks at
 * '}', and keeps one Rule per tag, .class or tag.class selector. It then re-sorts every rule it
 * holds by specificity, so when apply walks them in order, a more specific or later rule
 * overwrites what an earlier one set. Rules pile up across add calls. Properties other than font,
 * colour, background, alignment and wrapping are ignored.
 */
#include "reportengine/StyleSheet.h"

#include <QRegularExpression>
#include <algorithm>

namespace reportengine {

namespace {

// Gives a CSS size in points: px counts 0.75 each, em scales the current size, and a bare number
// is taken as points. "12px" gives 9, and "1.5em" over a current 9 gives 13.5. Anything the
// pattern rejects, such as "120%" or "large", keeps the current size.
double pointsOf(const QString &value, double current)
{
    static const QRegularExpression size(QStringLiteral("^([0-9]*\\.?[0-9]+)\\s*(pt|px|em)?$"));
    const auto m = size.match(value.trimmed().toLower());
    if (!m.hasMatch())
        return current;
    const double number = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit == QLatin1String("px"))
        return number * 0.75;
    if (unit == QLatin1String("em"))
        return number * current;
    return number;
}

} // namespace

StyleSheet::Declarations StyleSheet::parseDeclarations(const QString &text)
{
    Declarations result;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        // Skips parts with no colon and parts that open with one, which have no property name.
        if (colon <= 0)
            continue;
        // Only the property is lowercased, so font-family can keep the case of its name.
        result.append({part.left(colon).trimmed().toLower(), part.mid(colon + 1).trimmed()});
    }
    return result;
}

void StyleSheet::add(const QString &css)
{
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    // Selectors with ids, descendants or pseudo-classes fail this pattern and are dropped. An
    // empty selector matches it, hence the isEmpty test below.
    static const QRegularExpression simple(QStringLiteral("^([A-Za-z][A-Za-z0-9]*)?(?:\\.([A-Za-z_][A-Za-z0-9_-]*))?$"));
    QString text = css;
    text.remove(comments);
    for (const QString &block : text.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
        const qsizetype open = block.indexOf(QLatin1Char('{'));
        if (open < 0)
            continue;
        const Declarations declarations = parseDeclarations(block.mid(open + 1));
        for (const QString &selector : block.left(open).split(QLatin1Char(','))) {
            const auto m = simple.match(selector.trimmed());
            if (!m.hasMatch() || selector.trimmed().isEmpty())
                continue;
            Rule rule;
            rule.tag = m.captured(1).toLower();
            rule.cls = m.captured(2);
            // "td" scores 1, ".total" 10 and "td.total" 11.
            rule.specificity = (rule.tag.isEmpty() ? 0 : 1) + (rule.cls.isEmpty() ? 0 : 10);
            rule.declarations = declarations;
            m_rules.append(rule);
        }
    }
    // Source order stays within one specificity.
    std::stable_sort(m_rules.begin(), m_rules.end(), [](const Rule &a, const Rule &b) { return a.specificity < b.specificity; });
}

void StyleSheet::apply(CellStyle &style, const QString &tag, const QString &classes) const
{
    // Tags are stored lowercased, so the caller must pass a lowercase tag. Class names are
    // compared case-sensitively.
    const QStringList names = classes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const Rule &rule : m_rules) {
        if (!rule.tag.isEmpty() && rule.tag != tag)
            continue;
        if (!rule.cls.isEmpty() && !names.contains(rule.cls))
            continue;
        applyDeclarations(style, rule.declarations);
    }
}

void StyleSheet::applyDeclarations(CellStyle &style, const QString &declarations)
{
    applyDeclarations(style, parseDeclarations(declarations));
}

void StyleSheet::applyDeclarations(CellStyle &style, const Declarations &declarations)
{
    for (const auto &[property, rawValue] : declarations) {
        const QString value = rawValue.toLower();
        if (property == QLatin1String("font-family")) {
            // Only the first family in the list counts, with its quotes removed: '"Noto Sans",
            // Arial' gives Noto Sans.
            QString family = rawValue.section(QLatin1Char(','), 0, 0).trimmed();
            family.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
            if (!family.isEmpty())
                style.family = family;
        } else if (property == QLatin1String("font-size")) {
            style.pointSize = pointsOf(value, style.pointSize);
        } else if (property == QLatin1String("font-weight")) {
            // "normal" and "lighter" read as 0 and give not bold, while "700" gives bold.
            style.bold = value == QLatin1String("bold") || value == QLatin1String("bolder") || value.toInt() >= 600;
        } else if (property == QLatin1String("font-style")) {
            style.italic = value == QLatin1String("italic") || value == QLatin1String("oblique");
        } else if (property == QLatin1String("color")) {
            const QColor c = QColor::fromString(value);
            if (c.isValid())
                style.color = c;
        } else if (property == QLatin1String("background-color") || property == QLatin1String("background")) {
            // Of the background shorthand, only the first word is read: "#eee url(x.png)" gives
            // #eee.
            const QColor c = QColor::fromString(value.section(QLatin1Char(' '), 0, 0));
            if (c.isValid() || value == QLatin1String("transparent"))
                style.background = c;
        } else if (property == QLatin1String("text-align")) {
            // Any other value, "justify" among them, sets left.
            style.align = value == QLatin1String("right")    ? Qt::AlignRight
                          : value == QLatin1String("center") ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
        } else if (property == QLatin1String("white-space")) {
            // Any value other than nowrap or pre turns wrapping back on.
            style.noWrap = value == QLatin1String("nowrap") || value == QLatin1String("pre");
        }
    }
}

} // namespace reportengine
