#include "ui/common/screen_settings.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "core/session/session.h"
#include "core/session/app_themes.h"
#include "ui/common/app_theme_style.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_application.h"
#include "ui/common/selected_color_scheme.h"

namespace plexar {

namespace {

// Fusion draws every palette role the same way on every platform.
constexpr auto kStyleName = "Fusion";

// The style, palette, font and style sheet of the scheme's theme, for the running
// application.
void applyTheme(std::string_view schemeName)
{
    const AppTheme& theme = appThemeForScheme(schemeName);
    if (QApplication::style()->name().compare(QLatin1String(kStyleName), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QLatin1String(kStyleName)));
    QApplication::setPalette(themePalette(theme));
    QApplication::setFont(themeFont());
    qApp->setStyleSheet(themeStyleSheet(theme));
}

}  // namespace

void ScreenSettings::update(GlobalSettings settings)
{
    _settings = std::move(settings);
    const std::string scheme(selectedColorScheme().name);
    if (_appliedScheme != scheme) {
        applyTheme(scheme);
        _appliedScheme = scheme;
    }
    emit changed();
}

void sendSettings(CoreWorker& worker, QObject* receiver, std::function<void()> then)
{
    worker.call<GlobalSettings>([](Session& session) { return session.settings(); }, receiver,
                                [then = std::move(then)](GlobalSettings settings) {
                                    ScreenApplication::instance().screenSettings().update(std::move(settings));
                                    if (then)
                                        then();
                                });
}

}  // namespace plexar
