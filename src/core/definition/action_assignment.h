#pragma once
// Attaches one action header to one menu path, by the path's code (and, optionally,
// its row id).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "util/json.h"

namespace plexar {

struct ActionAssignment : GenericEntity {
    static constexpr std::string_view kClassName = "ActionAssignment";
    static constexpr std::string_view kTableName = "action_assignment";

    std::optional<std::int64_t> id;
    std::optional<std::int64_t> actionHeaderId;
    std::optional<std::string> menuPathCode;
    std::optional<std::int64_t> menuPathId;
    std::optional<std::string> description;
    std::optional<std::string> icon;

    // Every field empty, the table metadata set.
    ActionAssignment();

    static const std::vector<std::string>& columnNames();
    static ActionAssignment fromMap(const Json& map);

    // "ActionAssignment{id: 1, actionHeaderId: 7, ..., requiredColumnNames: [...]}".
    std::string toString() const;

    bool operator==(const ActionAssignment&) const = default;
};

}  // namespace plexar
