#pragma once
// The logo of a printed page: a template's SVG text when it reads as XML and then as an
// SVG document, else the built-in logo (713 by 623 points).
#include <QByteArray>
#include <QPainter>
#include <optional>
#include <string>

#include "core/output/print_page_model.h"

namespace plexar {

bool isUsableLogo(const QByteArray& svg);
QByteArray builtInLogo();
// Draws the logo scaled into its box, keeping its proportions.
void drawLogo(QPainter& painter, const PlacedLogo& logo);

}  // namespace plexar
