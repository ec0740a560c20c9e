/*
 * Builds the URLs used to reach entities on Oracle Cloud, an Oracle-similar host or SAP HANA
 * Cloud. The entity type's backend profile picks one of these roots, and the host then comes from
 * the session's active instance for that root. Definition lookups use the profile's probe root,
 * plain entity URLs its entity root, so the two may differ for one entity. Nothing here changes
 * the session, and a missing part the chosen layout needs gives nullopt instead of a partial URL.
 */
#include "state/global_states.h"

#include "definition/backend_profile.h"
#include "util/string_extension.h"
#include "util/url_join.h"

namespace plexar {

namespace {

bool isSet(std::optional<std::string_view> text)
{
    // Presence is tested first because dereferencing an empty optional is undefined.
    return text && StringExtension::isNotNull(*text);
}

// The Oracle Cloud session's host and base path, when both are known.
struct OracleCloudRoot {
    std::string host;
    std::string baseApi;
};

// Gives both values or nothing, so callers test one optional before using either part.
std::optional<OracleCloudRoot> oracleCloudRoot(const Session& session)
{
    auto host = GlobalStates::getHostDetails(session, EntityType::oracleCloud);
    auto baseApi = GlobalStates::getOracleCloudBaseApi(session);
    if (!isSet(host) || !isSet(baseApi))
        return std::nullopt;
    return OracleCloudRoot{std::move(*host), std::move(*baseApi)};
}

}  // namespace

std::optional<std::string> GlobalStates::getHostDetails(const Session& session, std::optional<EntityType> entityType,
                                                        const AppInstance* appInstance)
{
    // An instance passed in wins over the entity type and the session's map, and yields its host
    // name without a port.
    if (appInstance)
        return appInstance->hostName;
    if (!entityType)
        return std::nullopt;
    const auto active = session._activeSessionsMap.find(*entityType);
    // An entry can be in the map with no instance set; that counts the same as no active session.
    if (active == session._activeSessionsMap.end() || !active->second.instance)
        return std::nullopt;
    const AppInstance& instance = *active->second.instance;
    // The port is added only when both parts exist: name "h1" with port 8443 gives "h1:8443", name
    // "h1" alone gives "h1", and a missing name gives nullopt even if a port is set.
    if (!instance.hostName || !instance.hostPort)
        return instance.hostName;
    return *instance.hostName + ":" + std::to_string(*instance.hostPort);
}

std::optional<std::string> GlobalStates::getOracleCloudBaseApi(const Session& session)
{
    const auto active = session._activeSessionsMap.find(EntityType::oracleCloud);
    if (active == session._activeSessionsMap.end() || !active->second.instance)
        return std::nullopt;
    return active->second.instance->baseApi;
}

std::optional<std::string> GlobalStates::getEntityFullURL(const Session& session,
                                                          std::optional<std::string_view> module, std::string_view path,
                                                          std::optional<EntityType> entityType)
{
    const EntityRoot entityRoot = backendProfileOf(entityType).links.entityRoot;
    if (entityRoot == EntityRoot::similarHost) {
        const auto host = getHostDetails(session, EntityType::oracleCloudSimilar);
        if (!isSet(host))
            return std::nullopt;
        // This layout has no module part, so `module` is ignored here and may be nullopt.
        return joinUrl({*host, path});
    }
    if (entityRoot == EntityRoot::sapCloudHost)
        return getEntityFullURLForSAP(session, module, path);
    const auto root = oracleCloudRoot(session);
    // The module is a path segment in this layout, so its absence fails the call, unlike on the
    // other two roots.
    if (!root || !isSet(module))
        return std::nullopt;
    return joinUrl({root->host, *module, "resources", root->baseApi, path});
}

std::optional<std::string> GlobalStates::getEntityFullURLForSAP(const Session& session,
                                                                std::optional<std::string_view> module,
                                                                std::string_view path)
{
    const auto host = getHostDetails(session, EntityType::sapHanaCloud);
    if (!isSet(host))
        return std::nullopt;
    // A missing module does not fail the call; an empty part stands in its place between host and
    // path.
    return joinUrl({*host, isSet(module) ? *module : std::string_view(), path});
}

std::optional<std::string> GlobalStates::findEntityDefinitionURL(const Session& session,
                                                                 const EntityDefinition& entityDefinition,
                                                                 std::optional<std::string_view> url,
                                                                 std::optional<std::string_view> module)
{
    if (!url)
        return std::nullopt;
    // An absolute URL is returned as it stands, before the profile or the session is consulted, so
    // it works without an active session and gets no row limit.
    if (url->starts_with("http://") || url->starts_with("https://"))
        return std::string(*url);
    const EntityRoot probeRoot = backendProfileOf(entityDefinition.entityType).links.probeRoot;
    if (probeRoot == EntityRoot::sapCloudHost) {
        const auto probe = getEntityFullURLForSAP(session, module, *url);
        // %24 is the percent-encoded "$", so the query reads $top=1, the OData option that limits
        // the answer to one record.
        return probe ? std::optional(*probe + "?%24top=1") : std::nullopt;
    }
    if (probeRoot == EntityRoot::similarHost) {
        const auto host = getHostDetails(session, EntityType::oracleCloudSimilar);
        if (!isSet(host))
            return std::nullopt;
        return joinUrl({*host, *url});
    }
    const auto root = oracleCloudRoot(session);
    if (!root || !isSet(module))
        return std::nullopt;
    // For host H, module M, base path B and url "items" the parts are H, M, resources, B, items in
    // that order, and the suffix then asks for a single record.
    return joinUrl({root->host, *module, "resources", root->baseApi, *url}) + "?limit=1";
}

std::optional<std::string> GlobalStates::getFullUrlForEntity(const Session& session,
                                                             const EntityDefinition& entityDefinition,
                                                             const PageState& page)
{
    return findEntityDefinitionURL(session, entityDefinition, page.pageUrl, page.module);
}

}  // namespace plexar
