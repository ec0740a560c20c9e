#pragma once
// An action an administrator gives the records of an entity on top of those the
// back-end returns: its caption (actionName), code, link (actionPath), type and method.
// ActionAssignment attaches it to a menu path. The record carries no table metadata.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct ActionHeader : TableRecord<ActionHeader> {
    static constexpr std::string_view kClassName = "ActionHeader";
    static constexpr std::string_view kTableName = "action_header";

    std::optional<std::int64_t> id;
    std::optional<std::string> actionName;
    std::optional<std::string> actionCode;
    std::optional<std::string> actionPath;
    std::optional<std::string> actionType;
    std::optional<std::string> actionMethod;
    std::optional<std::string> email;
    std::optional<std::string> description;
    std::optional<std::string> localVarName;
    std::optional<std::string> icon;

    // The repository's column list: description comes before local_var_name here,
    // the other way round in the CREATE TABLE text.
    static const RecordLayout<ActionHeader> kLayout;

    bool operator==(const ActionHeader&) const = default;
};

}  // namespace plexar
