/*
 * Checks saved searches from the stored row to the page of results. loadSavedSearch joins a saved
 * search with its menu path and entity definition, and runSavedSearch then runs it against the
 * local tables or fetches its saved URL from the server. A URL must lead to the instance's server
 * or to the path's alternate host; otherwise the run ends with an error before a request is made.
 * Further tests cover page sizes, the search chosen for notifications and the list for a module.
 */
#include "search/saved_search_integrator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/search/search_fixture.h"
#include "definition/local_data_repository.h"
#include "search/search_paging.h"
#include "session/local_data.h"
#include "util/common_utils.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

constexpr std::int64_t kLocalMenuPath = 9001;  // the bundled local path of table menu_path

class SavedSearchIntegratorTest : public SearchFixture {
protected:
    // Logs in to the fake server and stores a path whose alternate host is localhost at the same
    // port, so one server is known by two names. The prepared answer holds two rows, the count
    // that the first test expects.
    void SetUp() override
    {
        instance = logIn(EntityType::serviceNow);
        incidents = storedId(test::localData().saveEntity<MenuPath>(
            {{"path_url", "incident"}, {"path_code", "incident"}, {"type", "serviceNow"}, {"module_name", "ITSM"}, {"module_api", "api"},
             {"application_code", "APP"}, {"label", "Incidents"}, {"alternate_host", "http://localhost:" + std::to_string(server.port())}},
            true));
        answerJson({{"result", Json::array({{{"number", "INC1"}}, {{"number", "INC2"}}})}});
    }

    // A failed save gives -1, so a later lookup by id fails instead of finding some other record.
    static std::int64_t storedId(const Result<Json>& saved)
    {
        return CommonUtils::getInt((saved ? *saved : Json()).value("id", Json())).value_or(-1);
    }
    // Stores a saved search of the path and gives it as read back.
    SavedSearchResult saved(std::int64_t menuPathId, std::string url, Json flag = nullptr, std::string name = "Q")
    {
        const auto id = storedId(test::localData().saveEntity<SavedSearchResult>(
            {{"saved_result_name", name}, {"saved_result_code", name}, {"search_url", url}, {"query_limit", 3},
             {"query_offset", 6}, {"menu_path_id", menuPathId}, {"show_in_notification", flag}},
            true));
        return **test::localData().findEntityById<SavedSearchResult>(id);
    }

    AppInstance instance;
    std::int64_t incidents = 0;
};

TEST_F(SavedSearchIntegratorTest, BackEndQueryFetchesItsSavedUrlFromTheServerOnEveryRun)
{
    // Loaded once and run twice: the saved search, path and definition are reused, but the rows
    // are not.
    const LoadedSavedSearch loaded = *loadSavedSearch(localData(test::session()), saved(incidents, server.baseUrl() + "/incident?sysparm_offset=6"));
    ASSERT_TRUE(loaded.menuPath);
    EXPECT_EQ(loaded.entityDefinition->entityType, EntityType::serviceNow);
    for (int run = 1; run <= 2; ++run) {
        const auto service = runSavedSearch(SearchParts::of(test::session()), loaded);
        ASSERT_TRUE(service) << service.error();
        EXPECT_EQ((*service)->searchResult->items->size(), 2u);
        ASSERT_EQ(server.requests().size(), std::size_t(run)) << "never from the result cache";
        // The query goes out just as it was saved, with nothing added to it.
        EXPECT_EQ(server.requests().back().query, "sysparm_offset=6");
    }
}

