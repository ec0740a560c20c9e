#pragma once
// The page header and page footer of a printed record, repeated on every page.
#include <optional>
#include <string>
#include <vector>

#include "output/print_band.h"
#include "output/print_layout.h"

namespace plexar {

// The printed texts of a "|"-separated list of template items; empty items are skipped.
std::vector<std::string> printedItems(const std::optional<std::string>& items, const PrintJob& job);

struct PageHeaderContent {
    std::string title;
    double titleSize = 24;
    bool logoLeft = false;
    std::vector<std::string> items;
    double logoHeight = 96;
    std::optional<std::string> logo;  // none: the built-in logo
};

enum class BarcodeSide { none, left, right };

struct PageFooterContent {
    BarcodeSide side = BarcodeSide::none;
    std::vector<std::string> items;  // one barcode each
    std::string printDate;
};

// The logo on the left when the template's left header names "logo", else on the right;
// the items from the side without the logo. The logo is at most 300 points high and a
// title size that is not positive counts as missing.
PageHeaderContent pageHeaderContent(const PrintJob& job);
PrintBand pageHeaderBand(const PageHeaderContent& content, double width, const TextMeasurer& measurer);

// Barcodes on the left when the template has a left footer text, even an empty one, else
// on the right when it has a right one.
PageFooterContent pageFooterContent(const PrintJob& job);
PrintBand pageFooterBand(const PageFooterContent& content, int page, int pageCount, double width,
                         const TextMeasurer& measurer);

}  // namespace plexar
