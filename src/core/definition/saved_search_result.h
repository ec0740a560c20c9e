#pragma once
// A saved search: a query stored from a result page so that it can be run again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct SavedSearchResult : SavedTableRecord<SavedSearchResult> {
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

    // The repository's order, which differs from the table's (default_view_type comes
    // before menu_path_id).
    static const RecordLayout<SavedSearchResult> kLayout;

    // As every record reads its row; a notification flag that an upgraded database holds
    // as the text "true" (or "1") counts as on, 1.
    static SavedSearchResult fromMap(const Json& map);
    // Whether the saved search feeds the notification icon.
    bool notifies() const { return showInNotification == 1; }

    bool operator==(const SavedSearchResult&) const = default;
};

}  // namespace plexar
