/*
 * Checks how ListOfValue reads its login flag from two spellings of the key, and the exact text it
 * prints.
 */
#include <gtest/gtest.h>

#include "definition/list_of_value.h"

namespace plexar {
namespace {

TEST(ListOfValue, FetchedAtLoginTakesTheCamelCaseKeyWhenNumeric)
{
    // The camelCase key wins even when its number is text: "1" beats 0. "no" is not numeric, so
    // the snake_case value 0 is taken.
    EXPECT_EQ(ListOfValue::fromMap({{"fetchedAtLogin", "1"}, {"fetched_at_login", 0}}).fetchedAtLogin, 1);
    EXPECT_EQ(ListOfValue::fromMap({{"fetchedAtLogin", "no"}, {"fetched_at_login", 0}}).fetchedAtLogin, 0);
}

TEST(ListOfValue, TextFormListsFieldsThenMetadata)
{
    const ListOfValue lov = ListOfValue::fromMap({{"id", 3},
                                                  {"formFieldName", "CurrencyCode"},
                                                  {"type", "oracleCloud"},
                                                  {"lovType", "REST"},
                                                  {"jsonValues", R"(["USD","EUR"])"},
                                                  {"fetchedAtLogin", 1}});
    EXPECT_EQ(lov.toString(),
              "ListOfValue{id: 3, formFieldName: CurrencyCode, formFieldLabel: null, description: null, "
              "dbFieldName: null, menuPathCode: null, type: oracleCloud, lovType: REST, entityPath: null, "
              R"(jsonValues: ["USD","EUR"], fetchedAtLogin: 1, )" + lov.metadataText() + "}");
    // The check above takes the metadata from the record itself and would accept any change in it,
    // so the end of the text is also compared with fixed column lists.
    EXPECT_NE(lov.toString().find("checkBoxColumnNames: [fetched_at_login], hiddenColumnNames: [], "
                                  "readOnlyColumnNames: [id], requiredColumnNames: [id, form_field_name, lov_type]}"),
              std::string::npos);
}

}  // namespace
}  // namespace plexar
