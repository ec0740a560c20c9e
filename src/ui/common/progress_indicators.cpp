/*
 * Builds the widgets that stand for a running request or for its idle state. Each function reads
 * its flag once, when called, so a widget does not change by itself when the request ends: the
 * caller asks for a new one and swaps it in.
 */
#include "ui/common/progress_indicators.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/session/app_themes.h"
#include "core/session/color_schemes.h"
#include "ui/common/argb_color.h"
#include "ui/common/material_icons.h"
#include "ui/common/progress_ring.h"
#include "ui/common/text_styles.h"

namespace plexar {

namespace {

constexpr int kSheetRingStroke = 15;
constexpr int kNextIconSize = 32;
constexpr int kSearchTextSize = 20;
constexpr int kSearchGap = 8;

QLabel* iconLabel(const QString& name, const QColor& color, int pixelSize)
{
    auto* label = new QLabel;
    // The icon is drawn and fetched at the same size, so it is not scaled. An unknown name gives
    // an empty icon and so a blank label.
    label->setPixmap(MaterialIcons::icon(name, color, pixelSize).pixmap(pixelSize, pixelSize));
    return label;
}

}  // namespace

QWidget* showProgressIndicator(bool showLoading, const ColorScheme& scheme)
{
    if (!showLoading)
        return nullptr;
    return new ProgressRing(toQColor(scheme.headerBg), kSheetRingStroke, QColor(Qt::white));
}

QWidget* showProgressIcon(const QColor& color, bool showProgress, const ColorScheme& scheme)
{
    if (showProgress)
        return new ProgressRing(color);
    // The idle icon ignores `color`, which is for the ring alone, and takes its colour from the
    // theme found by the scheme's name.
    const AppTheme& theme = appThemeForScheme(scheme.name);
    return iconLabel(QStringLiteral("navigate_next"), toQColor(theme.icon), kNextIconSize);
}

QWidget* goToSearchButton(bool showProgress)
{
    if (showProgress)
        return new ProgressRing(Qt::white);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSearchGap);
    // This stretch and the one at the end share the spare width, which keeps the text and the icon
    // together in the middle.
    row->addStretch();
    auto* text = new QLabel(QStringLiteral("View Advanced Search"));
    DeviceTextStyle{QColor(Qt::white), kSearchTextSize, QFont::Bold}.applyTo(*text);
    row->addWidget(text);
    row->addWidget(iconLabel(QStringLiteral("screen_search_desktop"), Qt::white, kIconPixelSize));
    row->addStretch();
    return content;
}

}  // namespace plexar
