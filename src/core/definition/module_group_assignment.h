#pragma once
// Assigns a module, by its code, to a module group, by the group's id and code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "util/json.h"

namespace plexar {

struct ModuleGroupAssignment : GenericEntity {
    static constexpr std::string_view kClassName = "ModuleGroupAssignment";
    static constexpr std::string_view kTableName = "module_group_assignment";

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> moduleGroupId;
    std::optional<std::string> moduleCode;
    std::optional<std::string> groupCode;

    // Every field empty, the table metadata set.
    ModuleGroupAssignment();

    static const std::vector<std::string>& columnNames();
    static ModuleGroupAssignment fromMap(const Json& map);

    bool operator==(const ModuleGroupAssignment&) const = default;
};

}  // namespace plexar
