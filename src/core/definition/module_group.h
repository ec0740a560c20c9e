#pragma once
// A group of modules of one back-end type, classified by a ModuleGroupType; the
// dashboards group their module entries by it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ModuleGroup : TableRecord<ModuleGroup> {
    static constexpr std::string_view kClassName = "ModuleGroup";
    static constexpr std::string_view kTableName = "module_group";

    std::optional<std::int64_t> id;
    std::optional<std::string> groupName;
    std::optional<std::string> groupCode;
    std::optional<std::string> moduleGroupType;  // bare name of a ModuleGroupType value
    std::optional<std::string> type;             // bare name of an EntityType value
    std::optional<std::string> description;
    std::optional<std::string> icon;

    static const RecordLayout<ModuleGroup> kLayout;  // its columns and table metadata

    bool operator==(const ModuleGroup&) const = default;
};

}  // namespace plexar
