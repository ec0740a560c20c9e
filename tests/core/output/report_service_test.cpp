/*
 * Stores reports in the local database, runs ReportService on them and checks the tabs it gives. A
 * header that names an entity by type and code yields one result, which is split into tabs by each
 * row's first entry; otherwise the report's lines are read, and saved query lines take precedence
 * over menu lines. Menu rows come from the test server's prepared reply or a local table, saved
 * query rows from the stored text. The reply must therefore be set before the service is asked.
 */
#include <gtest/gtest.h>

#include "core/output/chart_store_fixture.h"
#include "definition/report_line.h"
#include "output/report_service.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// The constructor logs in to one back-end and stores the menu paths and saved queries that the
// tests refer to by code. Tests that need others add them before running the service.
class ReportServiceTest : public ChartStoreFixture {
protected:
    ReportServiceTest()
    {
        logIn(EntityType::oracleCloud);
        storeMenuPath("invoices", "INV", "oracleCloud", "Invoices");
        storeMenuPath("receipts", "REC", "oracleCloud", "Receipts");
        storeQuery("Q_OPEN", "Open", R"([{"status":"OPEN","n":1}])");
        // The last row puts "n" before "status" on purpose: rows are grouped by their first entry,
        // so this one falls under "4" and not "X".
        storeQuery("Q_BY_STATUS", "By status",
                   R"([{"status":"OPEN","n":1},{"status":"DONE","n":2},{"status":"OPEN","n":3},{"n":4,"status":"X"}])");
    }

    // Takes the rows as text, not as Json, so that a test can also store text that does not parse.
    // A failed ASSERT leaves just this helper, not the test that called it.
    static void storeQuery(const std::string& code, const std::string& name, const std::string& rows)
    {
        const auto saved = test::localData().saveEntity<SavedSearchResult>(
            {{"saved_result_code", code}, {"saved_result_name", name}, {"search_url", "invoices"},
             {"result_items", rows}}, true);
        ASSERT_TRUE(saved && !saved->contains("error"));
    }

    // A report header, with lines of (type, code); gives its id.
    static std::int64_t storeReport(const Json& header, const std::vector<std::pair<std::string, std::string>>& lines)
    {
        Json row = {{"report_name", "R"}, {"report_code", "R"}};
        // An empty {} argument arrives as a null Json, which update would reject, so only an
        // object is laid over the default name and code.
        if (header.is_object())
            row.update(header);
        const auto saved = test::localData().saveEntity<ReportHeader>(row, true);
        // ASSERT needs a void function and this one returns the id, so a failed save is reported
        // with EXPECT and the id becomes -1.
        EXPECT_TRUE(saved) << saved.error();
        const std::int64_t id = CommonUtils::getInt((saved ? *saved : Json::object()).value("id", Json())).value_or(-1);
        for (const auto& [type, code] : lines)
            EXPECT_TRUE(test::localData().saveEntity<ReportLine>(
                {{"report_header_id", id}, {"line_entity_type", type}, {"line_entity_code", code}}, true));
        return id;
    }

    // Compares pointers, not texts: the tabs must hold the very same title list. No tabs means no
    // titles, since there is no front tab to read from.
    static std::vector<std::optional<std::string>> titlesOf(const std::vector<MenuAndSearchResult>& tabs)
    {
        if (tabs.empty())
            return {};
        for (const MenuAndSearchResult& tab : tabs)
            EXPECT_EQ(tab.reportTitle, tabs.front().reportTitle) << "one shared title list";
        return *tabs.front().reportTitle;
    }

    // A search without items gives a null Json, whose size is 0. The tab must have a search
    // service, which saved query tabs do not.
    static Json rowsOf(const MenuAndSearchResult& tab)
    {
        return tab.searchResultService->searchResult->items.value_or(Json());
    }
};

using Titles = std::vector<std::optional<std::string>>;

