/*
 * Reads a JSON value as optional text; the number 5 under "name" throws an error saying that
 * "name" must be text, not number.
 */
#include "definition/json_values.h"

#include <stdexcept>

namespace plexar {

std::optional<std::string> textOrNull(const Json& value, std::string_view key)
{
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        throw std::invalid_argument("\"" + std::string(key) + "\" must be text, not " + value.type_name());
    return value.get<std::string>();
}

}  // namespace plexar
