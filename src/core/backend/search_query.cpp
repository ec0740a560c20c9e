/*
 * Builds the URL that asks a back-end for the first page of a search. firstPageOf picks the system
 * of the definition's type and lets it write the page; the other builders are pieces such a system
 * can combine. They check for an instance where one is needed, resolve the base URL, turn the
 * criteria into text and append the limit. An early failure is returned as an Error before any
 * criteria are converted. The ERP builder differs: its filter comes from the definition's element
 * values and its URL carries no limit.
 */
#include "backend/search_query.h"

#include "backend/backend_system.h"
#include "backend/criteria_queries.h"
#include "backend/entity_urls.h"
#include "session/global_settings.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_replace.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

std::string limitText(const SearchQueryInputs& in)
{
    return std::to_string(in.limit);
}

}  // namespace

std::optional<std::string> presentFilter(std::string text, std::size_t minimum)
{
    // The empty test covers a minimum of 0, which the size test alone would let "" pass.
    if (text.empty() || text.size() < minimum)
        return std::nullopt;
    return text;
}

Result<const AppInstance*> requiredInstance(const SearchQueryInputs& in)
{
    if (!in.appInstance)
        return Error{"No instance to search " + in.entityDefinition.entityName.value_or("this entity") +
                     ": log in first"};
    // The pointer leads into the optional that the inputs refer to, so it must not outlive the
    // caller's instance.
    return &*in.appInstance;
}

Result<std::string> searchUrlOf(const SearchQueryInputs& in)
{
    // A missing instance is no failure here: the lookup gets a null pointer, and builders that
    // need a login call requiredInstance first.
    const auto url = EntityUrls::getEntitySearchUrl(in.settings,
                                                     in.appInstance ? &*in.appInstance : nullptr, &in.entityDefinition,
                                                     in.entityDefinition.entityPath);
    if (!url)
        return Error{"No URL to search " + in.entityDefinition.entityPath.value_or("this entity")};
    return *url + "?";
}

FirstPage oracleFirstPage(const SearchQueryInputs& in, std::string base)
{
    const auto text = presentFilter(CriteriaQueries::findQueryStringSearchCriteriaListForOracleCloudSimilar(
                                        in.criteria, SearchCriteria::kUrlWildcard),
                                    2);
    // With base "u?" and limit 25, the text "ab" gives "u?q=ab&limit=25" and no text gives
    // "u?&limit=25".
    std::string full = base + (text ? "q=" + *text : "") + "&limit=" + limitText(in);
    // The base is moved only now because the full URL above is built from a copy of it.
    return FirstPage{std::move(base), std::move(full)};
}

Result<FirstPage> odataFirstPage(const SearchQueryInputs& in, bool withInstance)
{
    // Only the failure matters here; searchUrlOf reads the instance from the inputs itself.
    if (withInstance)
        if (const auto instance = requiredInstance(in); !instance)
            return Error{instance.error()};
    auto base = searchUrlOf(in);
    if (!base)
        return Error{base.error()};
    const auto text = presentFilter(CriteriaQueries::findQueryStringSearchCriteriaListForODATA(
                                        in.criteria, in.entityDefinition.entityType),
                                    2);
    // The "&" belongs to the filter part, so a search without criteria starts directly with
    // "$top=".
    std::string full = *base + (text ? "$filter=" + *text + "&" : "") + "$top=" + limitText(in);
    return FirstPage{*base, std::move(full), 0, withInstance};
}

Result<FirstPage> queryLanguageFirstPage(const SearchQueryInputs& in)
{
    const QueryLanguageRules& language = backendSystemOf(in.entityDefinition.entityType).profile().queryLanguage;
    const auto instance = requiredInstance(in);
    // Without an instance searchUrlOf is not called, so the user is told to log in rather than
    // that a URL is missing.
    auto base = instance ? searchUrlOf(in) : Result<std::string>(Error{instance.error()});
    if (!base)
        return Error{base.error()};
    std::string criteria = CriteriaQueries::findQueryStringSearchCriteriaList(in.criteria, SearchCriteria::kUrlWildcard);
    if (language.escapesQuotes)
        replaceAll(criteria, "'", "%27");
    // The length is measured after the escaping, where a quote counts as three characters.
    const auto text = presentFilter(std::move(criteria), 3);
    std::string full = *base + std::string(language.select) + in.entityDefinition.entityPath.value_or("");
    // Nothing is put between "+where" and the criteria, so the text must bring its own leading
    // separator.
    if (text)
        full += "+where" + *text;
    full += std::string(language.firstPageSize) + limitText(in);
    return FirstPage{*base, std::move(full)};
}

Result<FirstPage> erpFirstPage(const SearchQueryInputs& in)
{
    const auto& baseUrl = in.settings.erpBaseUrl();
    if (!StringExtension::isNotNull(baseUrl))
        return Error{"The ERP base URL is not configured: set the preference ErpBaseUrl"};
    const PageState& page = in.page;
    // Both are dereferenced below, the address for the URL and the number for the offset.
    if (!page.pageUrl || !page.currentPage)
        return Error{"The ERP search has no current page"};
    std::string base = joinUrl({*baseUrl, "rest", *page.pageUrl, "search"}) + "?";
    if (const auto text = presentFilter(getQueryStringForQorvaneREST(in.entityDefinition), 2))
        base += "q=" + *text;
    // Both URLs are the same, filter included, and the offset holds the screen's current page
    // number instead of a row position.
    return FirstPage{base, base, *page.currentPage, false};
}

std::vector<std::pair<std::string, std::string>> givenElementValues(const EntityDefinition& entityDefinition)
{
    std::vector<std::pair<std::string, std::string>> given;
    if (!entityDefinition.elementNames || !entityDefinition.elementValues)
        return given;
    const auto& names = *entityDefinition.elementNames;
    const auto& values = *entityDefinition.elementValues;
    // Names and values are paired by index and the shorter list ends the pairing: three names with
    // two values give at most two pairs.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (!values[i].is_null() && textForm(values[i]) != "null")
            given.emplace_back(names[i], textForm(values[i]));
    return given;
}

std::string getQueryStringForQorvaneREST(const EntityDefinition& entityDefinition)
{
    std::string text;
    // Only the value is percent-encoded. A name "Num" with the value 7 gives "Num=ANEQ7&", the "&"
    // staying after the last pair too.
    for (const auto& [name, value] : givenElementValues(entityDefinition))
        text += name + "=ANEQ" + percentEncode(value) + "&";
    return text;
}

bool firstPageCollectsCriteria(std::optional<EntityType> entityType)
{
    return backendSystemOf(entityType).profile().search.collectsCriteria;
}

Result<FirstPage> firstPageOf(const SearchQueryInputs& in)
{
    return backendSystemOf(in.entityDefinition.entityType).firstSearchPage(in);
}

}  // namespace plexar
