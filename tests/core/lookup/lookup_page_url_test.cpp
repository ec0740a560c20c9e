/*
 * Checks how lookupPageUrl turns a base URL, search criteria and a page number into the request
 * URL of one page, for each kind of back end listed. Pages count from 0 and hold 20 rows, so the
 * offset is the page number times 20: page 2 starts at offset 40. The first test compares whole
 * URLs across the dialects, and the second looks at how search texts are encoded.
 */
#include "lookup/lookup_page_url.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(LookupPageUrlTest, EachDialectPagesByTwentyInItsOwnParameters)
{
    struct Case {
        EntityType type;
        std::string base;
        std::vector<SearchCriteria> criteria;
        int pageNo;
        std::string url;
    };
    const std::vector<SearchCriteria> status = {{"Status", "OPEN", "="}};
    // A q clause already in the base is extended with one semicolon, whether or not it ended in
    // one, and a trailing semicolon is dropped when nothing follows. The salesForce and quickBooks
    // cases pass the status criterion but expect a URL without it. The quickBooks start position
    // counts from 1, so page 2 gives 2 * 20 + 1 = 41.
    const std::vector<Case> cases = {
        {EntityType::oracleCloud, "http://h/items", {}, 0, "http://h/items?limit=20&offset=0"},
        {EntityType::oracleCloud, "http://h/items", status, 1, "http://h/items?q=Status='OPEN'&limit=20&offset=20"},
        {EntityType::oracleCloud, "http://h/items?q=Org=M1;", {}, 2, "http://h/items?q=Org=M1&limit=20&offset=40"},
        {EntityType::oracleEBS, "http://h/items?q=Org=M1", status, 0,
         "http://h/items?q=Org=M1;Status='OPEN'&limit=20&offset=0"},
        {EntityType::oracleEBS, "http://h/items?q=Org=M1;", status, 0,
         "http://h/items?q=Org=M1;Status='OPEN'&limit=20&offset=0"},
        {EntityType::oracleCloud, "http://h/items?fields=A", status, 0,
         "http://h/items?fields=A&q=Status='OPEN'&limit=20&offset=0"},
        {EntityType::serviceNow, "http://h/api/now/table/x", {}, 2,
         "http://h/api/now/table/x?sysparm_limit=20&sysparm_offset=40"},
        {EntityType::serviceNow, "http://h/api/now/table/x", {{"name", "a b", ">="}}, 0,
         "http://h/api/now/table/x?sysparm_query=name>=a%20b^&sysparm_limit=20&sysparm_offset=0"},
        {EntityType::msDynamics, "http://h/data/Items", {{"Code", "A1", "="}, {"Group", "G", "="}}, 0,
         "http://h/data/Items?$filter=(%20Code%20eq%20%20'A1'%20%20)%20and%20(%20Group%20eq%20%20'G'%20%20)"
         "&$top=20&$skip=0"},
        {EntityType::msDynamicsBusiness, "http://h/items", {}, 1, "http://h/items?$top=20&$skip=20"},
        {EntityType::salesForce, "http://h/query?q=SELECT+FIELDS(ALL)+from+Account", status, 0,
         "http://h/query?q=SELECT+FIELDS(ALL)+from+Account+LIMIT+20+OFFSET+0"},
        {EntityType::salesForce, "http://h/query", {}, 1, "http://h/query?LIMIT+20+OFFSET+20"},
        {EntityType::quickBooks, "http://h/query?query=SELECT+*+from+Item", {}, 0,
         "http://h/query?query=SELECT+*+from+Item+STARTPOSITION+1+MAXRESULTS+20"},
        {EntityType::quickBooks, "http://h/query?query=SELECT+*+from+Item", status, 2,
         "http://h/query?query=SELECT+*+from+Item+STARTPOSITION+41+MAXRESULTS+20"},
    };
    for (const Case& c : cases) {
        const std::string url = lookupPageUrl(c.type, c.base, c.criteria, c.pageNo);
        EXPECT_EQ(url, c.url) << toValue(c.type) << " page " << c.pageNo;
        // Holds for every dialect: blanks must be written as %20 or +, because a raw one would
        // break the request line.
        EXPECT_EQ(url.find(' '), std::string::npos) << url;
    }
}

TEST(LookupPageUrlTest, TheSearchTextsTravelWithTheirBlanksAndWildcardsEncoded)
{
    // STARTS WITH becomes LIKE with a percent sign added after the text; that sign is itself
    // encoded, as %25.
    const std::vector<SearchCriteria> startsWith = {{"f", "a b", "STARTS WITH"}};
    EXPECT_EQ(lookupPageUrl(EntityType::oracleCloud, "http://h/x", startsWith, 0),
              "http://h/x?q=f%20LIKE'a%20b%25'&limit=20&offset=0");
    // The quote inside the text is doubled, as an OData string literal needs, and both are encoded
    // as %27, while the enclosing quotes stay plain.
    EXPECT_EQ(lookupPageUrl(EntityType::sapHana, "http://h/x", {{"f", "it's", "="}}, 0),
              "http://h/x?$filter=(%20f%20eq%20%20'it%27%27s'%20%20)&$top=20&$skip=0");
}

}  // namespace
}  // namespace plexar
