#pragma once
// The fixed colours of a printed record and the text colour that reads on a background.
#include "output/print_page_model.h"

namespace plexar::print_palette {

inline constexpr Rgb kBase{0, 150, 136};          // teal: page-header title
inline constexpr Rgb kAccent{207, 216, 220};      // light grey: item boxes, table rules
inline constexpr Rgb kDarkBlueGrey{55, 71, 79};   // table header background, cell text
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kLabel{97, 97, 97};          // content-header labels
inline constexpr Rgb kValue{96, 125, 139};        // content-header values
inline constexpr Rgb kDivider{189, 189, 189};     // content-footer divider

// Bright when (L + 0.05)² > 0.15, L the relative luminance of the linearised sRGB colour.
bool isBright(Rgb color);
// Dark blue-grey on a bright background, else white.
Rgb textColorOn(Rgb background);

}  // namespace plexar::print_palette
