/*
 * Shifts a placed item of whichever kind the variant holds.
 */
#include "output/print_page_model.h"

namespace plexar {

void translateItem(PlacedItem& item, double dx, double dy)
{
    std::visit(
        [&](auto& placed) {
            // A rule has end points instead of a box; moving both keeps its length and slope.
            if constexpr (std::is_same_v<std::decay_t<decltype(placed)>, PlacedRule>) {
                placed.x1 += dx;
                placed.x2 += dx;
                placed.y1 += dy;
                placed.y2 += dy;
            } else {
                placed.box.x += dx;
                placed.box.y += dy;
            }
        },
        item);
}

}  // namespace plexar
