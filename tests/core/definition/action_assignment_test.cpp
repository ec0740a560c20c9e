/*
 * Checks how an ActionAssignment is read from a map and written as text. Ids may arrive under the
 * column name or the camel case name, as numbers or as numeric text. The text form lists the
 * fields in a fixed order, followed by the table's metadata.
 */
#include <gtest/gtest.h>

#include "definition/action_assignment.h"
#include "store/schema/table_schemas.h"

namespace plexar {
namespace {

TEST(ActionAssignment, ReadsForeignIdsFromEitherKey)
{
    struct Case {
        const char* name;
        Json map;
        std::optional<std::int64_t> actionHeaderId;
        std::optional<std::int64_t> menuPathId;
    };
    // A camel case value is used only if it is numeric: "7" is read as 7, while "x" is passed over
    // and action_header_id supplies 3. If both keys hold null, the id stays unset and no error is
    // raised.
    const std::vector<Case> cases = {
        {"row", {{"action_header_id", 7}, {"menu_path_id", 12}}, 7, 12},
        {"camel_numeric_text", {{"actionHeaderId", "7"}}, 7, std::nullopt},
        {"camel_word_falls_back", {{"actionHeaderId", "x"}, {"action_header_id", 3}}, 3, std::nullopt},
        {"null_menu_path_id", {{"menu_path_id", nullptr}, {"menuPathId", nullptr}}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const ActionAssignment assignment = ActionAssignment::fromMap(c.map);
        EXPECT_EQ(assignment.actionHeaderId, c.actionHeaderId) << c.name;
        EXPECT_EQ(assignment.menuPathId, c.menuPathId) << c.name;
    }
}

TEST(ActionAssignment, TextFormOfAnEmptyRecordListsNullForEveryField)
{
    const ActionAssignment assignment = ActionAssignment::fromMap(Json::object());
    // An empty map gives the same record as the default constructor, so reading adds no defaults
    // of its own.
    EXPECT_EQ(assignment, ActionAssignment());
    // The CREATE TABLE text is taken from the schema, so a changed table definition does not break
    // this expectation. The column lists are written out and must be updated by hand when a column
    // is added.
    EXPECT_EQ(assignment.toString(),
              "ActionAssignment{id: null, actionHeaderId: null, menuPathCode: null, menuPathId: null, "
              "description: null, icon: null, "
              "entityColumnNames: [id, action_header_id, menu_path_code, menu_path_id, description, icon], "
              "entityTableName: action_assignment, createTableSql: "
                  + std::string(*createTableSql("action_assignment"))
                  + ", primaryKeyName: id, checkBoxColumnNames: [], hiddenColumnNames: [], "
                    "readOnlyColumnNames: [], requiredColumnNames: [id, action_header_id, menu_path_code]}");
}

TEST(ActionAssignment, TextFormShowsValuesInFieldOrder)
{
    // The entries are in a different order from the fields and mix both key styles, so the order
    // in the text can only come from the record itself. The id "5" is given as text and printed as
    // a number would be.
    const ActionAssignment assignment = ActionAssignment::fromMap(
        {{"icon", "bolt"}, {"menuPathCode", "PO_HEADERS"}, {"id", "5"}, {"action_header_id", 7}});
    EXPECT_EQ(assignment.toString(),
              "ActionAssignment{id: 5, actionHeaderId: 7, menuPathCode: PO_HEADERS, menuPathId: null, "
              "description: null, icon: bolt, " + assignment.metadataText() + "}");
}

}  // namespace
}  // namespace plexar
