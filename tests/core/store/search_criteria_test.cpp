/*
 * Pins the exact query text that the CriteriaQueries builders write for a list of search criteria,
 * and the list of condition codes offered for picking. Each builder is wrapped in one common
 * signature, so a single parameterised test can run a table whose rows pair a builder with
 * criteria and the whole expected text. The rows cover how conditions are joined, how quotes are
 * escaped before percent-encoding, and what an empty or absent value writes. Two plain tests cover
 * the wildcard argument, which the wrappers leave at its default, and the picker.
 */
#include <gtest/gtest.h>

#include <functional>

#include "backend/criteria_queries.h"
#include "store/search_criteria.h"

namespace plexar {
namespace {

using Criteria = std::vector<SearchCriteria>;
using Builder = std::function<std::string(const Criteria&)>;

// Takes field, condition, value in reading order, while SearchCriteria is initialised as field,
// value, condition. Both of the last two accept a string, so swapping them in the braces would
// still compile and mix up code and value.
SearchCriteria valued(std::string field, std::string condition, std::string value)
{
    return {std::move(field), std::move(value), std::move(condition)};
}

// The value is absent here, not empty, and the builders may tell the two apart: OData writes an
// absent one under "=" as 'null'.
SearchCriteria bare(std::string field, std::string condition)
{
    return {std::move(field), std::nullopt, std::move(condition)};
}

// A backslash is doubled before the quote gets its own: a\' becomes a\\\' and is sent as
// a%5C%5C%5C%27. In the other order the backslash added for the quote would be doubled too,
// leaving the quote bare.
const Builder kSoql = [](const Criteria& c) { return CriteriaQueries::findQueryStringSearchCriteriaList(c); };
// A quote in a value is doubled and then encoded, and a ";" is encoded so that it does not read as
// the joiner: "it's ;a" gives it%27%27s%20%3Ba. A criterion with an empty value writes neither a
// condition nor a joiner.
const Builder kOracle = [](const Criteria& c) {
    return CriteriaQueries::findQueryStringSearchCriteriaListForOracleCloudSimilar(c);
};
// The "^" ends a criterion instead of joining two, so one with an empty value still leaves its
// mark: an empty a and b=1 give "^b=1^".
const Builder kServiceNow = [](const Criteria& c) {
    return CriteriaQueries::findQueryStringSearchCriteriaListForServiceNow(c);
};
// The type is captured by value because the returned builder is stored in the table and called
// after this function has returned. It decides the form of "contains": contains(N,'x') for
// msDynamicsBusiness, substringof('x',N) for sapHanaCloud.
Builder odata(std::optional<EntityType> type)
{
    return [type](const Criteria& c) { return CriteriaQueries::findQueryStringSearchCriteriaListForODATA(c, type); };
}

struct TextCase {
    const char* name;
    Builder builder;
    Criteria criteria;
    // Compared character for character, so the doubled blanks around an OData "eq" value count.
    std::string expected;
};

class QueryText : public ::testing::TestWithParam<TextCase> {};

TEST_P(QueryText, IsWrittenAsTheDialectReadsIt)
{
    EXPECT_EQ(GetParam().builder(GetParam().criteria), GetParam().expected);
}

// The builders above must stay defined before this table. Objects of one source file are
// initialised in order of definition, so a row placed earlier would copy a std::function that is
// still empty.
const TextCase kCases[] = {
    // Every builder gives nothing for no criteria.
    {"soql_empty", kSoql, {}, ""},
    {"oracle_empty", kOracle, {}, ""},
    {"servicenow_empty", kServiceNow, {}, ""},
    {"odata_empty", odata(std::nullopt), {}, ""},

    // SOQL-like: the joiner "+AND" is cut after the last criterion.
    {"soql_starts_and_equal", kSoql, {valued("Name", "STARTS WITH", "Acme"), valued("Type", "=", "X")},
     "+Name+LIKE+'Acme%'+AND+Type='X'"},
    {"soql_ends", kSoql, {valued("Name", "ENDS WITH", "Acme")}, "+Name+LIKE+'%Acme'"},
    {"soql_null_and_not_null", kSoql, {bare("Name", "NULL"), bare("Type", "NOT NULL")}, "+Name=null+AND+Type!=null"},
    {"soql_not_equal_both_spellings", kSoql, {valued("A", "!=", "x"), valued("B", "<>", "y")},
     "+A!='x'+AND+B!='y'"},
    {"soql_compare", kSoql, {valued("Qty", ">=", "5")}, "+Qty>='5'"},
    {"soql_contains_and_unknown_code", kSoql, {valued("A", "", "x"), valued("B", "~", "y")},
     "+A+LIKE+'%x%'+AND+B+LIKE+'%y%'"},
    {"soql_one_empty_equal_keeps_its_joiner", kSoql, {valued("A", "=", "")}, "+AND"},
    {"soql_two_empty_equals", kSoql, {valued("A", "=", ""), valued("B", "=", "")}, "+AND"},
    {"soql_quote_escaped_and_encoded", kSoql, {valued("Name", "=", "O'Brien & Co")}, "+Name='O%5C%27Brien%20%26%20Co'"},
    {"soql_backslash_escaped_before_the_quote", kSoql, {valued("Name", "!=", "a\\'")}, "+Name!='a%5C%5C%5C%27'"},

    // Oracle-style: the conditions joined by ";" inside the one "q", every value quoted.
    {"oracle_equal", kOracle, {valued("Status", "=", "OPEN")}, "Status='OPEN'"},
    {"oracle_starts_ends", kOracle, {valued("A", "STARTS WITH", "x"), valued("B", "ENDS WITH", "y")},
     "A LIKE'x%';B LIKE'%y'"},
    {"oracle_null_not_null", kOracle, {bare("A", "NULL"), bare("B", "NOT NULL")}, "A IS NULL;B IS NOT NULL"},
    {"oracle_not_equal_quoted", kOracle, {valued("A", "<>", "zzz or A<>zzz")}, "A<>'zzz%20or%20A%3C%3Ezzz'"},
    {"oracle_contains", kOracle, {valued("A", "%", "x")}, "A LIKE '%x%'"},
    {"oracle_empty_value_writes_nothing", kOracle, {valued("A", "=", ""), valued("B", "=", "1"), valued("C", "=", "")},
     "B='1'"},
    {"oracle_quote_doubled_and_encoded", kOracle, {valued("Note", "=", "it's ;a")}, "Note='it%27%27s%20%3Ba'"},

    // ServiceNow: "^" after every criterion, the encoded query's own operators; a caret of a
    // value is written twice, so it cannot open another condition.
    {"servicenow_terms", kServiceNow,
     {valued("a", "STARTS WITH", "x"), valued("b", "ENDS WITH", "y"), bare("c", "NULL"), bare("d", "NOT NULL")},
     "aSTARTSWITHx^bENDSWITHy^cISEMPTY^dISNOTEMPTY^"},
    {"servicenow_compare_and_not_equal", kServiceNow, {valued("a", "=", "1"), valued("b", "<>", "2")},
     "a=1^b!=2^"},
    {"servicenow_contains", kServiceNow, {valued("a", "", "x")}, "aLIKEx^"},
    {"servicenow_empty_value", kServiceNow, {valued("a", "=", ""), valued("b", "=", "1")}, "^b=1^"},
    {"servicenow_caret_doubled_and_encoded", kServiceNow, {valued("a", "%", "abc^ORactive=true")},
     "aLIKEabc%5E%5EORactive%3Dtrue^"},
    // The service reads the longest operator: a value that would lengthen "greater" or
    // "less" than is written after "or equal", with "not equal" beside it.
    {"servicenow_greater_than_a_value_that_begins_with_equals", kServiceNow, {valued("a", ">", "=5")},
     "a>=%3D5^a!=%3D5^"},
    {"servicenow_less_than_values_that_begin_with_an_operator", kServiceNow,
     {valued("a", "<", "=5"), valued("b", "<", ">5"), valued("c", "<", "5")},
     "a<=%3D5^a!=%3D5^b<=%3E5^b!=%3E5^c<5^"},

    // OData: every criterion is wrapped, joined by " and " (blanks around it).
    {"odata_equal_and_greater", odata(EntityType::sapHanaCloud),
     {valued("Material", "=", "100"), valued("Plant", ">", "10")}, "( Material eq  '100'  ) and ( Plant gt '10' )"},
    {"odata_flag_unquoted_only_for_equal", odata(std::nullopt),
     {valued("Active", "=", "true"), valued("Active", ">", "true")}, "( Active eq  true  ) and ( Active gt 'true' )"},
    {"odata_other_terms", odata(std::nullopt),
     {bare("A", "NULL"), bare("B", "NOT NULL"), valued("C", "<>", "x"), valued("D", "<=", "1"),
      valued("E", "STARTS WITH", "s"), valued("F", "ENDS WITH", "e")},
     "( A eq null ) and ( B ne null ) and ( C ne 'x' ) and ( D le '1' ) and ( startswith(E,'s') ) and "
     "( endswith(F,'e') )"},
    {"odata_contains_dynamics", odata(EntityType::msDynamicsBusiness), {valued("N", "", "x")},
     "( contains(N,'x') )"},
    {"odata_contains_others", odata(EntityType::sapHanaCloud), {valued("N", "", "x")}, "( substringof('x',N) )"},
    {"odata_absent_value_written_as_null", odata(std::nullopt), {bare("N", "=")}, "( N eq  'null'  )"},
    {"odata_quote_doubled", odata(std::nullopt), {valued("N", "=", "O'B")}, "( N eq  'O%27%27B'  )"},
};

// The row's name ends the test's name, so it must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Dialects, QueryText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchCriteria, UrlWildcardIsTheEscapeOfPercent)
{
    const Criteria criteria = {valued("Name", "", "Acme")};
    // An empty condition code means "contains", which puts the wildcard on both sides of the
    // value. The table's rows leave this argument out and get a plain "%"; here the already
    // encoded "%25" is written as it stands.
    EXPECT_EQ(CriteriaQueries::findQueryStringSearchCriteriaListForOracleCloudSimilar(criteria,
                                                                                      SearchCriteria::kUrlWildcard),
              "Name LIKE '%25Acme%25'");
    EXPECT_EQ(CriteriaQueries::findQueryStringSearchCriteriaList(criteria, SearchCriteria::kUrlWildcard),
              "+Name+LIKE+'%25Acme%25'");
}

TEST(SearchCriteria, PickerListsTheTwelveCodesInOrder)
{
    const auto items = SearchCriteria::getSearchCriteriaSelectItems();
    // Stops the test on a wrong size, since reading front(), [8] or back() of a shorter list would
    // be undefined.
    ASSERT_EQ(items.size(), 12u);
    // Each pair is code, then label. The empty code comes first, the same one the builders write
    // as "contains".
    EXPECT_EQ(items.front(), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(items[8], (std::pair<std::string, std::string>{"STARTS WITH", "Starts"}));
    EXPECT_EQ(items.back(), (std::pair<std::string, std::string>{"NOT NULL", "!Null"}));
}

}  // namespace
}  // namespace plexar
