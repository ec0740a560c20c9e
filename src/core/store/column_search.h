#pragma once
// Builds the query of a column search: a WHERE clause from column values, from
// search criteria or from pairs of equal columns, and the paging suffix. Every
// typed value becomes a bound parameter; the column names it writes into the text
// are listed so the caller can check them against the live schema.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/search_criteria.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct ColumnSearchOptions {
    std::optional<std::map<std::string, std::string>> equalColumns = {};  // a = b pairs
    std::optional<int> limit = {};
    std::optional<int> offset = {};  // page number, counted from 0; needs a limit
    std::optional<std::vector<SearchCriteria>> searchCriteriaList = {};
};

struct ColumnSearchQuery {
    std::string sql;
    std::vector<Json> args;              // bound in order
    std::vector<std::string> columns;    // every column name written into `sql`
};

// `values` is an object of column -> text or null; ignored when criteria are given.
Result<ColumnSearchQuery> buildColumnSearchQuery(const Json& values, std::string_view tableName,
                                                 bool exactMatch,
                                                 const ColumnSearchOptions& options);

}  // namespace plexar