TEST_F(ReportServiceTest, MenuLinesSearchAllRowsInLineOrder)
{
    answerJson({{"items", {{{"id", 1}}}}});
    // "MISSING" has no menu path and "OTHER" is no known line type. Both are left out without a
    // gap, so the titles still line up with the tabs.
    const std::int64_t id = storeReport({}, {{"MENU", "REC"}, {"MENU", "MISSING"}, {"OTHER", "INV"}, {"MENU", "INV"}});
    ReportService service(SearchParts::of(test::session()), std::nullopt, id);
    const auto tabs = *service.getAllSearchResults();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(titlesOf(tabs), (Titles{"Receipts", "Invoices"}));
    EXPECT_EQ(tabs[0].type, MenuAndSearchResultType::MENU);
    EXPECT_EQ(tabs[0].menuPath->pathCode, "REC");
    EXPECT_EQ(rowsOf(tabs[1]).size(), 1u);
    EXPECT_EQ(tabs[1].searchResultService->searchResult->searchUrl, "invoices");
    // The requests go out in line order, each asking for up to 9999 rows instead of a page.
    EXPECT_EQ(askedUrls(), (std::vector<std::string>{"/api/receipts?&limit=9999", "/api/invoices?&limit=9999"}));
    ASSERT_TRUE(service.reportHeader);
    EXPECT_EQ(service.reportHeader->id, id);
}

