/*
 * Checks three kinds of tab content that share one JSON shape: an outer key naming the kind, a tab
 * name, and a map from entry to order number under a key that differs by kind. Reading is all or
 * nothing, since a text with one wrong part gives the same list as a default-constructed one.
 */
#include <gtest/gtest.h>

#include "definition/chart_list.h"
#include "definition/navigation_list.h"
#include "definition/saved_search_result_list.h"
#include "util/log.h"

namespace plexar {
namespace {

TEST(TabContentList, EachKindHasItsNameAndEnabledKey)
{
    EXPECT_EQ(NavigationList().toJson().dump(),
              R"({"NavigationList":{"tabName":"NavigationList","enabledButtons":null}})");
    EXPECT_EQ(ChartList().toJson().dump(), R"({"ChartList":{"tabName":"ChartList","enabledCharts":null}})");
    EXPECT_EQ(SavedSearchResultList().toJson().dump(),
              R"({"SavedSearchResultList":{"tabName":"SavedSearchResultList","enabledQueries":null}})");
}

TEST(TabContentList, UnreadableTextsGiveTheEmptyList)
{
    const Log log;
    // In the last text OM has a good number, but "x" for INV is none, so both entries are lost
    // instead of INV alone.
    const std::vector<std::string> texts = {
        "",
        "null",
        "{broken",
        "[1, 2]",
        R"({"ChartList":{"tabName":"ChartList"}})",                        // another kind
        R"({"NavigationList":[1]})",                                       // not an object
        R"({"NavigationList":{"tabName":5}})",                             // name not text
        R"({"NavigationList":{"enabledButtons":[1]}})",                    // map not an object
        R"({"NavigationList":{"enabledButtons":{"INV-Oracle":2.5}}})",     // fraction
        R"({"NavigationList":{"enabledButtons":{"INV-Oracle":"2.5"}}})",   // fraction as text
        R"({"NavigationList":{"enabledButtons":{"OM":1,"INV":"x"}}})",     // one bad entry
    };
    for (const auto& text : texts)
        EXPECT_EQ(NavigationList::fromString(text, log), NavigationList()) << text;
}

TEST(TabContentList, ReadsOrderNumbersTabNameAndKeepsOtherMembers)
{
    const Log log;
    // The order number "3" becomes the number 3, and the missing tab name takes the kind's own
    // name. The note belongs to no field but survives, written behind the known members although
    // it came first.
    const auto list = NavigationList::fromString(
        R"({"NavigationList":{"note":"kept","enabledButtons":{"OM-Oracle":"3","INV-Oracle":1}}})", log);
    EXPECT_EQ(list.tabName, "NavigationList");
    EXPECT_EQ(list.enabled, Json::parse(R"({"OM-Oracle":3,"INV-Oracle":1})"));
    EXPECT_EQ(list.toJson().dump(),
              R"({"NavigationList":{"tabName":"NavigationList","enabledButtons":{"OM-Oracle":3,"INV-Oracle":1},"note":"kept"}})");
    EXPECT_EQ(NavigationList::fromString(list.toJson().dump(), log), list);

    // A null tab name is not the same as a missing one: it stays unset. An empty map likewise
    // stays an object and does not turn into null.
    const auto renamed = ChartList::fromString(R"({"ChartList":{"tabName":null,"enabledCharts":{}}})", log);
    EXPECT_EQ(renamed.tabName, std::nullopt);
    EXPECT_EQ(renamed.enabled, Json::object());
}

}  // namespace
}  // namespace plexar
