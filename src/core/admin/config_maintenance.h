#pragma once
// Maintenance of the local configuration: emptying the configuration or personalisation
// tables, renaming a column of the query table and giving the maker's ERP paths icons in
// turn.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace plexar {

class DbConnection;

inline constexpr std::array<std::string_view, 8> kConfigurationTables = {
    "chart_definition", "app_instance", "user_favourite", "dashboard_tab",
    "user_dashboard",   "saved_search_result", "navigation_group", "menu_path"};
inline constexpr std::array<std::string_view, 2> kPersonalisationTables = {"user_favourite", "saved_search_result"};

// Empties each table in turn; a table that fails does not stop the others. The tables
// that could not be emptied, each with why.
std::vector<std::string> emptyTables(DbConnection& database, std::span<const std::string_view> tables);

// Renames the column AppInstance of report_header to login_key: true when renamed, false
// when the table has no such column.
Result<bool> updateTableDefinitionSQL(DbConnection& database);

// Gives the menu paths of the maker's ERP the icon names in the icon list's order, from
// the first again after the last; the number of paths given one.
Result<std::size_t> assignIconsInTurn(DbConnection& database);

}  // namespace plexar
