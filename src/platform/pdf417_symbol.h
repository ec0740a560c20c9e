#pragma once
// A PDF417 symbol of a text (as UTF-8), drawn black in the upper part of its box with the
// text centred under it in the monospaced face.
#include <QPainter>
#include <vector>

#include "core/output/print_page_model.h"

namespace plexar {

// The modules of the symbol, row by row (true: black); empty when the text cannot be
// encoded.
std::vector<std::vector<bool>> pdf417Modules(const std::string& text);

void drawBarcode(QPainter& painter, const PlacedBarcode& barcode);

}  // namespace plexar
