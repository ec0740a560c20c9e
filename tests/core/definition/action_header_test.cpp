/*
 * Checks how an ActionHeader is read from maps keyed by column name or by camel case name, and
 * which columns it lists. Both key styles must lead to equal records, and if a map holds both, the
 * later entry counts.
 */
#include <gtest/gtest.h>

#include "definition/action_header.h"

namespace plexar {
namespace {

TEST(ActionHeader, ReadsEveryColumnFromRowsAndCamelCaseMaps)
{
    const Json row = {{"id", 2}, {"action_name", "Approve"}, {"action_code", "APPROVE"},
                      {"action_path", "/orders/{{id}}/approve"}, {"action_type", "post"},
                      {"action_method", "POST"}, {"email", "ops@example.com"}, {"description", "d"},
                      {"local_var_name", "approved"}, {"icon", "check"}};
    const Json camel = {{"id", "2"}, {"actionName", "Approve"}, {"actionCode", "APPROVE"},
                        {"actionPath", "/orders/{{id}}/approve"}, {"actionType", "post"},
                        {"actionMethod", "POST"}, {"email", "ops@example.com"}, {"description", "d"},
                        {"localVarName", "approved"}, {"icon", "check"}};

    const ActionHeader header = ActionHeader::fromMap(row);
    // The id is a number in one map and text in the other, and both give 2. Comparing whole
    // records also covers the columns that have no check of their own below.
    EXPECT_EQ(header, ActionHeader::fromMap(camel));
    EXPECT_EQ(header.id, 2);
    EXPECT_EQ(header.actionPath, "/orders/{{id}}/approve");
    EXPECT_EQ(header.actionMethod, "POST");
    EXPECT_EQ(header.localVarName, "approved");
    EXPECT_EQ(header.description, "d");
}

TEST(ActionHeader, LaterKeyOfTheSameColumnWins)
{
    // Both maps hold the same two entries in opposite order and give different names. This works
    // only as long as Json keeps the order of insertion; with sorted keys the two calls would give
    // the same result.
    EXPECT_EQ(ActionHeader::fromMap({{"action_name", "A"}, {"actionName", "B"}}).actionName, "B");
    EXPECT_EQ(ActionHeader::fromMap({{"actionName", "B"}, {"action_name", "A"}}).actionName, "A");
}

TEST(ActionHeader, ColumnListPutsDescriptionBeforeLocalVariable)
{
    const std::vector<std::string> expected = {"id", "action_name", "action_code", "action_path",
                                               "action_type", "action_method", "email", "description",
                                               "local_var_name", "icon"};
    // The vectors are compared element by element, so moving a column fails this test just as
    // removing one does.
    EXPECT_EQ(ActionHeader::columnNames(), expected);
}

}  // namespace
}  // namespace plexar
