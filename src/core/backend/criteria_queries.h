#pragma once
// The builders that turn a list of search criteria into the filter text of each back-end
// query language. They read the criteria in order, write one term per criterion and the
// dialect's joiner, and keep no state.
//
// Every typed value is one literal of its dialect, whatever the condition: Oracle-style
// and OData quote it and double a quote inside, the SOQL-like text quotes it and escapes a
// quote and a backslash with a backslash, ServiceNow writes a caret inside as "^^". Then
// it is percent-encoded, so a value can never end its literal or start another condition:
// the texts go into URLs as they are. Letters and digits pass unchanged; a typed "%" or
// "_" stays a wildcard of a LIKE pattern (it widens the search, it escapes nothing).
// ServiceNow has no quotes: its operator is the longest one the text after the field
// begins with, so greater or less than a value that would lengthen the operator ("=5"
// after ">") is written as greater (less) or equal and not equal.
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
    // Oracle "q=": "<field>='<v>'" ... joined by ";", the language's "and"; a criterion
    // without a value writes nothing.
    static std::string findQueryStringSearchCriteriaListForOracleCloudSimilar(
        const std::vector<SearchCriteria>& criteria, std::string_view wildcard = SearchCriteria::kWildcard);
    // ServiceNow "sysparm_query=": "<field>STARTSWITH<v>" ... each followed by "^"; the
    // operators are the encoded query's own ("!=", "LIKE", "ISEMPTY", ...).
    static std::string findQueryStringSearchCriteriaListForServiceNow(const std::vector<SearchCriteria>& criteria);
    // OData "$filter=": "( <term> )" per criterion, joined by " and " (the grammar wants
    // blanks around "and"). Contains is asked as the system of the type asks it.
    static std::string findQueryStringSearchCriteriaListForODATA(const std::vector<SearchCriteria>& criteria,
                                                                 std::optional<EntityType> entityType = std::nullopt);
};

// The OData filter text of the criteria; `containsFunction`: contains is asked
// "contains(<field>,'<text>')" (OData V4), else "substringof('<text>',<field>)" (V2).
std::string odataFilterText(const std::vector<SearchCriteria>& criteria, bool containsFunction);

}  // namespace plexar
