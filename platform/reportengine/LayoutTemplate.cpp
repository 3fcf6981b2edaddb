#include "reportengine/LayoutTemplate.h"

#include "reportengine/ReportError.h"

#include <QRegularExpression>
#include <ctemplate/template.h>
#include <ctemplate/template_cache.h>
#include <ctemplate/template_dictionary.h>

namespace reportengine {

namespace {

const char *const kLayoutKey = "layout";

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

LayoutValues::LayoutValues()
    : m_owned(std::make_unique<ctemplate::TemplateDictionary>("report")), m_dictionary(m_owned.get())
{
}

LayoutValues::LayoutValues(ctemplate::TemplateDictionary *child) : m_dictionary(child) {}

LayoutValues::~LayoutValues() = default;

void LayoutValues::set(const QString &name, const QString &value)
{
    m_dictionary->SetValue(utf8(name), utf8(value));
}

void LayoutValues::set(const std::string &name, const QString &value)
{
    // The dictionary copies the value, so one buffer serves every call.
    static thread_local QByteArray buffer;
    buffer = value.toUtf8();
    m_dictionary->SetValue(ctemplate::TemplateString(name), ctemplate::TemplateString(buffer.constData(), size_t(buffer.size())));
}

LayoutValues &LayoutValues::addSection(const QString &name)
{
    // The child dictionary belongs to its parent; the wrapper only points at it.
    m_children.push_back(std::unique_ptr<LayoutValues>(new LayoutValues(m_dictionary->AddSectionDictionary(utf8(name)))));
    return *m_children.back();
}

void LayoutValues::showSection(const QString &name)
{
    m_dictionary->ShowSection(utf8(name));
}

LayoutTemplate::LayoutTemplate(const QString &layout, const QString &fileName)
    : m_cache(std::make_unique<ctemplate::TemplateCache>()), m_fileName(fileName)
{
    // Values are always escaped: the layout may not opt out, bring in other
    // files, choose its own escaping or change the markers (which would hide
    // an opt-out from this check).
    static const QRegularExpression unescaped(QStringLiteral("\\{\\{[^}]*:none\\s*\\}\\}|\\{\\{\\s*[%>=]"));
    const auto m = unescaped.match(layout);
    if (m.hasMatch()) {
        throw Error(QStringLiteral("The report file \"%1\" cannot be read: its layout may not use \"%2\".")
                        .arg(fileName, m.captured(0)));
    }
    const std::string text = "{{%AUTOESCAPE context=\"HTML\"}}" + utf8(layout);
    if (!m_cache->StringToTemplateCache(kLayoutKey, text, ctemplate::DO_NOT_STRIP)) {
        throw Error(QStringLiteral("The report file \"%1\" cannot be read: its layout is not a valid template "
                                   "(an unclosed section, or a name with characters other than letters, digits and _).")
                        .arg(fileName));
    }
}

LayoutTemplate::~LayoutTemplate() = default;

QString LayoutTemplate::expand(const LayoutValues &values) const
{
    std::string output;
    if (!m_cache->ExpandWithData(kLayoutKey, ctemplate::DO_NOT_STRIP, values.m_dictionary, nullptr, &output))
        throw Error(QStringLiteral("The report \"%1\" could not be filled.").arg(m_fileName));
    return QString::fromStdString(output);
}

} // namespace reportengine
