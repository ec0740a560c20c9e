#pragma once
// One page of a search: the URL it was made with, the URL requested (the key of the
// result cache), the rows and what the back-end said about paging or failure. Made by a
// SearchResultService, filled once by a fetch, then shared through the result cache; a
// page change makes a new result instead of changing this one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/entity_definition.h"
#include "store/search_criteria.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct SearchResult {
    // Both URLs are `searchUrl`; the display type LIST; no rows and no message.
    SearchResult(std::int64_t offset, std::optional<std::string> searchUrl,
                 std::optional<std::int64_t> limit = std::nullopt);

    std::optional<std::string> searchUrl;
    std::optional<std::string> fullSearchUrl;
    std::optional<Json> items;  // a list of rows; absent until a fetch unpacked some
    std::optional<std::int64_t> count;
    std::optional<bool> hasMore;
    std::optional<std::int64_t> limit;
    std::int64_t offset = 0;  // what it counts depends on the back-end
    std::optional<Json> links;
    std::optional<std::string> errorMessage;
    // Shared with the search screen and the form engine; a fetch may add the element
    // names a back-end requires.
    std::shared_ptr<const EntityDefinition> entityDefinition;
    std::optional<std::vector<SearchCriteria>> searchCriteriaList;
    SearchResultDisplayType searchResultDisplayType = SearchResultDisplayType::LIST;
    // The back-end answered: a 200 whose reply was read, or a 400 refusal. Only such
    // results are kept in the result cache; a failed exchange is asked again next time.
    bool answered = false;

    // Rows that are present and not empty.
    bool hasRows() const { return items && items->is_array() && !items->empty(); }
};

}  // namespace plexar
