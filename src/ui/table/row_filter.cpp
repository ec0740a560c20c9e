/*
 * Matches rows against column filters on lower-cased text: activeFilters selects the filters that
 * count, and rowPassesFilters requires a row to meet all of them.
 */
#include "ui/table/row_filter.h"

#include <algorithm>
#include <cctype>

#include "core/util/date_texts.h"

namespace plexar {
namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

std::vector<ColumnFilter> activeFilters(const std::vector<ColumnFilter>& typed)
{
    std::vector<ColumnFilter> active;
    for (const auto& filter : typed) {
        // The text is not trimmed, so a single space counts as a filter.
        if (!filter.text.empty() && lowered(filter.text) != "null")
            active.push_back({filter.column, lowered(filter.text)});
    }
    return active;
}

bool rowPassesFilters(const Json& row, const std::vector<ColumnFilter>& filters)
{
    if (!row.is_object())
        return false;
    // Without filters a map row passes. The filter "AB" accepts "Cabin", as "cabin" contains "ab".
    return std::all_of(filters.begin(), filters.end(), [&](const ColumnFilter& filter) {
        const auto found = row.find(filter.column);
        return found != row.end() && !found->is_null()
               && lowered(shownValueText(*found)).find(lowered(filter.text)) != std::string::npos;
    });
}

}  // namespace plexar
