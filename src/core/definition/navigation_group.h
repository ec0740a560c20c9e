#pragma once
// A group of menu entries: a menu path names its navigation group by group_code, and
// the module menus list menu paths grouped by it, ordered by sequence.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct NavigationGroup : TableRecord<NavigationGroup> {
    static constexpr std::string_view kClassName = "NavigationGroup";
    static constexpr std::string_view kTableName = "navigation_group";
    // The sequence of a stored group that has none.
    static constexpr std::int64_t kDefaultSequence = 100;

    std::optional<std::int64_t> id;
    std::optional<std::string> groupName;
    std::optional<std::string> groupCode;
    std::optional<std::string> description;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> icon;

    // The repository's column list: sequence comes after description here, before it
    // in the CREATE TABLE text.
    static const RecordLayout<NavigationGroup> kLayout;

    // The strict conversion of a stored row, used for every record the navigation group
    // repository reads (and so for every read through the local tables' front):
    // column keys only; "id" must be an integer or null and the text columns text or
    // null (else a type error); a missing or non-numeric sequence becomes
    // kDefaultSequence, while a numeric one that is not a whole number ("2.5") is a
    // format error.
    static Result<NavigationGroup> fromRepositoryRow(const Json& row);

    // "NavigationGroup{id: 4, groupName: ..., groupCode: ..., description: ..., sequence: 20, icon: ...}".
    std::string toString() const;

    bool operator==(const NavigationGroup&) const = default;
};

}  // namespace plexar
