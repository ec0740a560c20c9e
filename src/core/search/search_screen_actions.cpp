/*
 * Turns what was typed on the search screen into one search, and its outcome into a message.
 * Changed fields and chosen conditions become criteria, the profile of the entity's type decides
 * between the local table and a back-end, and the service that ran the search is kept in
 * searchResultService for the screen to read. Both branches put what the read depends on onto the
 * service before they ask for rows. A separate path reads a sample record for the new-record form
 * and leaves the kept service alone.
 */
#include "search/search_screen_actions.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "backend/search_query.h"
#include "session/global_settings.h"
#include "util/text_basics.h"

namespace plexar {

void SearchScreenActions::_getAndSearchQueryString(SearchResult& searchResult) const
{
    std::vector<SearchCriteria> criteria;
    std::map<std::string, std::string> conditions;
    if (criteriaFormHeader && criteriaFormHeader->changedData) {
        const Json& changed = *criteriaFormHeader->changedData;
        // The keys of the outer object are not used; each value maps field names to conditions.
        // {"search_criteria": {"0": {"Name": "<>"}}} with "abc" typed into Name gives the
        // criterion Name <> abc.
        const auto rows = changed.find("search_criteria");
        if (rows != changed.end() && rows->is_object())
            for (const Json& row : *rows) {
                if (!row.is_object())
                    continue;
                for (const auto& [field, condition] : row.items()) {
                    const std::string code = condition.is_string() ? condition.get<std::string>() : "";
                    // These two need no typed text and become criteria at once, without a value.
                    // Other conditions wait in the map for the text of their field and are dropped
                    // if it has none.
                    if (code == "NULL" || code == "NOT NULL")
                        criteria.push_back({field, std::nullopt, code});
                    else
                        conditions[field] = code;
                }
            }
    }
    if (searchFormHeader && searchFormHeader->formFields)
        for (const MenuFormField& field : *searchFormHeader->formFields) {
            if (!field.isValueChanged)
                continue;
            const std::string text = field.textEditingController.value_or("");
            if (text.empty() || toLowerText(text) == "null")
                continue;
            const auto condition = conditions.find(field.name);
            criteria.push_back({field.name, text, condition == conditions.end() ? "=" : condition->second});
        }
    searchResult.searchCriteriaList = std::move(criteria);
}

Result<std::optional<std::string>> SearchScreenActions::completeSearchButtonAction(const SearchParts& parts)
{
    // A form that is not built counts as one that failed its validation: both give the message,
    // not an Error.
    if (!validateForm || !validateForm())
        return std::optional<std::string>(kEnterRequiredFields);
    if (!entityDefinition)
        return Error{"The search has no entity definition"};
    auto service = backendSystemOf(entityDefinition->entityType).profile().address.localTable
                       ? _getLocalSearchResults(parts)
                       : _getBackEndSearchResults(parts);
    if (!service)
        return Error{service.error()};
    const SearchResult& page = *(*service)->searchResult;
    // Rows win over an error message. A failed fetch or store read arrives here as a page without
    // rows, so its message is a normal outcome and not an Error.
    if (page.hasRows())
        return std::optional<std::string>();
    return std::optional<std::string>(page.errorMessage.value_or(std::string(kNoResultsFound)));
}

std::int64_t SearchScreenActions::pageSize(const GlobalSettings& settings) const
{
    return page->perPage.value_or(settings.perPage());
}

Result<std::shared_ptr<SearchResultService>> SearchScreenActions::_getLocalSearchResults(const SearchParts& parts)
{
    if (!page->currentPage)
        return Error{"The local search has no current page"};
    const std::int64_t limit = pageSize(parts.backend.settings);
    searchResultService = std::make_shared<SearchResultService>(parts, "", limit, *page->currentPage);
    // The page and the criteria are set before the read: it writes its page plus one to the
    // screen's page (1 after page 0) and takes the criteria from the service's result.
    searchResultService->searchResultRepository.page = page;
    _getAndSearchQueryString(*searchResultService->searchResult);
    searchResultService->getLocalSearchResult(entityDefinition, limit);
    return searchResultService;
}

Result<std::shared_ptr<SearchResultService>> SearchScreenActions::_getBackEndSearchResults(const SearchParts& parts)
{
    // Serves only to collect: firstPageOf needs the criteria to build the URL, and the service is
    // made from that URL.
    SearchResult criteriaHolder(0, std::nullopt);
    const bool collectsCriteria = firstPageCollectsCriteria(entityDefinition->entityType);
    if (collectsCriteria)
        _getAndSearchQueryString(criteriaHolder);
    const std::vector<SearchCriteria> criteria = criteriaHolder.searchCriteriaList.value_or(std::vector<SearchCriteria>{});
    const std::int64_t limit = pageSize(parts.backend.settings);
    auto first = firstPageOf(
        {parts.backend.settings, parts.backend.logins, *entityDefinition, appInstance, criteria, limit, *page});
    if (!first)
        return Error{first.error()};
    searchResultService = std::make_shared<SearchResultService>(
        parts, first->searchUrl, limit, first->offset, first->serviceHasInstance ? appInstance : std::nullopt);
    SearchResult& result = *searchResultService->searchResult;
    if (collectsCriteria)
        result.searchCriteriaList = criteria;
    // getSearchResult looks the page up by this URL and refuses a result without a definition, so
    // both are set before the call. The call may put another object in the place of `result`,
    // which is therefore not used after it.
    result.fullSearchUrl = first->fullSearchUrl;
    result.entityDefinition = entityDefinition;
    if (auto fetched = searchResultService->getSearchResult(); !fetched)
        return Error{fetched.error()};
    return searchResultService;
}

Result<Json> SearchScreenActions::recordsShowingShapes(const SearchParts& parts) const
{
    const auto typedText = [](const Json& value) {
        return value.is_string() && !value.get_ref<const std::string&>().empty();
    };
    const Json* typed = searchFormHeader && searchFormHeader->formData ? &*searchFormHeader->formData : nullptr;
    if (!entityDefinition || !backendSystemOf(entityDefinition->entityType).profile().write.keepsFieldShapes ||
        !typed || !typed->is_object() || std::ranges::none_of(*typed, typedText))
        return Json::array();
    // Rows already found save a request. All of them are returned, as a field that is null in one
    // record may be filled in the next.
    if (const SearchResult* last = searchResultService ? searchResultService->searchResult.get() : nullptr;
        last && last->hasRows())
        return *last->items;
    const std::vector<SearchCriteria> none;
    const auto first =
        firstPageOf({parts.backend.settings, parts.backend.logins, *entityDefinition, appInstance, none, 1, *page});
    if (!first)
        return Error{first.error()};
    // A service of its own, so the rows on the screen stay. It still tries the session cache
    // first, so a repeated call need not reach the back-end.
    SearchResultService read(parts, first->searchUrl, 1, first->offset,
                             first->serviceHasInstance ? appInstance : std::nullopt);
    read.searchResult->fullSearchUrl = first->fullSearchUrl;
    read.searchResult->entityDefinition = entityDefinition;
    const auto fetched = read.getSearchResult();
    if (!fetched)
        return Error{fetched.error()};
    // An entity without records is no failure: no rows and no message give an empty list, and the
    // typed texts then stay texts.
    if (!(*fetched)->hasRows() && (*fetched)->errorMessage)
        return Error{*(*fetched)->errorMessage};
    return (*fetched)->items.value_or(Json::array());
}

}  // namespace plexar
