#pragma once
// How the cells of a form section share the width their panel has on screen. A cell
// keeps the width its layout gave it where that fits and takes the panel's whole width
// where it does not, so no field reaches past the panel's edge; a row holds as many
// cells as fit side by side, at least one.
namespace plexar {

struct CellFit {
    int width = 1;   // of a cell
    int perRow = 1;  // cells side by side
};

// `wanted`: the width the layout gave a cell; `room`: the width inside the panel;
// `spacing`: the gap between two cells of a row.
CellFit fitCells(double wanted, int room, int spacing);

}  // namespace plexar
