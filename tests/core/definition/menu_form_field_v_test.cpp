/*
 * Checks a record that stays close to its stored columns: flags are nullable integers, while the
 * input kind, sequence and select list remain plain text. fromMap is tried with both key styles
 * and with columns the record does not have.
 */
#include <gtest/gtest.h>

#include "definition/menu_form_field_v.h"
#include "support/record_conventions.h"

namespace plexar {
namespace {

TEST(MenuFormFieldV, FollowsTheRecordConventionsOfItsTable)
{
    // The shared helper covers the general rules, so the tests below deal with what is particular
    // to this record.
    test::expectRecordConventions<MenuFormFieldV>();
    EXPECT_EQ(MenuFormFieldV().requiredColumnNames, (std::vector<std::string>{"id", "menu_path_id"}));
}

TEST(MenuFormFieldV, FlagsAreIntegersCamelCaseKeyFirst)
{
    using Int = std::optional<std::int64_t>;
    struct Case {
        const char* name;
        Json map;
        Int hidden;
    };
    // The camelCase key wins if it holds a number, so "0" beats 1. The word "yes" is not a number
    // and gives way to the other key, and a boolean is not accepted, which leaves null.
    const std::vector<Case> cases = {
        {"column_only", {{"is_hidden", 1}}, 1},
        {"camel_wins", {{"is_hidden", 1}, {"isHidden", "0"}}, 0},
        {"camel_word_falls_back", {{"isHidden", "yes"}, {"is_hidden", "1"}}, 1},
        {"boolean", {{"is_hidden", true}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuFormFieldV::fromMap(c.map).isHidden, c.hidden) << c.name;
}

TEST(MenuFormFieldV, KeepsStoredTextsAndIgnoresOtherTablesColumns)
{
    const Json map = {{"id", "5"},
                      {"menuPathId", 2},
                      {"input_type", "select"},
                      {"sequence", "10"},
                      {"select_list", R"({"A":"Alpha"})"},
                      {"pathCode", "ORDERS"},
                      {"type", "oracleCloud"},
                      {"instance_name", "prod"},
                      {"application_code", "FIN"},
                      {"db_column_name", "X"}};
    const MenuFormFieldV record = MenuFormFieldV::fromMap(map);

    EXPECT_EQ(record.id, 5);
    EXPECT_EQ(record.menuPathId, 2);
    EXPECT_EQ(record.inputType, "select");
    EXPECT_EQ(record.sequence, "10");
    EXPECT_EQ(record.selectList, R"({"A":"Alpha"})");
    EXPECT_EQ(record.pathCode, "ORDERS");
    EXPECT_EQ(record.type, "oracleCloud");
    EXPECT_EQ(record.instanceName, "prod");

    // Removing the two foreign columns must give an equal record, which proves that they were
    // ignored.
    Json withoutForeignColumns = map;
    withoutForeignColumns.erase("application_code");
    withoutForeignColumns.erase("db_column_name");
    EXPECT_EQ(MenuFormFieldV::fromMap(withoutForeignColumns), record);
}

}  // namespace
}  // namespace plexar
