#pragma once
// Contrast of colours as the web content accessibility guidelines measure it, and the
// colours the shell draws with under a colour scheme: the scheme's own colour wherever it
// reads well enough, else black or white, whichever reads better. Text needs 4.5:1
// against its background, icons 3:1.
#include "session/app_themes.h"
#include "session/color_schemes.h"
#include "util/argb.h"

namespace plexar {

inline constexpr double kTextContrast = 4.5;
inline constexpr double kIconContrast = 3.0;
// The edge of inputs and of white controls: a mid grey, 3.4:1 on white, 3.2:1 on the light
// page and 5.6:1 on the dark one.
inline constexpr Argb kBoundaryGrey = 0xFF8C8C8C;

// 0 for black to 1 for white; the alpha of the colour is ignored.
double relativeLuminance(Argb colour);
// From 1 (the same luminance) to 21 (black on white), in either order.
double contrastRatio(Argb first, Argb second);
// The opaque colour a translucent `colour` makes over an opaque `background`.
Argb drawnOver(Argb colour, Argb background);
// `preferred` when it reaches `minimum` against `background`, else black or white.
Argb readableOn(Argb background, Argb preferred, double minimum);
// `preferred` when it reaches `minimum` against `background`, else the least darkened (on
// a light background) or lightened (on a dark one) shade of it that does: the hue stays.
Argb readableShade(Argb background, Argb preferred, double minimum);

// `fill`, or the least darkened shade of it on which white text reads (4.5:1): the fill
// of a coloured button or card whose words are white.
Argb fillUnderWhiteText(Argb fill);

// The edge of a button filled with `fill` standing on `behind`: the fill itself where it
// shows 3:1 against what is behind it, else the least shade of it that does.
Argb buttonEdge(Argb fill, Argb behind);

// The edge of the buttons in a theme's button colour, which stand on the page or on a
// form's surface: buttonEdge against both.
Argb themeButtonEdge(const AppTheme& theme);

// The edge of an input, a drop-down or a switch under a theme: a grey that reaches 3:1
// against the page, a form's surface and the inputs' own fill, so that an empty input
// shows where it is.
Argb inputBoundary(const AppTheme& theme);

// The roles of the shell's screens under one scheme and its theme.
struct ShellColors {
    Argb page;           // the window behind screens
    Argb pageText;       // headings and labels on the page
    Argb pageCaption;    // captions of fields on the page
    Argb pageIcon;       // icons on the page
    Argb pageAccent;     // words in the scheme's icon colour on the page (a text button)
    Argb card;           // tiles, drawer entries, cards
    Argb cardText;
    Argb cardIcon;
    Argb surface;         // a form's sections and the result cards, raised a little from the page
    Argb surfaceText;     // titles on the surface
    Argb surfaceCaption;  // paler lines on the surface
    Argb headerBg;       // title bars and the drawer header
    Argb headerText;     // text and icons on headerBg
    Argb buttonText;     // words on the scheme's button colour
    Argb focus;          // the outline of the focused tile or entry
    Argb boundary;       // the edges of inputs, drop-downs and switches (inputBoundary)

    bool operator==(const ShellColors&) const = default;
};

ShellColors shellColorsFor(const ColorScheme& scheme, const AppTheme& theme);

// `color`, or the shade of it that reaches `minimum` both on the page and on the surface
// of `shell`: for what a screen draws on either (a field's label, a switch's knob).
Argb readableOnPageAndSurface(const ShellColors& shell, Argb color, double minimum);

}  // namespace plexar
