#pragma once
// The URLs of entity collections and searches on each back-end type, and their paging.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/enums.h"
#include "util/json.h"
#include "util/uri.h"

namespace plexar {

struct AppInstance;
class GlobalSettings;
class EntityDefinition;

// The most rows one read of a collection asks for: the first page a menu path lists, a
// list of values.
inline constexpr std::int64_t kListRowLimit = 200;

// The named choices of EntityUrls::getFullEntityUrl.
struct EntityUrlOptions {
    bool dontUseEntityModule = false;
    std::optional<std::string> entityModule{};
    std::optional<std::string> entityPath{};  // wins over the definition's paths unless empty
    std::optional<EntityType> entityType{};
};

// The text with a "/" at its end.
std::string withTrailingSlash(std::string text);
// "<base path>/" of the instance's installed application, when it has one.
std::optional<std::string> applicationBasePath(const AppInstance* instance);

class EntityUrls final {
public:
    EntityUrls() = delete;

    // --- Back-end URLs ---
    // Hosts, modules, prefixes and entity paths come from configuration and are used as
    // they are; values from logins and records are percent-encoded where they are inserted.
    // An absent instance or definition is passed as a null pointer.

    // The URL of an entity collection: host + path prefix + entity path, or the module form
    // of the definition's system (BackendSystem::moduleFormUrl: Oracle Cloud's
    // "<module>/resources/<base API>/", Salesforce's "<module>/sobjects/", QuickBooks'
    // "<module>/company/<realm>/", SAP cloud's prefix). The host is the definition's
    // alternate host (never for ServiceNow), else the instance's, with a "/" at its end. A
    // local entity gives the given entity path unchanged. None when there is no host or no
    // entity path, when a QuickBooks form (or a named Oracle Cloud form) has no instance,
    // and for a named type that has no module form.
    static std::optional<std::string> getFullEntityUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                       const EntityDefinition* definition,
                                                       const EntityUrlOptions& options = {});
    // What goes between host and entity path: the installed application's base path (no
    // definition or type), else what the definition's system puts there
    // (BackendSystem::pathPrefix).
    static std::string getPathPreFix(const EntityDefinition* definition,
                                     const AppInstance* appInstance = nullptr);
    // The entity URL; for Salesforce "sobjects/<path>" becomes "query", QuickBooks
    // searches at "<module>/company/<realm>/query".
    static std::optional<std::string> getEntitySearchUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                         const EntityDefinition* definition,
                                                         std::optional<std::string> entityPath = std::nullopt);
    // The search URL with, for Salesforce and QuickBooks, the query that selects the
    // first 200 rows of the path's entity.
    static std::optional<std::string> getLovSearchUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                      const EntityDefinition* definition,
                                                      const std::string& path);

    // --- Paging ---

    // The page-size parameter: "$top", "sysparm_limit", the query clauses "LIMIT " and
    // "MAXRESULTS ", else "limit".
    static std::string getQueryLimit(std::optional<EntityType> type);
    // The offset parameter: "$skip", "sysparm_offset", "OFFSET", "STARTPOSITION", else "offset".
    static std::string getQueryOffset(std::optional<EntityType> type);
    // The path limited to `rows` ("?" or "&" + limit + "=200"); Salesforce and QuickBooks
    // paths unchanged (their limit is a clause of the query).
    static std::string getPathWithQueryLimit(std::string_view path, std::optional<EntityType> type,
                                             std::int64_t rows = kListRowLimit);
    // The limited path, ordered by the field for the Oracle kinds only.
    static std::string getPathWithLimitAndOrderBy(std::string_view path, std::optional<EntityType> type,
                                                  std::optional<std::string_view> orderField,
                                                  std::int64_t rows = kListRowLimit);
};

}  // namespace plexar
