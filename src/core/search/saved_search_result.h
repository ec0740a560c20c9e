#pragma once
// A saved search: a query stored from a result page so that it can be run again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "util/json.h"

namespace plexar {

struct SavedSearchResult : GenericEntity {
    static constexpr std::string_view kClassName = "SavedSearchResult";
    static constexpr std::string_view kTableName = "saved_search_result";

    std::optional<std::int64_t> id;
    std::optional<std::string> savedResultName;
    std::optional<std::string> savedResultCode;
    std::optional<std::string> description;
    std::optional<std::string> icon;
    std::optional<std::string> searchUrl;
    std::optional<std::int64_t> queryLimit;
    std::optional<std::int64_t> queryOffset;
    std::optional<std::int64_t> sequence;
    std::optional<std::string> defaultViewType;
    std::optional<std::int64_t> menuPathId;  // the menu path whose search the query repeats
    std::optional<std::string> resultItems;
    std::optional<std::int64_t> appInstanceId;
    std::optional<std::int64_t> showInNotification;

    // Empty, with the table name, column list, check-box and required columns set.
    SavedSearchResult();

    // The repository's order, which differs from the table's (default_view_type comes
    // before menu_path_id).
    static const std::vector<std::string>& columnNames();
    static SavedSearchResult fromMap(const Json& map);
    // Every column in column-list order; a missing id is written as -1 (a new row).
    Json toMapFromEntity() const;

    bool operator==(const SavedSearchResult&) const = default;
};

}  // namespace plexar
