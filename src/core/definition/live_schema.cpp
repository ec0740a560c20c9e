/*
 * Asks the open database for the columns of a table and finds a name among them without regard to
 * letter case.
 */
#include "definition/live_schema.h"

#include <algorithm>
#include <cctype>

#include "definition/local_data_repository.h"

namespace plexar {
namespace {

bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter because tolower is undefined for a negative char value.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

Result<std::vector<std::string>> liveColumns(const LocalDataRepository& local, std::string_view table)
{
    std::vector<std::string> columns;
    // "sqlite_master" is cut to "sqlite_" and gives an empty list without a query.
    if (table.empty() || sameName(table.substr(0, std::min<std::size_t>(table.size(), 7)), "sqlite_"))
        return columns;
    // The table name goes in as a bound value, not as SQL text; a table that does not exist yields
    // no rows and so an empty list.
    const auto rows = local.runSQL("SELECT name FROM pragma_table_info(?)", {std::string(table)});
    if (!rows)
        return Error{rows.error()};
    for (const auto& row : *rows)
        if (row.contains("name") && row["name"].is_string())
            columns.push_back(row["name"].get<std::string>());
    return columns;
}

std::optional<std::string> liveColumnNamed(const std::vector<std::string>& columns, std::string_view name)
{
    const auto known = std::ranges::find_if(columns, [&](const std::string& c) { return sameName(c, name); });
    // Gives the spelling held in the list, not the caller's: "ID" against a column "Id" returns
    // "Id".
    return known == columns.end() ? std::nullopt : std::optional<std::string>(*known);
}

}  // namespace plexar
