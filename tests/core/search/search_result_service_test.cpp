/*
 * Runs SearchResultService against a local test server and checks what ends up in the SearchResult
 * page: rows, paging, links or a message. A test logs in, sets the reply, builds a service and
 * calls getSearchResult, which answers from the session's cache when the URL is known and
 * otherwise asks the server. Refusals, unreadable replies and missing logins still give a page,
 * with errorMessage set. The later tests cover what the cache keeps, how the instance is chosen,
 * and how one service leads to the next page.
 */
#include <gtest/gtest.h>

#include "session/search_result_cache.h"
#include "core/search/search_fixture.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"
#include "util/bounded_json.h"

namespace plexar::test {
namespace {

class SearchResultServiceTest : public SearchFixture {};

// Returns the page, or null after recording a failure. It uses EXPECT because the ASSERT macros
// only work in functions that return void. A server's refusal is no failure here: it arrives as a
// page with a message.
std::shared_ptr<SearchResult> run(SearchResultService& service, bool fetchFromServer = false)
{
    auto result = service.getSearchResult(fetchFromServer);
    EXPECT_TRUE(result) << (result ? "" : result.error());
    return result ? *result : nullptr;
}

TEST_F(SearchResultServiceTest, OracleReplyFillsRowsPagingAndLinks)
{
    logIn(EntityType::oracleCloud);
    // The offset in the reply, 4, becomes the page's offset.
    answerJson({{"items", {{{"Id", 1}}, {{"Id", 2}}}}, {"count", 2}, {"hasMore", true}, {"limit", 2},
                {"offset", 4}, {"links", {{{"rel", "self"}}}}});
    const auto page = run(*serviceOf(EntityType::oracleCloud));
    EXPECT_EQ(page->items->size(), 2u);
    EXPECT_EQ(page->count, 2);
    EXPECT_EQ(page->hasMore, true);
    EXPECT_EQ(page->limit, 2);
    EXPECT_EQ(page->offset, 4);
    EXPECT_EQ(page->links, Json::array({{{"rel", "self"}}}));
    EXPECT_FALSE(page->errorMessage);
}

TEST_F(SearchResultServiceTest, OracleReplyWithoutOffsetKeepsTheRequestedOneAndNoLinks)
{
    logIn(EntityType::oracleCloud);
    // With no offset in the reply, the 40 given to the constructor stays. An empty list of links
    // is treated like a missing one, so the page's links remain unset.
    answerJson({{"items", {{{"Id", 1}}}}, {"links", Json::array()}});
    auto service = std::make_shared<SearchResultService>(SearchParts::of(test::session()),
                                                         server.baseUrl() + "/items?&offset=40", 20, 40);
    // A service built directly has no definition yet, and getSearchResult fails without one.
    service->searchResult->entityDefinition = definitionOf(EntityType::oracleCloud);
    const auto page = run(*service);
    EXPECT_EQ(page->offset, 40);
    EXPECT_EQ(page->items->size(), 1u);
    EXPECT_FALSE(page->links);
}

struct RowsCase {
    const char* name;
    EntityType type;
    Json reply;
    // None differs from zero: it demands that the page's items stay unset.
    std::optional<std::size_t> rows;  // none: no rows read
    // Defaults to none, so that only the row testing an application's own key has to give it.
    std::optional<std::string> searchResultKey = std::nullopt;
};

class ReplyRows : public SearchFixture, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ReplyRows, AreReadWhereTheDialectKeepsThem)
{
    AppInstance instance = logIn(GetParam().type);
    test::session().changeSettings().chooseCompanyById("c1");  // Business Central asks no company list then
    // The key must be on the instance before the service is built from it. In the "records" row
    // the usual "result" list is present but empty, so finding 2 rows proves that the
    // application's key takes precedence.
    if (GetParam().searchResultKey) {
        instance.application = QorvaneApplication();
        instance.application->searchResultKey = GetParam().searchResultKey;
    }
    answerJson(GetParam().reply);
    const auto page = run(*serviceOf(GetParam().type, "/items?x=1", instance));
    // Missing items count as an empty list here, so a dialect that reads nothing fails on the
    // size, 0 against 2, and the check never reads an unset optional.
    if (GetParam().rows)
        EXPECT_EQ(page->items.value_or(Json::array()).size(), *GetParam().rows);
    else
        EXPECT_FALSE(page->items);
    EXPECT_FALSE(page->errorMessage);
}

// Stands above the table because the rows copy it during initialization.
const Json kTwo = Json::array({{{"a", 1}}, {{"a", 2}}});
// One row for each place where rows can be found; SAP has two, under "d" and "results" or under
// "value". A bare list is not read for SAP, yet gives no message either.
const RowsCase kRows[] = {
    {"sap_d_results", EntityType::sapHanaCloud, {{"d", {{"results", kTwo}}}}, 2},
    {"sap_value", EntityType::sapHanaCloud, {{"value", kTwo}}, 2},
    {"sap_bare_list", EntityType::sapHanaCloud, kTwo, std::nullopt},
    {"dynamics_value", EntityType::msDynamics, {{"value", kTwo}}, 2},
    {"business_central_value", EntityType::msDynamicsBusiness, {{"value", kTwo}}, 2},
    {"service_now_result", EntityType::serviceNow, {{"result", kTwo}}, 2},
    {"service_now_application_key", EntityType::serviceNow, {{"records", kTwo}, {"result", Json::array()}}, 2,
     "records"},
    {"sales_force_records", EntityType::salesForce, {{"records", kTwo}, {"totalSize", 2}}, 2},
    {"quick_books_query_response", EntityType::quickBooks, {{"QueryResponse", {{"Item", kTwo}}}}, 2},
    {"oracle_ebs_items", EntityType::oracleEBS, {{"items", kTwo}, {"offset", 0}}, 2},
};

INSTANTIATE_TEST_SUITE_P(Dialects, ReplyRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// In these three dialects a web page with status 200 leaves both items and message unset.
// oracleCloudSimilar is stricter and reports it, as its own test further down shows.
TEST_F(SearchResultServiceTest, WebPageAnsweredWithSuccessGivesNoRowsAndNoMessage)
{
    for (const EntityType type : {EntityType::serviceNow, EntityType::salesForce, EntityType::quickBooks}) {
        // Without this a page kept from an earlier round could answer in place of the server.
        test::session().searchResults().clear();
        logIn(type);
        answer({200, "<html>Sign in</html>", "text/html; charset=utf-8"});
        const auto page = run(*serviceOf(type));
        EXPECT_FALSE(page->items) << toText(type);
        EXPECT_FALSE(page->errorMessage) << toText(type);
    }
}

TEST_F(SearchResultServiceTest, RefusalsSayStatusAndBodyAndAreAskedAgain)
{
    logIn(EntityType::serviceNow);
    answerJson({{"error", {{"message", "User Not Authenticated"}}}}, 401);
    const auto service = serviceOf(EntityType::serviceNow);
    const auto page = run(*service);
    EXPECT_FALSE(page->items);
    ASSERT_TRUE(page->errorMessage);
    // The text comes from error.message inside the JSON body, put after the status, and not from
    // the raw body.
    EXPECT_EQ(page->errorMessage, "HTTP 401: User Not Authenticated");
    // A fresh service for the same URL has to reach the server again; a kept refusal would leave
    // the count at 1 and go on showing after a new login.
    run(*serviceOf(EntityType::serviceNow));
    EXPECT_EQ(server.requests().size(), 2u) << "a refusal is not kept";
}

TEST_F(SearchResultServiceTest, FailedExchangeSaysWhy)
{
    logIn(EntityType::oracleCloud);
    // Nothing listens on the closed port, so the exchange fails before there is any status or body
    // to report.
    auto service = std::make_shared<SearchResultService>(SearchParts::of(test::session()),
        "http://127.0.0.1:" + std::to_string(closedPort()) + "/items?x=1", 20, 0);
    service->searchResult->entityDefinition = definitionOf(EntityType::oracleCloud);
    const auto page = run(*service);
    EXPECT_FALSE(page->items);
    EXPECT_TRUE(page->errorMessage && !page->errorMessage->empty());
    // A page from a failed exchange must not be kept, or the next search would repeat the failure
    // without trying.
    EXPECT_EQ(test::session().searchResults().find(page->fullSearchUrl.value_or("")), nullptr);
}

// A reply larger than the program reads is refused unread, naming the limit; one that
// nests too deep is refused at its first levels. Neither is kept.
TEST_F(SearchResultServiceTest, AReplyTooLargeOrTooDeepToReadSaysWhichLimitItPassed)
{
    logIn(EntityType::serviceNow);
    // Grows row by row until it just passes the limit, and is then closed with an empty object
    // after the last comma. The text is thus well-formed JSON, and its size is the only ground for
    // refusing it.
    std::string large = R"({"result":[)";
    while (large.size() <= kMaxJsonTextBytes)
        large += R"({"number":"INC0010001","short_description":"Printer out of paper"},)";
    large += "{}]}";
    const std::pair<std::string, std::string> replies[] = {
        {large, "The server's reply cannot be read: it is larger than 32 MiB, the most read as JSON. It begins: "
                R"({"result":[{"number":"INC0010001",)"},
        {std::string(1u << 20, '['), "The server's reply cannot be read: it nests deeper than 64 levels. It begins: [[["},
    };
    for (const auto& [body, message] : replies) {
        answer({200, body});
        const auto page = run(*serviceOf(EntityType::serviceNow));
        EXPECT_FALSE(page->items);
        ASSERT_TRUE(page->errorMessage);
        // Only the start is compared, which leaves open how much of the reply the message quotes.
        // The cut to 200 characters keeps a failing test's output short.
        EXPECT_TRUE(page->errorMessage->starts_with(message)) << page->errorMessage->substr(0, 200);
        EXPECT_EQ(test::session().searchResults().find(page->fullSearchUrl.value_or("")), nullptr);
    }
}

TEST_F(SearchResultServiceTest, MissingLoginSaysSo)
{
    // No logIn comes first, so the service has to stop before sending; the empty request list
    // below confirms it.
    const auto page = run(*serviceOf(EntityType::salesForce));
    ASSERT_TRUE(page->errorMessage);
    EXPECT_NE(page->errorMessage->find("log in"), std::string::npos);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SearchResultServiceTest, RequiredAttributesJoinTheElementsAndTheRefusalIsKept)
{
    logIn(EntityType::oracleCloud);
    // The attribute names are taken out of this plain sentence: "OrderNumber , Supplier" gives two
    // names without the blanks around the comma.
    const std::string body = "At least one of the following attributes OrderNumber , Supplier must be set.";
    answer({400, body, "text/plain"});
    const auto service = serviceOf(EntityType::oracleCloud);
    const auto page = run(*service);
    EXPECT_EQ(page->errorMessage, "HTTP 400: " + body);
    const auto& definition = *page->entityDefinition;
    EXPECT_EQ(*definition.elementNames, (std::vector<std::string>{"OrderNumber", "Supplier"}));
    // Each name gets a null value, which keeps the two lists equally long and marks the elements
    // as still to be filled in.
    EXPECT_EQ(*definition.elementValues, (std::vector<Json>{nullptr, nullptr}));
    EXPECT_EQ(definition.elementCount, 2);
    // Compares shared pointers, so it is the very same page. Unlike the 401 of ServiceNow above,
    // this refusal is kept, and the server sees one request in all.
    EXPECT_EQ(run(*serviceOf(EntityType::oracleCloud)), page) << "the 400 refusal is answered from the cache";
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SearchResultServiceTest, SameUrlIsAskedOnceUntilARefetchIsAskedFor)
{
    logIn(EntityType::msDynamics);
    answerJson({{"value", kTwo}});
    const auto first = run(*serviceOf(EntityType::msDynamics));
    EXPECT_EQ(run(*serviceOf(EntityType::msDynamics)), first);
    EXPECT_EQ(server.requests().size(), 1u);

    answerJson({{"value", Json::array({{{"a", 3}}})}});
    // The true skips the cached page although the URL is unchanged.
    const auto refetched = run(*serviceOf(EntityType::msDynamics), true);
    EXPECT_EQ(server.requests().size(), 2u);
    // Both pointers are still held, so different addresses prove a new page; the old one is not
    // overwritten for those who show it.
    EXPECT_NE(refetched, first);
    EXPECT_EQ(test::session().searchResults().find(*first->fullSearchUrl), refetched);
}

TEST_F(SearchResultServiceTest, NeedsAnEntityDefinition)
{
    SearchResultService service(SearchParts::of(test::session()), server.baseUrl() + "/items", 20, 0);
    // This is an error from the call itself, not a page with a message.
    EXPECT_FALSE(service.getSearchResult());
}

TEST_F(SearchResultServiceTest, MenuPathNamesTheLastLoggedInInstanceOfItsApplication)
{
    AppInstance first = logIn(EntityType::serviceNow);
    // A copy shares the first instance's application, so both sessions match the menu path and
    // only their order decides. The new id and code keep them apart.
    AppInstance second = first;
    second.id = 8;
    second.instanceCode = "SECOND";
    test::session().logins().addActiveSession(second);
    answerJson({{"result", kTwo}});
    MenuPath path;
    path.applicationCode = "APP";
    auto service = serviceOf(EntityType::serviceNow);
    // The menu path is handed over as a pointer and may be left out, as the other tests do.
    ASSERT_TRUE(service->getSearchResult(false, &path));
    EXPECT_EQ(service->appInstance->instanceCode, "SECOND");
}

TEST_F(SearchResultServiceTest, OracleSimilarRepliesAreReadOrSaidToBeUnreadable)
{
    const AppInstance instance = logIn(EntityType::oracleCloudSimilar);
    struct Case {
        const char* name;
        test::FakeReply reply;
        // None where the reply holds no readable list; an empty message below means that the page
        // must have none.
        std::optional<std::size_t> rows;
        std::string message;
    };
    // When a reply has no list under "items", the message quotes the server's own "message" text
    // if there is one, and otherwise the body in compact form. A 401 is worded as advice to log in
    // again, not as the plain status line that ServiceNow gets.
    const std::vector<Case> cases = {
        {"items", {200, R"({"items": [{"a": 1}, {"a": 2}], "hasMore": false})", "application/json; charset=utf-8"}, 2,
         ""},
        {"bare list", {200, R"([{"a": 1}, {"a": 2}, {"a": 3}])"}, 3, ""},
        {"login not accepted", {401, R"({"message": "expired"})"}, std::nullopt,
         "The login to Test is not accepted (HTTP 401: expired): end its session and log in again."},
        {"no items", {200, R"({"message": "Session timed out"})"}, std::nullopt,
         "The server's answer holds no list of records (\"items\"): Session timed out"},
        {"items not a list", {200, R"({"items": {"a": 1}})"}, std::nullopt,
         "The server's answer holds no list of records (\"items\"): {\"items\":{\"a\":1}}"},
        {"web page", {200, "<html>Sign in</html>", "text/html"}, std::nullopt,
         "The server's answer cannot be read: it is no JSON (text/html)"},
        {"empty", {200, "", "application/json"}, std::nullopt,
         "The server's answer cannot be read: it is no JSON (application/json, empty)"},
    };
    int search = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.reply);
        // The counter gives each case its own URL, so a page cached by an earlier case cannot
        // answer for a later one.
        const auto page = run(*serviceOf(EntityType::oracleCloudSimilar, "/items?x=" + std::to_string(++search), instance));
        // Compares optionals, so that a page without items is told apart from one with zero rows.
        EXPECT_EQ(page->items ? std::optional<std::size_t>(page->items->size()) : std::nullopt, c.rows);
        EXPECT_EQ(page->errorMessage.value_or(""), c.message);
    }
}

