#include "lookup/lookup_page_url.h"

#include "util/common_utils.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

bool holdsQuery(const std::string& url)
{
    return url.find('?') != std::string::npos;
}

bool isODataType(std::optional<EntityType> type)
{
    return type == EntityType::msDynamics || type == EntityType::msDynamicsBusiness || type == EntityType::sapHana
        || type == EntityType::sapHanaCloud || type == EntityType::sapHanaCloudSimilar;
}

// The search texts carry their values encoded; their own blanks are encoded here, so
// that the URL goes out as it is.
std::string criteriaTextOf(std::optional<EntityType> type, const std::vector<SearchCriteria>& criteria)
{
    std::string text;
    if (type == EntityType::serviceNow)
        text = SearchCriteria::findQueryStringSearchCriteriaListForServiceNow(criteria);
    else if (isODataType(type))
        text = SearchCriteria::findQueryStringSearchCriteriaListForODATA(criteria);
    else
        text = SearchCriteria::findQueryStringSearchCriteriaListForOracleCloudSimilar(criteria,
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
    const std::string size = std::to_string(kLookupPageSize);
    const int offset = pageNo * kLookupPageSize;
    const std::string offsetText = std::to_string(offset);
    const std::string limit = CommonUtils::getQueryLimit(type);
    const std::string skip = CommonUtils::getQueryOffset(type);
    const bool withCriteria = !criteria.empty();
    if (type == EntityType::serviceNow || isODataType(type)) {
        if (withCriteria)
            url += (type == EntityType::serviceNow ? "?sysparm_query=" : "?$filter=") + criteriaTextOf(type, criteria);
        appendParameters(url, limit + "=" + size + "&" + skip + "=" + offsetText);
        return url;
    }
    if (type == EntityType::salesForce)
        return url + (holdsQuery(url) ? "+LIMIT+" : "?LIMIT+") + size + "+OFFSET+" + offsetText;
    if (type == EntityType::quickBooks) {
        // QuickBooks counts its positions from 1.
        return url + (holdsQuery(url) ? "+MAXRESULTS+" : "?MAXRESULTS+") + size + "+STARTPOSITION+"
             + std::to_string(offset + 1);
    }
    if (withCriteria)
        url += (url.find("?q=") != std::string::npos ? "&" : "?q=") + criteriaTextOf(type, criteria);
    if (url.ends_with(';'))
        url.pop_back();
    const std::string paging = limit + "=" + size + "&" + skip + "=" + offsetText;
    if (!holdsQuery(url))
        url += "?" + paging;
    else if (url.ends_with('?') || url.ends_with('&'))
        url += paging;
    else
        url += "&" + paging;
    return url;
}

}  // namespace plexar
