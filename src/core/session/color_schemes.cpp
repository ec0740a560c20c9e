/*
 * Keeps the colour schemes in one constant table and looks them up by exact name, with the first
 * row as the answer to an unknown one. The theme table uses the same names as keys, so a scheme
 * renamed only here would get the default theme.
 */
#include "session/color_schemes.h"

#include <algorithm>
#include <array>

namespace plexar {
namespace {

// Rows are filled by position, so their values must follow the member order of ColorScheme.
constexpr std::array<ColorScheme, 10> kSchemes = {{
    // name          headerBg     headerText   icon         button
    {"DarkBlue", 0xFF03356C, kWhite, 0xFF03356C, 0xFF03356C},
    {"Red", 0xFFD70271, kWhite, 0xFFD70271, 0xFFD70271},
    {"Black", kBlack, kWhite, kWhite, kBlack},
    {"White", 0xFFECF0F1, 0xFF03356C, 0xFF03356C, 0xFF03356C},
    {"Grey", 0xFF41383D, kWhite, 0xFF41383D, 0xFF41383D},
    {"Green", 0xFF3E6349, kWhite, 0xFF3E6349, 0xFF3E6349},
    {"BlueGrey", 0xFF4F6571, kWhite, 0xFF4F6571, 0xFF4F6571},
    {"LightBrown", 0xFF917D56, kWhite, 0xFF917D56, 0xFF917D56},
    {"Orange", 0xFFE9692C, kWhite, 0xFFE9692C, 0xFFE9692C},
    {"Purple", 0xFF800080, kWhite, 0xFF800080, 0xFF800080},
}};

// Breaks the build if another row moves to the front, where colorSchemeNamed takes its fallback.
static_assert(kSchemes.front().name == kDefaultColorSchemeName);

}  // namespace

std::span<const ColorScheme> colorSchemes()
{
    return kSchemes;
}

const ColorScheme& colorSchemeNamed(std::string_view name)
{
    const auto found = std::ranges::find(kSchemes, name, &ColorScheme::name);
    return found != kSchemes.end() ? *found : kSchemes.front();
}

}  // namespace plexar
