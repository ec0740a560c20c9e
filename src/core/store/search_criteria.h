#pragma once
// One criterion of a search: the field searched, the value the user typed (may be
// missing) and the condition code ("=", "!=", ">", ">=", "<", "<=", "STARTS WITH",
// "ENDS WITH", "NULL", "NOT NULL", "" or "%").
#include <optional>
#include <string>

namespace plexar {

struct SearchCriteria {
    std::string fieldName;
    std::optional<std::string> fieldValue;
    std::string condition;

    bool operator==(const SearchCriteria&) const = default;
};

}  // namespace plexar
