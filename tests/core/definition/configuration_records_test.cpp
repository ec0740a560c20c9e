/*
 * Checks that eight configuration record types agree with the database schema. Each typed test
 * runs once per type in Records: the first compares the type's column list with the names parsed
 * out of its CREATE TABLE text, the second looks at the metadata a default-built record holds.
 * Both find the table through the type's kTableName, so a schema change that misses a record type
 * fails here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include "definition/action_assignment.h"
#include "definition/action_header.h"
#include "definition/app_default.h"
#include "definition/list_of_value.h"
#include "definition/module.h"
#include "definition/module_group.h"
#include "definition/module_group_assignment.h"
#include "definition/navigation_group.h"
#include "store/schema/table_schemas.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The column names a CREATE TABLE text declares: the first word of each definition.
std::set<std::string> declaredColumns(std::string_view sql)
{
    // The slice runs from the first opening to the last closing parenthesis, so parentheses inside
    // a definition stay within it. "t (id INTEGER, name TEXT)" gives id and name; every comma ends
    // a definition.
    const auto open = sql.find('(');
    const auto close = sql.rfind(')');
    std::set<std::string> columns;
    for (const auto& definition : splitText(sql.substr(open + 1, close - open - 1), ",")) {
        const std::string_view trimmed = trimText(definition);
        columns.emplace(trimmed.substr(0, trimmed.find(' ')));
    }
    return columns;
}

template <class R>
class ConfigurationRecord : public ::testing::Test {};

using Records = ::testing::Types<ActionHeader, ActionAssignment, AppDefault, ListOfValue, Module,
                                 ModuleGroup, ModuleGroupAssignment, NavigationGroup>;
TYPED_TEST_SUITE(ConfigurationRecord, Records);

TYPED_TEST(ConfigurationRecord, ColumnListNamesEveryColumnOfItsTableOnce)
{
    const auto sql = createTableSql(TypeParam::kTableName);
    ASSERT_TRUE(sql);
    const auto& listed = TypeParam::columnNames();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), declaredColumns(*sql));
    // The set comparison hides repeats: id, id, name equals {id, name} as a set, but 3 differs
    // from 2 here.
    EXPECT_EQ(listed.size(), declaredColumns(*sql).size());
    EXPECT_EQ(listed.front(), "id");
}

TYPED_TEST(ConfigurationRecord, NewRecordCarriesItsTableMetadata)
{
    const TypeParam record;
    // ActionHeader leaves its GenericEntity part at the defaults, so there is no table metadata to
    // compare.
    if constexpr (std::is_same_v<TypeParam, ActionHeader>) {
        EXPECT_EQ(static_cast<const GenericEntity&>(record), GenericEntity{});
    } else {
        EXPECT_EQ(record.entityTableName, TypeParam::kTableName);
        EXPECT_EQ(record.entityColumnNames, TypeParam::columnNames());
        EXPECT_EQ(record.createTableSql, createTableSql(TypeParam::kTableName).value());
        EXPECT_EQ(record.primaryKeyName, "id");
    }
}

}  // namespace
}  // namespace plexar
