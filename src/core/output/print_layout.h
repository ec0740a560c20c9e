#pragma once
// Lays a printed record out on A4 pages: on every page the page header (title, template
// items, logo) and the page footer ("Page i/N", the print date, barcodes); between them
// the body flows from page to page: the content header rows, the line table (its title
// row repeated on every page it continues on), the content bottom and the content footer,
// with 20-point gaps between the last three. From the second page on a 20-point gap
// follows the page header.
#include <functional>
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "definition/print_template.h"
#include "output/line_table.h"
#include "output/print_page_model.h"

namespace plexar {

struct PrintJob {
    const PrintTemplate* printTemplate = nullptr;  // none: the default layout
    std::string title;
    std::vector<MenuFormField> printFields{};
    LineTable lines{};
    std::string printDate;  // "yyyy-MM-dd"
    // The printed text of one template item (an ON_PRINT formula).
    std::function<std::string(const std::string& item)> printedText;
};

PrintedDocument layoutPrint(const PrintJob& job, const TextMeasurer& measurer);

}  // namespace plexar
