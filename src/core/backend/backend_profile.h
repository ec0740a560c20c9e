#pragma once
// The rules of one back-end system, looked up once by its entity type: how a search is
// written and paged, how a list of values reads its pages, and where a reply keeps
// its rows. Callers ask the profile
// instead of branching on the type, so adding or mending a system means changing its
// profile alone (and its REST dialect, backend/rest_service.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "util/enums.h"

namespace plexar {

// Which first page a search writes and which reader takes the rows of its reply.
enum class SearchDialect { oracleCloud, oracleSimilar, sapCloud, dynamics, serviceNow, salesForce, quickBooks, erp };

// The language the search criteria are written in.
enum class FilterText { oracleSimilar, odata, serviceNow, queryLanguage };

// How a page of a list of values carries its criteria and its paging.
enum class LovPaging {
    oracleQuery,      // "?q=<criteria>", then the page-size and offset parameters
    filterParameter,  // "?<filter key>=<criteria>", then the page-size and offset parameters
    queryWords,       // the page-size and offset words inside the query text
};

struct SearchRules {
    SearchDialect dialect = SearchDialect::erp;
    FilterText filterText = FilterText::oracleSimilar;
    std::string_view filterKey;     // the URL parameter of the criteria: "q", "$filter", ...
    std::size_t shortestFilter = 0;  // a criteria text shorter than this sends no filter
};

struct PagingRules {
    std::string_view pageSizeKey;  // "limit", "$top", ...
    std::string_view offsetKey;    // "offset", "$skip", ...
    bool inQueryText = false;      // the paging words are clauses of the query text: "+OFFSET+40"
    std::int64_t firstPosition = 0;  // the position written for the first row
    bool ordersByParameter = false;  // a row order is asked with "&orderBy=<field>"
};

// The query language of the systems that are searched with a SELECT in the URL.
struct QueryLanguageRules {
    std::string_view select;        // "<parameter>=SELECT+...+from+", the object's name follows
    bool escapesQuotes = false;     // criteria quotes travel as "%27"
    std::string_view pageSizeWord;  // the page-size clause of a list of values: "LIMIT", ...
    std::string_view firstPageSize;  // what precedes the page size of a search's first page
    std::string_view firstPageTail;  // what follows it
};

// Where the rows of a reply sit.
enum class RowsPlace {
    member,       // under `rowsKey`; the reply itself without one or when the key is missing
    odataEnvelope,  // under "d" then "results", else under "value", else under "items"
    queryResponse,  // the one list inside "QueryResponse"
};

struct ReplyRules {
    RowsPlace rowsPlace = RowsPlace::member;
    std::string_view rowsKey;    // "items", "value", ...; empty: the reply itself
    bool holdsRestRows = false;  // the rows are unwrapped from the reply before they are shown
    std::string_view hiddenField;  // the field of every record that no form shows
};

struct BackendProfile {
    SearchRules search;
    PagingRules paging;
    QueryLanguageRules queryLanguage;
    LovPaging lovPaging = LovPaging::oracleQuery;
    ReplyRules reply;
};

// The profile of the back-end system of `type`; the maker's ERP's for no type and for the
// types that are no back-end system.
const BackendProfile& backendProfileOf(std::optional<EntityType> type);

}  // namespace plexar
