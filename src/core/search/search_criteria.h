#pragma once
// One criterion of a search: the field searched, the value the user typed (may be
// missing) and the condition code, with the builders that turn a list of criteria into
// the filter text of each back-end query language. The builders read the criteria in
// order, write one term and one joiner per criterion and keep no state.
//
// Typed values are escaped for the quoting of their dialect (Oracle-style and OData
// double a quote, the SOQL-like text writes \') and then percent-encoded, so a value can
// never end its literal or start another condition: the texts go into URLs as they are.
// Letters and digits pass unchanged.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/enums.h"

namespace plexar {

struct SearchCriteria {
    std::string fieldName;
    std::optional<std::string> fieldValue;
    std::string condition;

    bool operator==(const SearchCriteria&) const = default;

    // A value that is present and not empty.
    bool hasValue() const { return fieldValue && !fieldValue->empty(); }

    // The condition codes in picker order, each with its label: "" and "%" (contains),
    // "=", "!=", ">", ">=", "<", "<=", "STARTS WITH", "ENDS WITH", "NULL", "NOT NULL".
    // Labels are cut to 30 characters.
    static std::vector<std::pair<std::string, std::string>> getSearchCriteriaSelectItems();

    // The wildcard of LIKE terms as the query languages write it, and as a URL must carry
    // it: a bare "%" in a URL would be read as the start of an escape.
    static constexpr std::string_view kWildcard = "%";
    static constexpr std::string_view kUrlWildcard = "%25";

    // Salesforce and QuickBooks: "+<field>+LIKE+'%<v>%'" ... joined by "+AND".
    static std::string findQueryStringSearchCriteriaList(const std::vector<SearchCriteria>& criteria,
                                                         std::string_view wildcard = kWildcard);
    // Oracle "q=": "<field>='<v>'" ... each followed by "&".
    static std::string findQueryStringSearchCriteriaListForOracleCloudSimilar(
        const std::vector<SearchCriteria>& criteria, std::string_view wildcard = kWildcard);
    // ServiceNow "sysparm_query=": "<field>STARTSWITH<v>" ... each followed by "^".
    static std::string findQueryStringSearchCriteriaListForServiceNow(const std::vector<SearchCriteria>& criteria);
    // OData "$filter=": "( <term> )and" per criterion, the last "and" removed. Contains is
    // "contains(" for the Dynamics types, "substringof(" otherwise.
    static std::string findQueryStringSearchCriteriaListForODATA(const std::vector<SearchCriteria>& criteria,
                                                                 std::optional<EntityType> entityType = std::nullopt);
};

}  // namespace plexar
