#pragma once
// The saved search that a result page is stored as: the page's own URL, its paging
// parameter included, so that running it again asks for the same page.
#include <cstdint>
#include <optional>
#include <string>

#include "definition/saved_search_result.h"
#include "backend/search_result.h"

namespace plexar {

SavedSearchResult savedSearchOfPage(const SearchResult& page, std::string name, std::string code,
                                    std::optional<std::int64_t> menuPathId);

}  // namespace plexar
