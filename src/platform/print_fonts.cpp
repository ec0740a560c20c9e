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

const QFontMetricsF& PdfTextMeasurer::metrics(const TextStyle& style) const
{
    const auto key = std::make_tuple(style.size, style.bold, style.italic, style.face);
    auto found = _metrics.find(key);
    if (found == _metrics.end())
        found = _metrics.emplace(key, QFontMetricsF(printFont(style), _device.get())).first;
    return found->second;
}

double PdfTextMeasurer::lineHeight(const TextStyle& style) const
{
    return metrics(style).height();
}

double PdfTextMeasurer::textWidth(std::string_view text, const TextStyle& style) const
{
    return metrics(style).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double PdfTextMeasurer::ascent(const TextStyle& style) const
{
    return metrics(style).ascent();
}

}  // namespace plexar
