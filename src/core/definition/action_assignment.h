#pragma once
// Attaches one action header to one menu path, by the path's code (and, optionally,
// its row id).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ActionAssignment : TableRecord<ActionAssignment> {
    static constexpr std::string_view kClassName = "ActionAssignment";
    static constexpr std::string_view kTableName = "action_assignment";

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> actionHeaderId;
    std::optional<std::string> menuPathCode;
    std::optional<std::int64_t> menuPathId;
    std::optional<std::string> description;
    std::optional<std::string> icon;

    static const RecordLayout<ActionAssignment> kLayout;  // its columns and table metadata

    bool operator==(const ActionAssignment&) const = default;
};

}  // namespace plexar
