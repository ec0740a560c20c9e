/*
 * Brings the worker's settings to the screens. sendSettings copies them on the worker and passes
 * the copy to update, which stores it, applies the theme if the scheme is a different one, and
 * emits changed.
 */
#include "ui/common/screen_settings.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "core/session/app_themes.h"
#include "core/session/session.h"
#include "ui/common/app_theme_style.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_context.h"

namespace plexar {

namespace {

// Fusion draws every palette role the same way on every platform.
constexpr auto kStyleName = "Fusion";

// The style, palette, font and style sheet of the scheme's theme, for the running
// application.
void applyTheme(std::string_view schemeName)
{
    const AppTheme& theme = appThemeForScheme(schemeName);
    // Case is ignored, so a style named "fusion" counts as Fusion and is not set again.
    if (QApplication::style()->name().compare(QLatin1String(kStyleName), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QLatin1String(kStyleName)));
    QApplication::setPalette(themePalette(theme));
    QApplication::setFont(themeFont());
    qApp->setStyleSheet(themeStyleSheet(theme));
}

}  // namespace

const ColorScheme& ScreenSettings::colorScheme() const
{
    return colorSchemeNamed(_settings.selectedColorSchemeName());
}

void ScreenSettings::update(GlobalSettings settings)
{
    _settings = std::move(settings);
    const std::string scheme(colorScheme().name);
    // _appliedScheme is empty at first and so differs from any name. After that, two copies in a
    // row naming "DarkBlue" apply the theme once but emit changed twice.
    if (_appliedScheme != scheme) {
        applyTheme(scheme);
        _appliedScheme = scheme;
    }
    emit changed();
}

void sendSettings(const ScreenContext& screens, QObject* receiver, std::function<void()> then)
{
    screens.worker().call<GlobalSettings>(
        [](Session& session) { return session.settings(); }, receiver,
        [&target = screens.settings(), then = std::move(then)](GlobalSettings settings) {
            // The lambda refers to the ScreenSettings itself, not to the context, which may be
            // gone by now. Updating first lets `then` see the new settings.
            target.update(std::move(settings));
            if (then)
                then();
        });
}

}  // namespace plexar
