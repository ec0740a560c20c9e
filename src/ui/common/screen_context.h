#pragma once
// What a screen is built with: the core worker it hands its calls to, the launchers of the
// screens it opens, and what the screens share on the screen thread (SharedScreenParts): the
// pinned forms, the screens' copy of the settings, the text styles, the scanner's pictures
// and whether charts animate. A screen takes it in its constructor and hands the widgets
// it builds what these use. It is a handle, cheap to copy, valid while the worker, the
// launchers and the parts it names live.
#include "core/session/color_schemes.h"
#include "platform/frame_source.h"
#include "ui/common/screen_look.h"

namespace plexar {

class CoreWorker;
class PinnedWindows;
class SharedScreenParts;
class ScreenSettings;
class TextStyles;
class ScreenLaunchers;

class ScreenContext final {
public:
    ScreenContext(CoreWorker& worker, const ScreenLaunchers& launchers, SharedScreenParts& parts)
        : _worker(&worker), _launchers(&launchers), _parts(&parts)
    {
    }

    CoreWorker& worker() const { return *_worker; }
    const ScreenLaunchers& launchers() const { return *_launchers; }
    PinnedWindows& pinnedWindows() const;
    ScreenSettings& settings() const;
    const TextStyles& textStyles() const;
    const FrameSourceFactory& frameSources() const;
    bool chartAnimations() const;

    // The scheme the screens' copy of the settings names now.
    const ColorScheme& colorScheme() const;
    // That scheme and the text styles.
    ScreenLook look() const;

private:
    CoreWorker* _worker;
    const ScreenLaunchers* _launchers;
    SharedScreenParts* _parts;
};

}  // namespace plexar
