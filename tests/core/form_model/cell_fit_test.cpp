// How a section's cells share the width their panel has on screen.
#include "form_model/cell_fit.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

// Runs fitCells over a table of wanted widths, rooms and spacings, and checks the resulting cell
// width and cells per row.
TEST(CellFitTest, CellsKeepTheirWidthWhereItFitsAndNeverReachPastThePanel)
{
    struct Case {
        const char* name;
        double wanted;
        int room;
        int spacing;
        int width;
        int perRow;
    };
    // Spacing counts only between cells: three of 300 with 16 between need 3 * 300 + 2 * 16 = 932,
    // so 915 holds two. A room of 0 still gives width 1 and one cell.
    const Case cases[] = {
        {"fits_alone", 744, 1168, 16, 744, 1},
        {"two_side_by_side", 300, 616, 16, 300, 2},
        {"spacing_keeps_a_third_out", 300, 915, 16, 300, 2},
        {"spacing_exactly_fits_three", 300, 932, 16, 300, 3},
        {"field_beside_a_result_list", 744, 706, 16, 706, 1},
        {"full_width_cell_on_a_pane", 1200, 706, 8, 706, 1},
        {"no_room_yet", 744, 0, 8, 1, 1},
    };
    for (const Case& c : cases) {
        const CellFit fit = fitCells(c.wanted, c.room, c.spacing);
        EXPECT_EQ(fit.width, c.width) << c.name;
        EXPECT_EQ(fit.perRow, c.perRow) << c.name;
    }
}

}  // namespace
}  // namespace plexar
