#include "generation/description_entry.h"

#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {

const Json* DescriptionEntry::find(std::string_view key) const
{
    const auto found = _entry.find(key);
    return found == _entry.end() ? nullptr : &*found;
}

bool DescriptionEntry::supplied(std::string_view key) const
{
    const Json* value = find(key);
    return value && !value->is_null() && StringExtension::isNotNull(textForm(*value));
}

std::string DescriptionEntry::text(std::string_view key) const
{
    const Json* value = find(key);
    return value && !value->is_null() ? textForm(*value) : std::string();
}

bool DescriptionEntry::isOne(std::string_view key) const
{
    const Json* value = find(key);
    return value && value->is_string() && value->get<std::string>() == "1";
}

Result<std::optional<std::string>> DescriptionEntry::suppliedText(std::string_view key) const
{
    if (!supplied(key))
        return std::optional<std::string>();
    const Json* value = find(key);
    if (!value->is_string())
        return Error{"the description value \"" + std::string(key) + "\" is not text"};
    return std::optional<std::string>(value->get<std::string>());
}

}  // namespace plexar
