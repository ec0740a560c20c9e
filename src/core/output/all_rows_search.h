#pragma once
// A search of all rows of a menu path's entity in one page, as charts and reports read
// them: one request of up to `limit` rows through the search of the entity's back-end
// (its first-page URL without criteria, its fetch and the session's result cache).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "search/search_result_service.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
class LoginState;

// The URL of the first `limit` rows of the entity at `entityPath` (the definition's own
// path when none is given) on the instance. Back-ends with a search dialect of their own
// use its first page; the others ask the entity's URL with the page-size parameter of its
// type. Fails when the entity has no URL.
Result<std::string> allRowsUrl(const GlobalSettings& settings, const LoginState& logins,
                               const EntityDefinition& definition, const std::optional<AppInstance>& instance,
                               std::optional<std::string> entityPath, std::int64_t limit);

// The service of that URL before it ran, searching with `parts`: the definition set, the
// instance given.
Result<std::shared_ptr<SearchResultService>> allRowsSearch(const SearchParts& parts,
                                                           std::shared_ptr<const EntityDefinition> definition,
                                                           std::optional<AppInstance> instance,
                                                           std::optional<std::string> entityPath,
                                                           std::int64_t limit);

}  // namespace plexar
