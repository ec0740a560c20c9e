#pragma once
// What the screens draw with: the selected colour scheme and the shared text styles, as
// they stand when the look is taken. A screen takes it from its ScreenContext and hands it
// to the widgets it builds that draw in them.
namespace plexar {

struct ColorScheme;
class TextStyles;

struct ScreenLook {
    const ColorScheme& scheme;
    const TextStyles& text;
};

}  // namespace plexar
