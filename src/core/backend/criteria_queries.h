#pragma once
// The builders that turn a list of search criteria into the filter text of each back-end
// query language. They read the criteria in order, write one term and one joiner per
// criterion and keep no state.
//
// Typed values are escaped for the quoting of their dialect (Oracle-style and OData
// double a quote, the SOQL-like text writes \') and then percent-encoded, so a value can
// never end its literal or start another condition: the texts go into URLs as they are.
// Letters and digits pass unchanged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/search_criteria.h"
#include "util/enums.h"

namespace plexar {

class CriteriaQueries final {
public:
    CriteriaQueries() = delete;

    // Salesforce and QuickBooks: "+<field>+LIKE+'%<v>%'" ... joined by "+AND".
    static std::string findQueryStringSearchCriteriaList(const std::vector<SearchCriteria>& criteria,
                                                         std::string_view wildcard = SearchCriteria::kWildcard);
    // Oracle "q=": "<field>='<v>'" ... each followed by "&".
    static std::string findQueryStringSearchCriteriaListForOracleCloudSimilar(
        const std::vector<SearchCriteria>& criteria, std::string_view wildcard = SearchCriteria::kWildcard);
    // ServiceNow "sysparm_query=": "<field>STARTSWITH<v>" ... each followed by "^".
    static std::string findQueryStringSearchCriteriaListForServiceNow(const std::vector<SearchCriteria>& criteria);
    // OData "$filter=": "( <term> )and" per criterion, the last "and" removed. Contains is
    // "contains(" for the Dynamics types, "substringof(" otherwise.
    static std::string findQueryStringSearchCriteriaListForODATA(const std::vector<SearchCriteria>& criteria,
                                                                 std::optional<EntityType> entityType = std::nullopt);
};

}  // namespace plexar
