/*
 * Checks searches over local tables: which rows a page number selects, what a path without a table
 * gives, how a store failure is reported and that criteria values are not run as SQL. The search
 * helper puts the criteria on the service's result and then asks for ten rows of the page. SetUp
 * gives the repository the PageState that the tests read, so a search's effect on the screen's
 * current page can be seen.
 */
#include <gtest/gtest.h>

#include "core/search/search_fixture.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class LocalSearchTest : public SearchFixture {
protected:
    SearchResultService& search(const std::string& path, std::int64_t page,
                                std::optional<std::vector<SearchCriteria>> criteria = std::nullopt)
    {
        // Set on every call, since one service lives through the whole test: a search without
        // criteria clears those of the search before.
        service.searchResult->searchCriteriaList = std::move(criteria);
        return service.getLocalSearchResult(definitionOf(EntityType::local, path), 10, page);
    }

    SearchResultService service{SearchParts::of(test::session()), "", 10, 0};
    std::shared_ptr<PageState> searchPage = std::make_shared<PageState>();  // of the search screen

    void SetUp() override
    {
        SearchFixture::SetUp();
        service.searchResultRepository.page = searchPage;
    }
};

TEST_F(LocalSearchTest, PageNumberSkipsWholePages)
{
    // The expected size is worked out from the real row count: with 23 rows, page 2 skips 20 and
    // min(10, 3) leaves 3.
    const std::size_t all = (*test::localData().runSQL("SELECT * FROM menu_path")).size();
    ASSERT_GT(all, 20u);
    const SearchResult& page = *search("menu_path", 2).searchResult;
    EXPECT_EQ(page.items->size(), std::min<std::size_t>(10, all - 20));
    // The offset holds the page number, 2, and not the 20 rows skipped, while the screen's
    // currentPage counts from one and becomes 3.
    EXPECT_EQ(page.offset, 2);
    EXPECT_EQ(page.limit, 10);
    EXPECT_EQ(searchPage->currentPage, 3);
    EXPECT_EQ(search("menu_path", -1).searchResult->offset, 0) << "a page below 0 is the first";
}

TEST_F(LocalSearchTest, PathsThatNameNoTableGiveNoRows)
{
    // A value that searches for page 0 would not set, so finding it again proves the page state
    // was left alone.
    searchPage->currentPage = 7;
    for (const char* path : {"Menu_Path", "no_table", "menu_path?q=1"}) {
        const SearchResult& page = *search(path, 0).searchResult;
        EXPECT_FALSE(page.items) << path;
        EXPECT_FALSE(page.errorMessage) << path;
    }
    EXPECT_EQ(searchPage->currentPage, 7);
}

TEST_F(LocalSearchTest, StoreFailuresAreTheMessage)
{
    const SearchResult& unknownColumn =
        *search("menu_path", 0, std::vector<SearchCriteria>{{"no_column", "x", "="}}).searchResult;
    EXPECT_FALSE(unknownColumn.items);
    EXPECT_TRUE(unknownColumn.errorMessage);
    EXPECT_TRUE(search("related_actions", 0).searchResult->errorMessage) << "no table holds related actions";
}

TEST_F(LocalSearchTest, TypedValuesAreBoundNotWritten)
{
    // Written into the statement, this text would make the condition true for every row; as a
    // value it matches no path_url.
    const SearchResult& page =
        *search("menu_path", 0, std::vector<SearchCriteria>{{"path_url", "x' OR '1'='1", "="}}).searchResult;
    ASSERT_TRUE(page.items) << page.errorMessage.value_or("");
    EXPECT_TRUE(page.items->empty());
}

}  // namespace
}  // namespace plexar::test
