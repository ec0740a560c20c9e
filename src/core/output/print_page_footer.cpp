/*
 * Builds the page footer as a row of pieces: page number, print date and, where the template asks
 * for it, a column of barcodes at the left or right end. pageFooterContent works out the item
 * texts once for the print, and pageFooterBand then places them for a given page number. Pieces
 * are made from their own top-left corner and moved into place at the end, when the widths and the
 * tallest height are known.
 */
#include <algorithm>
#include <numeric>

#include "output/print_page_parts.h"
#include "output/print_palette.h"

namespace plexar {
namespace {

constexpr double kBarcodeWidth = 100;
constexpr double kBarcodeHeight = 20;
constexpr double kBarcodeGap = 12;
constexpr TextStyle kFooterStyle{.size = 8};

// One child of the footer row, placed from its own top-left corner.
struct FooterPiece {
    double width = 0;
    double height = 0;
    std::vector<PlacedItem> items;
};

FooterPiece textPiece(std::string text, const TextMeasurer& measurer)
{
    // The width has to be measured before the text is moved into the placed item.
    const double width = measurer.textWidth(text, kFooterStyle);
    const double height = measurer.lineHeight(kFooterStyle);
    return {width, height, {PlacedText{{0, 0, width, height}, std::move(text), kFooterStyle, print_palette::kBlack}}};
}

FooterPiece barcodeColumn(const std::vector<std::string>& texts, const TextMeasurer& measurer)
{
    FooterPiece column;
    const double lineHeight = measurer.lineHeight(kFooterStyle);
    // The row is as high as the taller of barcode and text, and both are centred in it: with a
    // line height of 10 the row is 20 high and the text starts 5 lower.
    const double rowHeight = std::max(kBarcodeHeight, lineHeight);
    const Rgb textColor = print_palette::textColorOn(print_palette::kAccent);
    for (const std::string& text : texts) {
        const double y = column.height;
        const double textWidth = measurer.textWidth(text, kFooterStyle);
        column.items.push_back(
            PlacedBarcode{{0, y + (rowHeight - kBarcodeHeight) / 2, kBarcodeWidth, kBarcodeHeight}, text});
        column.items.push_back(
            PlacedText{{kBarcodeWidth + kBarcodeGap, y + (rowHeight - lineHeight) / 2, textWidth, lineHeight},
                       text,
                       kFooterStyle,
                       textColor});
        // The column is as wide as its widest row; a text 60 wide gives 100 + 12 + 60 = 172.
        column.width = std::max(column.width, kBarcodeWidth + kBarcodeGap + textWidth);
        column.height += rowHeight;
    }
    return column;
}

}  // namespace

PageFooterContent pageFooterContent(const PrintJob& job)
{
    PageFooterContent content;
    content.printDate = job.printDate;
    if (!job.printTemplate)
        return content;
    // The left side wins when both are set, and the right one is then not printed.
    if (job.printTemplate->pageFooterLeft) {
        content.side = BarcodeSide::left;
        content.items = printedItems(job.printTemplate->pageFooterLeft, job);
    } else if (job.printTemplate->pageFooterRight) {
        content.side = BarcodeSide::right;
        content.items = printedItems(job.printTemplate->pageFooterRight, job);
    }
    return content;
}

PrintBand pageFooterBand(const PageFooterContent& content, int page, int pageCount, double width,
                         const TextMeasurer& measurer)
{
    std::vector<FooterPiece> pieces;
    // These two pieces are present in any footer, so the division by pieces.size() - 1 below
    // cannot be by zero.
    pieces.push_back(textPiece("Page " + std::to_string(page) + "/" + std::to_string(pageCount), measurer));
    pieces.push_back(textPiece("Printed On " + content.printDate, measurer));
    if (content.side == BarcodeSide::left)
        pieces.insert(pieces.begin(), barcodeColumn(content.items, measurer));
    else if (content.side == BarcodeSide::right)
        pieces.push_back(barcodeColumn(content.items, measurer));

    PrintBand band;
    for (const FooterPiece& piece : pieces)
        band.height = std::max(band.height, piece.height);
    const double used = std::accumulate(pieces.begin(), pieces.end(), 0.0,
                                        [](double sum, const FooterPiece& piece) { return sum + piece.width; });
    // The free width is shared out between the pieces. On a width of 500, pieces of 60 and 90
    // leave a gap of 350, so the second starts at 410 and ends at the right edge.
    const double gap = (width - used) / static_cast<double>(pieces.size() - 1);
    double x = 0;
    for (FooterPiece& piece : pieces) {
        PrintBand pieceBand{piece.height, std::move(piece.items), std::nullopt};
        // The offset aligns the pieces at the bottom, so the texts stand level with the lowest
        // barcode row.
        placeBand(band.items, pieceBand, x, band.height - piece.height);
        x += piece.width + gap;
    }
    return band;
}

}  // namespace plexar
