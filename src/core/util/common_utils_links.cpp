#include "util/common_utils.h"

#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/text_replace.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The conditions of a link: per condition the name looked up in the data and the field
// that the condition sets (no fields for placeholders that are whole path segments).
struct Conditions {
    std::vector<std::string> names;
    std::vector<std::string> fieldNames;
    std::string separator = ",";
    const LinkQueryForm* form = nullptr;  // the system's form the link is written in
};

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The text after the last occurrence of the marker; the whole text when it has none.
std::string textAfterLast(std::string_view text, std::string_view marker)
{
    const std::size_t at = text.rfind(marker);
    return std::string(at == std::string_view::npos ? text : text.substr(at + marker.size()));
}

// The text before the first occurrence of the marker; the whole text when it has none.
std::string textBefore(std::string_view text, std::string_view marker)
{
    return std::string(text.substr(0, text.find(marker)));
}

std::string trimmed(std::string_view text)
{
    return std::string(trimText(text));
}

// "&" when the link holds one, else "," when the list of conditions does, else ";".
std::string separatorOf(std::string_view link, std::string_view conditionList)
{
    if (contains(link, "&"))
        return "&";
    return contains(conditionList, ",") ? "," : ";";
}

// The name a condition looks up: the text after its last "=" without quotes, braces
// (and, in the plain form, closing parentheses), trimmed.
std::string lookedUpName(std::string_view condition, bool dropParentheses)
{
    std::string name = textAfterLast(condition, "=");
    for (const std::string_view mark : {"'", "{{", "}}"})
        replaceAll(name, mark, "");
    if (dropParentheses)
        replaceAll(name, ")", "");
    return trimmed(name);
}

void addConditions(Conditions& conditions, std::string_view list, std::string_view splitAt,
                   bool dropParentheses = false)
{
    for (const std::string& condition : splitText(list, splitAt)) {
        conditions.names.push_back(lookedUpName(condition, dropParentheses));
        conditions.fieldNames.push_back(trimmed(textBefore(condition, "=")));
    }
}

void cutBefore(std::string& link, std::string_view marker)
{
    if (const std::size_t at = link.find(marker); at != std::string::npos)
        link.resize(at);
}

// The conditions of a link in a system's form.
Conditions conditionsInForm(std::string& link, const LinkQueryForm& form)
{
    Conditions conditions;
    conditions.form = &form;
    if (form.cutsLimit)
        cutBefore(link, "?limit");
    const std::string list = trimmed(textAfterLast(link, form.conditionsAfter));
    if (!form.conditionSeparator.empty()) {
        addConditions(conditions, list, form.conditionSeparator);
        return conditions;
    }
    conditions.separator = separatorOf(link, link);
    addConditions(conditions, list, conditions.separator);
    return conditions;
}

// Finds the conditions by the form of the link, the systems' own forms first; some forms
// first cut a trailing limit.
Conditions findConditions(std::string& link, std::span<const LinkQueryForm> forms)
{
    for (const LinkQueryForm& form : forms)
        if (!form.marker.empty() && contains(link, form.marker))
            return conditionsInForm(link, form);
    Conditions conditions;
    if (link.starts_with("http")) {
        std::string work = contains(link, "?limit") ? textBefore(link, "?limit")
                           : contains(link, "?q=")  ? textAfterLast(link, "?q=")
                                                    : link;
        if (contains(work, "("))
            replaceAll(work, ")", "");
        conditions.separator = separatorOf(link, work);
        addConditions(conditions, conditions.separator == "&" ? link : work, conditions.separator);
    } else if (contains(link, "?q=")) {
        cutBefore(link, contains(link, "?limit") ? "?limit" : "&limit");
        const std::string query = trimmed(textAfterLast(link, "?q="));
        conditions.separator = separatorOf(link, query);
        addConditions(conditions, query, conditions.separator);
    } else if (contains(link, "/")) {
        for (const std::string& segment : splitText(link, "/")) {
            if (!segment.starts_with("{{"))
                continue;
            std::string name = trimmed(segment);
            replaceAll(name, "{{", "");
            replaceAll(name, "}}", "");
            conditions.names.push_back(std::move(name));
        }
    } else {
        cutBefore(link, "?limit");
        conditions.separator = separatorOf(link, link);
        addConditions(conditions, link, conditions.separator, true);
    }
    return conditions;
}

