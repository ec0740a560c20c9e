/*
 * Checks the conversion between module group types and their text: reading takes the exact
 * upper-case name, bare or behind "ModuleGroupType.", and writing gives the bare name.
 */
#include <gtest/gtest.h>

#include "definition/module_group_integrator.h"

namespace plexar {
namespace {

TEST(ModuleGroupIntegrator, ReadsBareAndQualifiedNamesExactly)
{
    struct Case {
        std::optional<std::string_view> text;
        std::optional<ModuleGroupType> type;
    };
    // Case and whole word both count, so "config" and "Finance" match neither CONFIG nor FIN. A
    // prefix with no name behind it gives nullopt, as an absent text does.
    const std::vector<Case> cases = {
        {"FIN", ModuleGroupType::FIN},
        {"ModuleGroupType.CONFIG", ModuleGroupType::CONFIG},
        {"MFG", ModuleGroupType::MFG},
        {"config", std::nullopt},
        {"Finance", std::nullopt},
        {"ModuleGroupType.", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModuleGroupIntegrator::getModuleGroupTypeFromString(c.text), c.type) << c.text.value_or("<none>");
}

TEST(ModuleGroupIntegrator, WritesTheBareName)
{
    EXPECT_EQ(ModuleGroupIntegrator::getModuleGroupTypeAsString(ModuleGroupType::MFG), "MFG");
    EXPECT_EQ(ModuleGroupIntegrator::getModuleGroupTypeAsString(ModuleGroupType::CONFIG), "CONFIG");
}

}  // namespace
}  // namespace plexar
