#include "ui/common/app_theme_style.h"

#include <QFontDatabase>
#include <QWidget>

#include "core/session/readable_colors.h"
#include "core/util/device_details.h"
#include "ui/common/argb_color.h"

namespace plexar {

namespace {

constexpr int kButtonMinWidth = 88;
constexpr int kButtonMinHeight = 36;
constexpr int kPixelsPerDensityStep = 4;
constexpr Argb kLightBackground = 0xFFFAFAFA;
constexpr Argb kLightText = 0xDD000000;  // black at 87 %
constexpr Argb kDisabledText = 0x61000000;
// Placeholders are hints, paler than typed text, yet readable: 4.5:1 on the field.
constexpr Argb kLightPlaceholder = 0x99000000;  // black at 60 %
constexpr double kDarkPlaceholderOpacity = 0.6;
// The frame of a tab widget's page: a thin divider of the page's text colour.
constexpr Argb kLightDivider = 0x1F000000;
constexpr Argb kDarkDivider = 0x1FFFFFFF;

int densityStep(ThemeDensity density)
{
    switch (density) {
    case ThemeDensity::oneStepTighter:
        return -1;
    case ThemeDensity::adaptive:
    case ThemeDensity::compact:
        return -2;
    }
    return 0;
}

QPalette lightPalette(const AppTheme& theme)
{
    const QColor primary = toQColor(theme.primary);
    const QColor button = toQColor(theme.button);
    QPalette palette;
    palette.setColor(QPalette::Window, toQColor(kLightBackground));
    palette.setColor(QPalette::WindowText, toQColor(kLightText));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, toQColor(kLightBackground));
    palette.setColor(QPalette::Text, toQColor(kLightText));
    palette.setColor(QPalette::PlaceholderText, toQColor(kLightPlaceholder));
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, textColorOn(button));
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, textColorOn(primary));
    palette.setColor(QPalette::Link, toQColor(theme.icon));
    palette.setColor(QPalette::Disabled, QPalette::Text, toQColor(kDisabledText));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, toQColor(kDisabledText));
    return palette;
}

QPalette darkPalette(const AppTheme& theme, const DarkThemeColors& dark)
{
    QPalette palette;
    palette.setColor(QPalette::Window, toQColor(dark.background));
    palette.setColor(QPalette::WindowText, toQColor(dark.onBackground));
    palette.setColor(QPalette::Base, toQColor(dark.surface));
    palette.setColor(QPalette::AlternateBase, toQColor(dark.background));
    palette.setColor(QPalette::Text, toQColor(dark.onSurface));
    palette.setColor(QPalette::PlaceholderText, withOpacity(dark.onSurface, kDarkPlaceholderOpacity));
    palette.setColor(QPalette::Button, toQColor(theme.button));
    palette.setColor(QPalette::ButtonText, textColorOn(toQColor(theme.button)));
    palette.setColor(QPalette::Highlight, toQColor(dark.primary));
    palette.setColor(QPalette::HighlightedText, toQColor(dark.onPrimary));
    palette.setColor(QPalette::Link, toQColor(dark.secondary));
    return palette;
}

// The page's text colour at `alpha`.
Argb pageInk(const AppTheme& theme, std::uint32_t alpha)
{
    const Argb ink = theme.dark ? theme.dark->onBackground : kLightText;
    return (ink & 0x00FFFFFFu) | (alpha << 24);
}

// A disabled button is a pale fill of the page's text colour; its words, dimmer than an
// enabled button's, still read on that fill (4.5:1) in every scheme.
struct DisabledButton {
    Argb fill;
    Argb text;
};

DisabledButton disabledButton(const AppTheme& theme)
{
    const Argb page = theme.dark ? theme.dark->background : kLightBackground;
    const Argb fill = drawnOver(pageInk(theme, 0x1F), page);
    return {fill, readableShade(fill, drawnOver(pageInk(theme, 0x61), fill), kTextContrast)};
}

}  // namespace

ThemeMetrics themeMetrics(const AppTheme& theme)
{
    const int step = densityStep(theme.density);
    return {step, kButtonMinWidth + step * kPixelsPerDensityStep,
            kButtonMinHeight + step * kPixelsPerDensityStep};
}

QFont themeFont()
{
    static const QString workSans = QStringLiteral("Work Sans");
    QFont font = QFontDatabase::families().contains(workSans)
                     ? QFont(workSans)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(static_cast<int>(DeviceDetails::kMinimumFontSize));
    return font;
}

QPalette themePalette(const AppTheme& theme)
{
    return theme.dark ? darkPalette(theme, *theme.dark) : lightPalette(theme);
}

// The theme's tab label colour where it reads on the tab, else black or white.
QColor tabLabelColor(const AppTheme& theme)
{
    return toQColor(readableOn(theme.primary, drawnOver(theme.tabLabel, theme.primary), kTextContrast));
}

QString themeStyleSheet(const AppTheme& theme)
{
    const ThemeMetrics metrics = themeMetrics(theme);
    const QColor button = toQColor(theme.button);
    const DisabledButton disabled = disabledButton(theme);
    return QStringLiteral(
               // A button shows where it is: its edge reads 3:1 on the page and on a form's
               // surface, in the fill's own colour where that does.
               "QPushButton { background-color: %1; color: %2; min-width: %3px; min-height: %4px;"
               " border: 1px solid %11; border-radius: 4px; padding: 0 16px; }\n"
               "QPushButton:disabled { background-color: %5; color: %6; border-color: %5; }\n"
               // Column and row headers in the button colour itself: the style would draw
               // them paler, where the words for that colour may not read.
               "QHeaderView::section { background-color: %1; color: %2; padding: 2px 4px; border: none;"
               " border-right: 1px solid %9; border-bottom: 1px solid %9; }\n"
               "QTabBar::tab { background-color: %7; color: %8; padding: 8px 16px; }\n"
               "QTabBar::tab:selected { border-bottom: 2px solid %8; }\n"
               // A tab's page is the page's colour, not the style's button colour: what a
               // page leaves transparent must read on it.
               "QTabWidget::pane { background-color: palette(window); border: 1px solid %9; }\n"
               // An input or a drop-down shows where it is, empty or not: its edge reads
               // 3:1 on the page. Frameless ones (search bars, table filters, the texts inside
               // spin boxes and editable drop-downs) keep none.
               "QLineEdit[frame=\"true\"], QAbstractSpinBox[frame=\"true\"], QComboBox[frame=\"true\"],"
               " plexar--TextFieldWithScanner QPlainTextEdit"
               " { border: 1px solid %10; border-radius: 2px; }\n"
               "QLineEdit[frame=\"true\"], QComboBox[frame=\"true\"] { padding: 1px 4px; }\n")
        .arg(cssColor(button), cssColor(textColorOn(button)))
        .arg(metrics.buttonMinWidth)
        .arg(metrics.buttonMinHeight)
        .arg(cssColor(toQColor(disabled.fill)), cssColor(toQColor(disabled.text)),
             cssColor(toQColor(theme.primary)), cssColor(tabLabelColor(theme)),
             cssColor(toQColor(theme.dark ? kDarkDivider : kLightDivider)),
             cssColor(toQColor(inputBoundary(theme))), cssColor(toQColor(themeButtonEdge(theme))));
}

void drawLikeATextInput(QWidget& input)
{
    QPalette colours = input.palette();
    colours.setColor(QPalette::Button, colours.color(QPalette::Base));
    colours.setColor(QPalette::ButtonText, colours.color(QPalette::Text));
    input.setPalette(colours);
}

}  // namespace plexar
