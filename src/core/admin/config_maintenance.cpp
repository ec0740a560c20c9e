/*
 * Holds three separate maintenance jobs on the database: emptying tables, renaming a column of
 * report_header, and spreading the known icons over a set of menu paths. They share no state and
 * can run in any order; each reports failure through its return value.
 */
#include "admin/config_maintenance.h"

#include "definition/icon_name_map.h"
#include "store/db_connection.h"
#include "store/transaction.h"

namespace plexar {
// Carries on after a failure and returns one line for each table that failed, so an empty result
// means that all were emptied.
std::vector<std::string> emptyTables(DbConnection& database, std::span<const std::string_view> tables)
{
    std::vector<std::string> failures;
    for (std::string_view table : tables) {
        auto deleted = database.deleteAllRows(table);
        if (!deleted)
            failures.push_back(std::string(table) + ": " + deleted.error());
        else if (*deleted != "SUCCESS")
            failures.push_back(std::string(table) + ": " + *deleted);
    }
    return failures;
}

Result<bool> updateTableDefinitionSQL(DbConnection& database)
{
    // Looking for the old column first makes the call repeatable: after the rename it finds
    // nothing and returns false.
    auto columns = database.findBySQL("SELECT name FROM pragma_table_info('report_header') WHERE name = 'AppInstance'");
    if (!columns)
        return Error{columns.error()};
    if (columns->empty())
        return false;
    if (auto renamed = database.executeChecked("ALTER TABLE report_header RENAME COLUMN AppInstance TO login_key");
        !renamed)
        return Error{renamed.error()};
    return true;
}

Result<std::size_t> assignIconsInTurn(DbConnection& database)
{
    auto rows = database.findBySQL("SELECT id FROM menu_path WHERE application_code = 'Taleon' ORDER BY id");
    if (!rows)
        return Error{rows.error()};
    const Json& icons = iconNameMap();
    // Also guards the remainder below against a division by zero.
    if (icons.empty())
        return Error{"there are no icon names"};
    std::vector<std::string> names;
    for (const auto& [name, value] : icons.items())
        names.push_back(name);
    return inOneTransaction(database, [&]() -> Result<std::size_t> {
        std::size_t position = 0;
        for (const Json& row : *rows) {
            // The names repeat in a cycle: with three names, the fourth path (position 3) gets the
            // first name again.
            if (auto set = database.executeChecked("UPDATE menu_path SET icon = ? WHERE id = ?",
                                                   {Json(names[position % names.size()]), row["id"]});
                !set)
                return Error{set.error()};
            ++position;
        }
        return position;
    });
}

}  // namespace plexar
