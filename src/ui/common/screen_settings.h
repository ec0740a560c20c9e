#pragma once
// The screens' copy of the user's settings. The session's settings belong to the core
// worker, which changes them; screens never read them there. After work that may change the
// settings, sendSettings carries a copy taken on the worker to the screen thread, where
// this object keeps the last one. It is the one source of the colour scheme the screens
// draw with (colorScheme): a copy that names another scheme applies that scheme's
// theme to the whole application. The screens' shared parts keep the one copy of a run;
// use it on the screen thread only.
#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "core/session/color_schemes.h"
#include "core/session/session.h"

namespace plexar {

class ScreenContext;

class ScreenSettings final : public QObject {
    Q_OBJECT
public:
    // The start values of the settings until the first copy arrives.
    const GlobalSettings& settings() const { return _settings; }
    // The scheme the settings name: "DarkBlue" until a copy names another of the schemes.
    const ColorScheme& colorScheme() const;

    // Keeps `settings`; applies the theme of its scheme when that theme is not the one
    // applied last (the first copy always applies it); then emits changed.
    void update(GlobalSettings settings);

signals:
    void changed();

private:
    GlobalSettings _settings;
    std::optional<std::string> _appliedScheme;
};

// Takes a copy of the worker's settings once the jobs posted before have run, and on the
// thread of `receiver` hands it to the ScreenSettings of `screens` and then calls `then`.
// Nothing arrives when `receiver` is gone by then.
void sendSettings(const ScreenContext& screens, QObject* receiver, std::function<void()> then = {});

}  // namespace plexar
