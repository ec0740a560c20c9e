/*
 * Builds the URL of a search's first page in the dialect of the entity's back-end. firstPageOf
 * picks a builder from the back-end profile; the builder settles the base address, has the
 * criteria translated into that dialect's query text and appends the page size. The ERP builder is
 * the exception: its query comes from the element values given in the entity definition, and its
 * URL holds neither criteria nor page size. A missing instance, address or current page is
 * returned as an Error before any query text is built.
 */
#include "search/search_query_urls.h"

#include "backend/criteria_queries.h"
#include "backend/entity_urls.h"
#include "definition/backend_profile.h"
#include "session/session.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_replace.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The criteria text when it reaches the branch's minimum length, else none.
std::optional<std::string> present(std::string text, std::size_t minimum)
{
    // With a minimum of 3, "ab" counts as no criteria and "abc" is kept, so a stray separator does
    // not become a filter.
    if (text.empty() || text.size() < minimum)
        return std::nullopt;
    return text;
}

Result<const AppInstance*> requiredInstance(const SearchQueryInputs& in)
{
    if (!in.appInstance)
        return Error{"No instance to search " + in.entityDefinition.entityName.value_or("this entity") +
                     ": log in first"};
    // The pointer leads to the instance the inputs hold, so it must not be used after them.
    return &*in.appInstance;
}

Result<std::string> searchUrlOf(const SearchQueryInputs& in)
{
    // A missing instance is passed on as a null pointer. Builders that cannot do without one call
    // requiredInstance first.
    const auto url = EntityUrls::getEntitySearchUrl(in.session.settings(),
                                                     in.appInstance ? &*in.appInstance : nullptr, &in.entityDefinition,
                                                     in.entityDefinition.entityPath);
    if (!url)
        return Error{"No URL to search " + in.entityDefinition.entityPath.value_or("this entity")};
    // The question mark is added here, so callers append their parameters directly.
    return *url + "?";
}

std::string limitText(const SearchQueryInputs& in)
{
    return std::to_string(in.limit);
}

Result<FirstPage> oracleFirstPage(const SearchQueryInputs& in, std::string base)
{
    const auto text = present(CriteriaQueries::findQueryStringSearchCriteriaListForOracleCloudSimilar(
                                  in.criteria, SearchCriteria::kUrlWildcard),
                              2);
    // Without criteria and with a limit of 20 the URL ends in "?&limit=20". The full URL has to be
    // built before the next line moves the base away.
    std::string full = base + (text ? "q=" + *text : "") + "&limit=" + limitText(in);
    return FirstPage{std::move(base), std::move(full)};
}

Result<FirstPage> oracleCloud(const SearchQueryInputs& in)
{
    const auto instance = requiredInstance(in);
    if (!instance)
        return Error{instance.error()};
    const EntityDefinition& d = in.entityDefinition;
    const std::string host = in.session.logins().getHostDetails(d.entityType, *instance).value_or("");
    const std::string module = d.entityModule.value_or("");
    const auto baseApi = in.session.logins().getOracleCloudBaseApi();
    // These two modules put "resources" and the base API between module and entity path, but not
    // when no base API is set. With the base API "latest", the path "workers" of hcmRestApi ends
    // in "hcmRestApi/resources/latest/workers"; otherwise the entity path follows the module
    // directly.
    const bool resources = (module == "fscmRestApi" || module == "hcmRestApi") && baseApi;
    const std::string base = resources ? joinUrl({host, module, "resources", *baseApi, d.entityPath.value_or("")})
                                       : joinUrl({host, module, d.entityPath.value_or("")});
    return oracleFirstPage(in, base + "?");
}

Result<FirstPage> oracleSimilar(const SearchQueryInputs& in)
{
    const auto instance = requiredInstance(in);
    if (!instance)
        return Error{instance.error()};
    const EntityDefinition& d = in.entityDefinition;
    const auto url = EntityUrls::getFullEntityUrl(in.session.settings(), *instance, &d,
                                                   {.entityPath = d.entityPath});
    if (!url)
        return Error{"No URL to search " + d.entityPath.value_or("this entity")};
    // The fixed element values become part of the base, so they are in both URLs of the first
    // page. Each pair ends in "&", which lets "q=" follow without a separator:
    // "?Org=ANEQ5&q=...&limit=20".
    return oracleFirstPage(in, *url + "?" + getQueryStringForQorvaneREST(d));
}

Result<FirstPage> odata(const SearchQueryInputs& in, bool withInstance)
{
    // Dynamics asks for an instance and fails here without one; SAP goes on and leaves it to the
    // URL lookup whether an address can be found.
    if (withInstance)
        if (const auto instance = requiredInstance(in); !instance)
            return Error{instance.error()};
    auto base = searchUrlOf(in);
    if (!base)
        return Error{base.error()};
    const auto text = present(CriteriaQueries::findQueryStringSearchCriteriaListForODATA(
                                  in.criteria, in.entityDefinition.entityType),
                              2);
    // The "&" belongs to the filter, so the query is "$filter=...&$top=20" with criteria and plain
    // "$top=20" without.
    std::string full = *base + (text ? "$filter=" + *text + "&" : "") + "$top=" + limitText(in);
    return FirstPage{*base, std::move(full), 0, withInstance};
}

