/*
 * Builds the line table as one title band and one band per line, all with the same column width.
 * tableRow wraps the cells and sizes the row; appendLineTable adds title backgrounds and
 * separating rules. The lines refer back to the title band by its index, which the page flow uses
 * to repeat it at the top of a new page.
 */
#include <algorithm>

#include "output/print_body_blocks.h"
#include "output/print_palette.h"
#include "output/print_text_cell.h"

namespace plexar {
namespace {

constexpr double kPadding = 2;
constexpr std::size_t kCentredColumns = 6;

// One row of cells: each text wrapped to its column, the row as high as its tallest cell.
PrintBand tableRow(const std::vector<std::string>& cells, double columnWidth, const TextStyle& style, Rgb color,
                   const TextMeasurer& measurer)
{
    std::vector<std::vector<std::string>> wrapped;
    wrapped.reserve(cells.size());
    // Starting at 1 keeps a row with no cells or just empty ones one line high.
    std::size_t lines = 1;
    for (const std::string& cell : cells) {
        wrapped.push_back(wrapText(cell, columnWidth - 2 * kPadding, style, measurer));
        lines = std::max(lines, wrapped.back().size());
    }
    PrintBand row;
    // With a line height of 12 and a tallest cell of 3 lines, the row is 12 * 3 + 2 * 2 = 40 high.
    row.height = measurer.lineHeight(style) * static_cast<double>(lines) + 2 * kPadding;
    for (std::size_t column = 0; column < wrapped.size(); ++column) {
        const Rect box{columnWidth * static_cast<double>(column) + kPadding, kPadding, columnWidth - 2 * kPadding,
                       row.height - 2 * kPadding};
        // The first six columns are centred, later ones start at the left. The wrapped lines can
        // be moved out because the row height has already been taken from them.
        placeLines(row.items, {box, style, color, column < kCentredColumns ? CellAlign::topCenter : CellAlign::topLeft},
                   std::move(wrapped[column]), measurer);
    }
    return row;
}

}  // namespace

void appendLineTable(std::vector<PrintBand>& bands, const LineTable& table, double width,
                     const TextMeasurer& measurer)
{
    std::size_t columns = table.titles.size();
    // Rows may have more cells than there are titles. With 4 titles, a row of 6 cells and a width
    // of 480, the columns are 80 wide and the last two have no title or background.
    for (const auto& row : table.rows)
        columns = std::max(columns, row.size());
    if (columns == 0)
        return;
    const double columnWidth = width / static_cast<double>(columns);

    PrintBand header = tableRow(table.titles, columnWidth, TextStyle{.size = 10, .bold = true},
                                print_palette::textColorOn(print_palette::kBase), measurer);
    // The backgrounds need the height of the finished title row, so they are built after it and
    // then inserted ahead of its texts.
    std::vector<PlacedItem> backgrounds;
    for (std::size_t column = 0; column < table.titles.size(); ++column)
        backgrounds.emplace_back(PlacedBox{{columnWidth * static_cast<double>(column), 0, columnWidth, header.height},
                                        print_palette::kDarkBlueGrey, 2});
    header.items.insert(header.items.begin(), backgrounds.begin(), backgrounds.end());
    // Taken before the push, this is the position the title row gets. It stays right as long as
    // bands are only appended, not inserted before it.
    const std::size_t headerIndex = bands.size();
    bands.push_back(std::move(header));

    for (const auto& cells : table.rows) {
        PrintBand row = tableRow(cells, columnWidth, TextStyle{.size = 10}, print_palette::kDarkBlueGrey, measurer);
        // The rule lies exactly on the row's lower edge, so it does not reach beyond the band's
        // height.
        row.items.emplace_back(PlacedRule{0, row.height, width, row.height, 0.5, print_palette::kAccent});
        row.repeatedBand = headerIndex;
        bands.push_back(std::move(row));
    }
}

}  // namespace plexar
