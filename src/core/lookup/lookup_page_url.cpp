#include "lookup/lookup_page_url.h"

#include "util/common_utils.h"
#include "util/percent_encoding.h"

namespace plexar {
namespace {

bool isOData(std::optional<EntityType> type)
{
    return type == EntityType::msDynamics || type == EntityType::msDynamicsBusiness || type == EntityType::sapHana
        || type == EntityType::sapHanaCloud || type == EntityType::sapHanaCloudSimilar;
}

bool holdsQuery(const std::string& url)
{
    return url.find('?') != std::string::npos;
}

// The comparison of a criterion in the dialect's own writing, blanks written as "%20";
// other conditions compare for equality.
std::string comparisonOf(const SearchCriteria& criterion, bool odata)
{
    static const std::vector<std::pair<std::string, std::string>> kOData = {
        {"=", "%20eq%20"}, {"!=", "%20ne%20"}, {">", "%20gt%20"},
        {">=", "%20ge%20"}, {"<", "%20lt%20"}, {"<=", "%20le%20"}};
    for (const auto& [code, written] : kOData)
        if (criterion.condition == code)
            return odata ? written : (code == "!=" ? "<>" : code);
    return odata ? "%20eq%20" : "=";
}

std::string criterionTerm(std::optional<EntityType> type, const SearchCriteria& criterion)
{
    const std::string value = percentEncode(criterion.fieldValue.value_or(""));
    if (type == EntityType::serviceNow)
        return criterion.fieldName + comparisonOf(criterion, false) + value + "^";
    if (isOData(type))
        return "(%20" + criterion.fieldName + comparisonOf(criterion, true) + "'" + value + "'%20)";
    return criterion.fieldName + comparisonOf(criterion, false) + "'" + value + "'&";
}

void appendParameters(std::string& url, const std::string& parameters)
{
    url += (holdsQuery(url) ? "&" : "?") + parameters;
}

}  // namespace

std::string lookupCriteriaText(std::optional<EntityType> type, const std::vector<SearchCriteria>& criteria)
{
    std::string text;
    for (const SearchCriteria& criterion : criteria) {
        if (isOData(type) && !text.empty())
            text += "%20and%20";
        text += criterionTerm(type, criterion);
    }
    return text;
}

std::string lookupPageUrl(std::optional<EntityType> type, std::string url, const std::vector<SearchCriteria>& criteria,
                          int pageNo)
{
    const std::string size = std::to_string(kLookupPageSize);
    const int offset = pageNo * kLookupPageSize;
    const std::string offsetText = std::to_string(offset);
    const std::string limit = CommonUtils::getQueryLimit(type);
    const std::string skip = CommonUtils::getQueryOffset(type);
    const bool withCriteria = !criteria.empty();
    if (type == EntityType::serviceNow || isOData(type)) {
        if (withCriteria)
            url += (type == EntityType::serviceNow ? "?sysparm_query=" : "?$filter=") + lookupCriteriaText(type, criteria);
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
        url += (url.find("?q=") != std::string::npos ? "&" : "?q=") + lookupCriteriaText(type, criteria);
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
