#pragma once
// An application theme as Qt sees it: the text font, the palette, the style sheet and the
// button metrics after the theme's density.
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

#include "core/session/app_themes.h"

namespace plexar {

struct ThemeMetrics {
    int densityStep;  // 0 is the standard density; each step down is 4 pixels tighter
    int buttonMinWidth;
    int buttonMinHeight;

    bool operator==(const ThemeMetrics&) const = default;
};

// Desktop platforms give the adaptive density the compact step (-2).
ThemeMetrics themeMetrics(const AppTheme& theme);

// Work Sans when installed, else the system's sans serif font, at the normal text size.
QFont themeFont();

QPalette themePalette(const AppTheme& theme);

// The colour of a tab's words, and of its icon, on the theme's tabs.
QColor tabLabelColor(const AppTheme& theme);

// Push buttons and table headers in the theme's button colour, the buttons in its metrics;
// tab labels in its tab colour on the primary colour, or in black or white where that
// colour would not read; tab pages in the page's colour.
QString themeStyleSheet(const AppTheme& theme);

// A drop-down drawn as the text inputs are, in the field colours of the widget's palette,
// not as a button in the theme's colour, on which its text or placeholder would not read.
void drawLikeATextInput(QWidget& input);

}  // namespace plexar
