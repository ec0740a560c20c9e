#pragma once
// The menu path generated from the first entry of a table in a database description:
// label, module, navigation group, allowed operations, hooks and its entity definition,
// holding the table's first field.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "definition/qorvane_application.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

// The part of a rest table name before its first "_"; none without one.
std::optional<std::string> tablePrefixOf(const std::string& restTableName);

// Fails when a supplied hook, module, prefix, application code, navigation group or base
// table value is not text, or when the first field cannot be read. The path's icon is
// drawn at random from `random`.
Result<MenuPath> generatedMenuPath(std::mt19937& random, const Json& entry, std::int64_t sequence,
                                   const QorvaneApplication& application,
                                   const std::vector<NavigationGroup>& navigationGroups);

}  // namespace plexar
