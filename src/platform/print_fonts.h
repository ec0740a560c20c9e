#pragma once
// The faces of printed pages (DejaVu Sans and DejaVu Sans Mono) and their measures on a
// PDF page at 72 dots per inch, where one unit is one point.
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QBuffer>
#include <map>
#include <memory>

#include "core/output/print_page_model.h"

namespace plexar {

QFont printFont(const TextStyle& style);

// Measures as the PDF painter draws. Not thread-safe: used by one print at a time.
class PdfTextMeasurer final : public TextMeasurer {
public:
    PdfTextMeasurer();
    ~PdfTextMeasurer() override;

    double lineHeight(const TextStyle& style) const override;
    double textWidth(std::string_view text, const TextStyle& style) const override;
    double ascent(const TextStyle& style) const;

private:
    const QFontMetricsF& metrics(const TextStyle& style) const;

    QBuffer _sink;
    std::unique_ptr<QPdfWriter> _device;  // gives the metrics the page's resolution
    mutable std::map<std::tuple<double, bool, bool, FontFace>, QFontMetricsF> _metrics;
};

}  // namespace plexar
