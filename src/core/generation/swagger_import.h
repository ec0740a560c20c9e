#pragma once
// Builds the configuration of an outside accounting service (application code
// "VismaAccounting") from the Swagger 2.0 description it publishes at
// "<base>/swagger/docs/v2": one menu path per list resource, one form field per property
// of the resource's definition, and one child path per array property that refers to
// another definition. Every run inserts new rows. The description is kept in the
// session's reply cache only when it was a 200 that decoded as a description, and a
// kept one serves later runs.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;
class ReplyCaches;
class HttpTransport;

inline constexpr std::string_view kSwaggerApplicationCode = "VismaAccounting";

struct SwaggerImportOutcome {
    std::size_t paths = 0;
    std::size_t fields = 0;
};

// The unsaved paths of a decoded description, resources first, then their array
// children; fails on a malformed part.
Result<std::vector<MenuPath>> swaggerMenuPaths(const Json& description, const std::vector<NavigationGroup>& groups);

// The whole import; the base address must be https (or plain http to this machine).
Result<SwaggerImportOutcome> createSwaggerMenus(ReplyCaches& caches, DbConnection& database,
                                                HttpTransport& transport, const std::optional<std::string>& baseUrl);

}  // namespace plexar
