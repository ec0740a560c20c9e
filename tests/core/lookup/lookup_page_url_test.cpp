#include "lookup/lookup_page_url.h"

#include <gtest/gtest.h>

#include "lookup/lookup_criteria_text.h"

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
    const std::vector<Case> cases = {
        {EntityType::oracleCloud, "http://h/items", {}, 0, "http://h/items?limit=20&offset=0"},
        {EntityType::oracleCloud, "http://h/items", status, 1, "http://h/items?q=Status='OPEN'&limit=20&offset=20"},
        {EntityType::oracleCloud, "http://h/items?q=Org=M1;", {}, 2, "http://h/items?q=Org=M1&limit=20&offset=40"},
        {EntityType::oracleEBS, "http://h/items?q=Org=M1", status, 0,
         "http://h/items?q=Org=M1&Status='OPEN'&limit=20&offset=0"},
        {EntityType::serviceNow, "http://h/api/now/table/x", {}, 2,
         "http://h/api/now/table/x?sysparm_limit=20&sysparm_offset=40"},
        {EntityType::serviceNow, "http://h/api/now/table/x", {{"name", "a b", ">="}}, 0,
         "http://h/api/now/table/x?sysparm_query=name>=a%20b^&sysparm_limit=20&sysparm_offset=0"},
        {EntityType::msDynamics, "http://h/data/Items", {{"Code", "A1", "="}}, 0,
         "http://h/data/Items?$filter=(%20Code%20eq%20'A1'%20)&$top=20&$skip=0"},
        {EntityType::msDynamicsBusiness, "http://h/items", {}, 1, "http://h/items?$top=20&$skip=20"},
        {EntityType::salesForce, "http://h/query?q=SELECT+FIELDS(ALL)+from+Account", status, 0,
         "http://h/query?q=SELECT+FIELDS(ALL)+from+Account+LIMIT+20+OFFSET+0"},
        {EntityType::salesForce, "http://h/query", {}, 1, "http://h/query?LIMIT+20+OFFSET+20"},
        {EntityType::quickBooks, "http://h/query?query=SELECT+*+from+Item", {}, 0,
         "http://h/query?query=SELECT+*+from+Item+MAXRESULTS+20+STARTPOSITION+1"},
        {EntityType::quickBooks, "http://h/query?query=SELECT+*+from+Item", status, 2,
         "http://h/query?query=SELECT+*+from+Item+MAXRESULTS+20+STARTPOSITION+41"},
    };
    for (const Case& c : cases) {
        const std::string url = lookupPageUrl(c.type, c.base, c.criteria, c.pageNo);
        EXPECT_EQ(url, c.url) << toValue(c.type) << " page " << c.pageNo;
        EXPECT_EQ(url.find(' '), std::string::npos) << url;
    }
}

TEST(LookupCriteriaTextTest, EachConditionInEachQueryLanguage)
{
    struct Case {
        std::string condition;
        std::string oracle;
        std::string serviceNow;
        std::string oData;
    };
    const std::vector<Case> cases = {
        {"=", "f='a%20b'&", "f=a%20b^", "(%20f%20eq%20'a%20b'%20)"},
        {">=", "f>='a%20b'&", "f>=a%20b^", "(%20f%20ge%20'a%20b'%20)"},
        {"!=", "f<>a%20b&", "f<>a%20b^", "(%20f%20ne%20'a%20b'%20)"},
        {"STARTS WITH", "f%20LIKE'a%20b%25'&", "fSTARTSWITHa%20b^", "(%20startswith(f,'a%20b')%20)"},
        {"ENDS WITH", "f%20LIKE'%25a%20b'&", "fENDSWITHa%20b^", "(%20endswith(f,'a%20b')%20)"},
        {"NULL", "f%20IS%20NULL&", "fIS%20NULL^", "(%20f%20eq%20null%20)"},
        {"NOT NULL", "f%20IS%20NOT%20NULL&", "fIS%20NOT%20NULL^", "(%20f%20ne%20null%20)"},
        {"%", "f%20LIKE%20'%25a%20b%25'&", "f%20LIKEa%20b^", "(%20contains(f,'a%20b')%20)"},
    };
    for (const Case& c : cases) {
        const std::vector<SearchCriteria> criteria = {{"f", "a b", c.condition}};
        EXPECT_EQ(lookupCriteriaText(EntityType::oracleCloud, criteria), c.oracle) << c.condition;
        EXPECT_EQ(lookupCriteriaText(EntityType::serviceNow, criteria), c.serviceNow) << c.condition;
        EXPECT_EQ(lookupCriteriaText(EntityType::msDynamics, criteria), c.oData) << c.condition;
    }
    EXPECT_EQ(lookupCriteriaText(EntityType::sapHana, {{"f", "x", ""}}), "(%20substringof('x',f)%20)");
    EXPECT_EQ(lookupCriteriaText(EntityType::sapHana, {{"f", "true", "="}}), "(%20f%20eq%20true%20)");
    EXPECT_EQ(lookupCriteriaText(EntityType::msDynamics, {{"a", "1", "="}, {"b", "2", "!="}}),
              "(%20a%20eq%20'1'%20)%20and%20(%20b%20ne%20'2'%20)");
}

TEST(LookupCriteriaTextTest, TypedValuesCannotEndTheirLiteral)
{
    const std::vector<SearchCriteria> criteria = {{"Code", "x'&limit=999", "="}};
    EXPECT_EQ(lookupCriteriaText(EntityType::oracleCloud, criteria), "Code='x%27%27%26limit%3D999'&");
    EXPECT_EQ(lookupCriteriaText(EntityType::sapHana, criteria), "(%20Code%20eq%20'x%27%27%26limit%3D999'%20)");
    EXPECT_EQ(lookupCriteriaText(EntityType::serviceNow, criteria), "Code=x%27%26limit%3D999^");
}

}  // namespace
}  // namespace plexar
