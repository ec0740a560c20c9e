/*
 * Chooses colours by measured contrast. Each colour is reduced to a luminance, two luminances give
 * a ratio, and that ratio decides whether a preferred colour may stay. Where it falls short,
 * readableOn jumps straight to black or white, while readableShade blends towards one of them in
 * small steps to keep the hue. The theme functions apply these two to the page, surface and fill
 * colours, and shellColorsFor gathers the results for the screens.
 */
#include "session/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace plexar {
namespace {

constexpr Argb kLightPage = 0xFFFAFAFA;
constexpr Argb kLightText = 0xFF212121;
constexpr Argb kLightCaption = 0xFF555555;
constexpr Argb kDarkCaption = 0xFFBDBDBD;
constexpr Argb kCardText = 0xFF333333;
constexpr Argb kLightSurfaceCaption = 0xFF616161;
// A dark theme raises a surface by a veil of white over its background.
constexpr Argb kDarkSurfaceVeil = 0x0DFFFFFF;  // white at 5 %

Argb pageOf(const AppTheme& theme)
{
    return theme.dark ? theme.dark->background : kLightPage;
}

Argb surfaceOf(const AppTheme& theme)
{
    // On a dark background of 0xFF121212 the veil, with alpha 13 of 255, lifts each channel from
    // 18 to 30 and gives 0xFF1E1E1E.
    return theme.dark ? drawnOver(kDarkSurfaceVeil, pageOf(theme)) : kWhite;
}

double channel(Argb colour, int shift)
{
    const double value = static_cast<double>((colour >> shift) & 0xFFu) / 255.0;
    // Undoes the sRGB curve, because luminance must be summed from linear light. Channel value
    // 0x80 becomes about 0.216, not 0.5.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Argb colour)
{
    // The weights for red, green and blue add up to 1, which keeps the result between 0 and 1.
    return 0.2126 * channel(colour, 16) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 0);
}

Argb drawnOver(Argb colour, Argb background)
{
    const double alpha = static_cast<double>(colour >> 24) / 255.0;
    Argb drawn = 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
        const double front = static_cast<double>((colour >> shift) & 0xFFu);
        const double back = static_cast<double>((background >> shift) & 0xFFu);
        // A weighted mean of two bytes stays within 0 to 255, so a channel cannot spill into its
        // neighbour. The background's own alpha is not read.
        drawn |= static_cast<Argb>(std::lround(alpha * front + (1 - alpha) * back)) << shift;
    }
    return drawn;
}

double contrastRatio(Argb first, Argb second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Argb readableOn(Argb background, Argb preferred, double minimum)
{
    if (contrastRatio(background, preferred) >= minimum)
        return preferred;
    // The better of the two reaches at least about 4.58:1 on any background, so this fallback
    // meets both kTextContrast and kIconContrast. A much higher minimum could still be missed.
    return contrastRatio(background, kBlack) >= contrastRatio(background, kWhite) ? kBlack : kWhite;
}

Argb readableShade(Argb background, Argb preferred, double minimum)
{
    constexpr int kSteps = 20;
    const Argb opaque = preferred | 0xFF000000u;
    const Argb toward = contrastRatio(background, kBlack) >= contrastRatio(background, kWhite) ? kBlack : kWhite;
    // Step 0 tests the preferred colour itself, made opaque. For grey 0x8C on white at 4.5:1, step
    // 3 gives 0x77 with 4.48:1 and fails, and step 4 gives 0x70 with about 4.95:1 and is returned.
    for (int step = 0; step < kSteps; ++step) {
        const auto share = static_cast<Argb>(std::lround(255.0 * step / kSteps));
        const Argb shade = drawnOver((share << 24) | (toward & 0x00FFFFFFu), opaque);
        if (contrastRatio(background, shade) >= minimum)
            return shade;
    }
    return toward;
}

Argb fillUnderWhiteText(Argb fill)
{
    // Contrast is the same in either order, so the white text can stand in as the background while
    // the fill is darkened.
    return readableShade(kWhite, fill, kTextContrast);
}

Argb buttonEdge(Argb fill, Argb behind)
{
    return readableShade(behind, fill, kIconContrast);
}

Argb themeButtonEdge(const AppTheme& theme)
{
    // The page and the surface are both light, or both dark: a shade for one only moves
    // further from the other.
    return buttonEdge(buttonEdge(theme.button, pageOf(theme)), surfaceOf(theme));
}

Argb inputBoundary(const AppTheme& theme)
{
    const Argb fill = theme.dark ? theme.dark->surface : kWhite;
    // Without a dark theme this grey already passes on the page, the surface and the fill, and
    // comes back unchanged.
    Argb boundary = kBoundaryGrey;
    // All three are light, or all dark: each shade only moves further from the others.
    for (const Argb behind : {pageOf(theme), surfaceOf(theme), fill})
        boundary = readableShade(behind, boundary, kIconContrast);
    return boundary;
}

ShellColors shellColorsFor(const ColorScheme& scheme, const AppTheme& theme)
{
    const Argb page = pageOf(theme);
    const Argb headerText = readableOn(scheme.headerBg, scheme.headerText, kTextContrast);
    // The focus colour is tested on white first and on the page last, so the page has the final
    // say. The accent uses readableShade to keep the scheme's hue, where the icons may turn black
    // or white.
    return ShellColors{
        .page = page,
        .pageText = theme.dark ? theme.dark->onBackground : kLightText,
        .pageCaption = theme.dark ? kDarkCaption : kLightCaption,
        .pageIcon = readableOn(page, scheme.icon, kIconContrast),
        .pageAccent = readableShade(page, scheme.icon, kTextContrast),
        .card = kWhite,
        .cardText = kCardText,
        .cardIcon = readableOn(kWhite, scheme.icon, kIconContrast),
        .surface = surfaceOf(theme),
        .surfaceText = theme.dark ? theme.dark->onSurface : kLightText,
        .surfaceCaption = theme.dark ? kDarkCaption : kLightSurfaceCaption,
        .headerBg = scheme.headerBg,
        .headerText = headerText,
        .buttonText = readableOn(scheme.button, kWhite, kTextContrast),
        .focus = readableOn(page, readableOn(kWhite, scheme.headerBg, kIconContrast), kIconContrast),
        .boundary = inputBoundary(theme),
    };
}

Argb readableOnPageAndSurface(const ShellColors& shell, Argb color, double minimum)
{
    // The second pass starts from the first one's result. Both minimums hold because page and
    // surface are both light or both dark, so it only moves further the same way.
    return readableShade(shell.surface, readableShade(shell.page, color, minimum), minimum);
}

}  // namespace plexar
