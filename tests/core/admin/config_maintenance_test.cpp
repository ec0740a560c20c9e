/*
 * Runs the maintenance jobs on the fixture's database and checks both the rows they leave and the
 * messages they publish. Deleting, resetting and the first table update go through the cubit,
 * whose outcome is read from the published lines. The second table update and the icon assignment
 * are called directly on the database and return a value or an error.
 */
#include <gtest/gtest.h>

#include "admin/config_maintenance.h"
#include "core/admin/admin_jobs_fixture.h"
#include "definition/icon_name_map.h"

namespace plexar {
namespace {

class ConfigMaintenanceTest : public test::AdminJobsTest {
protected:
    // The table name goes into the SQL as it stands, so it must be a plain table name.
    std::int64_t count(const std::string& table)
    {
        return rows("SELECT COUNT(*) AS n FROM " + table)[0]["n"].get<std::int64_t>();
    }
    // The path is inserted first because the form field and the favourite refer to its id.
    void fillConfiguration()
    {
        const auto path = insert("menu_path", {{"path_url", "PoHeader"}, {"module_name", "PO"}, {"module_api", "PO"}});
        insert("menu_form_field", {{"menu_path_id", path}, {"name", "poNumber"}});
        insert("navigation_group", {{"group_name", "Orders"}, {"group_code", "ORDERS"}});
        insert("user_favourite", {{"link_name", "Orders"}, {"path_id", path}});
        insert("saved_search_result", {{"saved_result_name", "Open"}, {"saved_result_code", "OPEN"}});
    }
};

TEST_F(ConfigMaintenanceTest, DeletingConfigurationsEmptiesItsTablesAndLeavesFormFields)
{
    fillConfiguration();
    cubit->deletePersonalization();
    EXPECT_EQ(count("user_favourite") + count("saved_search_result"), 0);
    EXPECT_GT(count("navigation_group"), 0);

    // A missing table makes one deletion fail. The loop below then shows that the other tables
    // were emptied all the same, and the message that the failing one is named.
    ASSERT_TRUE(db.execute("DROP TABLE dashboard_tab"));
    cubit->deleteConfig();
    for (std::string_view table : kConfigurationTables) {
        if (table == "dashboard_tab")
            continue;
        EXPECT_EQ(count(std::string(table)), 0) << table;
    }
    EXPECT_EQ(count("menu_form_field"), 1);
    const auto lines = published();
    // Each job publishes two lines, so index 1 is the outcome of the first job and index 3 that of
    // the second.
    EXPECT_EQ(lines[1], "AppActionsUpdated: \nAll personalization is deleted");
    EXPECT_EQ(lines[3].rfind("AppActionsUpdateError: Error in getting form data : not every table was emptied: "
                             "dashboard_tab: ", 0),
              0u)
        << lines[3];
}

TEST_F(ConfigMaintenanceTest, ResetRefusesWithoutAnInstalledApplication)
{
    fillConfiguration();
    // The counts are taken beforehand and not written as numbers, since the refusal must leave
    // whatever rows were there.
    const auto paths = count("menu_path");
    const auto groups = count("navigation_group");
    cubit->resetConfig();
    EXPECT_EQ(published().back(), "AppActionsUpdateError: Error in getting form data : no installed application to "
                                  "reload the configuration from, so nothing was reset");
    EXPECT_EQ(count("menu_path"), paths);
    EXPECT_EQ(count("navigation_group"), groups);
}

TEST_F(ConfigMaintenanceTest, TheQueryTableRenameSaysWhetherItRenamed)
{
    cubit->updateTableDefinition();
    EXPECT_EQ(published().back(), "AppActionsUpdated: \nThe query table is already up to date");
    ASSERT_TRUE(db.execute("ALTER TABLE report_header ADD COLUMN AppInstance TEXT"));
    const auto renamed = updateTableDefinitionSQL(db);
    ASSERT_TRUE(renamed) << renamed.error();
    EXPECT_TRUE(*renamed);
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM pragma_table_info('report_header') WHERE name = 'login_key'")[0]["n"], 1);
}

TEST_F(ConfigMaintenanceTest, IconsGoToTheMakersPathsByPositionFromTheFirstAgainAfterTheLast)
{
    std::vector<std::string> icons;
    for (const auto& [name, value] : iconNameMap().items())
        icons.push_back(name);
    // One path more than there are icons forces the turn to start over: with three icons, four
    // paths would get the first, second, third and first again.
    ASSERT_TRUE(db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO menu_path (path_url, module_name, module_api, application_code, icon) "
                           "SELECT 'P' || i, 'M', 'M', 'Taleon', 'none' FROM n",
                           {Json(icons.size() + 1)}));
    // The code differs only in case, so this path shows that the match is case-sensitive; it keeps
    // its icon and is not in the returned count.
    const auto other = insert("menu_path", {{"path_url", "X"}, {"module_name", "M"}, {"module_api", "M"},
                                            {"application_code", "taleon"}, {"icon", "none"}});

    const auto given = assignIconsInTurn(db);
    ASSERT_TRUE(given) << given.error();
    EXPECT_EQ(*given, icons.size() + 1);

    const Json stored = rows("SELECT icon FROM menu_path WHERE application_code = 'Taleon' ORDER BY id");
    EXPECT_EQ(stored.front()["icon"], icons.front());
    EXPECT_EQ(stored[1]["icon"], icons[1]);
    EXPECT_EQ(stored[icons.size() - 1]["icon"], icons.back());
    EXPECT_EQ(stored.back()["icon"], icons.front());
    EXPECT_EQ(rows("SELECT icon FROM menu_path WHERE id = " + std::to_string(other))[0]["icon"], "none");
}

}  // namespace
}  // namespace plexar
