/*
 * Chooses the shell's colours so that icons, header text and focus marks stand out from what lies
 * behind them. Each channel is made linear, the channels are weighed into a luminance, two
 * luminances give a contrast ratio, and readableOn keeps or replaces a colour by that ratio.
 * Luminance ignores alpha, so a translucent colour has to pass through drawnOver first to be
 * judged as it is seen.
 */
#include "shell/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace plexar {
namespace {

constexpr Argb kLightPage = 0xFFFAFAFA;
constexpr Argb kLightText = 0xFF212121;
constexpr Argb kLightCaption = 0xFF555555;
constexpr Argb kDarkCaption = 0xFFBDBDBD;
constexpr Argb kCardText = 0xFF333333;

double channel(Argb colour, int shift)
{
    const double value = static_cast<double>((colour >> shift) & 0xFFu) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Argb colour)
{
    return 0.2126 * channel(colour, 16) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 0);
}

// The background counts as opaque and so is the result: 0x80000000 over white gives 0xFF7F7F7F, as
// 255 * (1 - 128/255) is 127.
Argb drawnOver(Argb colour, Argb background)
{
    const double alpha = static_cast<double>(colour >> 24) / 255.0;
    Argb drawn = 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
        const double front = static_cast<double>((colour >> shift) & 0xFFu);
        const double back = static_cast<double>((background >> shift) & 0xFFu);
        drawn |= static_cast<Argb>(std::lround(alpha * front + (1 - alpha) * back)) << shift;
    }
    return drawn;
}

double contrastRatio(Argb first, Argb second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter, and the 0.05
    // keeps the divisor above zero for black.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Argb readableOn(Argb background, Argb preferred, double minimum)
{
    if (contrastRatio(background, preferred) >= minimum)
        return preferred;
    // The stronger of the two wins, black on a tie; `minimum` is not tested again.
    return contrastRatio(background, kBlack) >= contrastRatio(background, kWhite) ? kBlack : kWhite;
}

ShellColors shellColorsFor(const ColorScheme& scheme, const AppTheme& theme)
{
    const Argb page = theme.dark ? theme.dark->background : kLightPage;
    const Argb headerText = readableOn(scheme.headerBg, scheme.headerText, kTextContrast);
    // The focus colour is fitted to the white card first and to the page last, so the page decides
    // when the two disagree.
    return ShellColors{
        .page = page,
        .pageText = theme.dark ? theme.dark->onBackground : kLightText,
        .pageCaption = theme.dark ? kDarkCaption : kLightCaption,
        .pageIcon = readableOn(page, scheme.icon, kIconContrast),
        .card = kWhite,
        .cardText = kCardText,
        .cardIcon = readableOn(kWhite, scheme.icon, kIconContrast),
        .headerBg = scheme.headerBg,
        .headerText = headerText,
        .focus = readableOn(page, readableOn(kWhite, scheme.headerBg, kIconContrast), kIconContrast),
    };
}

}  // namespace plexar
