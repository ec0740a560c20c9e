/*
 * Serves pages of search rows: a page is looked up in the session cache by its full URL, fetched
 * through the repository when it is not there, and stored only if the back-end answered. Service
 * and repository share one result object, which a cache hit, a fetch and a local search replace on
 * both sides at once. The definition has to be on the result before getSearchResult runs, so the
 * methods that make another service set it first. A failed fetch is no Error here; it comes back
 * as a result with its message.
 */
#include "search/search_result_service.h"

#include "backend/backend_system.h"
#include "backend/default_systems.h"
#include "backend/search_query.h"
#include "search/search_paging.h"
#include "session/search_result_cache.h"
#include "util/percent_encoding.h"

namespace plexar {
namespace {

// "<name>=<value>;" for every element whose value is filled.
std::string filledElements(const EntityDefinition& definition)
{
    // For elements A=1, B empty and C=2 the text is "A=1;C=2;". Only the value is percent-encoded;
    // the name goes in as it is.
    std::string text;
    for (const auto& [name, value] : givenElementValues(definition))
        if (!value.empty())
            text += name + "=" + percentEncode(value) + ";";
    return text;
}

}  // namespace

std::optional<AppInstance> instanceOfApplication(const LoginState& logins, const MenuPath& menuPath)
{
    std::optional<AppInstance> found;
    // The loop runs on after a match, so a later session of the same application replaces an
    // earlier one; sessions that are not an AppInstance are passed over.
    for (const ActiveSession& session : logins.activeSessions())
        if (const auto* instance = std::get_if<AppInstance>(&session);
            instance && instance->applicationCode == menuPath.applicationCode)
            found = *instance;
    return found;
}

// Members are initialised in the order of their declaration: searchResult before the repository
// that shares it, and _parts last, so that `parts` is moved from only after the repository was
// given it.
SearchResultService::SearchResultService(SearchParts parts, std::optional<std::string> url,
                                         std::optional<std::int64_t> limit, std::int64_t offset,
                                         std::optional<AppInstance> appInstance)
    : searchResult(std::make_shared<SearchResult>(offset, std::move(url), limit)),
      searchResultRepository(parts, searchResult),
      appInstance(std::move(appInstance)),
      _parts(std::move(parts))
{
}

void SearchResultService::useResult(std::shared_ptr<SearchResult> result)
{
    searchResult = std::move(result);
    searchResultRepository.searchResult = searchResult;
}

Result<std::shared_ptr<SearchResult>> SearchResultService::getSearchResult(bool fetchFromServer,
                                                                           const MenuPath* menuPath)
{
    if (!searchResult->entityDefinition)
        return Error{"The search has no entity definition"};
    // An instance already set wins over the menu path. One found here stays on the service, so
    // startSearchResultsForCloud hands it on to the next page.
    if (!appInstance && menuPath)
        appInstance = instanceOfApplication(_parts.backend.logins, *menuPath);
    searchResultRepository.appInstance = appInstance;
    // Copied because useResult replaces the result; the page is stored under the same key it was
    // looked up by.
    const std::string url = searchResult->fullSearchUrl.value_or("");
    SearchResultCache& cache = _parts.cache;
    if (!fetchFromServer)
        if (auto cached = cache.find(url)) {
            useResult(std::move(cached));
            return searchResult;
        }
    useResult(fetch());
    // A forced fetch is stored too, so later calls find the newer page. A result that is not
    // `answered` stays out, and the next call asks again.
    if (searchResult->answered)
        cache.store(url, searchResult);
    return searchResult;
}

std::shared_ptr<SearchResult> SearchResultService::fetch()
{
    return searchResultRepository.findSearchResults(appInstance);
}

Result<std::shared_ptr<SearchResultService>> SearchResultService::startSearchResultsForCloud(bool previous)
{
    if (!searchResult->fullSearchUrl)
        return Error{"The search page has no URL"};
    const auto& definition = searchResult->entityDefinition;
    const PageRequest page = otherPage(*searchResult->fullSearchUrl, searchResult->offset, searchResult->limit,
                                       previous, definition ? definition->entityType : std::nullopt);
    auto service = std::make_shared<SearchResultService>(
        _parts, page.url, searchResult->limit.value_or(kDefaultPageSize), page.offset, appInstance);
    service->searchResult->entityDefinition = definition;
    service->searchResult->searchCriteriaList = searchResult->searchCriteriaList;
    if (auto fetched = service->getSearchResult(); !fetched)
        return Error{fetched.error()};
    return service;
}

Result<std::shared_ptr<SearchResultService>> SearchResultService::startCloudSearchResults(std::int64_t limit,
                                                                                         std::int64_t offset)
{
    offset = std::max<std::int64_t>(offset, 0);
    const auto& definition = searchResult->entityDefinition;
    const LoginState& logins = _parts.backend.logins;
    const EntityType type = typePlaying(&SystemRoles::reachesErp);
    const auto login = logins.getLoginSession(type);
    if (!logins.getHostDetails(type) || !login || !login->instance)
        return Error{"No " + systemNameOf(type) + " login to search"};
    if (!definition || !definition->entityModule || !definition->entityPath)
        return Error{"The entity has no module or path to search"};
    const BackendSystem& system = backendSystemOf(type);
    const auto collection = system.entityUrlOnLogin(logins, definition->entityModule, *definition->entityPath);
    if (!collection)
        return Error{"The " + systemNameOf(type) + " login has no address of the entity to search"};
    const BackendProfile& words = system.profile();
    std::string url = *collection + "?";
    // A filled element gives at least "=", one character and ";", so a size above 1 means that
    // there is one; without any the filter key is left out.
    if (const std::string filter = filledElements(*definition); filter.size() > 1)
        url += std::string(words.search.filterKey) + "=" + filter + "&";
    url += std::string(words.paging.pageSizeKey) + "=" + std::to_string(limit) + "&" +
           std::string(words.paging.offsetKey) + "=" + std::to_string(offset);
    // No instance is passed, so the repository falls back to the login the system searches with,
    // even when this service holds an instance.
    auto service = std::make_shared<SearchResultService>(_parts, url, limit, offset);
    service->searchResult->entityDefinition = definition;
    if (auto fetched = service->getSearchResult(); !fetched)
        return Error{fetched.error()};
    return service;
}

SearchResultService& SearchResultService::getLocalSearchResult(std::shared_ptr<const EntityDefinition> entityDefinition,
                                                               std::int64_t limit, std::int64_t offset)
{
    // The criteria are taken from the result that this call replaces. The empty object counts only
    // when that result has no criteria.
    useResult(searchResultRepository.findLocalSearchResults(std::move(entityDefinition), limit,
                                                            std::max<std::int64_t>(offset, 0), Json::object(),
                                                            searchResult->searchCriteriaList));
    return *this;
}

}  // namespace plexar
