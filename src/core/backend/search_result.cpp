/*
 * Starts a search result, copying the URL into searchUrl before the parameter is moved into
 * fullSearchUrl, an order set by the struct's member order.
 */
#include "backend/search_result.h"

namespace plexar {

SearchResult::SearchResult(std::int64_t offset, std::optional<std::string> searchUrl,
                           std::optional<std::int64_t> limit)
    : searchUrl(searchUrl), fullSearchUrl(std::move(searchUrl)), limit(limit), offset(offset)
{
}

}  // namespace plexar