TEST_F(SearchResultServiceTest, NextPagesMoveOnWhenRepliesNameNoOffset)
{
    logIn(EntityType::sapHanaCloud);
    answerJson({{"value", kTwo}});
    auto service = serviceOf(EntityType::sapHanaCloud, "/A_Item?$top=20");
    run(*service);
    // Each step returns a new service for the neighbouring page and leaves the old one as it was.
    // As the replies name no offset, each service must remember its own: 0, then 20, then 40.
    // Otherwise the third page would repeat $skip=20.
    auto second = service->startSearchResultsForCloud(false);
    ASSERT_TRUE(second);
    auto third = (*second)->startSearchResultsForCloud(false);
    ASSERT_TRUE(third);
    EXPECT_EQ(*(*third)->searchResult->fullSearchUrl, server.baseUrl() + "/A_Item?$top=20&$skip=40");
    EXPECT_EQ(server.requests().back().query, "$top=20&$skip=40");

    auto back = (*third)->startSearchResultsForCloud(true);
    ASSERT_TRUE(back);
    // Going back from 40 asks for $skip=20 again, which is the second page's URL, so both services
    // hold the same page object.
    EXPECT_EQ((*back)->searchResult, (*second)->searchResult) << "a page seen before comes from the cache";
}

TEST_F(SearchResultServiceTest, SavedOracleSearchesFilterByTheFilledElements)
{
    AppInstance login = logIn(EntityType::oracleCloud);
    // Supplies the "resources/11.13" part of the expected URL, read from the stored login.
    login.baseApi = "11.13";
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "pw", login});
    answerJson({{"items", kTwo}, {"offset", 10}});
    auto service = serviceOf(EntityType::oracleCloud);
    EntityDefinition& definition = test::editable(service->searchResult->entityDefinition);
    definition.elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Status", "Org"});
    // The empty text of Org drops that element, while Status becomes "Status=OPEN;" without the
    // quotes that search criteria get.
    definition.elementValues = std::make_shared<std::vector<Json>>(std::vector<Json>{"OPEN", ""});
    const auto page = service->startCloudSearchResults(5, 10);
    ASSERT_TRUE(page) << page.error();
    EXPECT_EQ(*(*page)->searchResult->fullSearchUrl,
              server.baseUrl() + "/api/resources/11.13/items?q=Status=OPEN;&limit=5&offset=10");
    EXPECT_EQ((*page)->searchResult->items->size(), 2u);

    // The same service worked a moment ago, so this shows that the login is looked up on every
    // call and not remembered.
    test::session().logins().removeLoginSession(EntityType::oracleCloud);
    EXPECT_FALSE(service->startCloudSearchResults(5, 0)) << "needs an Oracle Cloud login";
}

}  // namespace
}  // namespace plexar::test
