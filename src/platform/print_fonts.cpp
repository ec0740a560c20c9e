#include "platform/print_fonts.h"

namespace plexar {

QFont printFont(const TextStyle& style)
{
    QFont font(style.face == FontFace::monospace ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(style.face == FontFace::monospace ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

PdfTextMeasurer::PdfTextMeasurer() : _device(std::make_unique<QPdfWriter>(&_sink))
{
    _device->setResolution(72);
}

PdfTextMeasurer::~PdfTextMeasurer() = default;

PdfTextMeasurer::StyleMetrics& PdfTextMeasurer::metrics(const TextStyle& style) const
{
    for (const auto& known : _styles) {
        if (known->style == style)
            return *known;
    }
    _styles.push_back(
        std::make_unique<StyleMetrics>(StyleMetrics{style, QFontMetricsF(printFont(style), _device.get()), {}}));
    return *_styles.back();
}

double PdfTextMeasurer::lineHeight(const TextStyle& style) const
{
    return metrics(style).metrics.height();
}

double PdfTextMeasurer::textWidth(std::string_view text, const TextStyle& style) const
{
    StyleMetrics& measured = metrics(style);
    double width = 0;
    for (const char32_t character :
         QStringView(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).toUcs4()) {
        auto advance = measured.advances.find(character);
        if (advance == measured.advances.end()) {
            const QString single = QString::fromUcs4(&character, 1);
            advance = measured.advances.emplace(character, measured.metrics.horizontalAdvance(single)).first;
        }
        width += advance->second;
    }
    return width;
}

double PdfTextMeasurer::ascent(const TextStyle& style) const
{
    return metrics(style).metrics.ascent();
}

}  // namespace plexar
