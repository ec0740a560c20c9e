#pragma once
// What the program does with saved searches: load one with its menu path and entity
// definition, run it again, find the one that feeds the notification icon, and list those
// of a module. Used on the core worker only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "definition/saved_search_result.h"
#include "search/search_result_service.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

struct LoadedSavedSearch {
    SavedSearchResult savedSearch;
    std::shared_ptr<const MenuPath> menuPath;                   // none when the path is gone
    std::shared_ptr<const EntityDefinition> entityDefinition;  // the path's, with its form fields
};

// Reads the saved search's menu path and takes its entity definition with the path's form
// fields; a saved search whose path is gone comes back without them. Fails when the path
// or its fields cannot be read.
Result<LoadedSavedSearch> loadSavedSearch(const LocalDataRepository& data, SavedSearchResult savedSearch);

inline constexpr std::string_view kSavedSearchPathGone = "No elements found";

// Runs a loaded saved search again, its page size its `queryLimit` as pageSizeOf reads it
// (20 without one above 0, at most kMaxPageSize). A local entity gives the first page of
// its table; the saved URL and offset are not used. A back-end entity's saved URL is
// fetched from the server, never from the result cache. The instance's credentials go
// only to its own host: a saved URL whose scheme, host and port are neither the
// instance's nor the path's alternate host is refused, and so is one that has no origin
// (backend/request_origin.h). Fails when the menu path is gone.
Result<std::shared_ptr<SearchResultService>> runSavedSearch(const SearchParts& parts, const LoadedSavedSearch& loaded);

// The first saved search flagged for notification (1, "1" or "true") whose menu path
// exists, loaded; none when there is none.
Result<std::optional<LoadedSavedSearch>> notificationSavedSearch(const LocalDataRepository& data);

// The saved searches of the module's menu paths of the application; every saved search
// when either is missing.
Result<std::vector<SavedSearchResult>> savedSearchesOf(const LocalDataRepository& data,
                                                       const std::optional<std::string>& moduleName,
                                                       const std::optional<std::string>& applicationCode);

// "No results found", " for <module>" when there is a module, then " .".
std::string noSavedSearchesText(const std::optional<std::string>& moduleName);

}  // namespace plexar
