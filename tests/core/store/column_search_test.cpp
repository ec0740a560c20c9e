/*
 * Checks the SQL text and the bound arguments that buildColumnSearchQuery makes from column
 * values, criteria, column pairs and paging. No database is opened: the table below feeds one
 * loop, which compares both outputs exactly, so even doubled spaces in the SQL matter.
 */
#include <gtest/gtest.h>

#include "store/column_search.h"

namespace plexar {
namespace {

using Pairs = std::map<std::string, std::string>;
using Criteria = std::vector<SearchCriteria>;

// One row of the table: the inputs, then the expected output. The name is printed on failure to
// tell the rows apart.
struct QueryCase {
    const char* name;
    Json values;
    bool exactMatch;
    ColumnSearchOptions options;
    std::string sql;
    Json args;
};

TEST(ColumnSearchQuery, BuildsTheTextAndBindsEveryValue)
{
    // The offset is a page number, so limit 20 with offset 2 gives OFFSET 40. In the "criteria"
    // row, the two null tests bind nothing and "e" is skipped for its empty value, which leaves
    // six conditions and four arguments. Wildcards go into the bound value, not the SQL: "PO"
    // becomes "PO%".
    const std::vector<QueryCase> cases = {
        {"values_and_equal_columns", {{"type", "oracleCloud"}, {"application_code", "FIN"}}, true,
         {.equalColumns = Pairs{{"path_url", "parent_path_url"}}},
         "SELECT * FROM menu_path  WHERE type = ? AND application_code = ? AND PATH_URL = PARENT_PATH_URL",
         {"oracleCloud", "FIN"}},
        {"like_with_paging", {{"label", "Order"}}, false, {.limit = 20, .offset = 2},
         "SELECT * FROM menu_path  WHERE label LIKE ? LIMIT 20 OFFSET  40", {"%Order%"}},
        {"criteria", Json::object(), false,
         {.searchCriteriaList = Criteria{{"path_url", "PO", "STARTS WITH"}, {"label", std::nullopt, "NOT NULL"},
                                         {"a", "x", "end with"}, {"b", "5", ">="}, {"c", "y", "%"},
                                         {"d", std::nullopt, "null"}, {"e", "", "="}}},
         "SELECT * FROM menu_path  WHERE path_url LIKE ? AND label IS NOT NULL  AND a LIKE ?"
         " AND b >= ? AND c LIKE ? AND d IS NULL ",
         {"PO%", "%x", "5", "%y%"}},
        {"exact_match_overrides_condition", Json::object(), true,
         {.searchCriteriaList = Criteria{{"path_url", "PO", "STARTS WITH"}}},
         "SELECT * FROM menu_path  WHERE path_url = ?", {"PO"}},
        {"pairs_alone", Json::object(), true, {.equalColumns = Pairs{{"a", "b"}, {"c", "d"}}},
         "SELECT * FROM menu_path  WHERE A = B AND C = D", Json::array()},
        {"nothing", Json::object(), false, {}, "SELECT * FROM menu_path ", Json::array()},
        {"limit_and_page_zero", Json::object(), false, {.limit = 10, .offset = 0},
         "SELECT * FROM menu_path  LIMIT 10 OFFSET  0", Json::array()},
    };
    for (const auto& c : cases) {
        auto query = buildColumnSearchQuery(c.values, "menu_path", c.exactMatch, c.options);
        ASSERT_TRUE(query) << c.name;
        EXPECT_EQ(query->sql, c.sql) << c.name;
        // An unset args field would be JSON null, whereas an empty argument list converts to an
        // empty array, so null is compared as an empty array.
        EXPECT_EQ(Json(query->args), c.args.is_null() ? Json::array() : c.args) << c.name;
    }
}

}  // namespace
}  // namespace plexar
