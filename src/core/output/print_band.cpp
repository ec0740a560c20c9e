/*
 * Stacks bands downwards on pages and opens a new page when the next band would pass the bottom of
 * the free space. flowBands keeps a running y and copies a band's items to it through placeBand,
 * which the page parts use as well. Items that still end below the free space are removed after
 * placing.
 */
#include "output/print_band.h"

#include <algorithm>

namespace plexar {
namespace {

// A rule has two end points and no box, so its lower end counts; its thickness is left out.
double bottomOf(const PlacedItem& item)
{
    return std::visit(
        [](const auto& placed) {
            if constexpr (std::is_same_v<std::decay_t<decltype(placed)>, PlacedRule>)
                return std::max(placed.y1, placed.y2);
            else
                return placed.box.y + placed.box.height;
        },
        item);
}

}  // namespace

void placeBand(std::vector<PlacedItem>& items, const PrintBand& band, double x, double y)
{
    // The loop copies the item on purpose: the band stays unmoved and can be placed again on later
    // pages.
    for (PlacedItem item : band.items) {
        translateItem(item, x, y);
        items.push_back(std::move(item));
    }
}

std::vector<PrintPage> flowBands(const std::vector<PrintBand>& bands, const PageSpace& space)
{
    std::vector<PrintPage> pages(1);
    double y = space.firstTop;
    double top = space.firstTop;
    const auto place = [&](const PrintBand& band) {
        // Items from this index on belong to the band being placed, so the clean-up below leaves
        // earlier items alone.
        const std::size_t first = pages.back().items.size();
        placeBand(pages.back().items, band, space.left, y);
        auto& items = pages.back().items;
        // The 1e-6 absorbs rounding in summed heights, so an item ending exactly at the bottom is
        // kept.
        const auto below = [&](const PlacedItem& item) { return bottomOf(item) > space.bottom + 1e-6; };
        items.erase(std::remove_if(items.begin() + static_cast<std::ptrdiff_t>(first), items.end(), below),
                    items.end());
        y += band.height;
    };
    for (const PrintBand& band : bands) {
        // With bottom 700 and y 650, a band 60 high would end at 710 and moves on. The test y >
        // top stops a band that is too tall from leaving an empty page behind: at the top of a
        // page it is placed regardless.
        if (y + band.height > space.bottom + 1e-6 && y > top) {
            pages.emplace_back();
            y = top = space.laterTop;
            // The index refers to the same vector that is being flowed, and the repeated band
            // pushes y down before the current one is placed.
            if (band.repeatedBand)
                place(bands[*band.repeatedBand]);
        }
        place(band);
    }
    return pages;
}

}  // namespace plexar
