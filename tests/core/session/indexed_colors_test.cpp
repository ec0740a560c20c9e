/*
 * Checks that the darker, base and lighter shades of each chart colour rise in brightness, and
 * that entry 8 equals entry 0.
 */
#include <gtest/gtest.h>

#include "session/indexed_colors.h"

namespace plexar {
namespace {

int brightness(Argb colour)
{
    // Adds red, green and blue unweighted, leaving alpha out.
    return static_cast<int>(((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF));
}

TEST(IndexedColors, ChartShadesAreOrderedDarkerBaseLighter)
{
    for (std::size_t i = 0; i < colorsForChart.size(); ++i) {
        SCOPED_TRACE(i);
        const ChartColor& c = colorsForChart[i];
        EXPECT_LT(brightness(c.darker), brightness(c.base));
        EXPECT_LT(brightness(c.base), brightness(c.lighter));
    }
    EXPECT_EQ(colorsForChart[0], colorsForChart[8]);
}

}  // namespace
}  // namespace plexar
