#pragma once
// Assigns a module, by its code, to a module group, by the group's id and code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ModuleGroupAssignment : TableRecord<ModuleGroupAssignment> {
    static constexpr std::string_view kClassName = "ModuleGroupAssignment";
    static constexpr std::string_view kTableName = "module_group_assignment";

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> moduleGroupId;
    std::optional<std::string> moduleCode;
    std::optional<std::string> groupCode;

    static const RecordLayout<ModuleGroupAssignment> kLayout;  // its columns and table metadata

    bool operator==(const ModuleGroupAssignment&) const = default;
};

}  // namespace plexar
