/*
 * Builds the diagnostic text of a field description, writing "null" for each absent value.
 */
#include "fields/field_description.h"

#include "util/value_text.h"

namespace plexar {
namespace {

template <class T>
std::string textOf(const std::optional<T>& value)
{
    if (!value)
        return "null";
    // The type picks the conversion when compiling: a string goes in unquoted, Json goes through
    // textForm, and the remaining types need a toText overload.
    if constexpr (std::is_same_v<T, std::string>)
        return *value;
    else if constexpr (std::is_same_v<T, Json>)
        return textForm(*value);
    else
        return std::string(toText(*value));
}

}  // namespace

std::string FieldDescription::viewData() const
{
    return "GenericFormField{eName: " + textOf(eName) + ", eLabel: " + textOf(eLabel) +
           ", eValue: " + textOf(eValue) + ", inputType: " + textOf(inputType) +
           ", buttonPath: " + textOf(buttonPath) + ", entityType: " + textOf(entityType) + "}";
}

}  // namespace plexar
