/*
 * Checks the URL that firstPageOf builds for the first page of a search, before anything is sent.
 * A table runs the dialects that share one pattern: base URL, filter made from the criteria, page
 * size. Separate tests cover the branches that need more than an instance, namely a login's base
 * API, element values or a configured base URL, and those that must fail without an instance.
 * Settings and logins come from the shared test session, so a test stores what its branch reads
 * before it calls firstPageOf.
 */
#include <gtest/gtest.h>

#include "backend/search_query.h"
#include "session/session.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

struct UrlCase {
    const char* name;
    EntityType type;
    std::string path;
    // Some dialects go without a module; where there is one, it comes ahead of the path or query
    // part of the URL.
    std::optional<std::string> module;
    // Each criterion is a field, a value and an operator. An empty operator asks for a "contains"
    // match: {"Name", "Ac", ""} becomes LIKE '%25Ac%25' for Oracle and {"N", "x", ""} becomes
    // contains(N,'x') for Dynamics.
    std::vector<SearchCriteria> criteria;
    std::string expected;  // after "http://h/"
};

class FirstPageUrl : public ::testing::TestWithParam<UrlCase> {
protected:
    // firstPageOf takes the page state for every dialect; the rows of this table leave it at its
    // defaults.
    PageState searchPage;  // of the search screen
};

AppInstance instanceOf(EntityType type)
{
    AppInstance instance({.id = 1, .type = type, .instanceCode = "I", .hostName = "http://h"});
    // The QuickBooks URL takes its company from realmId, which is how 9341 gets into
    // "company/9341/query". The other dialects' expected URLs show no trace of it.
    instance.oauthResponseParameters = {{"realmId", "9341"}};
    return instance;
}

TEST_P(FirstPageUrl, IsTheBaseUrlWithTheDialectsFilterAndPageSize)
{
    const UrlCase& c = GetParam();
    const EntityDefinition definition =
        EntityDefinition::noParams({.entityPath = c.path, .entityModule = c.module, .entityType = c.type});
    // Held as an optional because firstPageOf also accepts a search without an instance, as the
    // ERP test below passes.
    const std::optional<AppInstance> instance = instanceOf(c.type);
    const auto page = firstPageOf({test::session().settings(), test::session().logins(), definition, instance, c.criteria, 5, searchPage});
    // Stops here on failure, because the next lines read through the result; the error text then
    // says why no URL was built.
    ASSERT_TRUE(page) << page.error();
    EXPECT_EQ(page->fullSearchUrl, "http://h/" + c.expected);
    // Zero also for QuickBooks, whose URL says STARTPOSITION+1 for the same first row.
    EXPECT_EQ(page->offset, 0);
}

// Used across the dialects, so that the rows show how one and the same criterion is spelled in
// each. It has to stand above the table, which copies it while the file's constants are
// initialized in order.
const SearchCriteria kOpen{"Status", "OPEN", "="};
// Rows without criteria matter as much as those with them: the filter key must vanish entirely and
// the page size must stay. A criterion with an empty value counts as none, so {"Status", "", "="}
// gives the same "po?&limit=5" form as an empty list.
const UrlCase kFirstPageCases[] = {
    {"oracle_without_criteria", EntityType::oracleCloud, "purchaseOrders", "fscmRestApi", {},
     "fscmRestApi/purchaseOrders?&limit=5"},
    {"oracle_with_criteria", EntityType::oracleEBS, "po", "ebsApi", {kOpen}, "ebsApi/po?q=Status='OPEN'&limit=5"},
    {"oracle_criterion_without_value_is_no_filter", EntityType::oracleCloud, "po", "m", {{"Status", "", "="}},
     "m/po?&limit=5"},
    {"oracle_wildcard_escaped_for_the_url", EntityType::oracleCloud, "po", "m", {{"Name", "Ac", ""}},
     "m/po?q=Name LIKE '%25Ac%25'&limit=5"},
    {"oracle_two_criteria_in_the_one_q", EntityType::oracleCloud, "po", "m", {kOpen, {"Buyer", "Lee", "!="}},
     "m/po?q=Status='OPEN';Buyer<>'Lee'&limit=5"},
    {"sap_without_criteria", EntityType::sapHanaCloud, "A_Item", std::nullopt, {}, "A_Item?$top=5"},
    {"sap_with_criteria", EntityType::sapHanaCloud, "A_Item", std::nullopt, {kOpen},
     "A_Item?$filter=( Status eq  'OPEN'  )&$top=5"},
    {"sap_two_criteria_joined_by_and_between_blanks", EntityType::sapHanaCloud, "A_Item", std::nullopt,
     {kOpen, {"Plant", "1710", "="}}, "A_Item?$filter=( Status eq  'OPEN'  ) and ( Plant eq  '1710'  )&$top=5"},
    {"dynamics_without_criteria", EntityType::msDynamics, "Items", std::nullopt, {}, "data/Items?$top=5"},
    {"dynamics_contains", EntityType::msDynamics, "Items", std::nullopt, {{"N", "x", ""}},
     "data/Items?$filter=( contains(N,'x') )&$top=5"},
    {"service_now_without_criteria", EntityType::serviceNow, "incident", std::nullopt, {},
     "incident?&sysparm_limit=5"},
    {"service_now_with_criteria_is_limited_too", EntityType::serviceNow, "incident", std::nullopt, {kOpen},
     "incident?sysparm_query=Status=OPEN^&sysparm_limit=5"},
    {"sales_force_without_criteria", EntityType::salesForce, "Account", "services/data/v58.0", {},
     "services/data/v58.0/query?q=SELECT+FIELDS(ALL)+from+Account+limit 5"},
    {"sales_force_quotes_written_escaped", EntityType::salesForce, "Account", "services/data/v58.0", {kOpen},
     "services/data/v58.0/query?q=SELECT+FIELDS(ALL)+from+Account+where+Status=%27OPEN%27+limit 5"},
    {"quick_books_pages_without_criteria", EntityType::quickBooks, "Item", "v3", {},
     "v3/company/9341/query?query=SELECT+*+from+Item+STARTPOSITION+1+MAXRESULTS+5"},
    {"quick_books_keeps_quotes_and_knows_no_limit", EntityType::quickBooks, "Item", "v3", {kOpen},
     "v3/company/9341/query?query=SELECT+*+from+Item+where+Status='OPEN'+STARTPOSITION+1+MAXRESULTS+5"},
};

