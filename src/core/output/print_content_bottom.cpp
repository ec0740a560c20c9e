/*
 * Builds the two template blocks that close the body of a print, the content bottom and the
 * content footer, each as a single band so that the page flow does not split it. The content
 * bottom sends its sides through printedItems and sets them in boxes next to each other; the
 * footer texts are used unevaluated. Both return without adding a band when there is no template
 * or no text, and both narrow their cells when the width is short.
 */
#include <algorithm>

#include "form/form_screen_utils.h"
#include "output/print_body_blocks.h"
#include "output/print_page_parts.h"
#include "output/print_palette.h"
#include "output/print_text_cell.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

constexpr double kItemWidth = 256;
constexpr double kFooterCellWidth = 256;
constexpr double kDividerGap = 4;

// A column of item cells inside insets of 16 left and right and 8 top and bottom.
PrintBand itemBox(const std::vector<std::string>& items, double boxWidth, const TextMeasurer& measurer)
{
    PrintBand box;
    // The 32 are the two side insets of 16, so a box 250 wide leaves cells of 218.
    const double cellWidth = std::min(kItemWidth, boxWidth - 32);
    double y = 8;
    for (const std::string& item : items) {
        const double height = FormScreenUtils::getPrintTextHeight(item);
        placeTextCell(
            box.items,
            {{16, y, cellWidth, height}, TextStyle{.size = 12}, print_palette::textColorOn(print_palette::kAccent)},
            item, measurer);
        y += height;
    }
    // Here y is the lower edge of the last item, and the 8 added is the bottom inset; a box
    // without items is 16 high.
    box.height = y + 8;
    return box;
}

}  // namespace

void appendContentBottom(std::vector<PrintBand>& bands, const PrintJob& job, double width,
                         const TextMeasurer& measurer)
{
    if (!job.printTemplate)
        return;
    std::vector<std::vector<std::string>> sides;
    // Sides without text are not collected, so a lone right side is placed at x 0, where the left
    // one would stand.
    for (const auto* side : {&job.printTemplate->contentBottomLeft, &job.printTemplate->contentBottomRight}) {
        if (StringExtension::isNotNull(*side))
            sides.push_back(printedItems(*side, job));
    }
    if (sides.empty())
        return;
    // A box is at most 288 wide, the item width and its insets. Two sides on a width of 500 get
    // 250 each.
    const double boxWidth = std::min(kItemWidth + 32, width / static_cast<double>(sides.size()));
    PrintBand row;
    double x = 0;
    for (const auto& items : sides) {
        const PrintBand box = itemBox(items, boxWidth, measurer);
        placeBand(row.items, box, x, 0);
        // Both boxes start at the top of the row, which takes the height of the taller one.
        row.height = std::max(row.height, box.height);
        x += boxWidth;
    }
    bands.push_back(std::move(row));
}

void appendContentFooter(std::vector<PrintBand>& bands, const PrintTemplate* printTemplate, double width,
                         const TextMeasurer& measurer)
{
    if (!printTemplate)
        return;
    std::vector<std::string> texts;
    for (const auto* text : {&printTemplate->contentFooterLeft, &printTemplate->contentFooterRight}) {
        if (StringExtension::isNotNull(*text))
            texts.push_back(**text);
    }
    if (texts.empty())
        return;
    const TextStyle style{.size = 8};
    const Rgb color = print_palette::textColorOn(print_palette::kAccent);
    PrintBand row;
    row.height = FormScreenUtils::getPrintTextHeight(texts.front(), true);
    // A single text may use the width of two cells, up to 512, and has no divider.
    if (texts.size() == 1) {
        placeTextCell(row.items, {{0, 0, std::min(2 * kFooterCellWidth, width), row.height}, style, color}, texts[0],
                      measurer);
    } else {
        // Equal x values at both ends make this a vertical line over the full height of the row.
        row.items.push_back(PlacedRule{0, 0, 0, row.height, 1, print_palette::kDivider});
        // On a width of 500 the cells are (500 - 4) / 2 = 248 wide and start at 4 and 252, so the
        // second ends exactly at 500.
        const double cellWidth = std::min(kFooterCellWidth, (width - kDividerGap) / 2);
        for (std::size_t index = 0; index < texts.size(); ++index)
            placeTextCell(
                row.items,
                {{kDividerGap + cellWidth * static_cast<double>(index), 0, cellWidth, row.height}, style, color},
                texts[index], measurer);
    }
    bands.push_back(std::move(row));
}

}  // namespace plexar
