/*
 * Checks the contrast calculation and the colour choice that rests on it, first with single pairs
 * and then over the list of colour schemes. A wanted colour is kept when it reaches the minimum
 * contrast passed in, which differs for text and icons.
 */
#include "shell/readable_colors.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(ReadableColors, ContrastFollowsTheRelativeLuminanceOfBothColours)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05), here 1.05 / 0.05 = 21, and swapping the two
    // colours does not change it.
    EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0xFF03356C, 0xFF03356C), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0xFF777777, kWhite), 4.48, 0.01);  // the usual grey just short of 4.5
    EXPECT_NEAR(relativeLuminance(0x00FFFFFF), 1.0, 1e-9) << "alpha plays no part";
}

TEST(ReadableColors, ASchemeColourStaysWhenItReadsElseBlackOrWhiteTakesItsPlace)
{
    EXPECT_EQ(readableOn(kWhite, 0xFF03356C, kTextContrast), 0xFF03356Cu);
    EXPECT_EQ(readableOn(kWhite, kWhite, kIconContrast), kBlack);
    EXPECT_EQ(readableOn(0xFF121212, 0xFF000000, kIconContrast), kWhite);
    // One pair, two outcomes: 3.2 falls short of the text minimum but meets the icon minimum, so
    // white gives way to black for text and stays for icons.
    EXPECT_EQ(readableOn(0xFFE9692C, kWhite, kTextContrast), kBlack) << "white on orange is 3.2:1";
    EXPECT_EQ(readableOn(0xFFE9692C, kWhite, kIconContrast), kWhite);
}

TEST(ReadableColors, EveryRoleOfEverySchemeReadsOnWhatItIsDrawnOn)
{
    for (const ColorScheme& scheme : colorSchemes()) {
        SCOPED_TRACE(std::string(scheme.name));
        const ShellColors colors = shellColorsFor(scheme, appThemeForScheme(scheme.name));
        EXPECT_GE(contrastRatio(colors.page, colors.pageText), kTextContrast);
        EXPECT_GE(contrastRatio(colors.page, colors.pageCaption), kTextContrast);
        EXPECT_GE(contrastRatio(colors.page, colors.pageIcon), kIconContrast);
        EXPECT_GE(contrastRatio(colors.card, colors.cardText), kTextContrast);
        EXPECT_GE(contrastRatio(colors.card, colors.cardIcon), kIconContrast);
        EXPECT_GE(contrastRatio(colors.headerBg, colors.headerText), kTextContrast);
        EXPECT_GE(contrastRatio(colors.page, colors.focus), kIconContrast);
    }
}

}  // namespace
}  // namespace plexar
