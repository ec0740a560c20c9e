#pragma once
// The logo of a printed page: a template's SVG text when it reads as XML and then as an
// SVG document, else the built-in logo (713 by 623 points).
#include <QByteArray>
#include <QPainter>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/output/print_page_model.h"

class QSvgRenderer;

namespace plexar {

bool isUsableLogo(const QByteArray& svg);
QByteArray builtInLogo();

// Draws logos scaled into their boxes, keeping their proportions; each logo text is read
// once.
class LogoDrawer {
public:
    LogoDrawer();
    ~LogoDrawer();
    void draw(QPainter& painter, const PlacedLogo& logo);

private:
    QSvgRenderer& rendererFor(const std::optional<std::string>& svg);

    std::map<std::optional<std::string>, std::unique_ptr<QSvgRenderer>> _renderers;
};

}  // namespace plexar
