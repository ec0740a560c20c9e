#pragma once
// The shared text styles of the screen metrics: a colour, a size and a weight each, the
// sizes a factor of the normal font size. Before the window is first measured they hold
// their first values; each measurement rebuilds them with the selected scheme's colours.
#include <QColor>
#include <QFont>

#include "core/session/color_schemes.h"
#include "core/util/device_details.h"

class QWidget;

namespace plexar {

struct DeviceTextStyle {
    QColor color;
    double size = DeviceDetails::kMinimumFontSize;  // logical pixels
    QFont::Weight weight = QFont::Normal;
    bool italic = false;
    bool ellipsis = false;  // text too long for its space ends in "…"

    // The theme font at this size, weight and slant.
    QFont font() const;
    // Sets the font and the text colour of `widget`.
    void applyTo(QWidget& widget) const;

    bool operator==(const DeviceTextStyle&) const = default;
};

// `font` `factor` times as large, in pixels when its size is set in pixels (as the theme
// font's is), in points otherwise.
QFont scaledFont(QFont font, double factor);

class TextStyles final {
public:
    // The first values, made from the normal font size of that moment.
    explicit TextStyles(double defaultFontSize);

    // Remakes the styles after a measurement; smallTextWhite keeps its first value.
    void rebuild(const DeviceDetails& metrics, const ColorScheme& scheme);

    DeviceTextStyle normalText;
    DeviceTextStyle normalTextWhite;
    DeviceTextStyle fieldText;
    DeviceTextStyle fieldTextWhite;
    DeviceTextStyle smallText;
    DeviceTextStyle smallTextItalic;
    DeviceTextStyle smallTextWhite;
    DeviceTextStyle headerText;
    DeviceTextStyle headerTextWhite;
    DeviceTextStyle headerTextWithBgColor;
    DeviceTextStyle headerTextWithHeaderTextColor;

private:
    // The styles whose values do not depend on the scheme or on a measurement.
    void setPlainStyles(double fontSize);
};

}  // namespace plexar
