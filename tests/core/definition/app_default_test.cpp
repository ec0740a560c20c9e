/*
 * Checks that an AppDefault survives the way from a map to a record and back to a row, and how its
 * numeric flags are read. Input may use either key style, but the row written out uses column
 * names and includes the columns that have no value.
 */
#include <gtest/gtest.h>

#include "definition/app_default.h"

namespace plexar {
namespace {

TEST(AppDefault, RowOfARecordWithOnlyAFieldNameHasIdMinusOneAndNulls)
{
    // fieldName is read in camel case and written as field_name. A missing id becomes -1, while
    // other missing columns become null, and comparing the dump also fixes the column order.
    EXPECT_EQ(AppDefault::fromMap({{"fieldName", "BusinessUnit"}}).toMapFromEntity().dump(),
              R"({"id":-1,"application_code":null,"field_name":"BusinessUnit","field_value":null,)"
              R"("is_required":null,"show_after_login":null,"menu_path_code":null,)"
              R"("form_field_name":null,"description":null,"rest_field_name":null,"rest_field_label":null})");
}

TEST(AppDefault, RowReadBackGivesTheSameRow)
{
    // Every column has a value here, so one that is lost or changes its type on the way shows up.
    // The long number in field_value is text and must stay text.
    const Json row = {{"id", 9},
                      {"application_code", "ORA_FIN"},
                      {"field_name", "BusinessUnit"},
                      {"field_value", "300000046987012"},
                      {"is_required", 1},
                      {"show_after_login", 0},
                      {"menu_path_code", "BU_LIST"},
                      {"form_field_name", "BusinessUnitId"},
                      {"description", "Default business unit"},
                      {"rest_field_name", "BusinessUnitId"},
                      {"rest_field_label", "Name"}};
    EXPECT_EQ(AppDefault::fromMap(row).toMapFromEntity(), row);
}

TEST(AppDefault, FlagsTakeTheCamelCaseKeyWhenNumeric)
{
    struct Case {
        const char* name;
        Json map;
        std::optional<std::int64_t> isRequired;
    };
    // The camel case key wins if it is numeric, so "1" beats "0". The word "yes" is not numeric,
    // so the column's 0 is used, and without a second key the flag stays unset. A JSON true is not
    // converted to 1.
    const std::vector<Case> cases = {
        {"camel_text_wins", {{"isRequired", "1"}, {"is_required", "0"}}, 1},
        {"camel_word_falls_back", {{"isRequired", "yes"}, {"is_required", 0}}, 0},
        {"column_word_alone", {{"is_required", "yes"}}, std::nullopt},
        {"boolean_not_taken", {{"is_required", true}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppDefault::fromMap(c.map).isRequired, c.isRequired) << c.name;
}

}  // namespace
}  // namespace plexar
