/*
 * Turns a page number into a row offset for the type's back-end system: page 2 starts at offset
 * 40.
 */
#include "lookup/lookup_page_url.h"

#include "backend/backend_system.h"

namespace plexar {

std::string lookupPageUrl(std::optional<EntityType> type, std::string url, const std::vector<SearchCriteria>& criteria,
                          int pageNo)
{
    return backendSystemOf(type).lookupPageUrl(std::move(url), criteria, kLookupPageSize, pageNo * kLookupPageSize);
}

}  // namespace plexar
