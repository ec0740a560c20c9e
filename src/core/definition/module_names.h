#pragma once
// The modules a menu path can belong to: each module's code (what the dashboards' tiles
// name) and its label (what a menu path's module_name may hold instead, as the bundled
// configurations do).
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

// Code -> label of every module, as the module_name select list offers them.
Json moduleNames();
// The label of the module of that code; none for an unknown code.
std::optional<std::string> moduleLabelOf(std::string_view code);

}  // namespace plexar
