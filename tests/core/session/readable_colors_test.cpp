/*
 * Checks the colour arithmetic that keeps text, icons and button edges visible. The first tests
 * fix contrastRatio and relativeLuminance on known values; the later ones use those two to judge
 * the colours chosen by readableOn, readableShade, fillUnderWhiteText and buttonEdge. The last
 * loops apply the same thresholds to each theme and scheme, so a newly added one is covered
 * without a new test. Text is held to kTextContrast, icons and edges to kIconContrast.
 */
#include "session/readable_colors.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(ReadableColors, ContrastFollowsTheRelativeLuminanceOfBothColours)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance: 1.05 / 0.05 = 21 for
    // black and white. The order of the arguments does not matter, and a colour against itself
    // gives 1.
    EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0xFF03356C, 0xFF03356C), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0xFF777777, kWhite), 4.48, 0.01);  // the usual grey just short of 4.5
    EXPECT_NEAR(relativeLuminance(0x00FFFFFF), 1.0, 1e-9) << "alpha plays no part";
}

TEST(ReadableColors, ASchemeColourStaysWhenItReadsElseBlackOrWhiteTakesItsPlace)
{
    // The arguments are background, wanted colour and least contrast. The wanted colour comes back
    // unchanged if it reaches that contrast; otherwise black or white is returned.
    EXPECT_EQ(readableOn(kWhite, 0xFF03356C, kTextContrast), 0xFF03356Cu);
    EXPECT_EQ(readableOn(kWhite, kWhite, kIconContrast), kBlack);
    EXPECT_EQ(readableOn(0xFF121212, 0xFF000000, kIconContrast), kWhite);
    EXPECT_EQ(readableOn(0xFFE9692C, kWhite, kTextContrast), kBlack) << "white on orange is 3.2:1";
    // The same pair as above passes here, because 3.2:1 is enough for an icon but not for text.
    EXPECT_EQ(readableOn(0xFFE9692C, kWhite, kIconContrast), kWhite);
}

// A label's colour keeps its hue: darkened on a light background, lightened on a dark one,
// only as far as it takes to read.
TEST(ReadableColors, AShadeOfTheColourTakesItsPlaceWhereItDoesNotRead)
{
    constexpr Argb blueGrey = 0xFF607D8B;  // 4.2:1 on the light page, 4.3:1 on the dark one
    EXPECT_EQ(readableShade(kWhite, 0xFF2E7D32, kTextContrast), 0xFF2E7D32u) << "green 800 reads on white";
    for (const Argb background : {Argb{0xFFFAFAFA}, Argb{0xFF121212}, Argb{0xFF242424}, Argb{0xFFB8B8B8}}) {
        SCOPED_TRACE(background);
        const Argb shade = readableShade(background, blueGrey, kTextContrast);
        EXPECT_GE(contrastRatio(background, shade), kTextContrast);
        // The upper bound catches a shade that overshoots, such as a jump straight to black or
        // white, which would lose the hue.
        EXPECT_LT(contrastRatio(background, shade), 5.5) << "no further than it takes";
        const bool lighter = relativeLuminance(shade) > relativeLuminance(blueGrey);
        // The shade moves away from the background. The two dark greys have a luminance of about
        // 0.01 and 0.02 and need a lighter shade; 0xFFB8B8B8, at about 0.48, needs a darker one.
        EXPECT_EQ(lighter, relativeLuminance(background) < 0.2);
    }
    EXPECT_GE(contrastRatio(0xFF777777, readableShade(0xFF777777, 0xFF777777, kTextContrast)), kTextContrast)
        << "even the background's own colour";
}

// A coloured button keeps its white words: its fill darkens as far as they need.
TEST(ReadableColors, AFillUnderWhiteWordsDarkensOnlyWhereTheyWouldNotRead)
{
    EXPECT_EQ(fillUnderWhiteText(0xFF03356C), 0xFF03356Cu) << "the dark blue carries them";
    // White has the highest luminance there is, so darkening the fill is the only way to raise the
    // contrast. The last colour is nearly white itself and has the furthest to go.
    for (const Argb fill : {kGreen, kRedAccent, kDeepOrange, Argb{0xFFECF0F1}}) {
        SCOPED_TRACE(fill);
        const Argb shade = fillUnderWhiteText(fill);
        EXPECT_GE(contrastRatio(kWhite, shade), kTextContrast);
        EXPECT_LT(relativeLuminance(shade), relativeLuminance(fill));
    }
}

