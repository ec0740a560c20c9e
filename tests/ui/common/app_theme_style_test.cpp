/*
 * Checks what a colour scheme's name turns into: button metrics, a palette and a style sheet. The
 * first three tests go straight from the name to the theme and compare the results with fixed
 * values. The last one sends the name through the screen settings instead and pictures a few
 * ordinary widgets in four schemes.
 */
#include "ui/common/app_theme_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/screenshot.h"
#include "ui/common/argb_color.h"
#include "ui/common/screen_settings.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

// The screens draw with the scheme of that name, as when the settings sent to them name it.
void useColorScheme(ScreenSettings& screenSettings, const char* name)
{
    screenSettings.update(test::settingsWith({{"SelectedColorSchemeName", name}}));
}

// The metrics are a density followed by the least button width and height. One density step is
// worth 4 pixels each way: -2 gives 80 by 28 and -1 gives 84 by 32.
struct MetricsCase {
    const char* scheme;
    ThemeMetrics metrics;
};

TEST(AppThemeStyle, ButtonMetricsFollowTheThemeDensity)
{
    const MetricsCase cases[] = {
        {"DarkBlue", {-2, 80, 28}},  // adaptive density is compact on the desktop
        {"BlueGrey", {-1, 84, 32}},
        {"Purple", {-2, 80, 28}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(themeMetrics(appThemeForScheme(row.scheme)), row.metrics) << row.scheme;
}

TEST(AppThemeStyle, PaletteTakesTheThemeColoursAndTheDarkSchemeOfBlack)
{
    const QPalette red = themePalette(appThemeForScheme("Red"));
    // The numbers carry alpha in the top byte, so 0xFF in front means opaque. Selection and
    // buttons share the one theme colour.
    EXPECT_EQ(red.color(QPalette::Highlight), toQColor(0xFFD70271));
    EXPECT_EQ(red.color(QPalette::Button), toQColor(0xFFD70271));
    EXPECT_EQ(red.color(QPalette::ButtonText), QColor(Qt::white));

    const QPalette black = themePalette(appThemeForScheme("Black"));
    EXPECT_EQ(black.color(QPalette::Window), toQColor(0xFF121212));
    EXPECT_EQ(black.color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(black.color(QPalette::Highlight), toQColor(0xFFBB86FC));
    // Black's highlight is a light colour, so the text on it is expected to be black, where the
    // red theme has white on its buttons.
    EXPECT_EQ(black.color(QPalette::HighlightedText), QColor(Qt::black));
}

TEST(AppThemeStyle, StyleSheetCarriesButtonColourSizeAndTabLabelColour)
{
    // The checks look for exact pieces of the sheet, so a change of spacing or order in the
    // generated text fails them as well. The colour's bytes 91, 7D and 56 are 145, 125 and 86 in
    // decimal.
    const QString white = themeStyleSheet(appThemeForScheme("White"));
    EXPECT_TRUE(white.contains(QStringLiteral("background-color: rgba(145, 125, 86, 255)")));  // 0xFF917D56
    EXPECT_TRUE(white.contains(QStringLiteral("min-width: 80px; min-height: 28px")));
    // The theme's black45 tab labels would read 3.4:1 on its white tabs: they are black.
    EXPECT_TRUE(white.contains(QStringLiteral("QTabBar::tab { background-color: rgba(255, 255, 255, 255);"
                                              " color: rgba(0, 0, 0, 255)")));
    // A tab colour that reads is kept: white labels on the default theme's blue.
    EXPECT_TRUE(themeStyleSheet(appThemeForScheme("DarkBlue"))
                    .contains(QStringLiteral("QTabBar::tab { background-color: rgba(0, 70, 140, 255);"
                                             " color: rgba(255, 255, 255, 255)")));
}

TEST(AppThemeStyle, Screenshot)
{
    ScreenSettings screenSettings;
    for (const char* scheme : {"DarkBlue", "White", "Black", "BlueGrey"}) {
        // Set before the widgets are made, so that they are built and drawn under this scheme.
        useColorScheme(screenSettings, scheme);
        QWidget sample;
        auto* column = new QVBoxLayout(&sample);
        auto* tabs = new QTabBar;
        tabs->addTab(QStringLiteral("Header"));
        tabs->addTab(QStringLiteral("Lines"));
        column->addWidget(tabs);
        column->addWidget(new QLabel(QStringLiteral("Theme of %1").arg(QLatin1String(scheme))));
        column->addWidget(new QLineEdit(QStringLiteral("Some text")));
        // Made without a parent: `addLayout` below hands the row and its buttons to `sample`,
        // which deletes them at the end of each round.
        auto* row = new QHBoxLayout;
        row->addWidget(new QPushButton(QStringLiteral("OK")));
        auto* disabled = new QPushButton(QStringLiteral("Disabled"));
        disabled->setEnabled(false);
        row->addWidget(disabled);
        column->addLayout(row);
        sample.resize(320, 180);
        EXPECT_TRUE(test::saveScreenshot(sample, QStringLiteral("theme_%1").arg(QLatin1String(scheme))));
    }
    // Goes back from BlueGrey, the last scheme drawn, to the default one before the test ends.
    useColorScheme(screenSettings, "DarkBlue");
}

}  // namespace
}  // namespace plexar
