#pragma once
// A horizontal slice of a printed page, its items placed from the slice's top-left corner.
// The page parts and body blocks are made of bands; the flow stacks them onto pages.
#include <optional>
#include <vector>

#include "output/print_page_model.h"

namespace plexar {

struct PrintBand {
    double height = 0;
    std::vector<PlacedItem> items;
    // The band placed again before this one when it starts a page (a table's title row).
    std::optional<std::size_t> repeatedBand;
};

struct PageSpace {
    double left = 0;
    double firstTop = 0;   // below the page header on the first page
    double laterTop = 0;   // below the page header and its gap on later pages
    double bottom = 0;     // above the page footer
};

// The bands stacked from the top of the free space, a band that does not fit starting
// the next page. A band taller than a whole page stands on a page of its own and what
// lies below the page's free space is left out. At least one page.
std::vector<PrintPage> flowBands(const std::vector<PrintBand>& bands, const PageSpace& space);

// Appends the band's items moved to (x, y).
void placeBand(std::vector<PlacedItem>& items, const PrintBand& band, double x, double y);

}  // namespace plexar
