#pragma once
// The faces of printed pages (DejaVu Sans and DejaVu Sans Mono) and their measures on a
// PDF page at 72 dots per inch, where one unit is one point.
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/output/print_page_model.h"

namespace plexar {

QFont printFont(const TextStyle& style);

// Measures as the PDF painter draws: a text is as wide as the advances of its characters
// (kerning left aside, a fraction of a point), each character measured once per style.
// Not thread-safe: used by one print at a time.
class PdfTextMeasurer final : public TextMeasurer {
public:
    PdfTextMeasurer();
    ~PdfTextMeasurer() override;

    double lineHeight(const TextStyle& style) const override;
    double textWidth(std::string_view text, const TextStyle& style) const override;
    double ascent(const TextStyle& style) const;

private:
    struct StyleMetrics {
        TextStyle style;
        QFontMetricsF metrics;
        double height = 0;
        double ascent = 0;
        // The advances of ASCII characters, read by code (negative until measured), and of
        // the others, which a text of ASCII alone never looks up.
        std::array<double, 128> asciiAdvances;
        std::unordered_map<char32_t, double> advances;

        double advance(char32_t character);
    };
    StyleMetrics& metrics(const TextStyle& style) const;

    QBuffer _sink;
    std::unique_ptr<QPdfWriter> _device;  // gives the metrics the page's resolution
    mutable std::vector<std::unique_ptr<StyleMetrics>> _styles;
    mutable StyleMetrics* _lastStyle = nullptr;  // texts come in runs of one style
};

}  // namespace plexar
