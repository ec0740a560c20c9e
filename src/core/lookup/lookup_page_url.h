#pragma once
// The URL of one page of a lookup as its back-end system writes it
// (BackendSystem::lookupPageUrl): pages of 20 rows, the criteria in the system's filter
// parameter, and its paging parameters.
#include <optional>
#include <string>
#include <vector>

#include "store/search_criteria.h"
#include "util/enums.h"

namespace plexar {

inline constexpr int kLookupPageSize = 20;

// `pageNo` counts from 0. A system whose lookup path is a complete query sends no
// criteria: the paging clauses extend the query (blanks written as "+").
std::string lookupPageUrl(std::optional<EntityType> type, std::string baseUrl,
                          const std::vector<SearchCriteria>& criteria, int pageNo);

}  // namespace plexar
