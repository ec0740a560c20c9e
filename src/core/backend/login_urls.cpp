/*
 * Joins entity paths to the hosts of the current logins. The general functions pass the question
 * to the backend system of the entity's type, while the Oracle Cloud, SAP and plain host variants
 * build the URL here from the login's host. A part that is needed but not set gives no URL instead
 * of a partial one.
 */
#include "backend/login_urls.h"

#include "backend/backend_system.h"
#include "util/string_extension.h"
#include "util/url_join.h"

namespace plexar {

namespace {

bool isSetText(std::optional<std::string_view> text)
{
    return text && StringExtension::isNotNull(*text);
}

}  // namespace

std::optional<std::string> getEntityFullURL(const LoginState& logins, std::optional<std::string_view> module,
                                            std::string_view path, std::optional<EntityType> entityType)
{
    return backendSystemOf(entityType).entityUrlOnLogin(logins, module, path);
}

std::optional<std::string> getOracleCloudBaseApi(const LoginState& logins)
{
    const auto login = logins.getLoginSession(EntityType::oracleCloud);
    // A login can exist without an instance, and then there is no base path either.
    if (!login || !login->instance)
        return std::nullopt;
    return login->instance->baseApi;
}

std::optional<std::string> getEntityFullURLForSAP(const LoginState& logins, std::optional<std::string_view> module,
                                                  std::string_view path)
{
    const auto host = logins.getHostDetails(EntityType::sapHanaCloud);
    if (!isSetText(host))
        return std::nullopt;
    // A missing module is passed on as an empty part and does not prevent the URL, whereas
    // oracleCloudResourceUrl gives none without a module.
    return joinUrl({*host, isSetText(module) ? *module : std::string_view(), path});
}

std::optional<std::string> oracleCloudResourceUrl(const LoginState& logins, std::optional<std::string_view> module,
                                                  std::string_view path)
{
    const auto host = logins.getHostDetails(EntityType::oracleCloud);
    const auto baseApi = getOracleCloudBaseApi(logins);
    if (!isSetText(host) || !isSetText(baseApi) || !isSetText(module))
        return std::nullopt;
    return joinUrl({*host, *module, "resources", *baseApi, path});
}

std::optional<std::string> urlOnLoginHost(const LoginState& logins, EntityType type, std::string_view path)
{
    const auto host = logins.getHostDetails(type);
    if (!isSetText(host))
        return std::nullopt;
    return joinUrl({*host, path});
}

std::optional<std::string> findEntityDefinitionURL(const LoginState& logins, const EntityDefinition& entityDefinition,
                                                   std::optional<std::string_view> url,
                                                   std::optional<std::string_view> module)
{
    if (!url)
        return std::nullopt;
    if (url->starts_with("http://") || url->starts_with("https://"))
        return std::string(*url);
    return backendSystemOf(entityDefinition.entityType).probeUrlOnLogin(logins, module, *url);
}

std::optional<std::string> getFullUrlForEntity(const LoginState& logins, const EntityDefinition& entityDefinition,
                                               const PageState& page)
{
    // A page without a URL gives none, through the first check of findEntityDefinitionURL.
    return findEntityDefinitionURL(logins, entityDefinition, page.pageUrl, page.module);
}

}  // namespace plexar
