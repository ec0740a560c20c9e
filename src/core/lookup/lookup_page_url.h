#pragma once
// The URL of one page of a lookup in the dialect of its back-end: pages of 20 rows, the
// criteria in each back-end's filter parameter, and each dialect's paging parameters.
#include <optional>
#include <string>
#include <vector>

#include "store/search_criteria.h"
#include "util/enums.h"

namespace plexar {

inline constexpr int kLookupPageSize = 20;

// `pageNo` counts from 0. Salesforce and QuickBooks send no criteria: their lookup path
// is a complete query, which the paging clauses extend (blanks written as "+").
std::string lookupPageUrl(std::optional<EntityType> type, std::string baseUrl,
                          const std::vector<SearchCriteria>& criteria, int pageNo);

}  // namespace plexar
