/*
 * Pins down the two ways to build a NavigationGroup from JSON. The lenient fromMap takes either
 * key style and drops a sequence it cannot read, while fromRepositoryRow goes by column keys and
 * returns either a group or an error text, so its result has to be checked before a field is read.
 * The text form and the column list share one fixed order.
 */
#include <gtest/gtest.h>

#include "definition/navigation_group.h"

namespace plexar {
namespace {

TEST(NavigationGroup, SequenceOfTheTwoConversions)
{
    struct Case {
        const char* name;
        Json row;
        std::optional<std::int64_t> mapSequence;
        std::int64_t repositorySequence;
    };
    // Without a usable number, fromMap leaves the sequence unset but a repository row gets 100.
    // Numeric text counts as a number in both, even with a leading space: " 20" gives 20.
    const std::vector<Case> cases = {
        {"missing", {{"id", 4}}, std::nullopt, 100},
        {"null", {{"id", 4}, {"sequence", nullptr}}, std::nullopt, 100},
        {"word", {{"id", 4}, {"sequence", "first"}}, std::nullopt, 100},
        {"integer", {{"id", 4}, {"sequence", 20}}, 20, 20},
        {"numeric_text", {{"id", 4}, {"sequence", " 20"}}, 20, 20},
        {"negative_text", {{"id", 4}, {"sequence", "-5"}}, -5, -5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NavigationGroup::fromMap(c.row).sequence, c.mapSequence) << c.name;
        const auto stored = NavigationGroup::fromRepositoryRow(c.row);
        ASSERT_TRUE(stored) << c.name << ": " << stored.error();
        EXPECT_EQ(stored->sequence, c.repositorySequence) << c.name;
        EXPECT_EQ(stored->id, 4) << c.name;
    }
}

TEST(NavigationGroup, RepositoryRowReadsColumnKeysOnly)
{
    // The code is given under its camelCase key alone, so it must stay unset, while a null
    // description is accepted and also ends up unset.
    const auto stored = NavigationGroup::fromRepositoryRow({{"id", 4},
                                                            {"group_name", "Purchasing"},
                                                            {"groupCode", "PUR"},
                                                            {"description", nullptr},
                                                            {"icon", "shopping_cart"}});
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_EQ(stored->groupName, "Purchasing");
    EXPECT_EQ(stored->groupCode, std::nullopt);
    EXPECT_EQ(stored->description, std::nullopt);
    EXPECT_EQ(stored->icon, "shopping_cart");
    EXPECT_EQ(stored->entityTableName, "navigation_group");
}

TEST(NavigationGroup, RepositoryRowOfTheWrongKindFails)
{
    struct Case {
        const char* name;
        Json row;
        const char* error;
    };
    // A sequence may be numeric text but not a fraction, whereas an id must be a real integer, so
    // "4" fails. The type error quotes a text value as JSON does; the format error shows 2.5 bare
    // whether it came as text or as a number.
    const std::vector<Case> cases = {
        {"fractional_sequence", {{"sequence", "2.5"}}, R"(format error: "sequence" holds 2.5, not a whole number)"},
        {"real_sequence", {{"sequence", 2.5}}, R"(format error: "sequence" holds 2.5, not a whole number)"},
        {"text_id", {{"id", "4"}}, R"(type error: "id" holds "4" where an integer or null is expected)"},
        {"number_as_name", {{"group_name", 5}}, R"(type error: "group_name" holds 5 where a text or null is expected)"},
    };
    for (const auto& c : cases) {
        const auto stored = NavigationGroup::fromRepositoryRow(c.row);
        ASSERT_FALSE(stored) << c.name;
        EXPECT_EQ(stored.error(), c.error) << c.name;
    }
}

TEST(NavigationGroup, TextFormFollowsTheColumnListOrder)
{
    // Keys are given out of order and in both styles, so neither can influence the printed order.
    // The absent description is still printed, as null.
    const NavigationGroup group = NavigationGroup::fromMap(
        {{"sequence", 20}, {"groupCode", "PUR"}, {"group_name", "Purchasing"}, {"id", 4}, {"icon", "cart"}});
    EXPECT_EQ(group.toString(), "NavigationGroup{id: 4, groupName: Purchasing, groupCode: PUR, description: null, "
                                "sequence: 20, icon: cart}");
    const std::vector<std::string> columns = {"id", "group_name", "group_code", "description", "sequence", "icon"};
    EXPECT_EQ(NavigationGroup::columnNames(), columns);
}

}  // namespace
}  // namespace plexar
