#pragma once
// The one entry through which every search runs and pages: the search button, the result
// screen's page buttons, saved searches, dashboards and reports make a service for a URL
// and ask it for its page. Pages of back-ends are answered from the session's result
// cache (SearchResultCache, keyed by the full URL) when it holds them,
// else fetched by the dialect of the entity's type and kept when the back-end answered;
// local pages are read from the store every time. A page change makes a new service.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "backend/search_result.h"
#include "search/search_result_repository.h"
#include "util/result.h"

namespace plexar {

class LoginState;

// The last logged-in instance of the menu path's application: whose back-end a search of
// the path asks when no instance was given.
std::optional<AppInstance> instanceOfApplication(const LoginState& logins, const MenuPath& menuPath);

class SearchResultService {
public:
    // `parts`: the logins, back-end clients and result cache the searches use.
    SearchResultService(SearchParts parts, std::optional<std::string> url, std::optional<std::int64_t> limit,
                        std::int64_t offset, std::optional<AppInstance> appInstance = std::nullopt);

    std::shared_ptr<SearchResult> searchResult;
    SearchResultRepository searchResultRepository;
    std::optional<AppInstance> appInstance;

    // The page of the result's fullSearchUrl: the cached one unless `fetchFromServer`,
    // else fetched. Without an instance, `menuPath` names it: the last logged-in instance
    // of the path's application code. Fails when the result has no entity definition.
    Result<std::shared_ptr<SearchResult>> getSearchResult(bool fetchFromServer = false,
                                                          const MenuPath* menuPath = nullptr);
    // A new service holding the page before or after this one, with this one's instance
    // and definition; a page seen before comes from the cache. Fails without a URL.
    Result<std::shared_ptr<SearchResultService>> startSearchResultsForCloud(bool previous);
    // A new service of a collection on the login that serves saved searches' pages
    // (the ERP's, SystemRoles::reachesErp in backend/default_systems.h), filtered by the
    // definition's filled element values ("<name>=<value>;"), at `limit` rows from
    // `offset`. Fails without that login or the definition's module and path.
    Result<std::shared_ptr<SearchResultService>> startCloudSearchResults(std::int64_t limit, std::int64_t offset);
    // This service after a local search of page `offset` (below 0: the first), with the
    // result's criteria. A store failure leaves the result as it was, with the reason.
    SearchResultService& getLocalSearchResult(std::shared_ptr<const EntityDefinition> entityDefinition,
                                              std::int64_t limit, std::int64_t offset = 0);

private:
    std::shared_ptr<SearchResult> fetch();
    void useResult(std::shared_ptr<SearchResult> result);

    SearchParts _parts;
};

}  // namespace plexar
