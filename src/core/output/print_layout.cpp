/*
 * Puts a whole print together: header and footer are prepared first, because their heights decide
 * how much room the body has. The body blocks are then collected as bands in printing order and
 * flowed onto pages. Header and footer are added to the pages last, when the page count is known.
 */
#include "output/print_layout.h"

#include "output/print_body_blocks.h"
#include "output/print_page_parts.h"

namespace plexar {
namespace {

constexpr double kGap = 20;
constexpr double kAboveFooter = 8;  // keeps the last body row off the page footer

}  // namespace

PrintedDocument layoutPrint(const PrintJob& job, const TextMeasurer& measurer)
{
    constexpr double kMargin = PrintedDocument::kMargin;
    const double width = PrintedDocument::kPageWidth - 2 * kMargin;

    const PrintBand header = pageHeaderBand(pageHeaderContent(job), width, measurer);
    const PageFooterContent footer = pageFooterContent(job);
    // Page 1 of 1 merely stands in for measuring: the footer's height comes from line and barcode
    // heights, not from the page numbers.
    const double footerHeight = pageFooterBand(footer, 1, 1, width, measurer).height;

    std::vector<PrintBand> body;
    appendContentHeaderRows(body, job.printFields, width, measurer);
    appendLineTable(body, job.lines, width, measurer);
    // Both gaps are added even when the block between them is empty, so they may follow each other
    // directly.
    body.push_back({kGap, {}, std::nullopt});
    appendContentBottom(body, job, width, measurer);
    body.push_back({kGap, {}, std::nullopt});
    appendContentFooter(body, job.printTemplate, width, measurer);

    const double footerTop = PrintedDocument::kPageHeight - kMargin - footerHeight;
    PrintedDocument document;
    document.title = job.title;
    // The values are left, first top, later top and bottom; the first page has no gap below its
    // header.
    document.pages = flowBands(
        body, {kMargin, kMargin + header.height, kMargin + header.height + kGap, footerTop - kAboveFooter});
    const int pageCount = static_cast<int>(document.pages.size());
    for (int page = 0; page < pageCount; ++page) {
        auto& items = document.pages[static_cast<std::size_t>(page)].items;
        placeBand(items, header, kMargin, kMargin);
        // The footer is built anew for a page because its text carries the page number, while the
        // header band is copied unchanged.
        placeBand(items, pageFooterBand(footer, page + 1, pageCount, width, measurer), kMargin, footerTop);
    }
    return document;
}

}  // namespace plexar
