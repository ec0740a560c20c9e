/*
 * Pins down the colour schemes a user can choose and the app theme that belongs to each. Both are
 * looked up by scheme name, and an unknown name gives the default instead of an error, so the
 * tests compare the names and colours that come back. Single colours are checked for schemes that
 * depart from the rest.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "session/app_themes.h"
#include "session/color_schemes.h"

namespace plexar {
namespace {

TEST(ColorSchemes, EverySchemeIsFoundByItsOwnNameAndHasItsTheme)
{
    const std::pair<std::string_view, std::string_view> schemeThemes[] = {
        {"DarkBlue", "primaryThemeData"},   {"Red", "darkRedThemeData"},
        {"Black", "blackThemeData"},        {"White", "whiteThemeData"},
        {"Grey", "greyThemeData"},          {"Green", "greenThemeData"},
        {"BlueGrey", "blueGreyThemeData"},  {"LightBrown", "lightBrownThemeData"},
        {"Orange", "orangeThemeData"},      {"Purple", "purpleThemeData"},
    };
    // With equal sizes and each listed name found below, the table and the scheme list cover each
    // other: a new scheme needs a row here.
    ASSERT_EQ(colorSchemes().size(), std::size(schemeThemes));
    for (const auto& [scheme, theme] : schemeThemes) {
        SCOPED_TRACE(scheme);
        // A missing scheme would come back as the default one, so the name has to be compared.
        EXPECT_EQ(colorSchemeNamed(scheme).name, scheme);
        EXPECT_EQ(appThemeForScheme(scheme).name, theme);
    }
    // The order of both lists matters at the front, where the default scheme and its theme stand.
    EXPECT_EQ(colorSchemes().front().name, kDefaultColorSchemeName);
    EXPECT_EQ(appThemes().front().name, "primaryThemeData");
}

TEST(ColorSchemes, RoleColoursOfContrastingSchemes)
{
    const ColorScheme black = colorSchemeNamed("Black");
    EXPECT_EQ(black.headerBg, 0xFF000000u);
    EXPECT_EQ(black.headerText, 0xFFFFFFFFu);
    EXPECT_EQ(black.icon, 0xFFFFFFFFu);
    EXPECT_EQ(black.button, 0xFF000000u);

    const ColorScheme white = colorSchemeNamed("White");
    // White turns the usual contrast round: its text, icons and buttons take 0xFF03356C, which is
    // the header background of DarkBlue.
    EXPECT_EQ(white.headerBg, 0xFFECF0F1u);
    EXPECT_EQ(white.headerText, 0xFF03356Cu);
    EXPECT_EQ(white.icon, 0xFF03356Cu);
    EXPECT_EQ(white.button, 0xFF03356Cu);
}

TEST(ColorSchemes, NamesAreComparedExactlyAndUnknownOnesGetTheDefault)
{
    const ColorScheme& darkBlue = colorSchemeNamed("DarkBlue");
    EXPECT_EQ(darkBlue.headerBg, 0xFF03356Cu);
    // Neither case nor blanks are evened out: "red" and "Red " both miss "Red" and get DarkBlue.
    for (const std::string_view name : {"darkblue", "red", "RED", "Red ", "", "Crimson"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(colorSchemeNamed(name), darkBlue);
        EXPECT_EQ(appThemeForScheme(name).name, "primaryThemeData");
    }
}

TEST(AppThemes, ThemesDifferingFromTheCommonShape)
{
    const AppTheme& primary = appThemeForScheme("DarkBlue");
    EXPECT_EQ(primary.primary, 0xFF00468Cu);
    EXPECT_EQ(primary.accent, 0xFF00468Cu);
    EXPECT_EQ(primary.darkPrimary, kBlack45);
    EXPECT_FALSE(primary.dark);

    const AppTheme& white = appThemeForScheme("White");
    EXPECT_EQ(white.tabLabel, kBlack45);
    EXPECT_EQ(white.darkPrimary, kBlack45);
    EXPECT_EQ(appThemeForScheme("Red").tabLabel, kWhite);

    const AppTheme& black = appThemeForScheme("Black");
    // The dark colours are optional and the primary theme has none, so their presence is asserted
    // before they are read.
    ASSERT_TRUE(black.dark);
    EXPECT_EQ(black.dark->primary, 0xFFBB86FCu);
    EXPECT_EQ(black.dark->background, 0xFF121212u);
    EXPECT_EQ(black.dark->onPrimary, kBlack);
    EXPECT_EQ(black.dark->onSurface, kWhite);

    EXPECT_EQ(appThemeForScheme("BlueGrey").density, ThemeDensity::oneStepTighter);
    EXPECT_EQ(appThemeForScheme("Purple").density, ThemeDensity::compact);
    EXPECT_EQ(appThemeForScheme("Grey").density, ThemeDensity::adaptive);
}

}  // namespace
}  // namespace plexar
