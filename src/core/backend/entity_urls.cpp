/*
 * Builds collection and search addresses out of a host, a prefix and an entity path, with the
 * differences between back-ends read from the profile and methods of backendSystemOf(type).
 * getFullEntityUrl does the assembly; getEntitySearchUrl calls it and adjusts the result, and
 * getLovSearchUrl adds a row-limited query to that. A missing host or path travels up through
 * these calls as an empty optional. The paging functions work on path text alone and need no
 * instance or definition.
 */
#include "backend/entity_urls.h"

#include "definition/app_instance.h"
#include "backend/backend_system.h"
#include "definition/entity_definition.h"
#include "session/session_state.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_replace.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The definition's alternate host wins, but only for a type whose profile accepts one; otherwise
// the instance's host is used. Both leave with a closing slash, so the parts can be put behind
// them.
std::optional<std::string> hostFor(const AppInstance* instance, const EntityDefinition* definition)
{
    if (definition && StringExtension::isNotNull(definition->alternateHost) &&
        backendSystemOf(definition->entityType).profile().address.takesAlternateHost)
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
    // Here the given path is either absent or empty, and the difference matters: getFullEntityUrl
    // returns nothing for an absent path but still builds a URL for an empty one.
    return given;
}

}  // namespace

// A text that already ends in "/" is unchanged, and an empty text becomes "/".
std::string withTrailingSlash(std::string text)
{
    if (!text.ends_with('/'))
        text += '/';
    return text;
}

std::optional<std::string> applicationBasePath(const AppInstance* instance)
{
    if (!instance || !instance->application ||
        !StringExtension::isNotNull(instance->application->basePath))
        return std::nullopt;
    return *instance->application->basePath + "/";
}

// Tries the forms in a fixed order: local table, module form of the definition, module form of the
// options, plain URL. The definition's module therefore wins over the one in the options, and
// dontUseEntityModule switches off both.
std::optional<std::string> EntityUrls::getFullEntityUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                         const EntityDefinition* definition,
                                                         const EntityUrlOptions& options)
{
    const BackendSystem& system = backendSystemOf(definition ? definition->entityType : std::nullopt);
    // Either type being local is enough, and the test comes before the host check because a table
    // needs no host.
    if (system.profile().address.localTable || backendSystemOf(options.entityType).profile().address.localTable)
        return options.entityPath;  // a local entity is a table, not a URL
    const std::optional<std::string> host = hostFor(instance, definition);
    const std::optional<std::string> path = entityPathFor(definition, options.entityPath);
    if (!host || !path)
        return std::nullopt;
    // Built up front because several branches below fall back to it.
    const std::string plainUrl = joinUrl({*host, getPathPreFix(definition, instance), *path});

    if (definition && StringExtension::isNotNull(definition->entityModule) &&
        !options.dontUseEntityModule) {
        // Without a type there is no system to ask for a module form, so the module is ignored.
        if (!definition->entityType)
            return plainUrl;
        const EntityUrlParts parts{*host, *definition->entityModule, getPathPreFix(definition), *path};
        std::optional<std::string> url = system.moduleFormUrl(settings, parts, instance);
        // A system that has only the module form must report the missing URL; for the others the
        // plain URL takes its place.
        if (url || system.profile().address.moduleFormOnly)
            return url;
        return plainUrl;
    }
    // Reached when the definition has no module or modules are switched off. The module in the
    // options counts only together with a type in the options.
    if (!options.entityType || !StringExtension::isNotNull(options.entityModule) ||
        options.dontUseEntityModule)
        return plainUrl;
    const EntityUrlParts parts{*host, *options.entityModule, getPathPreFix(definition), *path};
    // An empty result is returned as it is, with no fall back to the plain URL, unlike the
    // definition's branch above.
    return backendSystemOf(options.entityType).moduleFormUrl(settings, parts, instance);
}

// With a typed definition the system decides and may be handed a null instance, as the module
// forms above do. Otherwise the application's base path is used, or empty text when there is none.
std::string EntityUrls::getPathPreFix(const EntityDefinition* definition, const AppInstance* appInstance)
{
    if (!definition || !definition->entityType)
        return applicationBasePath(appInstance).value_or("");
    return backendSystemOf(definition->entityType).pathPrefix(*definition, appInstance);
}

std::optional<std::string> EntityUrls::getEntitySearchUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                           const EntityDefinition* definition,
                                                           std::optional<std::string> entityPath)
{
    const AddressRules& address =
        backendSystemOf(definition ? definition->entityType : std::nullopt).profile().address;
    // A fixed search path replaces the entity's own path altogether, so the entityPath argument
    // has no effect for such a system.
    if (!address.searchPath.empty())
        return getFullEntityUrl(settings, instance, definition, {.entityPath = std::string(address.searchPath)});
    std::optional<std::string> url = getFullEntityUrl(settings, instance, definition, {.entityPath = entityPath});
    if (url && address.searchesAtQuery) {
        // The path is chosen by the same rule as in getFullEntityUrl, so that the text looked for
        // is the one the URL was built with. For the path "/Account" the search is for
        // "sobjects/Account", and a URL ending in that then ends in "query".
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
    const BackendProfile& profile = backendSystemOf(definition->entityType).profile();
    // The plus signs stand for spaces in the query string. For the path "Account" the added text
    // is "?", the select text, "Account+", the page-size word and "+200".
    if (profile.paging.inQueryText)
        *url += "?" + std::string(profile.queryLanguage.select) + path + "+" +
                std::string(profile.queryLanguage.pageSizeWord) + "+" + std::to_string(kListRowLimit);
    return url;
}

std::string EntityUrls::getQueryLimit(std::optional<EntityType> type)
{
    return std::string(backendSystemOf(type).profile().paging.pageSizeKey);
}

std::string EntityUrls::getQueryOffset(std::optional<EntityType> type)
{
    return std::string(backendSystemOf(type).profile().paging.offsetKey);
}

std::string EntityUrls::getPathWithQueryLimit(std::string_view path, std::optional<EntityType> type,
                                              std::int64_t rows)
{
    std::string limited(path);
    if (backendSystemOf(type).profile().paging.inQueryText)
        return limited;
    // With the key "limit" and 50 rows, "items" becomes "items?limit=50" and "items?a=1" becomes
    // "items?a=1&limit=50".
    limited += limited.find('?') == std::string::npos ? "?" : "&";
    limited += getQueryLimit(type) + "=" + std::to_string(rows);
    return limited;
}

std::string EntityUrls::getPathWithLimitAndOrderBy(std::string_view path, std::optional<EntityType> type,
                                                    std::optional<std::string_view> orderField, std::int64_t rows)
{
    std::string limited = getPathWithQueryLimit(path, type, rows);
    // The "&" relies on the limit having been added just before, which guarantees a "?" in the
    // path. A profile that orders by parameter must therefore not also page in the query text.
    if (orderField && backendSystemOf(type).profile().paging.ordersByParameter)
        limited += "&orderBy=" + percentEncode(*orderField);
    return limited;
}

}  // namespace plexar
