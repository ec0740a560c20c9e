/*
 * Picks dark or white text by the background's luminance.
 */
#include "output/print_palette.h"

#include <cmath>

namespace plexar::print_palette {
namespace {

double linear(std::uint8_t component)
{
    const double c = component / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

bool isBright(Rgb color)
{
    const double luminance =
        0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
    // The answer flips near L = 0.337: kAccent, about 0.68, is bright; kDarkBlueGrey, about 0.06,
    // is not.
    return (luminance + 0.05) * (luminance + 0.05) > 0.15;
}

Rgb textColorOn(Rgb background)
{
    return isBright(background) ? kDarkBlueGrey : kWhite;
}

}  // namespace plexar::print_palette
