#pragma once
// The named colour schemes the user chooses from. Every screen takes its colours from the
// selected scheme by role.
#include <span>
#include <string_view>

#include "util/argb.h"

namespace plexar {

struct ColorScheme {
    std::string_view name;
    Argb headerBg;    // title bars and headers, message sheets, progress rings
    Argb headerText;  // text drawn on headerBg
    Argb icon;        // icons and the "Close Message" button
    Argb button;      // buttons of forms and the login button

    bool operator==(const ColorScheme&) const = default;
};

inline constexpr std::string_view kDefaultColorSchemeName = "DarkBlue";

// The ten schemes, the default first.
std::span<const ColorScheme> colorSchemes();

// The scheme of that exact name; the default scheme for any other name (letter case
// counts), so a stale or mistyped setting still gives every role a colour.
const ColorScheme& colorSchemeNamed(std::string_view name);

}  // namespace plexar
