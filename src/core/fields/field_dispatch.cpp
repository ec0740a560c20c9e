/*
 * Answers three small questions for the field controls from their description, without keeping
 * state or changing anything.
 */
#include "fields/field_dispatch.h"

#include "util/value_text.h"

namespace plexar {

FieldControl fieldControlFor(std::optional<InputType> inputType)
{
    // A missing input kind counts as textField and so ends in the default branch, as does a kind
    // without a case here.
    switch (inputType.value_or(InputType::textField)) {
    case InputType::button:
        return FieldControl::button;
    case InputType::switchField:
    case InputType::checkBox:
        return FieldControl::switchField;
    case InputType::select:
        return FieldControl::select;
    case InputType::searchField:
        return FieldControl::searchField;
    case InputType::date:
    case InputType::dateTime:
    case InputType::time:
        return FieldControl::date;
    default:
        return FieldControl::text;
    }
}

bool switchValueOf(const std::optional<Json>& value)
{
    if (!value)
        return false;
    const std::string text = textForm(*value);
    // The comparison is exact, so "True" or "yes" reads as off.
    return text == "true" || text == "1";
}

std::optional<std::string> lovHrefPathOf(const FieldDescription& description)
{
    // Only presence counts: an empty path in the definition still wins.
    if (description.entityFormField && description.entityFormField->lovHrefPath)
        return description.entityFormField->lovHrefPath;
    return description.lovHrefPath;
}

}  // namespace plexar
