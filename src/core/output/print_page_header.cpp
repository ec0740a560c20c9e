/*
 * Builds the header band of a printed page in two steps. The first step reads the job's template
 * and settles the title, the logo and the item texts; the second splits the band into two halves,
 * with the title and its item box in one and the logo in the other. The side chosen for the logo
 * in the first step decides both x offsets in the second. Positions count from the band's own
 * top-left corner.
 */
#include <algorithm>

#include "output/print_page_parts.h"
#include "output/print_palette.h"
#include "output/print_text_cell.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr double kTitleHeight = 50;
constexpr double kItemHeight = 24;
constexpr double kHeaderItemWidth = 256;
// A smaller size counts as missing: 48 leaves the default height of 96, 49 is used as given, and
// 400 is cut to 300.
constexpr double kMinimumLogoSize = 49;
// A taller logo would leave the pages no room for the body.
constexpr double kMaximumLogoSize = 300;

// Matches "logo" in lower case anywhere in the text, so a list such as "logo|name" counts too.
bool namesLogo(const std::optional<std::string>& side)
{
    return StringExtension::isNotNull(side) && side->find("logo") != std::string::npos;
}

}  // namespace

std::vector<std::string> printedItems(const std::optional<std::string>& items, const PrintJob& job)
{
    std::vector<std::string> printed;
    if (!StringExtension::isNotNull(items))
        return printed;
    for (const std::string& item : splitText(*items, "|")) {
        // Emptiness is tested before the text is translated, so an item whose printed text turns
        // out empty still takes a row.
        if (!item.empty())
            printed.push_back(job.printedText ? job.printedText(item) : item);
    }
    return printed;
}

PageHeaderContent pageHeaderContent(const PrintJob& job)
{
    PageHeaderContent content;
    content.title = job.title;
    const PrintTemplate* printTemplate = job.printTemplate;
    // Without a template the defaults stand: no items and the built-in logo on the right.
    if (!printTemplate)
        return content;
    if (printTemplate->headerTextSize && *printTemplate->headerTextSize > 0)
        content.titleSize = static_cast<double>(*printTemplate->headerTextSize);
    if (printTemplate->logoSize && *printTemplate->logoSize >= kMinimumLogoSize)
        content.logoHeight = std::min(static_cast<double>(*printTemplate->logoSize), kMaximumLogoSize);
    if (StringExtension::isNotNull(printTemplate->logo))
        content.logo = printTemplate->logo;
    const auto& left = printTemplate->pageHeaderLeft;
    const auto& right = printTemplate->pageHeaderRight;
    content.logoLeft = namesLogo(left);
    if (content.logoLeft)
        content.items = printedItems(right, job);
    else if (StringExtension::isNotNull(left))
        content.items = printedItems(left, job);
    else if (!namesLogo(right))
        content.items = printedItems(right, job);
    return content;
}

PrintBand pageHeaderBand(const PageHeaderContent& content, double width, const TextMeasurer& measurer)
{
    PrintBand band;
    const double half = width / 2;
    const double textX = content.logoLeft ? half : 0;
    const double logoX = content.logoLeft ? 0 : half;
    const TextStyle titleStyle{.size = content.titleSize, .bold = true};
    placeTextCell(band.items,
                  {{textX + 20, 0, half - 20, kTitleHeight}, titleStyle, print_palette::kBase, CellAlign::centerLeft},
                  content.title, measurer);
    double textHeight = kTitleHeight;
    if (!content.items.empty()) {
        // The box is 32 wider than its cells, so it stays within its half: a width of 480 gives
        // cells of 208 and a box of 240.
        const double cellWidth = std::min(kHeaderItemWidth, half - 32);
        const double boxHeight = 16 + kItemHeight * static_cast<double>(content.items.size());
        // Items are drawn in order, so the box must come before the texts that lie on it.
        band.items.push_back(PlacedBox{{textX, kTitleHeight, cellWidth + 32, boxHeight}, print_palette::kAccent, 2});
        double y = kTitleHeight + 8;
        for (const std::string& item : content.items) {
            placeTextCell(band.items,
                          {{textX + 16, y, cellWidth, kItemHeight}, TextStyle{.size = 12},
                           print_palette::textColorOn(print_palette::kAccent), CellAlign::centerLeft},
                          item, measurer);
            y += kItemHeight;
        }
        textHeight += boxHeight;
    }
    band.items.push_back(PlacedLogo{{logoX + 30, 0, half - 30, content.logoHeight}, content.logo, !content.logoLeft});
    // The taller half sets the height: three items give 50 + 88 = 138, which exceeds 96 + 8 = 104
    // for a default logo.
    band.height = std::max(textHeight, content.logoHeight + 8);
    return band;
}

}  // namespace plexar
