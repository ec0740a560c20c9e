/*
 * Turns a stored version number into an ordered list of SQL statements and runs them one at a
 * time. upgradeSteps holds the steps, upgradeStatements joins those whose bound lies above the
 * stored version, and applyUpgrade executes the result. New tables are created from their current
 * creation text, so a later ALTER may find its column present already; isTolerated lets that pass.
 * Nothing here opens a transaction or writes the new version number.
 */
#include "store/schema_upgrade.h"

#include <stdexcept>

#include "store/schema/table_schemas.h"
#include "store/sqlite_statement.h"
#include "util/log.h"

namespace plexar {
namespace {

// A CREATE TABLE of the upgrade is always the table's own creation text.
std::string table(std::string_view name)
{
    const auto sql = createTableSql(name);
    // A name without a creation text is a programming error; it is thrown while upgradeSteps
    // builds its list on the first call.
    if (!sql)
        throw std::logic_error("no creation text for table " + std::string(name));
    return std::string(*sql);
}

// Matches the start of SQLite's message, since the column or table name follows it. A CREATE TABLE
// is never tolerated, so its failure stops the upgrade.
bool isTolerated(std::string_view statement, std::string_view error)
{
    if (!statement.starts_with("ALTER TABLE"))
        return false;
    return error.starts_with("duplicate column name") || error.starts_with("no such table");
}

}  // namespace

const std::vector<UpgradeStep>& upgradeSteps()
{
    // Built once, on the first call. The order matters: V_5 creates action_header before V_6 adds
    // local_var_name to it.
    static const std::vector<UpgradeStep> steps = {
        {"V_3", 4,
         {
          table("report_header"),
         }},
        {"V_4", 5,
         {
          table("report_line"),
         }},
        {"V_5", 6,
         {
          "ALTER TABLE app_instance ADD COLUMN redirect_url TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN path_url_as_child TEXT ;",
          table("action_header"),
          table("action_assignment"),
          table("qorvane_application"),
         }},
        {"V_6", 7,
         {
          "ALTER TABLE action_header ADD COLUMN local_var_name TEXT ;",
         }},
        {"V_7", 8,
         {
          "ALTER TABLE menu_path ADD COLUMN alternate_host TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN path_pre_fix TEXT ;",
          "ALTER TABLE qorvane_application ADD COLUMN base_path TEXT ;",
          "ALTER TABLE qorvane_application ADD COLUMN db_type TEXT ;",
          "ALTER TABLE qorvane_application ADD COLUMN application_type TEXT ;",
         }},
        {"V_8", 9,
         {
          "ALTER TABLE menu_path ADD COLUMN application_code TEXT ;",
          "ALTER TABLE qorvane_application ADD COLUMN db_conn_name TEXT ;",
          table("module"),
         }},
        {"V_9", 10,
         {
          table("list_of_value"),
         }},
        {"V_11", 12,
         {
          "ALTER TABLE menu_path ADD COLUMN before_get TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN after_get TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN before_patch TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN after_patch TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN before_post TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN after_post TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN before_delete TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN after_delete TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN rest_table_name TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN post_path_codes TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN single_entity_for_post INTEGER ;",
          "ALTER TABLE menu_path ADD COLUMN as_child_show_in_main INTEGER ;",
          table("print_template"),
          "ALTER TABLE menu_path ADD COLUMN print_template_code TEXT ;",
          "ALTER TABLE report_header ADD COLUMN module_name TEXT ;",
          "ALTER TABLE report_header ADD COLUMN application_code TEXT ;",
          table("module_group"),
          table("module_group_assignment"),
          table("message_box"),
          table("tab_header"),
          table("tab_line"),
          "ALTER TABLE app_instance ADD COLUMN auth_scopes TEXT ;",
          "ALTER TABLE app_instance ADD COLUMN dashboard_name TEXT ;",
          "ALTER TABLE app_instance ADD COLUMN desktop_redirect_url TEXT ;",
          "ALTER TABLE qorvane_application ADD COLUMN search_result_key TEXT ;",
          "ALTER TABLE app_instance ADD COLUMN rest_type_code TEXT ;",
          table("rest_type"),
          "ALTER TABLE menu_form_field ADD COLUMN db_column_name TEXT ;",
          "ALTER TABLE menu_path ADD COLUMN base_table_name TEXT ;",
          "ALTER TABLE saved_search_result ADD COLUMN show_in_notification TEXT ;",
         }},
    };
    return steps;
}

std::vector<std::string> upgradeStatements(int oldVersion)
{
    std::vector<std::string> statements;
    for (const auto& step : upgradeSteps()) {
        // The bound is exclusive: stored version 7 skips V_3 to V_6 (bounds 4 to 7) and gets V_7,
        // V_8, V_9 and V_11, while version 12 gets nothing. Versions 0 and 1 get no statements
        // either.
        if (oldVersion > 1 && oldVersion < step.bound)
            statements.insert(statements.end(), step.statements.begin(), step.statements.end());
    }
    return statements;
}

Result<int> applyUpgrade(sqlite3* db, int oldVersion, const Log& log)
{
    int applied = 0;
    for (const auto& statement : upgradeStatements(oldVersion)) {
        auto done = executeSql(db, statement);
        if (done) {
            // Skipped statements are not counted, so a result of 0 can also mean that every ALTER
            // was tolerated.
            ++applied;
        } else if (isTolerated(statement, done.error())) {
            log.write("Upgrade statement skipped (" + done.error() + "): " + statement);
        } else {
            // Statements that ran before this one stay in effect unless a transaction held by the
            // caller undoes them.
            return Error{"Upgrade statement failed (" + done.error() + "): " + statement};
        }
    }
    return applied;
}

}  // namespace plexar
