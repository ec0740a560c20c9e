/*
 * Copies a result page's URL, limit, offset and display type into a new saved search under the
 * caller's name and code.
 */
#include "search/saved_search_of_page.h"

#include "util/json_text.h"

namespace plexar {

SavedSearchResult savedSearchOfPage(const SearchResult& page, std::string name, std::string code,
                                    std::optional<std::int64_t> menuPathId)
{
    SavedSearchResult saved;
    saved.savedResultName = std::move(name);
    saved.savedResultCode = std::move(code);
    saved.searchUrl = page.fullSearchUrl;
    saved.queryLimit = page.limit;
    saved.queryOffset = page.offset;
    saved.menuPathId = menuPathId;
    saved.defaultViewType = std::string(toValue(page.searchResultDisplayType));
    // A page without items leaves resultItems unset; a page with an empty list still goes through
    // jsonText.
    if (page.items)
        saved.resultItems = jsonText(*page.items);
    return saved;
}

}  // namespace plexar
