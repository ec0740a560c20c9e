#pragma once
// One criterion of a search: the field searched, the value the user typed (may be
// missing) and the condition code (backend/criteria_queries.h writes them as filters).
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
};

}  // namespace plexar
