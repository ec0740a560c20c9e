/*
 * Turns the print fields into bands, two fields to a row, each field a label cell followed by a
 * value cell. The row height is estimated from character counts at 16 characters a line and not
 * from the measurer, which serves only to place the text. A row is a band of its own, so the page
 * flow can break between rows but not inside one.
 */
#include <algorithm>

#include "output/print_body_blocks.h"
#include "output/print_palette.h"
#include "output/print_text_cell.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr double kCellWidth = 128;
constexpr double kLineHeight = 14;
constexpr double kInset = 12;
constexpr int kCharactersPerLine = 16;

int characters(const std::optional<std::string>& text)
{
    if (!text)
        return 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte letter
    // counts once.
    return static_cast<int>(std::count_if(text->begin(), text->end(),
                                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int linesFor(int length)
{
    // Integer division rounded up: 32 characters give 2 lines, 33 give 3, and 0 give 0.
    return (length + kCharactersPerLine - 1) / kCharactersPerLine;
}

// Raises `lines` to what a text longer than the current lines needs.
void fit(int& lines, int length)
{
    if (length > kCharactersPerLine * lines)
        lines = linesFor(length);
}

}  // namespace

int contentRowLines(const MenuFormField& first, const MenuFormField* second)
{
    const int firstLabel = characters(first.label);
    // A row has at least 2 lines, 28 points. A first label of 20 characters stays at 2; a value of
    // 50 then exceeds 32 and raises the row to (50 + 15) / 16 = 4 lines.
    int lines = firstLabel > 2 * kCharactersPerLine ? linesFor(firstLabel) : 2;
    fit(lines, characters(first.textEditingController));
    if (second) {
        const int secondLabel = characters(second->label);
        if (second->label && secondLabel > kCharactersPerLine * lines)
            lines = linesFor(secondLabel);
        else
            fit(lines, characters(second->name));
        fit(lines, characters(second->textEditingController));
    }
    return lines;
}

void appendContentHeaderRows(std::vector<PrintBand>& bands, const std::vector<MenuFormField>& fields,
                             double width, const TextMeasurer& measurer)
{
    if (fields.empty())
        return;
    // Four cells share the row, so a width of 480 narrows them from 128 to 120.
    const double cellWidth = std::min(kCellWidth, width / 4);
    const TextStyle labelStyle{.size = 10, .italic = true};
    const TextStyle valueStyle{.size = 12};
    // The insets are bands without items: they move the flow down and draw nothing.
    bands.push_back({kInset, {}, std::nullopt});
    for (std::size_t index = 0; index < fields.size(); index += 2) {
        // An odd number of fields leaves the last row without a second one; the null pointer then
        // ends the cell loop early.
        const MenuFormField* second = index + 1 < fields.size() ? &fields[index + 1] : nullptr;
        PrintBand row;
        row.height = kLineHeight * contentRowLines(fields[index], second);
        double x = 0;
        for (const MenuFormField* field : {&fields[index], second}) {
            if (!field)
                break;
            placeTextCell(row.items, {{x, 0, cellWidth, row.height}, labelStyle, print_palette::kLabel},
                          trimText(field->label.value_or("")), measurer);
            placeTextCell(row.items, {{x + cellWidth, 0, cellWidth, row.height}, valueStyle, print_palette::kValue},
                          trimText(field->textEditingController.value_or("")), measurer);
            // A field takes a label and a value cell, so with full cells the second field starts
            // at 256.
            x += 2 * cellWidth;
        }
        bands.push_back(std::move(row));
    }
    bands.push_back({kInset, {}, std::nullopt});
}

}  // namespace plexar
