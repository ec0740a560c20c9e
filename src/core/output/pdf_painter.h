#pragma once
// Draws laid-out pages into a PDF document. The platform implements it; the core measures
// its text through the painter's own measurer so that what it lays out is what is drawn.
#include <string>

#include "output/print_page_model.h"
#include "util/result.h"

namespace plexar {

class PdfPainter {
public:
    virtual ~PdfPainter() = default;
    virtual const TextMeasurer& textMeasurer() const = 0;
    // The bytes of the PDF document, or why it could not be made.
    virtual Result<std::string> paint(const PrintedDocument& document) = 0;
};

}  // namespace plexar
