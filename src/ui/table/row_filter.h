#pragma once
// The filter of the data table: one text per column, each a case-insensitive "contains"
// test on the text form of the row's value under that column.
#include <string>
#include <vector>

#include "core/util/json.h"

namespace plexar {

struct ColumnFilter {
    std::string column;
    std::string text;
};

// The texts that take part: not empty and not "null" in any letter case.
std::vector<ColumnFilter> activeFilters(const std::vector<ColumnFilter>& typed);

// True when the row has every filtered column with a non-null value whose text contains
// the filter text, letter case ignored. A row that is not a map never passes.
bool rowPassesFilters(const Json& row, const std::vector<ColumnFilter>& filters);

}  // namespace plexar
