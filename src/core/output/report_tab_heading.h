#pragma once
// What the heading of a report tab shows: its title, cut to 20 characters, and the number
// of rows it holds.
#include <cstddef>
#include <string>

#include "output/menu_and_search_result.h"

namespace plexar {

struct ReportTabHeading {
    std::string title;
    std::size_t rowCount = 0;

    bool operator==(const ReportTabHeading&) const = default;
};

// The heading of tab `index`: the report's title at that index (empty without one), and
// the rows of its search when it has some, else those stored with its saved query, else 0.
ReportTabHeading reportTabHeading(const MenuAndSearchResult& tab, std::size_t index);

}  // namespace plexar
