#pragma once
// Decoding of back-end replies into Json. Each object's members are gathered first and
// moved into an object reserved at its final size: growing the ordered member list one
// member at a time would copy every key at every growth. The result equals
// Json::parse of the same text (a repeated key keeps its last value).
#include <optional>
#include <string_view>

#include "util/json.h"

namespace plexar {

// None when the text is not one complete JSON value.
std::optional<Json> parseReply(std::string_view text);

}  // namespace plexar
