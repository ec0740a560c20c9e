#pragma once
// One module of a back-end: the code that module group assignments refer to and the
// module group type it belongs to.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct Module : TableRecord<Module> {
    static constexpr std::string_view kClassName = "Module";
    static constexpr std::string_view kTableName = "module";

    std::optional<std::int64_t> id;
    std::optional<std::string> moduleName;
    std::optional<std::string> moduleCode;
    std::optional<std::string> moduleType;  // bare name of a ModuleGroupType value
    std::optional<std::string> path;
    std::optional<std::string> description;
    std::optional<std::string> icon;

    static const RecordLayout<Module> kLayout;  // its columns and table metadata

    bool operator==(const Module&) const = default;
};

}  // namespace plexar
