/*
 * Loads stored searches from the local database and runs them again. A search first passes through
 * loadSavedSearch, which attaches the menu path and its entity definition; runSavedSearch needs
 * that definition and branches on whether the entity is a local table. For a back-end entity the
 * instance is settled first, then the saved URL's origin is compared with it, and the fetch comes
 * last. A search whose path is gone still loads and fails only when it is run.
 */
#include "search/saved_search_integrator.h"

#include "backend/backend_system.h"
#include "backend/request_origin.h"
#include "backend/search_fetch.h"
#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "definition/module_records.h"
#include "definition/module_records.h"
#include "search/search_paging.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// The flag is matched as a number and as two texts, so each stored form counts; the inner select
// leaves out searches whose menu path does not exist.
constexpr std::string_view kNotifyingSearches =
    "SELECT saved_search_result.* FROM saved_search_result WHERE menu_path_id IN (SELECT id FROM menu_path)"
    " AND (show_in_notification = 1 OR show_in_notification = '1' OR show_in_notification = 'true')";
// The placeholders stand in the order in which savedSearchesOf passes its values: module name,
// then application code.
constexpr std::string_view kSearchesOfModule =
    "SELECT saved_search_result.* FROM saved_search_result WHERE menu_path_id IN"
    " (SELECT id FROM menu_path WHERE module_name = ? AND application_code = ?)";

// Whether the saved URL goes to the instance's own host or the path's alternate host, read
// as the transport reads it; fails for an address no request may go to.
Result<bool> addressedToInstance(const std::string& url, const AppInstance& instance,
                                 const EntityDefinition& definition)
{
    const auto target = checkedOriginOf(url);
    if (!target)
        return Error{target.error()};
    const auto& alternateHost = definition.alternateHost;
    // Whole origins are compared, not the beginnings of texts, so a host that merely starts with
    // the instance's name does not match.
    return *target == originOfInstance(instance)
           || (StringExtension::isNotNull(alternateHost) && *target == originOf(*alternateHost));
}

}  // namespace

Result<LoadedSavedSearch> loadSavedSearch(const LocalDataRepository& local, SavedSearchResult savedSearch)
{
    LoadedSavedSearch loaded{std::move(savedSearch), nullptr, nullptr};
    const auto& pathId = loaded.savedSearch.menuPathId;
    if (!pathId)
        return loaded;
    // Three outcomes are told apart: a failed read is an error, a missing path or definition gives
    // the search alone, and a found path goes on to its fields.
    auto menuPath = local.findEntityById<MenuPath>(*pathId);
    if (!menuPath)
        return Error{menuPath.error()};
    if (!*menuPath || !(*menuPath)->entityDefinition)
        return loaded;
    auto fields = local.getMenuFields(pathId);
    if (!fields)
        return Error{fields.error()};
    MenuPath& path = **menuPath;
    // The definition is shared and const, so the fields go into a changed copy; when no fields are
    // found it stays as read.
    if (*fields && path.entityDefinition)
        path.entityDefinition = changedCopy(path.entityDefinition, [&](EntityDefinition& copy) {
            copy.formFields = std::make_shared<std::vector<MenuFormField>>(std::move(**fields));
        });
    // path is moved from here, so the definition is taken from the new menu path, and both members
    // point to the same object.
    loaded.menuPath = std::make_shared<const MenuPath>(std::move(path));
    loaded.entityDefinition = loaded.menuPath->entityDefinition;
    return loaded;
}

Result<std::shared_ptr<SearchResultService>> runSavedSearch(const SearchParts& parts, const LoadedSavedSearch& loaded)
{
    if (!loaded.entityDefinition)
        return Error{std::string(kSavedSearchPathGone)};
    const SavedSearchResult& saved = loaded.savedSearch;
    const std::int64_t limit = pageSizeOf(saved.queryLimit);
    if (backendSystemOf(loaded.entityDefinition->entityType).profile().address.localTable) {
        // A local search needs no address, so the service gets an empty one and starts at offset
        // 0.
        auto service = std::make_shared<SearchResultService>(parts, std::string(), limit, 0);
        service->getLocalSearchResult(loaded.entityDefinition, limit, 0);
        return service;
    }
    const std::string url = saved.searchUrl.value_or("");
    auto service = std::make_shared<SearchResultService>(parts, url, limit, 0);
    service->searchResult->fullSearchUrl = url;
    service->searchResult->entityDefinition = loaded.entityDefinition;
    // The instance is settled here, so the one whose host was checked is the one asked.
    std::optional<AppInstance> named =
        loaded.menuPath ? instanceOfApplication(parts.backend.logins, *loaded.menuPath) : std::nullopt;
    service->appInstance = searchInstance(parts.backend.logins, *service->searchResult, named);
    if (service->appInstance) {
        const std::string query = "The saved query \"" + saved.savedResultName.value_or("") + "\"";
        // Both refusals below return before getSearchResult, so a refused search is not fetched;
        // the first carries the reason the address could not be used, the second names the
        // mismatch.
        const auto addressed = addressedToInstance(url, *service->appInstance, *loaded.entityDefinition);
        if (!addressed)
            return Error{query + " was not run: " + addressed.error()};
        if (!*addressed)
            return Error{query + " points at another server than its instance, so it was not run"};
    }
    if (auto fetched = service->getSearchResult(true, loaded.menuPath.get()); !fetched)
        return Error{fetched.error()};
    return service;
}

Result<std::optional<LoadedSavedSearch>> notificationSavedSearch(const LocalDataRepository& data)
{
    const auto flagged = data.getRecordsAsObjectsFromSQL<SavedSearchResult>(kNotifyingSearches);
    if (!flagged)
        return Error{flagged.error()};
    // No flagged search is a normal outcome and gives an empty optional, not an error. The test
    // must also precede front(), which needs at least one element.
    if (flagged->empty())
        return std::optional<LoadedSavedSearch>{};
    auto loaded = loadSavedSearch(data, flagged->front());
    if (!loaded)
        return Error{loaded.error()};
    return std::optional<LoadedSavedSearch>{std::move(*loaded)};
}

Result<std::vector<SavedSearchResult>> savedSearchesOf(const LocalDataRepository& data,
                                                       const std::optional<std::string>& moduleName,
                                                       const std::optional<std::string>& applicationCode)
{
    return moduleRecords<SavedSearchResult>(data, kSearchesOfModule, moduleName,
                                            applicationCode);
}

std::string noSavedSearchesText(const std::optional<std::string>& moduleName)
{
    return noModuleRecordsText("results", moduleName);
}

}  // namespace plexar
