#pragma once
// The conditions a search input offers, in picker order: the code a criterion carries
// and the short text the picker shows.
#include <string>
#include <utility>
#include <vector>

namespace plexar {

struct SearchCondition {
    std::string code;
    std::string shown;
};

// "", "%", "=", "!=", ">", ">=", "<", "<=", "STARTS WITH" (Starts), "ENDS WITH" (Ends),
// "NULL" (Null), "NOT NULL" (!Null).
const std::vector<SearchCondition>& searchConditions();

}  // namespace plexar
