/*
 * Paints a document of placed items into a PDF in memory and returns its bytes. paint() opens a
 * writer on a buffer and visits the items page by page with a single PageDrawer, whose overload
 * for the item's type draws it. The drawer remembers the last font style and pen, so an overload
 * that changes them directly on the painter must reset that memory. A step that reports failure
 * ends the work with an error instead of partial bytes.
 */
#include "platform/qt_pdf_painter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "platform/pdf417_symbol.h"
#include "platform/print_logo.h"

namespace plexar {
namespace {

QColor qColor(Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

QRectF qRect(const Rect& rect)
{
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

// Draws the items of the pages, changing the font and pen only when they change.
class PageDrawer {
public:
    PageDrawer(QPainter& painter, const PdfTextMeasurer& measurer) : _painter(painter), _measurer(measurer) {}

    void operator()(const PlacedText& text)
    {
        if (!_style || !(*_style == text.style)) {
            _style = text.style;
            _painter.setFont(printFont(text.style));
            _ascent = _measurer.ascent(text.style);
        }
        usePen(text.color, 0);
        // drawText takes the baseline, while the box gives the top: y 100 with an ascent of 9
        // draws at 109.
        _painter.drawText(QPointF(text.box.x, text.box.y + _ascent), QString::fromStdString(text.text));
    }

    void operator()(const PlacedBox& box)
    {
        _painter.setPen(Qt::NoPen);
        // The painter now has no pen, so the next text or rule must set one even if its colour and
        // width are those last used.
        _pen.reset();
        _painter.setBrush(qColor(box.fill));
        _painter.drawRoundedRect(qRect(box.box), box.radius, box.radius);
        _painter.setBrush(Qt::NoBrush);
    }

    void operator()(const PlacedRule& rule)
    {
        usePen(rule.color, rule.width);
        _painter.drawLine(QPointF(rule.x1, rule.y1), QPointF(rule.x2, rule.y2));
    }

    void operator()(const PlacedLogo& logo)
    {
        _logos.draw(_painter, logo);
        _pen.reset();
    }

    void operator()(const PlacedBarcode& barcode)
    {
        drawBarcode(_painter, barcode);
        _style.reset();  // the barcode set its own font and pen
        _pen.reset();
    }

private:
    void usePen(Rgb color, double width)
    {
        // Colour and width count together: black text (width 0) after a black rule of width 1 sets
        // the pen again.
        if (_pen && _pen->first == color && _pen->second == width)
            return;
        _pen.emplace(color, width);
        _painter.setPen(QPen(qColor(color), width));
    }

    QPainter& _painter;
    const PdfTextMeasurer& _measurer;
    LogoDrawer _logos;
    std::optional<TextStyle> _style;
    std::optional<std::pair<Rgb, double>> _pen;
    double _ascent = 0;
};

}  // namespace

Result<std::string> QtPdfPainter::paint(const PrintedDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // One unit is now one point, as in the measurer, and the zero margins below put the origin
        // at the page corner, so item positions need no conversion.
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                         QPageLayout::Point));
        writer.setTitle(QString::fromStdString(document.title));
        writer.setCreator(QStringLiteral("Qorvane Plexar"));
        // Declared after the writer, the painter is destroyed first on an early return, while its
        // device still exists.
        QPainter painter;
        if (!painter.begin(&writer))
            return Error{"The PDF document could not be started"};
        PageDrawer drawer(painter, _measurer);
        for (std::size_t page = 0; page < document.pages.size(); ++page) {
            // The writer begins with its first page open, so three pages need two calls.
            if (page > 0 && !writer.newPage())
                return Error{"The PDF document could not take another page"};
            for (const PlacedItem& item : document.pages[page].items)
                std::visit(drawer, item);
        }
        // Ending the painter completes the PDF, so it must come before the buffer is read.
        if (!painter.end())
            return Error{"The PDF document could not be finished"};
    }
    return buffer.data().toStdString();
}

}  // namespace plexar
