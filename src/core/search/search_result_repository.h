#pragma once
// Fills one SearchResult from its back-end: the system's fetch sends the GET of the
// result's fullSearchUrl and unpacks the reply into rows, paging fields or an error
// message; the local search reads a configuration table. A fetch never changes the URL
// and never throws: every failure ends in the result.
//
// A reply other than 200 sets errorMessage to its status and body (a 400 to its body, as
// the back-ends word their refusals there), a failed exchange to the error, a missing
// login to what is missing. A result marks whether the cache may keep it (`answered`).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "backend/search_result.h"
#include "search/search_parts.h"
#include "session/page_state.h"
#include "util/json.h"

namespace plexar {

class SearchResultRepository {
public:
    // `parts`: the back-end clients and local tables the fetches use.
    SearchResultRepository(SearchParts parts, std::shared_ptr<SearchResult> searchResult);

    std::shared_ptr<SearchResult> searchResult;
    std::optional<AppInstance> appInstance;  // copied from the service before each fetch
    std::shared_ptr<PageState> page;  // of the search screen the rows are for, when any

    // Fills the result from the back-end as the system of its definition's type fetches
    // it (BackendSystem::fetchSearchPage), with `instance`, else the repository's, else
    // the login the system searches with.
    std::shared_ptr<SearchResult> findSearchResults(const std::optional<AppInstance>& instance);

    // The rows of the local table the definition's entity path names: at most `limit`
    // rows of page `offset` (counted from 0), filtered by the criteria (by `values` when
    // there are none). Sets the screen page's currentPage to the page plus one.
    // Nothing changes for a path that names no table; a store failure (a table missing
    // from the database, a criterion on a column the table lacks) is the message.
    std::shared_ptr<SearchResult> findLocalSearchResults(std::shared_ptr<const EntityDefinition> entityDefinition,
                                                         std::int64_t limit, std::int64_t offset,
                                                         const Json& values,
                                                         const std::optional<std::vector<SearchCriteria>>& criteria);

private:
    SearchParts _parts;
};

}  // namespace plexar
