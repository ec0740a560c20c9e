/*
 * Builds tabs by hand and checks the heading derived from each: a title picked by index from the
 * shared list and cut to 20 characters, and a row count. The count comes from the saved query's
 * text or from the search's items, depending on the tab's type.
 */
#include "output/report_tab_heading.h"

#include <gtest/gtest.h>

#include "support/test_services.h"

namespace plexar {
namespace {

TEST(ReportTabHeadingTest, TitlesAreCutAt20CharactersAndRowsCountedFromTheSearchOrTheSavedQuery)
{
    // The last title has accents and a dash that take several bytes each. It must be cut after 20
    // characters, at "tí", and not after 20 bytes.
    const auto titles = std::make_shared<const ReportTitles>(ReportTitles{
        "Exactly twenty chars", "Twenty-one characters", std::nullopt, "Déjà vu — ünïcödé títlé here"});
    struct Case {
        std::size_t index;
        std::optional<std::string> savedRows;
        ReportTabHeading heading;
    };
    // A missing title and an index past the end both give an empty title. Rows that are unset, do
    // not parse or are an object instead of a list count as 0.
    const Case cases[] = {
        {0, "[{\"a\": 1}, {\"a\": 2}]", {"Exactly twenty chars", 2}},
        {1, "[]", {"Twenty-one character", 0}},
        {2, std::nullopt, {"", 0}},
        {3, "not json", {"Déjà vu — ünïcödé tí", 0}},
        {9, "{\"a\": 1}", {"", 0}},
    };
    for (const Case& c : cases) {
        MenuAndSearchResult tab(MenuAndSearchResultType::SAVED_QUERY);
        tab.reportTitle = titles;
        tab.savedSearchResult = SavedSearchResult{};
        tab.savedSearchResult->resultItems = c.savedRows;
        EXPECT_EQ(reportTabHeading(tab, c.index), c.heading) << c.index;
    }

    MenuAndSearchResult menuTab(MenuAndSearchResultType::MENU);
    menuTab.searchResultService =
        std::make_shared<SearchResultService>(SearchParts::of(test::session()), "http://127.0.0.1:1/api/items", 20, 0);
    // The search is never run; its items are set directly, so nothing needs to answer at the
    // address above.
    menuTab.searchResultService->searchResult->items = Json::parse(R"([{"id": 1}, {"id": 2}, {"id": 3}])");
    EXPECT_EQ(reportTabHeading(menuTab, 0).rowCount, 3u);
}

}  // namespace
}  // namespace plexar
