/*
 * Encodes a text into a grid of black and white modules with ZXing and paints that grid, with the
 * text below it, through a QPainter. drawBarcode asks pdf417Modules for a new grid on each call
 * and stretches it over the full box width and the height left above one line of text. It leaves
 * its own font and a black pen set on the painter, so a caller that remembers either must set them
 * again.
 */
#include "platform/pdf417_symbol.h"

#include <QFontMetricsF>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "platform/print_fonts.h"

namespace plexar {

std::vector<std::vector<bool>> pdf417Modules(const std::string& text)
{
    std::vector<std::vector<bool>> modules;
    if (text.empty())
        return modules;
    try {
        // Margin 0 asks for no blank border, so the outer bars reach the edges of the box.
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::PDF417)
                                            .setEncoding(ZXing::CharacterSet::UTF8)
                                            .setMargin(0)
                                            .encode(text, 0, 0);
        for (int y = 0; y < matrix.height(); ++y) {
            auto& row = modules.emplace_back(static_cast<std::size_t>(matrix.width()));
            for (int x = 0; x < matrix.width(); ++x)
                row[static_cast<std::size_t>(x)] = matrix.get(x, y);
        }
    } catch (const std::exception&) {
        modules.clear();  // a text the symbol cannot hold prints without symbol
    }
    return modules;
}

void drawBarcode(QPainter& painter, const PlacedBarcode& barcode)
{
    const TextStyle textStyle{.size = 8, .face = FontFace::monospace};
    const QFont font = printFont(textStyle);
    const QFontMetricsF metrics(font, painter.device());
    const QRectF box(barcode.box.x, barcode.box.y, barcode.box.width, barcode.box.height);
    // The text line takes its height first: a box 40 high with a line of 10 leaves 30 for the
    // symbol. A box lower than the line gives 0, and then only the text is drawn.
    const double symbolHeight = std::max(0.0, box.height() - metrics.height());

    const auto modules = pdf417Modules(barcode.text);
    if (!modules.empty() && !modules.front().empty() && symbolHeight > 0) {
        const double moduleWidth = box.width() / static_cast<double>(modules.front().size());
        const double moduleHeight = symbolHeight / static_cast<double>(modules.size());
        for (std::size_t y = 0; y < modules.size(); ++y) {
            const auto& row = modules[y];
            for (std::size_t x = 0; x < row.size();) {
                if (!row[x]) {
                    ++x;
                    continue;
                }
                const std::size_t start = x;
                // A run of black modules becomes one rectangle, so a fractional module width
                // cannot show gaps inside a bar. For black, black, white, black the runs are start
                // 0 with length 2 and start 3 with length 1.
                while (x < row.size() && row[x])
                    ++x;
                painter.fillRect(QRectF(box.x() + moduleWidth * static_cast<double>(start),
                                        box.y() + moduleHeight * static_cast<double>(y),
                                        moduleWidth * static_cast<double>(x - start), moduleHeight),
                                 Qt::black);
            }
        }
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString text = metrics.elidedText(QString::fromStdString(barcode.text), Qt::ElideRight, box.width());
    painter.drawText(QRectF(box.x(), box.y() + symbolHeight, box.width(), metrics.height()), Qt::AlignHCenter, text);
}

}  // namespace plexar