// Keys of the first row under "items" that the record itself lacks.
void addFirstRowValues(Json& data)
{
    if (!data.is_object())
        return;
    const auto items = data.find("items");
    if (items == data.end() || !items->is_array() || items->empty() || !items->front().is_object())
        return;
    const Json firstRow = items->front();
    for (const auto& [key, value] : firstRow.items()) {
        if (!data.contains(key))
            data[key] = value;
    }
}

std::optional<Json> valueUnder(const Json& data, std::string_view key)
{
    if (!data.is_object())
        return std::nullopt;
    const auto found = data.find(std::string(key));
    if (found == data.end() || found->is_null())
        return std::nullopt;
    return *found;
}

// "vvStatus" for "status" and "status" for "vvStatus".
std::string otherVvForm(std::string_view name)
{
    if (name.starts_with("vv"))
        return withSmallFirstLetter(name.substr(2));
    std::string other = "vv" + std::string(name);
    if (other.size() > 2)
        other[2] = toUpperText(other.substr(2, 1)).front();
    return other;
}

std::optional<Json> placeholderValue(const Json& data, const std::string& name)
{
    if (std::optional<Json> value = valueUnder(data, name))
        return value;
    if (const std::optional<std::string> camel = StringExtension::snakeToCamelCase(name)) {
        if (std::optional<Json> value = valueUnder(data, *camel))
            return value;
    }
    if (!StringExtension::isNotNull(name))
        return std::nullopt;
    return valueUnder(data, otherVvForm(name));
}

bool quotedAt(std::string_view link, std::size_t start, std::size_t end)
{
    for (const std::string_view quote : {"'", "%27"}) {
        if (start >= quote.size() && link.substr(start - quote.size(), quote.size()) == quote &&
            link.substr(end, quote.size()) == quote)
            return true;
    }
    return false;
}

// A value as it is inserted: percent-encoded; inside a quoted OData literal with its quotes
// doubled; in a form of quoted literals as such a literal in encoded quotes.
std::string insertedValue(std::string text, bool literal, bool quoted)
{
    if (literal) {
        replaceAll(text, "\\", "\\\\");
        replaceAll(text, "'", "\\'");
        return "%27" + percentEncode(text) + "%27";
    }
    if (quoted)
        replaceAll(text, "'", "''");
    return percentEncode(text);
}

void fillPlaceholder(std::string& link, const std::string& placeholder, const std::string& text, bool literal)
{
    for (std::size_t at = link.find(placeholder); at != std::string::npos;) {
        const std::string inserted = insertedValue(text, literal, quotedAt(link, at, at + placeholder.size()));
        link.replace(at, placeholder.size(), inserted);
        at = link.find(placeholder, at + inserted.size());
    }
}

void removeCondition(std::string& link, const std::string& fieldName, const std::string& name,
                     const std::string& separator)
{
    const std::string condition = fieldName + "={{" + name + "}}";
    if (contains(link, condition + separator))
        replaceAll(link, condition + separator, "");
    else
        replaceAll(link, condition, "");
}

}  // namespace

std::optional<std::string> CommonUtils::replacePathParamsWithValue(std::optional<std::string_view> link,
                                                                   Json& data, std::span<const LinkQueryForm> forms)
{
    if (!link)
        return std::nullopt;
    std::string rewritten(link->starts_with("../") ? link->substr(3) : *link);
    const LinkQueryForm* form = nullptr;
    if (contains(rewritten, "{{")) {
        const Conditions conditions = findConditions(rewritten, forms);
        form = conditions.form;
        const bool literal = form && form->quotedLiterals;
        addFirstRowValues(data);
        for (std::size_t i = 0; i < conditions.names.size(); ++i) {
            const std::string& name = conditions.names[i];
            if (const std::optional<Json> value = placeholderValue(data, name))
                fillPlaceholder(rewritten, "{{" + name + "}}", textForm(*value), literal);
            else if (i < conditions.fieldNames.size() && StringExtension::isNotNull(name))
                removeCondition(rewritten, conditions.fieldNames[i], name, conditions.separator);
        }
    }
    if (form)
        rewritten += form->rowLimit;
    if (rewritten == ")")
        rewritten.clear();
    return rewritten;
}

}  // namespace plexar
