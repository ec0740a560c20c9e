#pragma once
// The local configuration tables that the generic form reads, saves and deletes:
// 29 entity paths, the 28 tables of the store and "related_actions", which has no
// table (every operation on it fails as a store error does). Also how the decoded
// structured columns of a row (tab-data values in their JSON form) are recognised.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/json.h"

namespace plexar {

inline constexpr std::string_view kRelatedActionsPath = "related_actions";

// The table named by an entity path: the part before the first "?".
std::string localTableOf(std::string_view entityPath);
// Whether the path is one of the 29 local entity paths (compared whole).
bool isLocalEntityPath(std::string_view path);
// The record class of a table of the store; none for "related_actions" and any
// other name.
std::optional<std::string> localClassName(std::string_view table);
// The columns of a table of the store; empty for any other name.
std::vector<std::string> localColumns(std::string_view table);

// The row with an "id" that is the text of a whole number holding that number, so that
// reads and deletes by id find the row.
Json withNumericId(Json row);

// The kinds of value that a local record shows as a tab of its own.
enum class TabDataKind { entityDefinition, navigationList, savedSearchResultList, chartList, chartData, reportSelect };

// The kind of a decoded structured column: a chart data set {"chart_data": {...}}, a
// tab list {"NavigationList" | "SavedSearchResultList" | "ChartList": {...}}, a report
// selection {"report_fields": ...} or an entity definition (its stored map). None for
// every other value.
std::optional<TabDataKind> tabDataKindOf(const Json& value);

}  // namespace plexar