TEST_F(SavedSearchIntegratorTest, QueryPointingAtAnotherHostIsRefusedWithoutARequest)
{
    const std::string port = std::to_string(server.port());
    // The three differ from the instance's address in host, scheme and port in turn, so each part
    // must match by itself.
    for (const std::string& url : std::vector<std::string>{"http://127.0.0.3:" + port + "/incident", "https://127.0.0.1:" + port + "/incident",
                                  "http://127.0.0.1:1/incident"}) {
        const auto run =
            runSavedSearch(SearchParts::of(test::session()),
                           *loadSavedSearch(localData(test::session()), saved(incidents, url, nullptr, "Elsewhere")));
        ASSERT_FALSE(run) << url;
        EXPECT_EQ(run.error(), "The saved query \"Elsewhere\" points at another server than its instance, so it was not run");
    }
    // An address that goes nowhere, or could be read as going to two hosts, says why.
    const std::pair<std::string, std::string> unusable[] = {
        {"ftp://127.0.0.1/x", "is refused: it is not an http or https address"},
        {"not a url", "is refused: it cannot be read"},
        {"http://127.1:" + port + "/incident", "is refused: it can be read as going to http://127.1:"},
    };
    for (const auto& [url, reason] : unusable) {
        const auto run =
            runSavedSearch(SearchParts::of(test::session()),
                           *loadSavedSearch(localData(test::session()), saved(incidents, url, nullptr, "Elsewhere")));
        ASSERT_FALSE(run) << url;
        EXPECT_TRUE(run.error().starts_with("The saved query \"Elsewhere\" was not run: The address ")) << run.error();
        EXPECT_NE(run.error().find(reason), std::string::npos) << run.error();
    }
    // Checked before the allowed run below, so a single count covers all the refused addresses.
    EXPECT_TRUE(server.requests().empty());

    // The path's alternate host is the instance's server under another name: allowed.
    const auto alternate = runSavedSearch(
        SearchParts::of(test::session()),
        *loadSavedSearch(localData(test::session()), saved(incidents, "http://localhost:" + port + "/incident")));
    ASSERT_TRUE(alternate) << alternate.error();
    // The one request is that of the allowed run, which proves that the other name reached the
    // same server.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SavedSearchIntegratorTest, QueryWhoseAddressHidesAnotherHostBehindANulIsRefusedWithoutARequest)
{
    using namespace std::string_literals;
    // The program's parser reads the instance's host after the "@"; libcurl would stop at
    // the NUL and ask the server before it.
    FakeHttpServer elsewhere;
    // The s suffix gives the literal its full length; without it, the text after the NUL would be
    // lost when the strings are joined.
    const std::string url = elsewhere.baseUrl() + "\0@127.0.0.1:"s + std::to_string(server.port()) + "/incident";
    const SavedSearchResult query = saved(incidents, url, nullptr, "Disguised");
    // If storing had cut the text at the NUL, the run below would be tested with a different
    // address.
    ASSERT_EQ(query.searchUrl, url) << "stored and read back whole";

    const auto run = runSavedSearch(SearchParts::of(test::session()), *loadSavedSearch(localData(test::session()), query));
    ASSERT_FALSE(run);
    // The user part of an address is masked in messages, the NUL with it.
    EXPECT_EQ(run.error(), "The saved query \"Disguised\" was not run: The address http://****@127.0.0.1:" +
                               std::to_string(server.port()) + "/incident is refused: it holds a control character");
    // Both servers are checked, since a request to either would mean that the address was used.
    EXPECT_TRUE(elsewhere.requests().empty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SavedSearchIntegratorTest, StoredPageSizeNearTheLargestIntegerPagesAtMostTheLargestPage)
{
    const auto id = *saved(incidents, server.baseUrl() + "/incident?sysparm_limit=5&sysparm_offset=40").id;
    // The largest signed 64-bit number: adding any offset to it would overflow. It is written
    // straight into the table, so the search has to be read again by its id.
    EXPECT_TRUE(test::localData().executeSQL("UPDATE saved_search_result SET query_limit = 9223372036854775807"));
    const auto service = runSavedSearch(
        SearchParts::of(test::session()),
        *loadSavedSearch(localData(test::session()), **test::localData().findEntityById<SavedSearchResult>(id)));
    ASSERT_TRUE(service) << service.error();
    EXPECT_EQ((*service)->searchResult->limit, kMaxPageSize);

    // The next page starts at the saved URL's offset, 40, plus the limit of the result. The 5 in
    // the URL stays in the query but does not set the step, and the stored offset 6 plays no part.
    const auto next = (*service)->startSearchResultsForCloud(false);
    ASSERT_TRUE(next) << next.error();
    EXPECT_EQ(server.requests().back().query, "sysparm_limit=5&sysparm_offset=" + std::to_string(40 + kMaxPageSize));
    EXPECT_EQ((*next)->searchResult->offset, 40 + kMaxPageSize);
}

TEST_F(SavedSearchIntegratorTest, LocalQueryGivesTheFirstQueryLimitRowsWhateverItsSavedOffset)
{
    // The path is a local table, so the saved URL is not used and need not be an address.
    const LoadedSavedSearch loaded = *loadSavedSearch(localData(test::session()), saved(kLocalMenuPath, "ignored"));
    ASSERT_TRUE(loaded.entityDefinition);
    const auto service = runSavedSearch(SearchParts::of(test::session()), loaded);
    ASSERT_TRUE(service) << service.error();
    const SearchResult& page = *(*service)->searchResult;
    ASSERT_TRUE(page.items);
    EXPECT_EQ(page.items->size(), 3u);
    // The saved offset is 6, but the page starts at the first row, as the comparison with the
    // table's first id confirms.
    EXPECT_EQ(page.offset, 0);
    EXPECT_EQ(page.items->front().value("id", Json()), (*test::localData().runSQL("SELECT id FROM menu_path"))[0]["id"]);
    EXPECT_TRUE(server.requests().empty());

    // The search is loaded again after the update, because the one in loaded still holds a limit
    // of 3.
    EXPECT_TRUE(test::localData().executeSQL("UPDATE saved_search_result SET query_limit = 0"));
    const auto unlimited =
        runSavedSearch(SearchParts::of(test::session()),
                       *loadSavedSearch(localData(test::session()),
                                        **test::localData().findEntityById<SavedSearchResult>(*loaded.savedSearch.id)));
    ASSERT_TRUE(unlimited);
    EXPECT_EQ((*unlimited)->searchResult->items->size(), 20u) << "a query without a limit takes a page of 20";
}

TEST_F(SavedSearchIntegratorTest, QueryWhosePathIsGoneCannotRun)
{
    // No path has this id. Loading still succeeds, with an empty menuPath, and only the run
    // reports the failure.
    const LoadedSavedSearch loaded = *loadSavedSearch(localData(test::session()), saved(424242, server.baseUrl() + "/incident"));
    EXPECT_FALSE(loaded.menuPath);
    const auto run = runSavedSearch(SearchParts::of(test::session()), loaded);
    ASSERT_FALSE(run);
    EXPECT_EQ(run.error(), "No elements found");
}

TEST_F(SavedSearchIntegratorTest, NotificationTakesTheFirstFlaggedQueryWhosePathExists)
{
    // Having no match is a successful but empty answer, so the result can be dereferenced before
    // anything is stored.
    EXPECT_FALSE(*notificationSavedSearch(localData(test::session())));
    // Three searches that must not be chosen: a flag of 0, the text "false", and a set flag whose
    // path does not exist.
    saved(incidents, "u", 0, "zero");
    saved(incidents, "u", "false", "false text");
    saved(424242, "u", 1, "path gone");
    EXPECT_FALSE(*notificationSavedSearch(localData(test::session()))) << "no flag counts yet";
    for (const Json& flag : {Json("true"), Json("1"), Json(1)}) {
        // Removes the search of the round before, so each form of the flag has to be recognised by
        // itself.
        EXPECT_TRUE(test::localData().executeSQL("DELETE FROM saved_search_result WHERE saved_result_code = 'on'"));
        saved(incidents, "u", flag, "on");
        const auto found = *notificationSavedSearch(localData(test::session()));
        ASSERT_TRUE(found) << flag;
        EXPECT_EQ(found->savedSearch.savedResultName, "on");
        EXPECT_TRUE(found->menuPath) << "loaded with its path";
    }
}

TEST_F(SavedSearchIntegratorTest, ModuleListNeedsModuleAndApplicationElseListsEverything)
{
    // The first search belongs to a path of module ITSM and application APP, the second to the
    // bundled local path.
    saved(incidents, "u", nullptr, "mine");
    saved(kLocalMenuPath, "u", nullptr, "local");
    const auto names = [](const std::vector<SavedSearchResult>& list) {
        std::vector<std::string> all;
        for (const auto& query : list)
            all.push_back(query.savedResultName.value_or(""));
        return all;
    };
    EXPECT_EQ(names(*savedSearchesOf(localData(test::session()), "ITSM", "APP")), std::vector<std::string>{"mine"});
    EXPECT_EQ(names(*savedSearchesOf(localData(test::session()), "ITSM", "OTHER")), std::vector<std::string>{});
    // Written into the statement, this module name would make the condition true and bring rows
    // back.
    EXPECT_EQ(names(*savedSearchesOf(localData(test::session()), "ITSM' OR '1'='1", "APP")), std::vector<std::string>{}) << "values are bound";
    // Without a module the application no longer filters either, so the local search is listed
    // too. Single names are counted because the list may hold others.
    const auto everything = names(*savedSearchesOf(localData(test::session()), std::nullopt, "APP"));
    EXPECT_EQ(std::count(everything.begin(), everything.end(), "mine"), 1);
    EXPECT_EQ(std::count(everything.begin(), everything.end(), "local"), 1);
    // The space before the full stop belongs to the text; without a name, only one space remains
    // and not two.
    EXPECT_EQ(noSavedSearchesText("Inventory"), "No results found for Inventory .");
    EXPECT_EQ(noSavedSearchesText(std::nullopt), "No results found .");
}

}  // namespace
}  // namespace plexar::test
