/*
 * Builds the URL that reads an entity's rows in one request and wraps it in a search service that
 * has not run yet. allRowsSearch refuses a missing definition, lets allRowsUrl pick the way to
 * build the URL, and creates the service only once that succeeded.
 */
#include "output/all_rows_search.h"

#include "backend/entity_urls.h"
#include "backend/search_query.h"

namespace plexar {

Result<std::string> allRowsUrl(const GlobalSettings& settings, const LoginState& logins,
                               const EntityDefinition& definition, const std::optional<AppInstance>& instance,
                               std::optional<std::string> entityPath, std::int64_t limit)
{
    // A copy, so that another path can be put in without touching the caller's definition; both
    // ways below read the path from it. An empty entityPath counts as none given.
    EntityDefinition searched = definition;
    if (entityPath && !entityPath->empty())
        searched.entityPath = std::move(entityPath);
    if (firstPageCollectsCriteria(searched.entityType)) {
        const std::vector<SearchCriteria> noCriteria;
        // Every row of the entity, from its first page.
        const PageState entityPage{.pageUrl = searched.entityPath, .currentPage = 0};
        auto page = firstPageOf({settings, logins, searched, instance, noCriteria, limit, entityPage});
        if (!page)
            return Error{page.error()};
        // This URL is returned as it is: the limit already went into firstPageOf, so none is
        // appended.
        return page->fullSearchUrl;
    }
    const auto url = EntityUrls::getFullEntityUrl(settings, instance ? &*instance : nullptr,
                                                   &searched, {.entityPath = searched.entityPath});
    if (!url)
        return Error{"No URL to read " + searched.entityPath.value_or("this entity")};
    // The "?" starts the query here, so the entity URL is expected to come without one. A limit of
    // 500 ends the result in "=500".
    return *url + "?" + EntityUrls::getQueryLimit(searched.entityType) + "=" + std::to_string(limit);
}

Result<std::shared_ptr<SearchResultService>> allRowsSearch(const SearchParts& parts,
                                                           std::shared_ptr<const EntityDefinition> definition,
                                                           std::optional<AppInstance> instance,
                                                           std::optional<std::string> entityPath,
                                                           std::int64_t limit)
{
    if (!definition)
        return Error{"The menu path has no entity definition"};
    // Reads the definition and the instance, so it has to come before both are moved into the
    // service below.
    auto url = allRowsUrl(parts.backend.settings, parts.backend.logins, *definition, instance, std::move(entityPath),
                          limit);
    if (!url)
        return Error{url.error()};
    auto service = std::make_shared<SearchResultService>(parts, *url, limit, 0, std::move(instance));
    service->searchResult->entityDefinition = std::move(definition);
    return service;
}

}  // namespace plexar
