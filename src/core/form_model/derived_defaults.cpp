/*
 * Fills fields whose default names a source field and a part number, writing straight into the
 * record's form data. Fields are handled in definition order, so a rule can read a value that an
 * earlier one has just written.
 */
#include "form_model/derived_defaults.h"

#include "util/common_utils.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

struct DerivedDefault {
    std::string source;
    std::size_t part = 0;  // from 1
};

// Reads "2{{code}}" as part 2 of the source "code": the count stands before the first "{{", the
// source after the last. A count below 1 or not a whole number gives no rule.
std::optional<DerivedDefault> derivedDefaultOf(const MenuFormField& field)
{
    if (!field.defaultValue || field.defaultValue->find("{{") == std::string::npos)
        return std::nullopt;
    const auto segments = splitText(*field.defaultValue, "{{");
    std::string source = segments.back();
    for (auto at = source.find("}}"); at != std::string::npos; at = source.find("}}"))
        source.erase(at, 2);
    const auto count = parseWholeNumber(trimText(segments.front()));
    if (!count || *count < 1)
        return std::nullopt;
    return DerivedDefault{std::string(trimText(source)), static_cast<std::size_t>(*count)};
}

// Writes the wanted part of `from[source]` into `into[name]`; leaves it when there is none.
void fillFrom(const Json& from, Json& into, const DerivedDefault& rule, const std::string& name)
{
    // The key must exist, because a const JSON object may not be indexed by a missing key; both
    // calls check it first. The text is a copy, so `from` and `into` may be the same object.
    const std::string text = textForm(from[rule.source]);
    const auto separator = CommonUtils::getSeparator(text);
    if (!separator)
        return;
    const auto parts = splitText(text, *separator);
    // For "AB-12", part 2 writes "12" over whatever the field held, while part 3 changes nothing.
    if (parts.size() >= rule.part)
        into[name] = parts[rule.part - 1];
}

}  // namespace

void validateFormHeader(FormHeader& formHeader)
{
    if (!formHeader.entityDefinition || !formHeader.entityDefinition->formFields || !formHeader.formData ||
        !formHeader.formData->is_object())
        return;
    Json& data = *formHeader.formData;
    for (const MenuFormField& field : *formHeader.entityDefinition->formFields) {
        const auto rule = derivedDefaultOf(field);
        if (!rule)
            continue;
        if (data.contains(rule->source)) {
            fillFrom(data, data, *rule, field.name);
            continue;
        }
        if (!data.contains("items") || !data["items"].is_array())
            continue;
        for (Json& row : data["items"])
            if (row.is_object() && row.contains(rule->source))
                fillFrom(row, row, *rule, field.name);
    }
}

}  // namespace plexar