INSTANTIATE_TEST_SUITE_P(Dialects, FirstPageUrl, ::testing::ValuesIn(kFirstPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SearchQueryUrls : public ::testing::Test {
protected:
    PageState searchPage;  // of the search screen
};

TEST_F(SearchQueryUrls, OracleCloudResourcesNeedTheBaseApiOfALogin)
{
    AppInstance login = instanceOf(EntityType::oracleCloud);
    login.baseApi = "11.13.18.05";
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "pw", login});
    const EntityDefinition definition = EntityDefinition::noParams(
        {.entityPath = "purchaseOrders", .entityModule = "fscmRestApi", .entityType = EntityType::oracleCloud});
    const auto page = firstPageOf({test::session().settings(), test::session().logins(), definition, std::optional<AppInstance>(login), {}, 5, searchPage});
    ASSERT_TRUE(page);
    // Compares searchUrl, which ends at the question mark, and not fullSearchUrl, which goes on
    // with filter and page size.
    EXPECT_EQ(page->searchUrl, "http://h/fscmRestApi/resources/11.13.18.05/purchaseOrders?");
}

TEST_F(SearchQueryUrls, OracleSimilarPutsTheElementValuesFirst)
{
    EntityDefinition definition = EntityDefinition::noParams(
        {.entityPath = "receipts", .entityType = EntityType::oracleCloudSimilar});
    // Names and values are parallel lists matched by position. The null value of "org" leaves that
    // element out, so only status is written, and its closing "&" next to the one before limit
    // gives the double "&&".
    definition.elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"status", "org"});
    definition.elementValues = std::make_shared<std::vector<Json>>(std::vector<Json>{"X", nullptr});
    const std::optional<AppInstance> instance = instanceOf(EntityType::oracleCloudSimilar);
    const auto page = firstPageOf({test::session().settings(), test::session().logins(), definition, instance, {}, 5, searchPage});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->fullSearchUrl, "http://h/ebs/receipts?status=ANEQX&&limit=5");
}

TEST_F(SearchQueryUrls, ErpSearchesAtItsConfiguredBaseFromTheCurrentPage)
{
    EntityDefinition definition = EntityDefinition::noParams({.entityPath = "orders", .entityType = EntityType::qorREST});
    definition.elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"status"});
    definition.elementValues = std::make_shared<std::vector<Json>>(std::vector<Json>{"A B"});
    const std::optional<AppInstance> none;
    // Must run before ErpBaseUrl is read into the settings, because it expects the failure that a
    // missing base URL causes.
    const auto unconfigured = firstPageOf({test::session().settings(), test::session().logins(), definition, none, {}, 5, searchPage});
    ASSERT_FALSE(unconfigured);
    EXPECT_NE(unconfigured.error().find("not configured"), std::string::npos);

    test::readIntoSettings(test::session(), {{"ErpBaseUrl", "http://erp:8080"}});
    // Names the same path as the definition, and the current page is then reported as the page's
    // offset, here 3 and not 0.
    searchPage.pageUrl = "orders";
    searchPage.currentPage = 3;
    const auto page = firstPageOf({test::session().settings(), test::session().logins(), definition, none, {}, 5, searchPage});
    ASSERT_TRUE(page) << page.error();
    // The blank in "A B" is escaped as %20. This URL carries no page size, although 5 was asked
    // for.
    EXPECT_EQ(page->fullSearchUrl, "http://erp:8080/rest/orders/search?q=status=ANEQA%20B&");
    EXPECT_EQ(page->offset, 3);
    // The ERP is reached through the settings alone, so the page reports that no instance stands
    // behind it.
    EXPECT_FALSE(page->serviceHasInstance);
}

TEST_F(SearchQueryUrls, BranchesThatAskTheInstanceFailWithoutOne)
{
    const std::optional<AppInstance> none;
    // These types take their host from the instance, so without one firstPageOf has to return an
    // error and not a partial URL. The type's text after the check tells which round of the loop
    // failed.
    for (const EntityType type : {EntityType::oracleCloud, EntityType::oracleCloudSimilar, EntityType::msDynamics,
                                  EntityType::serviceNow, EntityType::salesForce, EntityType::quickBooks}) {
        const EntityDefinition definition = EntityDefinition::noParams({.entityPath = "x", .entityType = type});
        EXPECT_FALSE(firstPageOf({test::session().settings(), test::session().logins(), definition, none, {}, 5, searchPage})) << toText(type);
    }
}

}  // namespace
}  // namespace plexar
