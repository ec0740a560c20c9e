#pragma once
// The application theme that goes with each colour scheme, as plain values; the user
// interface turns one into its palette and style sheet. Common to every theme: the Work
// Sans text theme, a white tab label colour (black45 in the white theme) and buttons at
// least 88 wide and 36 high.
#include <optional>
#include <span>
#include <string_view>

#include "util/argb.h"

namespace plexar {

enum class ThemeDensity {
    adaptive,        // the platform's own density
    oneStepTighter,  // horizontal and vertical density -1
    compact,
};

// The colours of a dark theme.
struct DarkThemeColors {
    Argb primary;
    Argb primaryVariant;
    Argb secondary;
    Argb secondaryVariant;
    Argb error;
    Argb background;
    Argb surface;
    Argb onPrimary;
    Argb onSecondary;
    Argb onError;
    Argb onBackground;
    Argb onSurface;

    bool operator==(const DarkThemeColors&) const = default;
};

struct AppTheme {
    std::string_view name;        // e.g. "darkRedThemeData"
    std::string_view schemeName;  // the colour scheme it is chosen for
    Argb primary;
    Argb swatch;  // the main (500) shade of the palette swatch the theme derives from
    Argb icon;
    Argb button;
    ThemeDensity density = ThemeDensity::adaptive;
    Argb tabLabel = kWhite;
    std::optional<Argb> accent = std::nullopt;
    std::optional<Argb> darkPrimary = std::nullopt;
    std::optional<DarkThemeColors> dark = std::nullopt;  // set for a theme of dark brightness

    bool operator==(const AppTheme&) const = default;
};

// The ten themes, the default ("primaryThemeData", for "DarkBlue") first.
std::span<const AppTheme> appThemes();

// The theme of the scheme of that exact name; the default theme for any other name,
// "DarkBlue" and names in another letter case among them.
const AppTheme& appThemeForScheme(std::string_view schemeName);

}  // namespace plexar
