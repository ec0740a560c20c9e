/*
 * Holds the themes as a compile-time table and finds one by the name of its colour scheme. Callers
 * receive views and references into that table, which lives as long as the program, so they may
 * keep them. The first row also serves as the fallback, so its position matters as much as its
 * content.
 */
#include "session/app_themes.h"

#include <algorithm>
#include <array>

#include "session/color_schemes.h"

namespace plexar {
namespace {

// Main shades of the palette swatches the themes derive from.
constexpr Argb kIndigo = 0xFF3F51B5;
// The digits read as alpha, red, green, blue: 0xFFF44336 is opaque, with red F4, green 43 and blue
// 36.
constexpr Argb kRed = 0xFFF44336;
constexpr Argb kBlueGrey = 0xFF607D8B;
constexpr Argb kOrange = 0xFFFF9800;
constexpr Argb kPurple = 0xFF9C27B0;

// Only the "Black" row uses these colours; the other rows leave `dark` empty and so are not of
// dark brightness.
constexpr DarkThemeColors kDarkColors = {
    .primary = 0xFFBB86FC,
    .primaryVariant = 0xFF3700B3,
    .secondary = 0xFF03DAC6,
    .secondaryVariant = 0xFF03DAC6,
    .error = 0xFFCF6679,
    .background = 0xFF121212,
    .surface = 0xFF121212,
    .onPrimary = kBlack,
    .onSecondary = kBlack,
    .onError = kBlack,
    .onBackground = kWhite,
    .onSurface = kWhite,
};

// Members a row leaves out take the defaults of AppTheme: "Red" gets the adaptive density, a white
// tab label and no accent. Keep the array size equal to the number of rows, since a larger size
// still compiles and adds themes with empty names. Each schemeName has to repeat a name from the
// colour scheme table letter for letter, and be unique, because the search stops at the first
// match.
constexpr std::array<AppTheme, 10> kThemes = {{
    {.name = "primaryThemeData", .schemeName = kDefaultColorSchemeName, .primary = 0xFF00468C,
     .swatch = kIndigo, .icon = 0xFF00468C, .button = 0xFF00468C, .accent = 0xFF00468C,
     .darkPrimary = kBlack45},
    {.name = "darkRedThemeData", .schemeName = "Red", .primary = 0xFFD70271, .swatch = kRed,
     .icon = 0xFFD70271, .button = 0xFFD70271},
    {.name = "greyThemeData", .schemeName = "Grey", .primary = 0xFF393432, .swatch = kGrey,
     .icon = 0xFF6B3F56, .button = 0xFF41383D},
    {.name = "greenThemeData", .schemeName = "Green", .primary = 0xFF3E6349, .swatch = kGreen,
     .icon = 0xFF03852A, .button = 0xFF3E6349},
    {.name = "blueGreyThemeData", .schemeName = "BlueGrey", .primary = 0xFF4F6571,
     .swatch = kBlueGrey, .icon = 0xFF4F6571, .button = 0xFF4F6571,
     .density = ThemeDensity::oneStepTighter},
    {.name = "whiteThemeData", .schemeName = "White", .primary = kWhite, .swatch = kGrey,
     .icon = 0xFF917D56, .button = 0xFF917D56, .tabLabel = kBlack45, .darkPrimary = kBlack45},
    {.name = "lightBrownThemeData", .schemeName = "LightBrown", .primary = 0xFF917D56,
     .swatch = kGrey, .icon = 0xFF917D56, .button = 0xFF917D56},
    {.name = "blackThemeData", .schemeName = "Black", .primary = 0xFFF5F7F7, .swatch = kGreen,
     .icon = 0xFF5C6163, .button = 0xFF5C6163, .dark = kDarkColors},
    {.name = "orangeThemeData", .schemeName = "Orange", .primary = 0xFFE9692C, .swatch = kOrange,
     .icon = 0xFFE9692C, .button = 0xFFE9692C},
    {.name = "purpleThemeData", .schemeName = "Purple", .primary = 0xFF800080, .swatch = kPurple,
     .icon = 0xFF800080, .button = 0xFF800080, .density = ThemeDensity::compact},
}};

}  // namespace

std::span<const AppTheme> appThemes()
{
    return kThemes;
}

const AppTheme& appThemeForScheme(std::string_view schemeName)
{
    // The projection compares the scheme name, not the theme's own name: "Red" finds
    // "darkRedThemeData", while "darkRedThemeData" itself matches no row and gives the first one.
    const auto found = std::ranges::find(kThemes, schemeName, &AppTheme::schemeName);
    return found != kThemes.end() ? *found : kThemes.front();
}

}  // namespace plexar
