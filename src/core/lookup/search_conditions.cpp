/*
 * Holds the fixed list of search conditions, built on the first call and handed out by reference,
 * so callers share one copy.
 */
#include "lookup/search_conditions.h"

namespace plexar {

const std::vector<SearchCondition>& searchConditions()
{
    static const std::vector<SearchCondition> kConditions = {
        {"", ""},   {"%", "%"},   {"=", "="},   {"!=", "!="},  {">", ">"},  {">=", ">="},
        {"<", "<"}, {"<=", "<="}, {"STARTS WITH", "Starts"},   {"ENDS WITH", "Ends"},
        {"NULL", "Null"},         {"NOT NULL", "!Null"}};
    return kConditions;
}

}  // namespace plexar
