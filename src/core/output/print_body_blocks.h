#pragma once
// The body blocks of a printed record as bands, for the page flow.
#include <vector>

#include "output/print_band.h"
#include "output/print_layout.h"

namespace plexar {

// The print fields two to a row (label and value cells 128 wide, narrowed together when
// four do not fit the width), between insets of 12; none without fields.
void appendContentHeaderRows(std::vector<PrintBand>& bands, const std::vector<MenuFormField>& fields,
                             double width, const TextMeasurer& measurer);

// The line table's title row and one row per line, columns of equal width; the title row
// is repeated on every page the table continues on. Nothing without columns.
void appendLineTable(std::vector<PrintBand>& bands, const LineTable& table, double width,
                     const TextMeasurer& measurer);

// The template's content bottom items, left and right; none when neither side has text.
void appendContentBottom(std::vector<PrintBand>& bands, const PrintJob& job, double width,
                         const TextMeasurer& measurer);

// The template's content footer texts as they stand; none when neither is set.
void appendContentFooter(std::vector<PrintBand>& bands, const PrintTemplate* printTemplate, double width,
                         const TextMeasurer& measurer);

// The height of a content header row, in lines of 14 points.
int contentRowLines(const MenuFormField& first, const MenuFormField* second);

}  // namespace plexar
