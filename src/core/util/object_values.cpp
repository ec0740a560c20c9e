#include "util/object_values.h"

namespace plexar {

std::optional<std::string> shownMember(const Json& value)
{
    if (!value.is_object())
        return std::nullopt;
    if (value.contains("value"))
        return "value";
    if (value.size() == 1 && !value.begin()->is_structured())
        return value.begin().key();
    return std::nullopt;
}

Json shownValue(const Json& value)
{
    const auto member = shownMember(value);
    return member ? value[*member] : value;
}

Json withTypedText(const Json& value, const std::string& text)
{
    const auto member = shownMember(value);
    if (!member)
        return text;
    Json typed = value;
    typed[*member] = text;
    return typed;
}

}  // namespace plexar
