#pragma once
// Small parsers of the query languages the back-ends read, for the services the end-to-end
// tests play: each reads a filter as its service reads it, and a service answers the rows
// the parsed conditions select, or refuses (400) what the parser refuses, with its reason.
//
// - Oracle's "q": conditions joined by ";", each <attribute> <operator> <value>; a value is
//   a quoted literal ('...' or "...", the quote doubled inside) or a bare word or number.
// - OData's $filter, V2 (SAP: substringof) and V4 (Dynamics: contains): comparisons, the
//   text functions, and / or / not and parentheses; "and", "or" and the comparison
//   operators need whitespace on both sides, as the grammar says.
// - ServiceNow's encoded query: conditions joined by "^" ("^OR" an alternative, "^NQ" a
//   new query, "^^" a caret inside a value), ORDERBY / ORDERBYDESC.
// - The SELECT statements of Salesforce (SOQL) and QuickBooks: WHERE with string literals
//   whose quote and backslash are escaped by a backslash; each its own paging clauses in
//   its own order (SOQL: LIMIT, OFFSET; QuickBooks: STARTPOSITION, MAXRESULTS).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/json.h"
#include "util/result.h"

namespace plexar::test {

// What a LIKE pattern treats as wildcards beyond "%".
struct LikeRules {
    bool underscore = false;  // "_" stands for any one character
    bool backslash = false;   // "\" makes the next character plain
};

// Whether `text` matches the LIKE pattern: "%" any run of characters, with `rules` for
// "_" and "\".
bool likeMatches(std::string_view text, std::string_view pattern, LikeRules rules);

// A field's value as a service compares it; none for a missing or null value.
using FieldText = std::function<std::optional<std::string>(const Json& row, const std::string& field)>;
// The text form of the row's member; none when it is missing or null.
std::optional<std::string> memberText(const Json& row, const std::string& field);

enum class Comparison {
    equal, notEqual, less, lessOrEqual, greater, greaterOrEqual,
    like, contains, startsWith, endsWith, isNull, notNull,
};

struct Condition {
    std::string field = {};
    Comparison comparison = Comparison::equal;
    std::string value = {};
    LikeRules like = {};
};

// A parsed filter: a condition, or all, any or none of its parts. No parts of `all`
// selects every row.
struct Filter {
    enum class Kind { condition, all, any, negation };
    Kind kind = Kind::all;
    Condition condition{};
    std::vector<Filter> parts{};

    bool selects(const Json& row, const FieldText& text = memberText) const;
    // The fields its conditions name, in the order they come.
    std::vector<std::string> fields() const;
};

// Oracle's "q"; an empty text selects every row.
Result<Filter> readOracleQuery(std::string_view text);

enum class ODataVersion { v2, v4 };
Result<Filter> readODataFilter(std::string_view text, ODataVersion version);

struct EncodedQuery {
    Filter filter;
    std::vector<std::pair<std::string, bool>> order;  // field, descending
};
Result<EncodedQuery> readEncodedQuery(std::string_view text);

enum class SelectDialect { soql, quickBooks };

struct SelectQuery {
    std::string fields;  // the select list as written
    std::string object;
    Filter filter;
    std::optional<std::size_t> limit;   // LIMIT, MAXRESULTS
    std::optional<std::size_t> offset;  // OFFSET; STARTPOSITION less one
};
// The refusal names the word it did not expect: Encountered "LIMIT" at column 31.
Result<SelectQuery> readSelect(std::string_view text, SelectDialect dialect);

}  // namespace plexar::test
