/*
 * Checks how the dashboard records turn maps into fields and fields back into maps. Shared helpers
 * run over the record types, a table of maps probes one flag that can arrive under two keys, and
 * nearly empty records are written out to pin what missing values become. No test leaves state for
 * another, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "definition/dashboard_tab.h"
#include "definition/message_box.h"
#include "definition/tab_header.h"
#include "definition/tab_line.h"
#include "definition/user_dashboard.h"
#include "support/record_conventions.h"

namespace plexar {
namespace {

TEST(DashboardRecords, FollowTheRecordConventions)
{
    test::expectRecordConventions<DashboardTab>(std::vector<std::string>{
        "id", "tab_name", "tab_code", "description", "sequence", "content_type", "icon", "tab_content"});
    test::expectRecordConventions<UserDashboard>();
    test::expectRecordConventions<MessageBox>();
    test::expectRecordConventions<TabHeader>();
    test::expectRecordConventions<TabLine>();

    test::expectRowMapRoundTrip<MessageBox>(MessageBox::columnNames());
    test::expectRowMapRoundTrip<TabHeader>(TabHeader::columnNames());
}

TEST(DashboardRecords, FlagsTakeTheCamelCaseKeyOnlyWhenNumeric)
{
    struct Case {
        const char* name;
        Json map;
        std::optional<std::int64_t> flag;
    };
    // Numeric text counts as a number, and a usable camelCase value beats the snake_case one even
    // when it is 0. The word "yes" is passed over, so the 0 under the other key is taken; true has
    // no second key to fall back on and leaves the flag empty.
    const std::vector<Case> cases = {
        {"number", {{"showInDashboard", 1}}, 1},
        {"numeric_text", {{"showInDashboard", "1"}}, 1},
        {"boolean", {{"showInDashboard", true}}, std::nullopt},
        {"word_falls_back", {{"showInDashboard", "yes"}, {"show_in_dashboard", 0}}, 0},
        {"camel_zero_wins", {{"show_in_dashboard", 1}, {"showInDashboard", 0}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageBox::fromMap(c.map).showInDashboard, c.flag) << c.name;
}

TEST(DashboardRecords, NewRecordsWriteIdMinusOneAndNulls)
{
    // Comparing the dumped text pins the order of the keys as well as their values.
    EXPECT_EQ(TabHeader().toMapFromEntity().dump(),
              R"({"id":-1,"tab_name":null,"tab_code":null,"content_type":null,"sequence":null,)"
              R"("tab_content":null,"description":null,"icon":null,"instance_code":null,)"
              R"("application_code":null})");
    // One filled field changes nothing for the rest: the id is still written as -1 and the flag as
    // null.
    const Json box = MessageBox::fromMap({{"message_code", "LATE"}}).toMapFromEntity();
    EXPECT_EQ(box["id"], -1);
    EXPECT_TRUE(box["show_in_dashboard"].is_null());
}

}  // namespace
}  // namespace plexar
