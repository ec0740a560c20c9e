/*
 * Makes the text styles from one font size and puts them on widgets. The constructor fills them
 * with fixed colours; rebuild replaces all but smallTextWhite after a measurement, taking header
 * colours from the scheme. Both go through setPlainStyles for the black and white styles they
 * share. A style takes effect on a widget only through font or applyTo, so widgets styled earlier
 * keep their old look after a rebuild until it is applied again.
 */
#include "ui/common/text_styles.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "ui/common/app_theme_style.h"
#include "ui/common/argb_color.h"

namespace plexar {

namespace {

// Factors of the normal font size: at 20 pixels a field has 18, small text 17 and a header 22.
constexpr double kNormal = 1.0;
constexpr double kField = 0.9;
constexpr double kSmall = 0.85;
constexpr double kHeader = 1.1;
constexpr Argb kBlueGrey = 0xFF607D8B;

DeviceTextStyle style(Argb color, double factor, double fontSize, QFont::Weight weight)
{
    return {toQColor(color), factor * fontSize, weight};
}

DeviceTextStyle withEllipsis(DeviceTextStyle textStyle)
{
    textStyle.ellipsis = true;
    return textStyle;
}

DeviceTextStyle italic(DeviceTextStyle textStyle)
{
    textStyle.italic = true;
    return textStyle;
}

}  // namespace

QFont DeviceTextStyle::font() const
{
    QFont result = themeFont();
    // The style keeps the fraction and only the font is rounded: small text at 15 is 12.75, drawn
    // at 13 pixels.
    result.setPixelSize(qRound(size));
    result.setWeight(weight);
    result.setItalic(italic);
    return result;
}

void DeviceTextStyle::applyTo(QWidget& widget) const
{
    widget.setFont(font());
    // Starts from the widget's own palette, so its other colours stay. Labels, entry fields and
    // buttons each draw their text with a different one of the three roles.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
}

TextStyles::TextStyles(double fontSize)
    : smallTextWhite(style(kWhite, kSmall, fontSize, QFont::Normal)),
      headerText(style(kBlack, kHeader, fontSize, QFont::ExtraBold)),
      headerTextWhite(style(kWhite, kHeader, fontSize, QFont::ExtraBold)),
      headerTextWithBgColor(style(kBlueGrey, kHeader, fontSize, QFont::ExtraBold)),
      headerTextWithHeaderTextColor(style(kWhite, kHeader, fontSize, QFont::ExtraBold))
{
    setPlainStyles(fontSize);
}

void TextStyles::rebuild(const DeviceDetails& metrics, const ColorScheme& scheme)
{
    const double fontSize = metrics.defaultFontSize;
    setPlainStyles(fontSize);
    headerText = style(scheme.headerText, kHeader, fontSize, QFont::DemiBold);
    headerTextWhite = style(kWhite, kHeader, fontSize, QFont::DemiBold);
    headerTextWithBgColor = style(scheme.headerBg, kHeader, fontSize, QFont::ExtraBold);
    headerTextWithHeaderTextColor = style(scheme.headerText, kHeader, fontSize, QFont::ExtraBold);
}

void TextStyles::setPlainStyles(double fontSize)
{
    normalText = withEllipsis(style(kBlack, kNormal, fontSize, QFont::Normal));
    normalTextWhite = withEllipsis(style(kWhite, kNormal, fontSize, QFont::Normal));
    fieldText = style(kBlack, kField, fontSize, QFont::Normal);
    fieldTextWhite = style(kWhite, kField, fontSize, QFont::Normal);
    smallText = style(kBlack, kSmall, fontSize, QFont::Normal);
    smallTextItalic = italic(style(kBlack, kSmall, fontSize, QFont::Normal));
}

QFont scaledFont(QFont font, double factor)
{
    // Qt gives a pixel size of -1 for a font set in points. Pixel sizes stay at 1 or more, as Qt
    // refuses 0: 12 pixels at a factor of 0.04 round to 0 and become 1.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

}  // namespace plexar