Result<FirstPage> serviceNow(const SearchQueryInputs& in)
{
    const auto instance = requiredInstance(in);
    // The address is looked up once an instance is known; the check below then reports whichever
    // of the two steps failed.
    auto base = instance ? searchUrlOf(in) : Result<std::string>(Error{instance.error()});
    if (!base)
        return Error{base.error()};
    // A filtered page is limited too: without sysparm_limit every match comes at once.
    const auto text = present(CriteriaQueries::findQueryStringSearchCriteriaListForServiceNow(in.criteria), 3);
    // Without criteria the query starts with "&sysparm_limit=", directly after the question mark.
    std::string full = *base + (text ? "sysparm_query=" + *text : "") + "&sysparm_limit=" + limitText(in);
    return FirstPage{*base, std::move(full)};
}

Result<FirstPage> queryLanguage(const SearchQueryInputs& in, const QueryLanguageRules& language)
{
    const auto instance = requiredInstance(in);
    auto base = instance ? searchUrlOf(in) : Result<std::string>(Error{instance.error()});
    if (!base)
        return Error{base.error()};
    std::string criteria = CriteriaQueries::findQueryStringSearchCriteriaList(in.criteria, SearchCriteria::kUrlWildcard);
    // The quotes are replaced in the finished criteria text, so those around a value are escaped
    // as well as those inside it: 'A' becomes %27A%27. The length check below sees the escaped
    // text.
    if (language.escapesQuotes)
        replaceAll(criteria, "'", "%27");
    const auto text = present(std::move(criteria), 3);
    std::string full = *base + std::string(language.select) + in.entityDefinition.entityPath.value_or("");
    // Nothing is put between "+where" and the criteria, so the criteria text has to begin with its
    // own separator. Without criteria the whole clause is left out, as a bare "where" would be no
    // valid query.
    if (text)
        full += "+where" + *text;
    // The page-size clause comes last and is joined as it stands, so the profile's text must hold
    // its own separators.
    full += std::string(language.firstPageSize) + limitText(in);
    return FirstPage{*base, std::move(full)};
}

Result<FirstPage> erp(const SearchQueryInputs& in)
{
    const auto& baseUrl = in.session.settings().erpBaseUrl;
    // Base URL and current page are both checked before use, since the address is made from them
    // and the optionals are dereferenced below.
    if (!StringExtension::isNotNull(baseUrl))
        return Error{"The ERP base URL is not configured: set the preference ErpBaseUrl"};
    const PageState& page = in.page;
    if (!page.pageUrl || !page.currentPage)
        return Error{"The ERP search has no current page"};
    std::string base = joinUrl({*baseUrl, "rest", *page.pageUrl, "search"}) + "?";
    // The text is a run of pairs, so one element Org with the value 5 gives "q=Org=ANEQ5&". With
    // no given values the URL ends in the question mark.
    if (const auto text = present(getQueryStringForQorvaneREST(in.entityDefinition), 2))
        base += "q=" + *text;
    // Base and full URL are the same here, as neither criteria nor limit is added. The page's
    // current position travels beside the URL instead of in it.
    return FirstPage{base, base, *page.currentPage, false};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> givenElementValues(const EntityDefinition& entityDefinition)
{
    std::vector<std::pair<std::string, std::string>> given;
    // Names and values belong together by index, so without either list there are no pairs.
    if (!entityDefinition.elementNames || !entityDefinition.elementValues)
        return given;
    const auto& names = *entityDefinition.elementNames;
    const auto& values = *entityDefinition.elementValues;
    // Stops at the shorter list: three names with two values give at most two pairs.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (!values[i].is_null() && textForm(values[i]) != "null")
            given.emplace_back(names[i], textForm(values[i]));
    return given;
}

std::string getQueryStringForQorvaneREST(const EntityDefinition& entityDefinition)
{
    std::string text;
    // The value is encoded so that an "&" in it cannot end the pair early; the name is written as
    // it is. The closing "&" lets the next pair or parameter follow directly.
    for (const auto& [name, value] : givenElementValues(entityDefinition))
        text += name + "=ANEQ" + percentEncode(value) + "&";
    return text;
}

bool firstPageCollectsCriteria(std::optional<EntityType> entityType)
{
    // False for the ERP dialect, whose builder never reads the criteria. This must stay in step
    // with erp().
    return backendProfileOf(entityType).search.dialect != SearchDialect::erp;
}

Result<FirstPage> firstPageOf(const SearchQueryInputs& in)
{
    const BackendProfile& profile = backendProfileOf(in.entityDefinition.entityType);
    switch (profile.search.dialect) {
    case SearchDialect::oracleCloud:
        return oracleCloud(in);
    case SearchDialect::oracleSimilar:
        return oracleSimilar(in);
    case SearchDialect::sapCloud:
        return odata(in, false);
    case SearchDialect::dynamics:
        return odata(in, true);
    case SearchDialect::serviceNow:
        return serviceNow(in);
    case SearchDialect::salesForce:
    case SearchDialect::quickBooks:
        // Both dialects share one builder; the words in which they differ come from the profile's
        // language rules.
        return queryLanguage(in, profile.queryLanguage);
    case SearchDialect::erp:
        // Leaves the switch for the return below, which would also take a dialect that has no case
        // here.
        break;
    }
    return erp(in);
}

}  // namespace plexar
