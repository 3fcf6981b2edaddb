#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <string>

namespace ctemplate { class TemplateCache; class TemplateDictionary; }

namespace reportengine {

// The values of one fill: a variable is a name and a text; a section repeats
// once per child added under its name. Lookups fall back to the parent, so a
// row sees the report's parameters as well as its own columns.
class LayoutValues
{
public:
    LayoutValues();
    ~LayoutValues();
    LayoutValues(const LayoutValues &) = delete;
    LayoutValues &operator=(const LayoutValues &) = delete;

    void set(const QString &name, const QString &value);
    // The same with the name already in UTF-8: a table sets it on every row.
    void set(const std::string &name, const QString &value);
    LayoutValues &addSection(const QString &name);
    void showSection(const QString &name);

private:
    friend class LayoutTemplate;
    explicit LayoutValues(ctemplate::TemplateDictionary *child);

    std::unique_ptr<ctemplate::TemplateDictionary> m_owned;
    ctemplate::TemplateDictionary *m_dictionary;
    std::vector<std::unique_ptr<LayoutValues>> m_children;
};

// An HTML layout compiled once, expanded with every value HTML-escaped:
// {{Name}} is a value, {{#Rows}}...{{/Rows}} a repeated section. A layout
// cannot turn escaping off, include files or set its own escaping.
class LayoutTemplate
{
public:
    // Throws reportengine::Error naming the report file when the layout is not valid.
    LayoutTemplate(const QString &layout, const QString &fileName);
    ~LayoutTemplate();
    LayoutTemplate(const LayoutTemplate &) = delete;
    LayoutTemplate &operator=(const LayoutTemplate &) = delete;

    QString expand(const LayoutValues &values) const;

private:
    std::unique_ptr<ctemplate::TemplateCache> m_cache;
    QString m_fileName;
};

} // namespace reportengine
