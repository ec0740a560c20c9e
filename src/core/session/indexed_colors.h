#pragma once
// Colours picked by an index: one list for backgrounds and texts, one for charts.
#include <array>

#include "util/argb.h"

namespace plexar {

// Backgrounds and texts coloured by an index (menu tiles and the like).
inline constexpr std::array<Argb, 15> genericColors = {
    0xFF607D8B,  // blue grey
    0xFF9C27B0,  // purple
    0xFF3F51B5,  // indigo
    0xFFF06292,  // pink 300
    0xFF00BCD4,  // cyan
    0xFFFFAB40,  // orange accent
    0xFFAFB42B,  // lime 700
    0xFFF44336,  // red
    0xFF2196F3,  // blue
    0xFF795548,  // brown
    0xFF4CAF50,  // green
    0xFFF57F17,  // yellow 900
    0xFF009688,  // teal
    0xFFFF9800,  // orange
    0xFF9E9E9E,  // grey
};

struct ChartColor {
    Argb base;
    Argb darker;
    Argb lighter;

    bool operator==(const ChartColor&) const = default;
};

// Series colours of the charts; entries 0 and 8 are the same blue.
inline constexpr std::array<ChartColor, 13> colorsForChart = {{
    {0xFF2196F3, 0xFF1976D2, 0xFF90CAF9},  // blue
    {0xFF9C27B0, 0xFF7B1FA2, 0xFFCE93D8},  // purple
    {0xFF3F51B5, 0xFF303F9F, 0xFF9FA8DA},  // indigo
    {0xFFE91E63, 0xFFC2185B, 0xFFF48FB1},  // pink
    {0xFF00BCD4, 0xFF0097A7, 0xFF80DEEA},  // cyan
    {0xFF4CAF50, 0xFF388E3C, 0xFFA5D6A7},  // green
    {0xFFCDDC39, 0xFFAFB42B, 0xFFE6EE9C},  // lime
    {0xFFF44336, 0xFFD32F2F, 0xFFEF9A9A},  // red
    {0xFF2196F3, 0xFF1976D2, 0xFF90CAF9},  // blue
    {0xFFFF5722, 0xFFE64A19, 0xFFFFAB91},  // deep orange
    {0xFF9E9E9E, 0xFF616161, 0xFFEEEEEE},  // grey
    {0xFFFFEB3B, 0xFFFBC02D, 0xFFFFF59D},  // yellow
    {0xFF009688, 0xFF00796B, 0xFF80CBC4},  // teal
}};

}  // namespace plexar
