#pragma once
// Record fields to and from JSON values. Readers of stored records require a value of
// one kind: another kind is an error of the call and throws std::invalid_argument
// naming the key.
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

// The text of a value that must be text or null; none for null.
std::optional<std::string> textOrNull(const Json& value, std::string_view key);

// The value of a field, null when unset.
template <class T>
Json orNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace plexar
