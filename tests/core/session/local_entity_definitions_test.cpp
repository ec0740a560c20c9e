// Sample rows of the local tables and the select lists published on the way.
#include <gtest/gtest.h>

#include <set>

#include "core/definition/local_home.h"
#include "definition/entity_definition.h"
#include "definition/entity_registry.h"
#include "definition/local_data_repository.h"
#include "session/local_entity_definitions.h"
#include "definition/menu_path.h"
#include "session/session.h"
#include "definition/entity_registry.h"
#include "support/test_services.h"
#include "support/kept_lists.h"

namespace plexar {
namespace {

// Each test asks for a sample row of a local table and then looks at the select lists which that
// request left in the session. The lists are a side effect of sample(), so a list has to be
// checked after the request that publishes it and before another one that might.
class LocalEntityDefinitionsTest : public ::testing::Test {
protected:
    static std::optional<Json> sample(std::string_view table)
    {
        auto response = EntityDefinitionRepositoryLocal::getLocalEntityResponse(test::session().valueLists(),
                                                                                test::localData(), table);
        // Two outcomes are kept apart: a failed response fails the test, while a successful one
        // without a row comes back as nullopt for the caller to judge.
        EXPECT_TRUE(response.ok()) << table;
        return response ? *response : std::nullopt;
    }
    static bool hasList(const std::string& name) { return test::keptList(name).has_value(); }
    // A missing list becomes a string, so a comparison with the expected object fails and prints
    // "no list" instead of dereferencing an empty optional.
    static Json list(const std::string& name) { return test::keptList(name).value_or(Json("no list")); }

    test::LocalHome home;
};

TEST_F(LocalEntityDefinitionsTest, EveryLocalTableGivesARowOfItsColumns)
{
    for (const auto& entry : registryEntries()) {
        const auto row = sample(entry.tableName);
        ASSERT_TRUE(row) << entry.tableName;
        std::set<std::string> keys;
        for (const auto& [key, value] : row->items())
            keys.insert(key);
        const auto& columns = entry.columnNames();
        // Compared as sets, so column order is free, but a missing or an extra column fails.
        EXPECT_EQ(keys, std::set<std::string>(columns.begin(), columns.end())) << entry.tableName;
    }
}

TEST_F(LocalEntityDefinitionsTest, EmptyMenuPathTableGivesNullsAndSetsItsThreeSelectLists)
{
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path"));
    const auto row = sample("menu_path");
    ASSERT_TRUE(row);
    // A table without rows still describes itself: the row has a key for each column, with null as
    // its value.
    EXPECT_EQ(row->size(), MenuPath::columnNames().size());
    for (const auto& [key, value] : row->items())
        EXPECT_TRUE(value.is_null()) << key;

    const Json modules = list("module_name");
    EXPECT_EQ(modules.size(), 55u);
    // The first and last keys pin the list's order. It is not alphabetical, since "Applications"
    // would then come ahead of "LOCAL_ADMIN".
    EXPECT_EQ(modules.begin().key(), "LOCAL_ADMIN");
    EXPECT_EQ(modules["Applications"], "Business");
    EXPECT_EQ(modules["Knowledge"], "Knowledge ");
    EXPECT_EQ((--modules.end()).key(), "ORA_OTHER");

    const Json inputTypes = list("inputType");
    EXPECT_EQ(inputTypes.size(), 12u);
    EXPECT_EQ(inputTypes.begin().key(), "InputType.select");
    EXPECT_EQ(inputTypes["InputType.dateTime"], "Date & Time");
    EXPECT_EQ(list("type"), EntityDefinition::getEntityValues());
}

TEST_F(LocalEntityDefinitionsTest, FilledTableGivesItsFirstRow)
{
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO dashboard_tab (tab_name, tab_code, sequence, content_type)"
        " VALUES ('First', 'F', 1, 'CHART'), ('Second', 'S', 2, 'NAV_MENU')"));
    const auto row = sample("dashboard_tab");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["tab_name"], "First");
}

TEST_F(LocalEntityDefinitionsTest, SelectListsBelongToTheirTables)
{
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM dashboard_tab"));
    sample("dashboard_tab");
    EXPECT_EQ(list("content_type"),
              (Json{{"NAV_MENU", "Navigation Menus"}, {"SAVED_QUERY", "Saved Query Result"}, {"CHART", "Chart"}}));
    // This has to be checked before app_instance is sampled, because that request publishes
    // "type".
    EXPECT_FALSE(hasList("type"));

    sample("app_instance");
    EXPECT_EQ(list("type"), EntityDefinition::getEntityValues());
    EXPECT_FALSE(hasList("module_name"));
}

TEST_F(LocalEntityDefinitionsTest, UnknownNamesGiveNoneAndSetNoList)
{
    // Table names are matched exactly: other capitals, a trailing blank, a table that is not local
    // and an empty name each give a successful response without a row.
    for (std::string_view name : {"Menu_Path", "menu_path ", "purchase_orders", ""}) {
        EXPECT_FALSE(sample(name)) << name;
    }
    for (const char* list : {"module_name", "inputType", "type", "content_type"})
        EXPECT_FALSE(hasList(list)) << list;
}

TEST_F(LocalEntityDefinitionsTest, RelatedActionsHaveNoTableToDescribe)
{
    // Calls the repository directly because sample() would count the failure against the test.
    // Unlike an unknown name, this one gives an error and not an empty answer.
    EXPECT_FALSE(EntityDefinitionRepositoryLocal::getLocalEntityResponse(test::session().valueLists(),
                                                                         test::localData(), "related_actions")
                     .ok());
}

}  // namespace
}  // namespace plexar
