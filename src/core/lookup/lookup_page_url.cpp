#include "lookup/lookup_page_url.h"

#include "backend/criteria_queries.h"
#include "definition/backend_profile.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

bool holdsQuery(const std::string& url)
{
    return url.find('?') != std::string::npos;
}

// The search texts carry their values encoded; their own blanks are encoded here, so
// that the URL goes out as it is.
std::string criteriaTextOf(std::optional<EntityType> type, const std::vector<SearchCriteria>& criteria)
{
    const FilterText language = backendProfileOf(type).search.filterText;
    std::string text;
    if (language == FilterText::serviceNow)
        text = CriteriaQueries::findQueryStringSearchCriteriaListForServiceNow(criteria);
    else if (language == FilterText::odata)
        text = CriteriaQueries::findQueryStringSearchCriteriaListForODATA(criteria, type);
    else
        text = CriteriaQueries::findQueryStringSearchCriteriaListForOracleCloudSimilar(criteria,
                                                                                      SearchCriteria::kUrlWildcard);
    replaceAll(text, " ", "%20");
    return text;
}

void appendParameters(std::string& url, const std::string& parameters)
{
    url += (holdsQuery(url) ? "&" : "?") + parameters;
}

}  // namespace

std::string lookupPageUrl(std::optional<EntityType> type, std::string url, const std::vector<SearchCriteria>& criteria,
                          int pageNo)
{
    const BackendProfile& profile = backendProfileOf(type);
    const PagingRules& paging = profile.paging;
    const std::string size = std::to_string(kLookupPageSize);
    const int offset = pageNo * kLookupPageSize;
    const std::string limit(paging.pageSizeKey);
    const std::string skip(paging.offsetKey);
    const bool withCriteria = !criteria.empty();
    switch (profile.lovPaging) {
    case LovPaging::filterParameter:
        if (withCriteria)
            appendParameters(url, std::string(profile.search.filterKey) + "=" +
                                      criteriaTextOf(type, criteria));
        appendParameters(url, limit + "=" + size + "&" + skip + "=" + std::to_string(offset));
        return url;
    case LovPaging::queryWords:
        return url + (holdsQuery(url) ? "+" : "?") + queryPagingWords(profile, kLookupPageSize, offset);
    case LovPaging::oracleQuery:
        break;
    }
    // The criteria join the conditions of the path's own "q", inside that one parameter.
    const std::string text = withCriteria ? criteriaTextOf(type, criteria) : "";
    if (!text.empty() && (url.find("?q=") != std::string::npos || url.find("&q=") != std::string::npos))
        url += (url.ends_with(';') ? "" : ";") + text;
    else if (!text.empty())
        appendParameters(url, "q=" + text);
    if (url.ends_with(';'))
        url.pop_back();
    const std::string pagingText = limit + "=" + size + "&" + skip + "=" + std::to_string(offset);
    if (!holdsQuery(url))
        url += "?" + pagingText;
    else if (url.ends_with('?') || url.ends_with('&'))
        url += pagingText;
    else
        url += "&" + pagingText;
    return url;
}

}  // namespace plexar
