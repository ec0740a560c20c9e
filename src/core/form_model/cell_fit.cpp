/*
 * Limits a cell to the panel's width and counts how many fit in a row.
 */
#include "form_model/cell_fit.h"

#include <algorithm>

namespace plexar {

CellFit fitCells(double wanted, int room, int spacing)
{
    CellFit fit;
    fit.width = std::max(1, std::min(static_cast<int>(wanted), room));
    // A row of n cells has n - 1 gaps, so one gap is added to the room: width 100, spacing 10 and
    // room 320 give 330 / 110 = 3.
    fit.perRow = std::max(1, (room + spacing) / (fit.width + spacing));
    return fit;
}

}  // namespace plexar
