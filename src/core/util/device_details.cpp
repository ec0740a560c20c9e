/*
 * Derives layout metrics from a window's width and height in one pass and keeps nothing between
 * calls. Width alone picks the size class, the class picks a font factor, and the resulting
 * default font size is subtracted in the field width, so the steps of forWindow depend on their
 * order.
 */
#include "util/device_details.h"

#include <algorithm>
#include <cmath>

namespace plexar {
namespace {

constexpr double kSidePanelAllowance = 400;
constexpr double kFieldCap = 260;

double fontFactor(ScreenSize size)
{
    switch (size) {
    case ScreenSize::SuperExtraLarge: return 6;
    case ScreenSize::ExtraLarge: return 10;
    case ScreenSize::Large: return 12;
    case ScreenSize::Normal: break;
    }
    return 14;
}

}  // namespace

ScreenSize DeviceDetails::screenSizeFor(double width)
{
    if (width > 1200)
        return ScreenSize::SuperExtraLarge;
    if (width > 900)
        return ScreenSize::ExtraLarge;
    return ScreenSize::Normal;
}

DeviceDetails DeviceDetails::forWindow(
    double width, double height, std::optional<SearchResultDisplayType> searchResultDisplayType)
{
    // An empty optional compares unequal to TABLE, so a caller that passes no display type gets
    // the 400 pixel allowance.
    const double allowance =
        searchResultDisplayType == SearchResultDisplayType::TABLE ? 0 : kSidePanelAllowance;

    DeviceDetails details;
    details.size = screenSizeFor(width);
    details.deviceWidth = width;
    details.deviceHeight = height;
    details._fontUnitSize = 0.001 * std::max(width, height);

    // A larger class has a smaller factor: 1300 x 800 gives 1.3 * 6 = 7.8, so fontUnitSize is 0.78
    // while defaultFontSize is raised to 14.
    const double fontSize = *details._fontUnitSize * fontFactor(details.size);
    details.fontUnitSize = fontSize * 0.1;
    details.defaultFontSize = std::max(fontSize, kMinimumFontSize);

    const double formWidth = width - allowance;
    // Rounds down below zero too: width 300 beside the panel gives -100 / 450, hence -1. Width
    // 1300 gives 900 / 450 = 2 columns and fields of 450 - 4 * 14 = 394.
    const int columns = static_cast<int>(std::floor(formWidth / kFormColumnWidth));
    details.noOfColsInForm = columns;

    // A window too narrow for one column beside the side panel gives its whole width to
    // the field, as narrower windows do, instead of dividing by no columns.
    details.fieldWidth = width > kFormColumnWidth && columns >= 1
        ? formWidth / columns - 4 * details.defaultFontSize
        : width;

    if (width < 200)
        details.maxWidthForField = std::min(width * 0.1, kFieldCap);
    else if (columns == 1)
        details.maxWidthForField = std::min(width - 120, kFieldCap);
    else
        details.maxWidthForField = kFormColumnWidth;
    return details;
}

}  // namespace plexar
