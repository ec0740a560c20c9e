// The services the end-to-end tests play refuse what the real ones refuse, and read a
// literal as one value: what keeps the table of typed criteria (typed_criteria_table.h)
// able to catch a value that escapes its literal.
#include "e2e/query_languages.h"

#include <gtest/gtest.h>

#include <functional>

namespace plexar::test {
namespace {

// The rows the cases select from: a field "a" holding each of these texts.
const std::vector<std::string> kTexts = {"x", "x;y", "x^ORb=1", "a'b", "other"};

using Reader = std::function<Result<Filter>(std::string_view)>;

// The readers must stand above kCases, which copies them while it is built: objects at namespace
// scope in one file are initialised in the order they are written.
const Reader kOracle = readOracleQuery;
const Reader kOData = [](std::string_view text) { return readODataFilter(text, ODataVersion::v4); };
// The parser also returns the ORDERBY fields; a case checks only which rows are selected, so the
// order is dropped and a refusal is passed on with its reason.
const Reader kServiceNow = [](std::string_view text) -> Result<Filter> {
    auto query = readEncodedQuery(text);
    return query ? Result<Filter>(query->filter) : Result<Filter>(Error{query.error()});
};
// The dialect is captured by value because the reader outlives this call: it is stored in kCases
// and run later by the tests.
Reader select(SelectDialect dialect)
{
    return [dialect](std::string_view text) -> Result<Filter> {
        auto query = readSelect(text, dialect);
        return query ? Result<Filter>(query->filter) : Result<Filter>(Error{query.error()});
    };
}

struct LanguageCase {
    const char* name;
    Reader read;
    std::string text;
    std::vector<std::string> selected;  // the texts of the rows selected
    std::string refusal = "";           // part of the refusal; empty: read
};

class QueryLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(QueryLanguage, ReadsALiteralAsOneValueAndRefusesWhatTheServiceRefuses)
{
    const LanguageCase& c = GetParam();
    const auto filter = c.read(c.text);
    // A case that expects a refusal ends here and its list of selected texts is not looked at. The
    // reason is matched as a part of the message, so the wording around it may differ.
    if (!c.refusal.empty()) {
        ASSERT_FALSE(filter) << c.text;
        EXPECT_NE(filter.error().find(c.refusal), std::string::npos) << filter.error();
        return;
    }
    ASSERT_TRUE(filter) << filter.error();
    std::vector<std::string> selected;
    // Each row also holds b = "1", so a condition on b that leaks out of a literal selects every
    // row and shows. Rows are collected in the order of kTexts, and a case must list its texts in
    // that order.
    for (const std::string& text : kTexts)
        if (filter->selects(Json{{"a", text}, {"b", "1"}}))
            selected.push_back(text);
    EXPECT_EQ(selected, c.selected);
}

// "a=x^^ORb=1^" reads as the one value x^ORb=1 and selects one row, while with a single caret b=1
// is an alternative and selects all five. In the second Oracle case a<>'x' leaves four texts, and
// LIKE 'x%' keeps the two of them that begin with x.
const LanguageCase kCases[] = {
    {"oracle_semicolon_inside_quotes", kOracle, "a='x;y'", {"x;y"}},
    {"oracle_conditions_joined_by_semicolon", kOracle, "a<>'x';a LIKE 'x%'", {"x;y", "x^ORb=1"}},
    {"oracle_doubled_quote", kOracle, "a='a''b'", {"a'b"}},
    {"oracle_bare_value_with_more_after_it", kOracle, "a<>zzz or a<>zzz", {}, "is not valid"},
    {"oracle_unbalanced_quote", kOracle, "a='x", {}, "is not closed"},
    {"odata_and_between_blanks", kOData, "( a ne 'x' ) and ( contains(a,'x') )", {"x;y", "x^ORb=1"}},
    {"odata_and_without_blanks", kOData, "( a ne 'x' )and( b eq '1' )", {}, "Expected whitespace"},
    {"odata_unbalanced_quote", kOData, "a eq 'x", {}, "not closed"},
    {"odata_v4_knows_no_substringof", kOData, "substringof('x',a)", {}, "Unknown function"},
    {"service_now_doubled_caret_is_one_value", kServiceNow, "a=x^^ORb=1^", {"x^ORb=1"}},
    {"service_now_caret_or_is_an_alternative", kServiceNow, "a=x^ORb=1", {"x", "x;y", "x^ORb=1", "a'b", "other"}},
    {"service_now_unknown_operator", kServiceNow, "a LIKEx", {}, "Invalid query condition"},
    {"soql_escaped_quote", select(SelectDialect::soql), "SELECT Id FROM Account WHERE a = 'a\\'b' LIMIT 5", {"a'b"}},
    {"soql_unbalanced_quote", select(SelectDialect::soql), "SELECT Id FROM Account WHERE a = 'x LIMIT 5", {},
     "unclosed"},
    {"quick_books_position_before_page_size", select(SelectDialect::quickBooks),
     "SELECT * FROM Customer WHERE a LIKE '%y' STARTPOSITION 1 MAXRESULTS 5", {"x;y"}},
    {"quick_books_page_size_before_position", select(SelectDialect::quickBooks),
     "SELECT * FROM Customer MAXRESULTS 5 STARTPOSITION 1", {}, "Encountered \"STARTPOSITION\""},
    {"quick_books_knows_no_limit", select(SelectDialect::quickBooks), "SELECT * FROM Customer LIMIT 5", {},
     "Encountered \"LIMIT\""},
};

INSTANTIATE_TEST_SUITE_P(Languages, QueryLanguage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar::test
