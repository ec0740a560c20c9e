// The fixed lists of values and how a lookup hands them out.
#include <gtest/gtest.h>

#include "backend/lov/lov_cloud.h"
#include "backend/lov/static_lov_values.h"
#include "session/session.h"
#include "support/test_services.h"
#include "support/kept_lists.h"

namespace plexar {
namespace {

// The one list expected under each of the three dispatch state names.
const Json kDispatch = {{"READY", "Ready"}, {"COMPLETE", "Complete"}, {"REJECT", "Reject"}, {"SCRAP", "Scrap"}};

// The list is too long to repeat here, so its size, two texts and its first key stand for the
// rest. The run of blanks in the text of "102" is part of the data and must not be tidied.
TEST(StaticLovValues, SpotChecks)
{
    const Json& movements = StaticLovValues::goodsMovementTypes();
    EXPECT_EQ(movements.size(), 201u);
    EXPECT_EQ(movements.at("102"), "102 : GR for PO   reversal");
    EXPECT_EQ(movements.at("30A"), "30A : ST Remove to SC");
    EXPECT_EQ(movements.items().begin().key(), "101");

    // findLov answers with an object that maps field names to lists, not with the list itself. One
    // lookup can therefore fill several fields.
    const Json print = StaticLovValues::findLov("ManualPrintIsTriggered", std::nullopt);
    EXPECT_EQ(print, Json({{"ManualPrintIsTriggered", {{"X", "Print is requested"}, {"", "Print is not requested"}}}}));
}

struct PathRuleCase {
    const char* name;
    const char* field;
    std::optional<std::string> path;
    std::vector<std::string> keys;  // of the result; empty: the rule does not apply
};

// Some rules look at the field alone, others at the path too: "StatusCode" has a fixed list on the
// order hub and none on "salesOrders", and "ActionCode" without a path has none. "accessLevel"
// gives its list under both spellings, and any dispatch state brings the lists of all three.
const PathRuleCase kPathRules[] = {
    {"order_states_on_the_order_hub", "StatusCode", "salesOrdersForOrderHub", {"StatusCode"}},
    {"order_states_elsewhere", "StatusCode", "salesOrders", {}},
    {"shipment_actions", "ActionCode", "shipments", {"ActionCode"}},
    {"shipment_actions_need_a_path", "ActionCode", std::nullopt, {}},
    {"access_levels_of_roles", "accessLevel", "QvSecRoleLines", {"accessLevel", "AccessLevel"}},
    {"access_levels_elsewhere", "AccessLevel", "users", {}},
    {"dispatch_states_fill_three", "FromDispatchState", std::nullopt,
     {"DispatchState", "FromDispatchState", "ToDispatchState"}},
    {"not_a_fixed_list", "Currency", "invoices", {}},
};

class StaticLovRules : public ::testing::TestWithParam<PathRuleCase> {};

TEST_P(StaticLovRules, ApplyByFieldAndPath)
{
    const PathRuleCase& c = GetParam();
    const Json found = StaticLovValues::findLov(c.field, c.path);
    // Gathered in the order the object holds them, so the comparison also pins the order in which
    // the names come out.
    std::vector<std::string> keys;
    for (const auto& [key, ignored] : found.items())
        keys.push_back(key);
    EXPECT_EQ(keys, c.keys);
}

INSTANTIATE_TEST_SUITE_P(Rows, StaticLovRules, ::testing::ValuesIn(kPathRules),
                         [](const auto& info) { return std::string(info.param.name); });

class FixedListLookup : public ::testing::Test {
protected:
};

// A lookup for one field also keeps the lists of its two siblings, which saves them a lookup of
// their own.
TEST_F(FixedListLookup, KeepsEveryListUnderItsBareName)
{
    // Neither an instance nor an entity type is set: a fixed list needs no back-end.
    LovCloud cloud(ValueListReads::of(test::session()));
    auto found = cloud.findLOVValue("DispatchState", {.entityPath = "workOrders"});

    ASSERT_TRUE(found);
    // Counts the lists handed out, one for each name. Each of those lists has four codes, so 3 is
    // not the number of choices.
    EXPECT_EQ(found->value().size(), 3u);
    for (const char* name : {"DispatchState", "FromDispatchState", "ToDispatchState"})
        EXPECT_EQ(test::keptList(name), kDispatch) << name;
}

TEST_F(FixedListLookup, ListThatDoesNotApplyGivesAnEmptyMapAndAsksNobody)
{
    LovCloud cloud(ValueListReads::of(test::session()));
    // Type and instance are both given here, so a fetch is not ruled out for want of them; the
    // field's rule alone makes the lookup end early.
    cloud.appInstance = AppInstance({.type = EntityType::oracleCloud, .instanceCode = "OCS"});
    auto found = cloud.findLOVValue("StatusCode", {.entityPath = "salesOrders", .lovEntityType = EntityType::oracleCloud});

    ASSERT_TRUE(found);
    // An empty map, as distinct from the LovValues{} that a fetch without a list gives.
    EXPECT_EQ(*found, LovValues(Json::object()));
    // The bare name, the key with the instance code and the key without it: an entry under any of
    // them would mean that the miss had been remembered.
    for (const char* key : {"StatusCode", "OCS-salesOrders-StatusCode", "salesOrders-StatusCode"})
        EXPECT_FALSE(test::keptList(key)) << key;
}

}  // namespace
}  // namespace plexar
