/*
 * Checks SVG texts, keeps a renderer for each and paints it scaled into its box. LogoDrawer::draw
 * gets the renderer from rendererFor, which parses a text on first use and keeps the result as
 * long as the drawer lives. A missing text and an unusable one both lead to the built-in logo,
 * each under its own key.
 */
#include "platform/print_logo.h"

#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace plexar {

QByteArray builtInLogo()
{
    return QByteArrayLiteral(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="713" height="623" viewBox="0 0 713 623">)"
        R"(<rect width="713" height="623" rx="48" fill="#009688"/>)"
        R"(<circle cx="250" cy="300" r="160" fill="none" stroke="#ffffff" stroke-width="56"/>)"
        R"(<path d="M362 412 L460 510" stroke="#ffffff" stroke-width="56" stroke-linecap="round"/>)"
        R"(<path d="M500 470 V150 H590 A90 90 0 0 1 590 330 H500" fill="none" stroke="#ffffff" )"
        R"(stroke-width="48" stroke-linecap="round" stroke-linejoin="round"/>)"
        R"(</svg>)");
}

bool isUsableLogo(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    bool rootIsSvg = false;
    bool sawRoot = false;
    // Reading goes on past the root element because an XML error further down shows only when the
    // reader gets there.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !sawRoot) {
            sawRoot = true;
            rootIsSvg = reader.name() == QLatin1String("svg");
        }
    }
    return !reader.hasError() && rootIsSvg && QSvgRenderer(svg).isValid();
}

LogoDrawer::LogoDrawer() = default;
LogoDrawer::~LogoDrawer() = default;

QSvgRenderer& LogoDrawer::rendererFor(const std::optional<std::string>& svg)
{
    // A new key gets an empty pointer here, which the next lines fill.
    auto& renderer = _renderers[svg];
    if (!renderer) {
        const QByteArray given = svg ? QByteArray::fromStdString(*svg) : QByteArray();
        renderer = std::make_unique<QSvgRenderer>(svg && isUsableLogo(given) ? given : builtInLogo());
    }
    return *renderer;
}

void LogoDrawer::draw(QPainter& painter, const PlacedLogo& logo)
{
    QSvgRenderer& renderer = rendererFor(logo.svg);
    QSizeF size = renderer.viewBoxF().size();
    // Without a view box size the document's default size counts; if that is empty too, nothing is
    // drawn, which also keeps zero out of the divisions below.
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty() || logo.box.width <= 0 || logo.box.height <= 0)
        return;
    // The smaller ratio makes both sides fit: 713 by 623 in a box of 100 by 50 gives about 0.08,
    // drawn some 57 by 50. Spare height stays below the logo.
    const double scale = std::min(logo.box.width / size.width(), logo.box.height / size.height());
    const QSizeF drawn = size * scale;
    const double x = logo.alignRight ? logo.box.x + logo.box.width - drawn.width() : logo.box.x;
    renderer.render(&painter, QRectF(QPointF(x, logo.box.y), drawn));
}

}  // namespace plexar
