/*
 * Builds request URLs from the host of a stored login, a module and an entity path. The back-end
 * profile of the entity type selects one of three layouts: host and path, host with optional
 * module and path, or host, module, "resources", base path and path. Entity requests go by the
 * profile's entityRoot, while definition probes go by its probeRoot and may add a limit of one
 * row. When a required part is absent the result is nullopt, never a partial URL.
 */
#include "session/login_urls.h"

#include "definition/backend_profile.h"
#include "util/string_extension.h"
#include "util/url_join.h"

namespace plexar {

namespace {

// An absent value and a text that isNotNull rejects both count as missing; callers dereference
// their optionals only after this check.
bool isSetText(std::optional<std::string_view> text)
{
    return text && StringExtension::isNotNull(*text);
}

// The Oracle Cloud session's host and base path, when both are known.
struct OracleCloudRoot {
    std::string host;
    std::string baseApi;
};

std::optional<OracleCloudRoot> oracleCloudRoot(const LoginState& logins)
{
    auto host = logins.getHostDetails(EntityType::oracleCloud);
    auto baseApi = logins.getOracleCloudBaseApi();
    if (!isSetText(host) || !isSetText(baseApi))
        return std::nullopt;
    return OracleCloudRoot{std::move(*host), std::move(*baseApi)};
}

}  // namespace

std::optional<std::string> getEntityFullURL(const LoginState& logins, std::optional<std::string_view> module,
                                            std::string_view path, std::optional<EntityType> entityType)
{
    // The entity type only selects the layout. The host then comes from the session of the fixed
    // type named in each branch, which may differ from entityType.
    const EntityRoot entityRoot = backendProfileOf(entityType).links.entityRoot;
    if (entityRoot == EntityRoot::similarHost) {
        const auto host = logins.getHostDetails(EntityType::oracleCloudSimilar);
        if (!isSetText(host))
            return std::nullopt;
        return joinUrl({*host, path});
    }
    if (entityRoot == EntityRoot::sapCloudHost)
        return getEntityFullURLForSAP(logins, module, path);
    // Every remaining root takes this layout, and here a missing module means no URL.
    const auto root = oracleCloudRoot(logins);
    if (!root || !isSetText(module))
        return std::nullopt;
    return joinUrl({root->host, *module, "resources", root->baseApi, path});
}

std::optional<std::string> getEntityFullURLForSAP(const LoginState& logins, std::optional<std::string_view> module,
                                                  std::string_view path)
{
    const auto host = logins.getHostDetails(EntityType::sapHanaCloud);
    if (!isSetText(host))
        return std::nullopt;
    // The module is optional here: a missing one is passed to joinUrl as an empty part.
    return joinUrl({*host, isSetText(module) ? *module : std::string_view(), path});
}

std::optional<std::string> findEntityDefinitionURL(const LoginState& logins, const EntityDefinition& entityDefinition,
                                                   std::optional<std::string_view> url,
                                                   std::optional<std::string_view> module)
{
    if (!url)
        return std::nullopt;
    // An absolute address is returned untouched, with no login needed and no row limit added.
    if (url->starts_with("http://") || url->starts_with("https://"))
        return std::string(*url);
    const EntityRoot probeRoot = backendProfileOf(entityDefinition.entityType).links.probeRoot;
    if (probeRoot == EntityRoot::sapCloudHost) {
        const auto probe = getEntityFullURLForSAP(logins, module, *url);
        // %24 is the encoded "$", so the query reads $top=1 and asks for a single record.
        return probe ? std::optional(*probe + "?%24top=1") : std::nullopt;
    }
    if (probeRoot == EntityRoot::similarHost) {
        const auto host = logins.getHostDetails(EntityType::oracleCloudSimilar);
        if (!isSetText(host))
            return std::nullopt;
        // This layout uses neither the module nor a row limit.
        return joinUrl({*host, *url});
    }
    const auto root = oracleCloudRoot(logins);
    if (!root || !isSetText(module))
        return std::nullopt;
    // The base path comes from the session and the limit goes last, as it starts the query string.
    return joinUrl({root->host, *module, "resources", root->baseApi, *url}) + "?limit=1";
}

std::optional<std::string> getFullUrlForEntity(const LoginState& logins, const EntityDefinition& entityDefinition,
                                               const PageState& page)
{
    return findEntityDefinitionURL(logins, entityDefinition, page.pageUrl, page.module);
}

}  // namespace plexar
