#include "ui/common/selected_color_scheme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "core/state/app_themes.h"
#include "ui/common/app_theme_style.h"

namespace plexar {

namespace {

// Fusion draws every palette role the same way on every platform.
constexpr auto kStyleName = "Fusion";

const ColorScheme*& selected()
{
    static const ColorScheme* scheme = &colorSchemeNamed(kDefaultColorSchemeName);
    return scheme;
}

}  // namespace

const ColorScheme& selectedColorScheme()
{
    return *selected();
}

void applyColorScheme(std::string_view schemeName)
{
    selected() = &colorSchemeNamed(schemeName);
    const AppTheme& theme = appThemeForScheme(schemeName);
    if (QApplication::style()->name().compare(QLatin1String(kStyleName), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QLatin1String(kStyleName)));
    QApplication::setPalette(themePalette(theme));
    QApplication::setFont(themeFont());
    qApp->setStyleSheet(themeStyleSheet(theme));
}

}  // namespace plexar
