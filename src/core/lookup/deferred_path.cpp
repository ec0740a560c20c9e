/*
 * Fills the "{{name}}" placeholders of a lookup path with values from the open forms. The path's
 * query is split into name and value pairs; a pair whose value holds "{{" asks for a value, while
 * the pairs with fixed values choose the form line it may come from. The forms are searched in
 * their order, and the first hit is put into the path in place of the written placeholder. Nothing
 * is kept between calls.
 */
#include "lookup/deferred_path.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "util/percent_encoding.h"
#include "util/text_basics.h"
#include "util/text_replace.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// name -> written value, in the order of first appearance; a repeated name keeps its last value.
using Criteria = std::vector<std::pair<std::string, std::string>>;

std::string withoutAll(std::string text, std::initializer_list<std::string_view> pieces)
{
    for (std::string_view piece : pieces)
        replaceAll(text, piece, "");
    return text;
}

std::string criteriaTextOf(const std::string& path)
{
    // The last "?q=" wins over a plain "?", so "Items?q=A=1;B=2" gives "A=1;B=2". Without the
    // first test the name of the first criterion would come out as "q".
    if (const std::size_t at = path.rfind("?q="); at != std::string::npos)
        return path.substr(at + 3);
    if (const std::size_t at = path.rfind('?'); at != std::string::npos)
        return path.substr(at + 1);
    return path;
}

Criteria criteriaOf(const std::string& path)
{
    Criteria criteria;
    for (const std::string& criterion : splitText(trimText(criteriaTextOf(path)), ";")) {
        // The name is the text before the first "=" and the value the text after the last one; a
        // piece without "=" is its own name and value. Single quotes leave the value here but stay
        // in the path: "Code='{{Code}}'" is kept as "{{Code}}", so the later replacement fills in
        // the text between the quotes.
        const std::vector<std::string> parts = splitText(criterion, "=");
        std::string name(trimText(parts.front()));
        std::string written = withoutAll(std::string(trimText(parts.back())), {"'"});
        auto known = std::find_if(criteria.begin(), criteria.end(), [&](const auto& c) { return c.first == name; });
        if (known != criteria.end())
            known->second = std::move(written);
        else
            criteria.emplace_back(std::move(name), std::move(written));
    }
    return criteria;
}

// A null value counts as missing. The pointer leads into the row, so it holds only as long as the
// row does.
const Json* valueUnder(const Json& row, const std::string& name)
{
    if (!row.is_object())
        return nullptr;
    const auto found = row.find(name);
    return found != row.end() && !found->is_null() ? &*found : nullptr;
}

// The row is a copy of the first element of "items", or of "items" itself when that is a single
// object. An empty array gives none.
std::optional<Json> firstRowOf(const FormHeader& form)
{
    if (!form.formData || !form.formData->is_object() || form.formData->empty())
        return std::nullopt;
    const auto items = form.formData->find("items");
    if (items == form.formData->end())
        return std::nullopt;
    if (items->is_array() && !items->empty())
        return items->front();
    if (items->is_object())
        return *items;
    return std::nullopt;
}

// A placeholder is read from the row only when a criterion bears the same name, ignoring case and
// outer blanks; the value is then read under the placeholder's own spelling. "OrgCode={{orgCode}}"
// reads "orgCode", while "Org={{Code}}" alone takes nothing from the row.
std::optional<Json> inFirstRow(const Json& row, const Criteria& criteria, const std::string& placeholder)
{
    for (const auto& criterion : criteria) {
        if (!equalsIgnoringCase(trimText(criterion.first), trimText(placeholder)))
            continue;
        if (const Json* value = valueUnder(row, placeholder))
            return *value;
    }
    return std::nullopt;
}

// A line chosen by the path's other, fixed criteria: its value under the criterion's
// name equals the criterion's written value.
std::optional<Json> inLines(const FormHeader& form, const Criteria& criteria,
                            const std::vector<std::string>& placeholders)
{
    if (!form.formLines)
        return std::nullopt;
    for (const FormHeaderPtr& line : *form.formLines) {
        if (!line || !line->formData)
            continue;
        const Json& data = *line->formData;
        for (const auto& criterion : criteria) {
            const Json* fixed = valueUnder(data, criterion.first);
            // Both sides are compared as trimmed text, so a number 5 in the line can match a
            // written "5". For "Status=A;Code={{Code}}", a line with Status "A" and Code "X1"
            // matches on Status and gives "X1".
            if (!fixed || trimText(textForm(*fixed)) != trimText(criterion.second))
                continue;
            // A fixed value was found, so the data is an object; contains() is still needed
            // because reading a missing key of a const object is undefined. A null held under the
            // placeholder is returned too and ends the search.
            for (const std::string& placeholder : placeholders)
                if (data.contains(placeholder))
                    return data[placeholder];
        }
    }
    return std::nullopt;
}

std::optional<Json> findValue(const OpenForms& openForms, const Criteria& criteria,
                              const std::vector<std::string>& placeholders, DeferredPathRules rules)
{
    // Within a form the first row comes before the lines, but a form is finished before the next
    // one starts: a line of an earlier form beats the first row of a later one.
    for (const auto& entry : openForms) {
        if (!entry.second)
            continue;
        const FormHeader& form = *entry.second;
        if (rules == DeferredPathRules::textField) {
            if (const auto row = firstRowOf(form))
                for (const std::string& placeholder : placeholders)
                    if (auto found = inFirstRow(*row, criteria, placeholder))
                        return found;
        }
        if (auto found = inLines(form, criteria, placeholders))
            return found;
    }
    return std::nullopt;
}

}  // namespace

std::string resolveDeferredPath(const std::string& path, const OpenForms& openForms, DeferredPathRules rules)
{
    if (path.find("{{") == std::string::npos)
        return path;
    if (rules == DeferredPathRules::textField && path.find('?') == std::string::npos)
        return path;
    // The criteria are read once from the path as given, so a value filled in later is not itself
    // taken for a criterion.
    const Criteria criteria = criteriaOf(path);
    std::string resolved = path;
    for (const auto& criterion : criteria) {
        const std::string& written = criterion.second;
        if (written.find("{{") == std::string::npos)
            continue;
        const std::string name(trimText(withoutAll(written, {"'", "{{", "}}"})));
        // Order matters: "OrganizationCode" is tried as written before "organizationCode", and the
        // second is added only when it differs.
        std::vector<std::string> placeholders{name};
        if (rules == DeferredPathRules::textField && withSmallFirstLetter(name) != name)
            placeholders.push_back(withSmallFirstLetter(name));
        const auto found = findValue(openForms, criteria, placeholders, rules);
        // The whole written value is replaced wherever it stands in the path, so two criteria with
        // the same placeholder are both filled in the first round. With no value found,
        // "Code='{{Code}}'" becomes "Code=''": the criterion itself stays.
        replaceAll(resolved, written, found ? percentEncode(textForm(*found)) : std::string());
    }
    return resolved;
}

}  // namespace plexar
