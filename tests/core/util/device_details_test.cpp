/*
 * Checks how a window's width, height and result display turn into a size class, font sizes, a
 * column count and field widths. The class boundaries are tested alone, then whole windows are
 * compared metric by metric through forWindow. A sweep over many widths guards the division by the
 * column count where that count is zero or negative.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "util/device_details.h"

namespace plexar {
namespace {

TEST(DeviceDetails, SizeClassBoundariesFallIntoTheLowerClass)
{
    const std::pair<double, ScreenSize> cases[] = {
        {0, ScreenSize::Normal},          {900, ScreenSize::Normal},
        {900.5, ScreenSize::ExtraLarge},  {1200, ScreenSize::ExtraLarge},
        {1200.5, ScreenSize::SuperExtraLarge},
    };
    for (const auto& [width, size] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(DeviceDetails::screenSizeFor(width), size);
    }
}

struct WindowCase {
    const char* name;
    double width;
    double height;
    // None stands for a window without a result display, which is laid out here like the list and
    // unlike the table.
    std::optional<SearchResultDisplayType> displayType;
    ScreenSize size;
    double defaultFontSize;
    double fontUnitSize;
    int columns;
    double fieldWidth;
    double maxWidthForField;
};

class DeviceDetailsForWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DeviceDetailsForWindow, ComputesEveryMetric)
{
    const WindowCase& c = GetParam();
    const DeviceDetails d = DeviceDetails::forWindow(c.width, c.height, c.displayType);
    EXPECT_EQ(d.size, c.size);
    EXPECT_EQ(d.deviceWidth, c.width);
    EXPECT_EQ(d.deviceHeight, c.height);
    EXPECT_NEAR(d.defaultFontSize, c.defaultFontSize, 1e-9);
    // The value is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(d.fontUnitSize);
    EXPECT_NEAR(*d.fontUnitSize, c.fontUnitSize, 1e-9);
    EXPECT_EQ(d.noOfColsInForm, c.columns);
    // Expected widths are written with two decimals, such as 450.67 for 450.666..., so the
    // tolerance is half of the last digit.
    EXPECT_NEAR(d.fieldWidth, c.fieldWidth, 0.005);
    ASSERT_TRUE(d.maxWidthForField);
    EXPECT_NEAR(*d.maxWidthForField, c.maxWidthForField, 1e-9);
}

constexpr auto kTable = SearchResultDisplayType::TABLE;
constexpr auto kList = SearchResultDisplayType::LIST;
constexpr auto kNormal = ScreenSize::Normal;
constexpr auto kExtra = ScreenSize::ExtraLarge;
constexpr auto kSuper = ScreenSize::SuperExtraLarge;

// The font unit follows the longer side: 1920 * 0.0006 = 1.152, and 844 * 0.0014 = 1.1816 for the
// portrait phone. Ten units make the font size, raised to 14 when smaller: 11.52 becomes 14, but
// 15.36 stays. A column count of 0 or -1 means that no column fits, and the field width is then
// the window's own.
const WindowCase kWindows[] = {
    // Font raised to the minimum while the font unit keeps the computed size.
    {"full_hd", 1920, 1080, std::nullopt, kSuper, 14, 1.152, 3, 450.67, 450},
    {"laptop", 1366, 768, std::nullopt, kSuper, 14, 0.8196, 2, 427, 450},
    {"laptop_list_keeps_side_panel", 1366, 768, kList, kSuper, 14, 0.8196, 2, 427, 450},
    {"laptop_table_uses_whole_width", 1366, 768, kTable, kSuper, 14, 0.8196, 3, 399.33, 450},
    {"one_column", 1000, 700, std::nullopt, kExtra, 14, 1.0, 1, 544, 260},
    {"one_column_narrow_cap", 850, 1000, std::nullopt, kNormal, 14, 1.4, 1, 394, 260},
    {"large_monitor_font_not_raised", 2560, 1440, std::nullopt, kSuper, 15.36, 1.536, 4, 478.56,
     450},
    // Taller than wide: the height sets the font unit.
    {"phone_portrait", 390, 844, std::nullopt, kNormal, 14, 1.1816, -1, 390, 450},
    // Too narrow for a column beside the side panel: the field takes the whole width
    // instead of an infinite one.
    {"between_one_field_and_one_column", 600, 800, std::nullopt, kNormal, 14, 1.12, 0, 600, 450},
    {"just_above_one_field", 451, 300, std::nullopt, kNormal, 14, 0.6314, 0, 451, 450},
    {"tiny_window", 150, 100, std::nullopt, kNormal, 14, 0.21, -1, 150, 15},
};

INSTANTIATE_TEST_SUITE_P(Windows, DeviceDetailsForWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceDetails, FieldWidthStaysFiniteAndPositiveAcrossWidths)
{
    // Steps of 7 pass through the widths where the column count is negative, zero and positive.
    // Finite rules out a division by zero columns, and greater than zero rules out a negative
    // count.
    for (double width = 1; width <= 3000; width += 7) {
        for (const auto type : {std::optional<SearchResultDisplayType>{}, std::optional{kTable}}) {
            const DeviceDetails d = DeviceDetails::forWindow(width, 700, type);
            SCOPED_TRACE(width);
            EXPECT_TRUE(std::isfinite(d.fieldWidth));
            EXPECT_GT(d.fieldWidth, 0);
        }
    }
}

}  // namespace
}  // namespace plexar
