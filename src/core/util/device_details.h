#pragma once
// Screen metrics every screen lays itself out with, computed from the window size in
// logical pixels: the size class, the font sizes, the number of form columns and the
// widths of form fields. A default-constructed value holds the metrics before any window
// has been measured; members without a value then are empty.
#include <optional>

#include "util/enums.h"

namespace plexar {

struct DeviceDetails {
    // Normal text never gets smaller than this; it is also the size before a measurement.
    static constexpr double kMinimumFontSize = 14;
    // Width of one form column, and of a form field before a measurement.
    static constexpr double kFormColumnWidth = 450;

    ScreenSize size = ScreenSize::Normal;
    std::optional<double> deviceWidth;
    std::optional<double> deviceHeight;
    std::optional<double> _fontUnitSize;  // 0.001 x the larger of width and height
    double defaultFontSize = kMinimumFontSize;
    // A tenth of the font size of the size class before the lower bound applies; icons
    // and spacing scale with it.
    std::optional<double> fontUnitSize;
    // Columns of fields in a form; 0 or negative on narrow windows.
    std::optional<int> noOfColsInForm;
    double fieldWidth = kFormColumnWidth;
    std::optional<double> maxWidthForField;

    // Above 1200 SuperExtraLarge, above 900 ExtraLarge, otherwise Normal.
    static ScreenSize screenSizeFor(double width);

    // The metrics of a window of that size. Result lists shown as a table leave the whole
    // width to the form; otherwise 400 pixels stay beside it.
    static DeviceDetails forWindow(double width, double height,
                                   std::optional<SearchResultDisplayType> searchResultDisplayType
                                   = std::nullopt);

    bool operator==(const DeviceDetails&) const = default;
};

}  // namespace plexar
