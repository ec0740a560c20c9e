/*
 * Builds the fonts of printed text and measures texts in them against a PDF device. The measuring
 * methods go through metrics(), which finds or adds one cache entry per distinct style, and
 * textWidth sums the character advances kept in that entry. The writer serves only as the device
 * of the font metrics; nothing is painted on it.
 */
#include "platform/print_fonts.h"

#include <algorithm>

namespace plexar {

QFont printFont(const TextStyle& style)
{
    QFont font(style.face == FontFace::monospace ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    // The hint guides Qt to a face of the same kind when the named family is not installed.
    font.setStyleHint(style.face == FontFace::monospace ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

// _sink is declared before _device, so it exists before the writer points to it and is destroyed
// after it.
PdfTextMeasurer::PdfTextMeasurer() : _device(std::make_unique<QPdfWriter>(&_sink))
{
    _device->setResolution(72);
}

PdfTextMeasurer::~PdfTextMeasurer() = default;

PdfTextMeasurer::StyleMetrics& PdfTextMeasurer::metrics(const TextStyle& style) const
{
    if (_lastStyle && _lastStyle->style == style)
        return *_lastStyle;
    for (const auto& known : _styles) {
        if (known->style == style)
            return *(_lastStyle = known.get());
    }
    QFontMetricsF measured(printFont(style), _device.get());
    // Each entry has its own allocation, so _lastStyle and the references handed out stay valid
    // when _styles grows.
    auto added = std::make_unique<StyleMetrics>(
        StyleMetrics{style, measured, measured.height(), measured.ascent(), {}, {}});
    // 0 could not mark an unmeasured character, because a character may truly have no advance.
    added->asciiAdvances.fill(-1);
    _styles.push_back(std::move(added));
    return *(_lastStyle = _styles.back().get());
}

double PdfTextMeasurer::StyleMetrics::advance(char32_t character)
{
    if (character < asciiAdvances.size()) {
        double& known = asciiAdvances[character];
        if (known < 0)
            known = metrics.horizontalAdvance(QString::fromUcs4(&character, 1));
        return known;
    }
    auto found = advances.find(character);
    if (found == advances.end())
        found = advances.emplace(character, metrics.horizontalAdvance(QString::fromUcs4(&character, 1))).first;
    return found->second;
}

double PdfTextMeasurer::lineHeight(const TextStyle& style) const
{
    return metrics(style).height;
}

double PdfTextMeasurer::textWidth(std::string_view text, const TextStyle& style) const
{
    StyleMetrics& measured = metrics(style);
    double width = 0;
    // An ASCII byte is its own character; any other text is decoded as Qt reads UTF-8.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // An empty text also takes this path and has width 0.
    if (ascii) {
        for (const char character : text)
            width += measured.advance(static_cast<char32_t>(character));
        return width;
    }
    // The two bytes of "é" decode to one character and add one advance. toUcs4 returns a list of
    // its own, so the temporary QString may end before the loop runs.
    for (const char32_t character :
         QStringView(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).toUcs4())
        width += measured.advance(character);
    return width;
}

double PdfTextMeasurer::ascent(const TextStyle& style) const
{
    return metrics(style).ascent;
}

}  // namespace plexar
