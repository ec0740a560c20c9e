#pragma once
// A text cell of a printed page: the text wrapped at word boundaries within the cell's
// width (a word wider than the cell is broken between characters, a line feed starts a
// new line), one placed line per row, and the lines that do not fit its height left out.
#include <string_view>
#include <vector>

#include "output/print_page_model.h"

namespace plexar {

enum class CellAlign { topLeft, topCenter, centerLeft };

struct TextCell {
    Rect box;
    TextStyle style;
    Rgb color;
    CellAlign align = CellAlign::topLeft;
};

// The text broken into lines that each fit `width`.
std::vector<std::string> wrapText(std::string_view text, double width, const TextStyle& style,
                                  const TextMeasurer& measurer);

// Appends the lines that fit the cell; returns how many there are.
std::size_t placeLines(std::vector<PlacedItem>& items, const TextCell& cell, std::vector<std::string> lines,
                       const TextMeasurer& measurer);
// Appends the lines of the wrapped text that fit the cell; returns how many there are.
std::size_t placeTextCell(std::vector<PlacedItem>& items, const TextCell& cell, std::string_view text,
                          const TextMeasurer& measurer);

}  // namespace plexar
