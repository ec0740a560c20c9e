/*
 * Checks which entity type a module dashboard works with, and which groups and modules it then
 * reads from the local tables. The first test needs no stored data. The second empties three
 * tables, fills them with rows that overlap in type and assignment, and reads them through the
 * session's repository, so the expected lists follow from the inserted rows alone.
 */
#include "dashboard/module_group_dashboard.h"

#include <gtest/gtest.h>

#include "session/local_data.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

TEST(ModuleGroupDashboard, TheEntityTypeFallsBackToTheInstanceThenOracleSimilar)
{
    AppInstance sap({.type = EntityType::sapHana});
    EXPECT_EQ(effectiveEntityType(EntityType::serviceNow, sap), EntityType::serviceNow);
    EXPECT_EQ(effectiveEntityType(std::nullopt, sap), EntityType::sapHana);
    // An instance that has no type ends at the same default as no instance at all.
    EXPECT_EQ(effectiveEntityType(std::nullopt, AppInstance()), EntityType::oracleCloudSimilar);
    EXPECT_EQ(effectiveEntityType(std::nullopt, std::nullopt), EntityType::oracleCloudSimilar);
}

TEST(ModuleGroupDashboard, ReadsTheGroupsOfTheTypeAndEachAssignedModuleOncePerAssignment)
{
    InstanceHome home;
    // Rows already present in the three tables would otherwise mix into the lists compared below.
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM module_group"));
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM module_group_assignment"));
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM module"));
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO module_group (id, group_name, group_code, module_group_type, type) VALUES"
        " (1, 'Supply', 'S1', 'SCM', 'serviceNow'), (2, 'Supply 2', 'S2', 'SCM', 'serviceNow'),"
        " (3, 'Money', 'F1', 'FIN', 'serviceNow'), (4, 'Other', 'O1', 'SCM', 'sapHana')"));
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO module (module_name, module_code, module_type) VALUES"
        " ('Inventory', 'INV', 'SCM'), ('Payables', 'AP', 'FIN'), ('Orders', 'OM', 'SCM')"));
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO module_group_assignment (module_group_id, module_code, group_code) VALUES"
        " (1, 'INV', 'S1'), (2, 'INV', 'S2'), (3, 'AP', 'F1'), (1, 'AP', 'S1'), (4, 'OM', 'O1')"));

    std::vector<std::string> groups;
    // Naming the result in the loop's first part keeps it alive while its groups are visited.
    // Looping over the dereferenced call directly could leave the range pointing into a destroyed
    // temporary before C++23.
    for (const auto read = dashboardModuleGroups(localData(test::session()), EntityType::serviceNow); const ModuleGroup& group : *read)
        groups.push_back(*group.groupCode);
    EXPECT_EQ(groups, (std::vector<std::string>{"S1", "S2", "F1"}));
    // A type without groups is a successful read of an empty list, not an error.
    EXPECT_TRUE(dashboardModuleGroups(localData(test::session()), EntityType::quickBooks)->empty());

    std::vector<std::string> modules;
    // INV comes twice because groups 1 and 2 both assign it and both are SCM groups of serviceNow.
    // AP is assigned to SCM group 1 as well, yet drops out, so the module's own type must match
    // along with that of the group.
    for (const auto read = moduleGroupModules(localData(test::session()), EntityType::serviceNow, ModuleGroupType::SCM); const Module& module : *read)
        modules.push_back(*module.moduleCode);
    EXPECT_EQ(modules, (std::vector<std::string>{"INV", "INV"})) << "AP is a FIN module, OM a SAP one";
}

}  // namespace
}  // namespace plexar::test
