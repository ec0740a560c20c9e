#pragma once
// The members of a menu path that hold its plain text and integer columns, by column name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "definition/menu_path.h"

namespace plexar {

using MenuPathTextMember = std::optional<std::string> MenuPath::*;
using MenuPathIntegerMember = std::optional<std::int64_t> MenuPath::*;

// None for another column: type, entity_definition and post_path_codes are not plain
// members.
MenuPathTextMember menuPathTextMember(std::string_view column);
MenuPathIntegerMember menuPathIntegerMember(std::string_view column);

}  // namespace plexar
