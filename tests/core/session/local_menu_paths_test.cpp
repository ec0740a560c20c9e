// The local menu paths of a new installation, found through the menu-path cache.
#include <gtest/gtest.h>

#include <set>

#include "backend/entity_definition_service.h"
#include "core/definition/local_home.h"
#include "definition/entity_registry.h"
#include "definition/local_data_repository.h"
#include "session/local_menu_paths.h"
#include "session/session.h"
#include "definition/entity_registry.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// The helpers look at the same session and tables that paths() works on, so a test can change the
// table with run() and see through kept() whether a lookup left its result in the cache.
class LocalMenuPathsTest : public ::testing::Test {
protected:
    static void run(const std::string& sql) { EXPECT_TRUE(test::localData().executeSQL(sql)); }
    // Keys are "local_" followed by the path code that was asked for, such as "local_tab_header".
    static bool kept(const std::string& key) { return test::session().definitions().menuPathOf(key) != nullptr; }
    // The paths of the running test's tables, kept in its session.
    static LocalMenuPaths paths() { return LocalMenuPaths(test::session().definitions(), test::localData()); }

    test::LocalHome home;
};

TEST_F(LocalMenuPathsTest, EveryLocalTableHasAMenuPathThatResolvesToItsColumns)
{
    for (const auto& table : registryEntries()) {
        const std::string name(table.tableName);
        // The star opens the result only; the optional inside it says whether a path was found and
        // is checked next.
        const auto path = *paths().getMenuPathFromEntityPath(name);
        ASSERT_TRUE(path) << name;
        EXPECT_EQ(path->type, EntityType::local);
        EXPECT_EQ(path->instanceName, "LOCAL");
        EXPECT_TRUE(kept("local_" + name)) << name;

        // Takes the path one step further, as a page would, to show that the definition it carries
        // leads to the table's real columns. The service gets its own copy of that definition, so
        // the one held by the path is not shared with it.
        PageState page;
        EntityDefinitionService service(test::session(), page, path->pathUrl, path->moduleApi, path->type,
                                        std::make_shared<EntityDefinition>(*path->entityDefinition));
        const auto definition = service.getEntityDefinition();
        ASSERT_TRUE(definition.ok()) << name;
        const auto& names = *(*definition)->elementNames;
        const auto& columns = table.columnNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                  std::set<std::string>(columns.begin(), columns.end()))
            << name;
    }
    // A row without values sets no condition and so matches every menu path, which must be at
    // least one per registered table.
    EXPECT_GE(paths().getMenusFromRowData(Json::object())->size(), registryEntries().size());
}

TEST_F(LocalMenuPathsTest, AFoundPathIsServedFromTheCacheAMissingOneIsSearchedAgain)
{
    // Each paths() call builds a new object, so whatever lasts from one call to the next is held
    // by the session. After the delete below, the second lookup can only be answered from there.
    ASSERT_TRUE(*paths().getMessageBoxMenuPath());
    run("DELETE FROM menu_path");
    EXPECT_TRUE(*paths().getMessageBoxMenuPath());

    // A miss leaves nothing in the cache. If it did, the row inserted next would stay unseen.
    EXPECT_FALSE(*paths().getTabHeaderMenuPath());
    EXPECT_FALSE(kept("local_tab_header"));
    run("INSERT INTO menu_path (path_url, path_code, type, module_name, module_api)"
        " VALUES ('tab_header', 'tab_header', 'local', 'LOCAL_ADMIN', 'LOCAL_ADMIN')");
    EXPECT_TRUE(*paths().getTabHeaderMenuPath());
}

TEST_F(LocalMenuPathsTest, LocalLookupNeedsTheExactPathCodeAndType)
{
    run("DELETE FROM menu_path");
    // Each row misses by one property: the first has the right type but a longer code, the second
    // the right code but another type.
    run("INSERT INTO menu_path (path_url, path_code, type, module_name, module_api) VALUES"
        " ('app_default_v', 'app_default_v', 'local', 'M', 'm'),"
        " ('app_default', 'app_default', 'oracleCloud', 'M', 'm')");
    EXPECT_FALSE(*paths().getAppDefaultMenuPath());
}

TEST_F(LocalMenuPathsTest, ChartsPathMayContainTheCodeAndBeOfAnyType)
{
    // With the exact row gone, only a code that contains "chart_header" is left, and under another
    // type. It is still accepted, and is cached under the code that was asked for, not its own.
    run("DELETE FROM menu_path WHERE path_url = 'chart_header'");
    run("INSERT INTO menu_path (path_url, path_code, type, module_name, module_api)"
        " VALUES ('chart_header_v', 'chart_header_v', 'oracleCloud', 'M', 'm')");
    const auto path = *paths().getChatMenuPath();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->pathUrl, "chart_header_v");
    EXPECT_TRUE(kept("local_chart_header"));
}

TEST_F(LocalMenuPathsTest, MenusOfARowMatchItsTrimmedValues)
{
    // The blanks around "tab_line" are trimmed before comparing, and the null path_code sets no
    // condition. "label" is not used for matching; otherwise its value would have to rule the row
    // out.
    const auto found = *paths().getMenusFromRowData(
        {{"path_url", " tab_line "}, {"path_code", nullptr}, {"type", "local"}, {"label", "ignored"}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].pathCode, "tab_line");
}

}  // namespace
}  // namespace plexar
