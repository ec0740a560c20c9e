#include "backend/entity_urls.h"

#include "definition/app_instance.h"
#include "definition/backend_profile.h"
#include "definition/entity_definition.h"
#include "session/session_state.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_replace.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

std::string withTrailingSlash(std::string text)
{
    if (!text.ends_with('/'))
        text += '/';
    return text;
}

std::optional<std::string> hostFor(const AppInstance* instance, const EntityDefinition* definition)
{
    if (definition && StringExtension::isNotNull(definition->alternateHost) &&
        backendProfileOf(definition->entityType).address.takesAlternateHost)
        return withTrailingSlash(*definition->alternateHost);
    if (instance && StringExtension::isNotNull(instance->hostName))
        return withTrailingSlash(*instance->hostName);
    return std::nullopt;
}

// The given path unless empty, else the definition's initial path, else its path, else
// the given one as it is.
std::optional<std::string> entityPathFor(const EntityDefinition* definition,
                                         const std::optional<std::string>& given)
{
    if (given && !given->empty())
        return given;
    if (definition && definition->initialEntityPath && !definition->initialEntityPath->empty())
        return definition->initialEntityPath;
    if (definition && definition->entityPath && !definition->entityPath->empty())
        return definition->entityPath;
    return given;
}

// "<base path>/" of the instance's installed application, when it has one.
std::optional<std::string> applicationBasePath(const AppInstance* instance)
{
    if (!instance || !instance->application ||
        !StringExtension::isNotNull(instance->application->basePath))
        return std::nullopt;
    return *instance->application->basePath + "/";
}

std::string quickBooksRealm(const AppInstance& instance, const GlobalSettings& settings)
{
    const Json& loginValues = instance.oauthResponseParameters;
    if (loginValues.is_object() && loginValues.contains("realmId"))
        return percentEncode(textForm(loginValues.at("realmId")));
    return percentEncode(settings.quickBookDefaultCompany);
}

struct UrlParts {
    std::string host;
    std::string module;
    std::string prefix;  // that of the definition alone
    std::string path;
};

