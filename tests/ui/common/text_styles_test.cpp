/*
 * Checks the text styles in their two states: as constructed from the default font size, and after
 * rebuild() has taken a measured window and a colour scheme. One table holds both expected values
 * for each style, and the two loops walk it before and after the rebuild. A last test turns a
 * style into a QFont.
 */
#include "ui/common/text_styles.h"

#include <gtest/gtest.h>

#include "ui/common/argb_color.h"

namespace plexar {
namespace {

struct StyleCase {
    const char* name;
    // A pointer to member, so that a row names a style and the loops read it from the one
    // TextStyles object with styles.*row.style.
    DeviceTextStyle TextStyles::*style;
    DeviceTextStyle first;    // made before any measurement, normal size 14
    DeviceTextStyle rebuilt;  // after measuring a 2560 x 1440 window on the "White" scheme
};

TEST(TextStyles, FirstValuesAndRebuiltValuesFollowTheTable)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor navy = toQColor(0xFF03356C);     // "White" header text
    const QColor paleGrey = toQColor(0xFFECF0F1); // "White" header background
    const double big = 15.36;                      // 2560 x 0.001 x 6
    // Values stand in the order colour, size, weight, italic, ellipsis; those left out take the
    // defaults of DeviceTextStyle. As an example, headerText goes from 14 x 1.1 = 15.4 to 15.36 x
    // 1.1 = 16.896, while smallTextWhite stays at 11.9 in both columns.
    const StyleCase cases[] = {
        {"normalText", &TextStyles::normalText, {black, 14, QFont::Normal, false, true}, {black, big, QFont::Normal, false, true}},
        {"fieldTextWhite", &TextStyles::fieldTextWhite, {white, 14 * 0.9}, {white, big * 0.9}},
        {"smallTextItalic", &TextStyles::smallTextItalic, {black, 14 * 0.85, QFont::Normal, true}, {black, big * 0.85, QFont::Normal, true}},
        {"smallTextWhite keeps its first value", &TextStyles::smallTextWhite, {white, 14 * 0.85}, {white, 14 * 0.85}},
        {"headerText", &TextStyles::headerText, {black, 14 * 1.1, QFont::ExtraBold}, {navy, big * 1.1, QFont::DemiBold}},
        {"headerTextWhite", &TextStyles::headerTextWhite, {white, 14 * 1.1, QFont::ExtraBold}, {white, big * 1.1, QFont::DemiBold}},
        {"headerTextWithBgColor", &TextStyles::headerTextWithBgColor, {toQColor(0xFF607D8B), 14 * 1.1, QFont::ExtraBold}, {paleGrey, big * 1.1, QFont::ExtraBold}},
        {"headerTextWithHeaderTextColor", &TextStyles::headerTextWithHeaderTextColor, {white, 14 * 1.1, QFont::ExtraBold}, {navy, big * 1.1, QFont::ExtraBold}},
    };
    TextStyles styles(DeviceDetails{}.defaultFontSize);
    for (const auto& row : cases)
        EXPECT_EQ(styles.*row.style, row.first) << row.name;

    // Works on the object already checked above, so a style that rebuild() skips still shows its
    // first value.
    styles.rebuild(DeviceDetails::forWindow(2560, 1440), colorSchemeNamed("White"));
    for (const auto& row : cases) {
        const DeviceTextStyle& got = styles.*row.style;
        EXPECT_EQ(got.color, row.rebuilt.color) << row.name;
        // The size comes out of several multiplications of doubles, whose rounding may differ from
        // that of the table, hence the tolerance.
        EXPECT_NEAR(got.size, row.rebuilt.size, 1e-9) << row.name;
        EXPECT_EQ(got.weight, row.rebuilt.weight) << row.name;
        EXPECT_EQ(got.italic, row.rebuilt.italic) << row.name;
        EXPECT_EQ(got.ellipsis, row.rebuilt.ellipsis) << row.name;
    }
}

TEST(TextStyles, FontCarriesSizeWeightAndSlant)
{
    const QFont font = DeviceTextStyle{Qt::black, 15.4, QFont::DemiBold, true}.font();
    // QFont holds whole pixels, so 15.4 becomes 15. A font sized in points would return -1 here.
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    EXPECT_TRUE(font.italic());
}

}  // namespace
}  // namespace plexar
