/*
 * Checks that module records come out the same from a database row with snake_case keys and from a
 * map with camelCase keys, and that a value of the wrong kind under one key does not hide a good
 * one under the other.
 */
#include <gtest/gtest.h>

#include "definition/module.h"
#include "definition/module_group.h"
#include "definition/module_group_assignment.h"

namespace plexar {
namespace {

TEST(ModuleRecords, ReadRowsAndCamelCaseMapsAlike)
{
    // The two maps differ in more than key style: the row has id 1 and a null description, the
    // camelCase map has id "1" and no description. Equality therefore needs numeric text read as a
    // number and null treated as absent.
    const Json moduleRow = {{"id", 1}, {"module_name", "General Ledger"}, {"module_code", "GL"},
                            {"module_type", "FIN"}, {"path", "gl"}, {"description", nullptr}, {"icon", "book"}};
    const Json moduleCamel = {{"id", "1"}, {"moduleName", "General Ledger"}, {"moduleCode", "GL"},
                              {"moduleType", "FIN"}, {"path", "gl"}, {"icon", "book"}};
    const Module module = Module::fromMap(moduleRow);
    EXPECT_EQ(module, Module::fromMap(moduleCamel));
    EXPECT_EQ(module.moduleType, "FIN");
    EXPECT_EQ(module.path, "gl");

    const Json groupRow = {{"id", 2}, {"group_name", "Finance"}, {"group_code", "FIN_GROUP"},
                           {"module_group_type", "FIN"}, {"type", "oracleCloud"}, {"icon", "account_balance"}};
    const Json groupCamel = {{"id", 2}, {"groupName", "Finance"}, {"groupCode", "FIN_GROUP"},
                             {"moduleGroupType", "FIN"}, {"type", "oracleCloud"}, {"icon", "account_balance"}};
    const ModuleGroup group = ModuleGroup::fromMap(groupRow);
    EXPECT_EQ(group, ModuleGroup::fromMap(groupCamel));
    EXPECT_EQ(group.moduleGroupType, "FIN");
    EXPECT_EQ(group.type, "oracleCloud");
}

TEST(ModuleRecords, AssignmentGroupIdFallsBackToTheColumnKey)
{
    // "first" is no integer, so the id comes from module_group_id and is 3.
    const auto assignment = ModuleGroupAssignment::fromMap(
        {{"moduleGroupId", "first"}, {"module_group_id", 3}, {"module_code", "GL"}, {"groupCode", "FIN_GROUP"}});
    EXPECT_EQ(assignment.moduleGroupId, 3);
    EXPECT_EQ(assignment.moduleCode, "GL");
    EXPECT_EQ(assignment.groupCode, "FIN_GROUP");
}

}  // namespace
}  // namespace plexar
