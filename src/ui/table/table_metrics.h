#pragma once
// Sizes of the data table, all derived from the default font size F of the screen.
namespace plexar {

struct TableMetrics {
    double fontSize = 14;  // F

    int headerHeight() const { return int(3 * fontSize); }
    int filterHeight() const { return int(2 * fontSize); }
    int rowHeight() const { return int(3 * fontSize); }
    int fixedColumnWidth() const { return int(6 * fontSize); }
    // Height of the data rows: one row height per row, but never below 200.
    int bodyHeight(int rowCount) const
    {
        const int rows = rowCount * rowHeight();
        return rows < 200 ? 200 : rows;
    }
};

}  // namespace plexar