// The URL of a system that places a module between host and path; none for the other
// systems and when the system needs the instance and has none.
std::optional<std::string> moduleFormUrl(const GlobalSettings& settings, ModuleUrl form, const UrlParts& parts,
                                         const AppInstance* instance)
{
    switch (form) {
    case ModuleUrl::prefixed:
        return joinUrl({parts.host, parts.prefix, parts.path});
    case ModuleUrl::resources:
        if (!instance)
            return std::nullopt;
        return joinUrl({parts.host, parts.module, "resources", instance->baseApi.value_or(""), parts.prefix,
                        parts.path});
    case ModuleUrl::objects:
        return joinUrl({parts.host, parts.module, "sobjects", parts.prefix, parts.path});
    case ModuleUrl::company:
        if (!instance)
            return std::nullopt;
        return joinUrl(
            {parts.host, parts.module, "company", quickBooksRealm(*instance, settings), parts.prefix, parts.path});
    case ModuleUrl::none:
        break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> EntityUrls::getFullEntityUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                         const EntityDefinition* definition,
                                                         const EntityUrlOptions& options)
{
    const AddressRules& address = backendProfileOf(definition ? definition->entityType : std::nullopt).address;
    if (address.localTable || backendProfileOf(options.entityType).address.localTable)
        return options.entityPath;  // a local entity is a table, not a URL
    const std::optional<std::string> host = hostFor(instance, definition);
    const std::optional<std::string> path = entityPathFor(definition, options.entityPath);
    if (!host || !path)
        return std::nullopt;
    const std::string plainUrl = joinUrl({*host, getPathPreFix(definition, instance), *path});

    if (definition && StringExtension::isNotNull(definition->entityModule) &&
        !options.dontUseEntityModule) {
        if (!definition->entityType)
            return plainUrl;
        const UrlParts parts{*host, *definition->entityModule, getPathPreFix(definition), *path};
        std::optional<std::string> url = moduleFormUrl(settings, address.moduleUrl, parts, instance);
        if (url || address.moduleUrl == ModuleUrl::company)
            return url;
        return plainUrl;
    }
    if (!options.entityType || !StringExtension::isNotNull(options.entityModule) ||
        options.dontUseEntityModule)
        return plainUrl;
    const UrlParts parts{*host, *options.entityModule, getPathPreFix(definition), *path};
    return moduleFormUrl(settings, backendProfileOf(options.entityType).address.moduleUrl, parts, instance);
}

std::string EntityUrls::getPathPreFix(const EntityDefinition* definition, const AppInstance* appInstance)
{
    if (!definition || !definition->entityType)
        return applicationBasePath(appInstance).value_or("");
    const std::optional<std::string>& prefix = definition->pathPreFix;
    switch (backendProfileOf(definition->entityType).address.pathPrefix) {
    case PathPrefix::dataFolder:
        return "data/";
    case PathPrefix::definitionFolder:
        return StringExtension::isNotNull(prefix) ? withTrailingSlash(*prefix) : "";
    case PathPrefix::definitionOrApplication:
        if (StringExtension::isNotNull(prefix))
            return withTrailingSlash(*prefix);
        return applicationBasePath(appInstance).value_or("ebs/");
    case PathPrefix::definitionAsIs:
        return prefix.value_or("");
    case PathPrefix::none:
        break;
    }
    return "";
}

std::optional<std::string> EntityUrls::getEntitySearchUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                           const EntityDefinition* definition,
                                                           std::optional<std::string> entityPath)
{
    const AddressRules& address = backendProfileOf(definition ? definition->entityType : std::nullopt).address;
    if (!address.searchPath.empty())
        return getFullEntityUrl(settings, instance, definition, {.entityPath = std::string(address.searchPath)});
    std::optional<std::string> url = getFullEntityUrl(settings, instance, definition, {.entityPath = entityPath});
    if (url && address.searchesAtQuery) {
        const std::string objectPath = entityPathFor(definition, entityPath).value_or("");
        replaceAll(*url, "sobjects/" + std::string(withoutLeadingSlashes(objectPath)), "query");
    }
    return url;
}

std::optional<std::string> EntityUrls::getLovSearchUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                        const EntityDefinition* definition,
                                                        const std::string& path)
{
    std::optional<std::string> url = getEntitySearchUrl(settings, instance, definition, path);
    if (!url || !definition)
        return url;
    // One page of the 200 rows every list of values reads: Salesforce refuses a
    // FIELDS(ALL) query without a LIMIT of at most 200, and QuickBooks reads its query
    // from "query" (it ignores "q").
    const BackendProfile& profile = backendProfileOf(definition->entityType);
    if (profile.paging.inQueryText)
        *url += "?" + std::string(profile.queryLanguage.select) + path + "+" +
                std::string(profile.queryLanguage.pageSizeWord) + "+" + std::to_string(kListRowLimit);
    return url;
}

std::string EntityUrls::getQueryLimit(std::optional<EntityType> type)
{
    return std::string(backendProfileOf(type).paging.pageSizeKey);
}

std::string EntityUrls::getQueryOffset(std::optional<EntityType> type)
{
    return std::string(backendProfileOf(type).paging.offsetKey);
}

std::string EntityUrls::getPathWithQueryLimit(std::string_view path, std::optional<EntityType> type,
                                              std::int64_t rows)
{
    std::string limited(path);
    if (backendProfileOf(type).paging.inQueryText)
        return limited;
    limited += limited.find('?') == std::string::npos ? "?" : "&";
    limited += getQueryLimit(type) + "=" + std::to_string(rows);
    return limited;
}

std::string EntityUrls::getPathWithLimitAndOrderBy(std::string_view path, std::optional<EntityType> type,
                                                    std::optional<std::string_view> orderField, std::int64_t rows)
{
    std::string limited = getPathWithQueryLimit(path, type, rows);
    if (orderField && backendProfileOf(type).paging.ordersByParameter)
        limited += "&orderBy=" + percentEncode(*orderField);
    return limited;
}

}  // namespace plexar