TEST_F(ReportServiceTest, SavedQueryLinesWinAndRunNothing)
{
    // One saved query line is enough for the menu line to be ignored, although it comes first. The
    // code "NONE" matches no stored query and gives no tab.
    const std::int64_t id = storeReport({}, {{"MENU", "INV"}, {"SAVED_QUERY", "Q_BY_STATUS"},
                                             {"SAVED_QUERY", "NONE"}, {"SAVED_QUERY", "Q_OPEN"}});
    const auto tabs = *ReportService(SearchParts::of(test::session()), std::nullopt, id).getAllSearchResults();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(titlesOf(tabs), (Titles{"By status", "Open"}));
    EXPECT_EQ(tabs[1].type, MenuAndSearchResultType::SAVED_QUERY);
    EXPECT_EQ(tabs[1].savedSearchResult->savedResultCode, "Q_OPEN");
    EXPECT_FALSE(tabs[1].searchResultService);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ReportServiceTest, MenuHeaderGroupsItsRowsByTheirFirstEntry)
{
    answerJson({{"items", {{{"type", "A"}, {"n", 1}}, {{"type", "B"}, {"n", 2}}, {{"type", "A"}, {"n", 3}},
                           {{"type", nullptr}, {"n", 4}}}}});
    // The header names its entity, so its lines are not read.
    const std::int64_t id =
        storeReport({{"header_entity_type", "MENU"}, {"header_entity_code", "INV"}}, {{"SAVED_QUERY", "Q_OPEN"}});
    const auto tabs = *ReportService(SearchParts::of(test::session()), std::nullopt, id).getAllSearchResults();
    ASSERT_EQ(tabs.size(), 3u);
    // Groups appear in the order in which their value is first met, so the third row joins "A" and
    // opens no new tab. A null value makes a group titled "null".
    EXPECT_EQ(titlesOf(tabs), (Titles{"A", "B", "null"}));
    EXPECT_EQ(rowsOf(tabs[0]), Json::parse(R"([{"type":"A","n":1},{"type":"A","n":3}])"));
    const SearchResult& first = *tabs[0].searchResultService->searchResult;
    // The count is that of the group, while the addresses below stay those of the whole search.
    EXPECT_EQ(first.count, 2);
    EXPECT_EQ(first.fullSearchUrl, server.baseUrl() + "/api/invoices?&limit=9999");
    EXPECT_EQ(first.searchUrl, "invoices");
    EXPECT_TRUE(first.entityDefinition);
    EXPECT_EQ(tabs[2].menuPath->pathCode, "INV");
    // The split works on rows already fetched, so three tabs cost one request.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ReportServiceTest, SavedQueryHeaderGroupsItsStoredRows)
{
    // A header without an id is loaded by the id given.
    const std::int64_t id =
        storeReport({{"header_entity_type", "SAVED_QUERY"}, {"header_entity_code", "Q_BY_STATUS"}}, {});
    const auto tabs = *ReportService(SearchParts::of(test::session()), ReportHeader(), id).getAllSearchResults();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(titlesOf(tabs), (Titles{"OPEN", "DONE", "4"}));
    const SavedSearchResult& open = *tabs[0].savedSearchResult;
    // Each tab carries a copy of the saved query whose stored text is cut down to its own group;
    // the code and search address stay the same.
    EXPECT_EQ(Json::parse(*open.resultItems), Json::parse(R"([{"status":"OPEN","n":1},{"status":"OPEN","n":3}])"));
    EXPECT_EQ(open.savedResultCode, "Q_BY_STATUS");
    EXPECT_EQ(open.searchUrl, "invoices");
}

TEST_F(ReportServiceTest, HeadersThatGiveNoTabs)
{
    const std::int64_t other = storeReport({{"header_entity_type", "CHART"}, {"header_entity_code", "INV"}},
                                           {{"MENU", "INV"}});
    EXPECT_TRUE(ReportService(SearchParts::of(test::session()), std::nullopt, other).getAllSearchResults()->empty())
        << "its lines are not read";
    // No report is stored under this id, and the result is an empty list instead of an error.
    EXPECT_TRUE(ReportService(SearchParts::of(test::session()), std::nullopt, 9999).getAllSearchResults()->empty());

    // A type without a code counts as no entity: the lines are read.
    const std::int64_t noCode = storeReport({{"header_entity_type", "MENU"}, {"header_entity_code", ""}},
                                            {{"SAVED_QUERY", "Q_OPEN"}});
    EXPECT_EQ(ReportService(SearchParts::of(test::session()), std::nullopt, noCode).getAllSearchResults()->size(), 1u);

    // Stored rows that are not a list leave the single tab as it is.
    storeQuery("Q_BROKEN", "Broken", "{not json");
    // This header is never stored. It still gives its tab, so a header that comes with an id is
    // used as passed and not loaded again.
    ReportHeader broken = ReportHeader::fromMap(
        {{"id", 5}, {"header_entity_type", "SAVED_QUERY"}, {"header_entity_code", "Q_BROKEN"}});
    const auto single = *ReportService(SearchParts::of(test::session()), broken, 5).getAllSearchResults();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(titlesOf(single), (Titles{"Broken"}));
}

TEST_F(ReportServiceTest, ASecondCallReadsNothing)
{
    answerJson({{"items", {{{"id", 1}}}}});
    const std::int64_t id = storeReport({}, {{"MENU", "INV"}});
    ReportService service(SearchParts::of(test::session()), std::nullopt, id);
    const auto first = *service.getAllSearchResults();
    // With the lines and menu paths gone, a second read would find no tabs, so the tab below can
    // only come from what the first call kept.
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM report_line"));
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path"));
    const auto again = *service.getAllSearchResults();
    ASSERT_EQ(again.size(), 1u);
    // The same pointer means that the search itself was reused, not run again with an equal
    // result.
    EXPECT_EQ(again[0].searchResultService, first[0].searchResultService);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ReportServiceTest, LocalTablesAreReadAndBackEndsWithoutALoginSendNothing)
{
    // This menu path leads to the local table that holds saved queries, so its rows are the two
    // that the constructor stored.
    storeMenuPath("saved_search_result", "LOCAL_QUERIES", "local", "Queries");
    storeMenuPath("incident", "SN", "serviceNow", "Incidents");
    const std::int64_t id = storeReport({}, {{"MENU", "LOCAL_QUERIES"}, {"MENU", "SN"}});
    const auto tabs = *ReportService(SearchParts::of(test::session()), std::nullopt, id).getAllSearchResults();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(rowsOf(tabs[0]).size(), 2u) << "the two stored queries";
    // The fixture is not logged in to this back-end. The tab stays in the report with an error
    // message and no items, and the other tab is unaffected.
    const SearchResult& incidents = *tabs[1].searchResultService->searchResult;
    EXPECT_TRUE(incidents.errorMessage);
    EXPECT_FALSE(incidents.items);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace plexar::test
