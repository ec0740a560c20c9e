#pragma once
// Paints laid-out pages with QPainter on a QPdfWriter: A4 pages at 72 dots per inch, so
// that the layout's points are the painter's units. Runs on the core worker; one print
// at a time.
#include "core/output/pdf_painter.h"
#include "platform/print_fonts.h"

namespace plexar {

class QtPdfPainter final : public PdfPainter {
public:
    const TextMeasurer& textMeasurer() const override { return _measurer; }
    Result<std::string> paint(const PrintedDocument& document) override;

private:
    PdfTextMeasurer _measurer;
};

}  // namespace plexar