// A button's edge shows on what it stands on: its fill where that does, else a shade of it,
// as the default scheme's buttons on its bar and the black scheme's on its dark page need.
TEST(ReadableColors, AButtonsEdgeIsItsFillWhereThatShowsElseAShadeOfItThatDoes)
{
    EXPECT_EQ(buttonEdge(0xFF00468C, 0xFFFAFAFA), 0xFF00468Cu) << "the blue shows on the light page";
    // Each fill is too close to what lies behind it. In the last pair they are equal, so the
    // search starts from a ratio of 1.
    for (const auto& [fill, behind] : {std::pair<Argb, Argb>{0xFF00468C, 0xFF03356C}, {kBlack, 0xFF121212},
                                       {0xFFD70271, 0xFFD70271}}) {
        SCOPED_TRACE(fill);
        const Argb edge = buttonEdge(fill, behind);
        EXPECT_GE(contrastRatio(behind, edge), kIconContrast);
        EXPECT_GT(relativeLuminance(edge), relativeLuminance(fill)) << "lighter on a dark ground";
    }
    for (const AppTheme& theme : appThemes()) {
        SCOPED_TRACE(std::string(theme.name));
        const ShellColors colors = shellColorsFor(colorSchemeNamed(theme.schemeName), theme);
        // A theme has one edge colour for both grounds, so it must show on the page and on the
        // surface alike.
        EXPECT_GE(contrastRatio(colors.page, themeButtonEdge(theme)), kIconContrast);
        EXPECT_GE(contrastRatio(colors.surface, themeButtonEdge(theme)), kIconContrast);
    }
}

TEST(ReadableColors, EveryRoleOfEverySchemeReadsOnWhatItIsDrawnOn)
{
    for (const ColorScheme& scheme : colorSchemes()) {
        SCOPED_TRACE(std::string(scheme.name));
        // Goes from the scheme to its theme, the reverse of the loop over the themes in the test
        // before.
        const ShellColors colors = shellColorsFor(scheme, appThemeForScheme(scheme.name));
        EXPECT_GE(contrastRatio(colors.page, colors.pageText), kTextContrast);
        EXPECT_GE(contrastRatio(colors.page, colors.pageCaption), kTextContrast);
        EXPECT_GE(contrastRatio(colors.page, colors.pageIcon), kIconContrast);
        EXPECT_GE(contrastRatio(colors.card, colors.cardText), kTextContrast);
        EXPECT_GE(contrastRatio(colors.card, colors.cardIcon), kIconContrast);
        EXPECT_GE(contrastRatio(colors.page, colors.pageAccent), kTextContrast);
        EXPECT_GE(contrastRatio(scheme.button, colors.buttonText), kTextContrast);
        EXPECT_GE(contrastRatio(colors.surface, colors.surfaceText), kTextContrast);
        EXPECT_GE(contrastRatio(colors.surface, colors.surfaceCaption), kTextContrast);
        // Both must lie on the same side of 0.5, so a dark page never gets a light surface or the
        // other way round.
        EXPECT_EQ(relativeLuminance(colors.surface) < 0.5, relativeLuminance(colors.page) < 0.5)
            << "the surface keeps the page's brightness";
        EXPECT_GE(contrastRatio(colors.headerBg, colors.headerText), kTextContrast);
        EXPECT_GE(contrastRatio(colors.page, colors.focus), kIconContrast);
        // One boundary colour is drawn on the page and on the surface, so it is measured against
        // both.
        EXPECT_GE(contrastRatio(colors.page, colors.boundary), kIconContrast);
        EXPECT_GE(contrastRatio(colors.surface, colors.boundary), kIconContrast);
    }
}

}  // namespace
}  // namespace plexar
