/*
 * Builds the list of search conditions from a fixed table, whose order is the order of the result.
 */
#include "store/search_criteria.h"

#include <array>

namespace plexar {
namespace {

constexpr std::size_t kLabelLength = 30;

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kConditions = {{
    {"", ""}, {"%", "%"}, {"=", "="}, {"!=", "!="}, {">", ">"}, {">=", ">="}, {"<", "<"}, {"<=", "<="},
    {"STARTS WITH", "Starts"}, {"ENDS WITH", "Ends"}, {"NULL", "Null"}, {"NOT NULL", "!Null"},
}};

}  // namespace

std::vector<std::pair<std::string, std::string>> SearchCriteria::getSearchCriteriaSelectItems()
{
    std::vector<std::pair<std::string, std::string>> items;
    // substr accepts labels shorter than the limit; all twelve here fit within 30 characters and
    // come out whole.
    for (const auto& [code, label] : kConditions)
        items.emplace_back(code, label.substr(0, kLabelLength));
    return items;
}

}  // namespace plexar
