#pragma once
// What the screens share on the screen thread for a run: the pinned forms, the screens'
// copy of the settings, the text styles, where the barcode scanner gets its pictures and
// whether charts animate. The application object keeps the one of the program; a test
// keeps its own. Screens reach it only through the ScreenContext they are built with.
#include "platform/frame_source.h"
#include "ui/common/pinned_windows.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_settings.h"
#include "ui/common/text_styles.h"

namespace plexar {

class SharedScreenParts final {
public:
    // The text styles start from the unmeasured metrics, the scanner from the computer's
    // cameras, the settings from their start values.
    SharedScreenParts();
    ~SharedScreenParts();
    SharedScreenParts(const SharedScreenParts&) = delete;
    SharedScreenParts& operator=(const SharedScreenParts&) = delete;

    PinnedWindows& pinnedWindows() { return _pinnedWindows; }
    ScreenSettings& settings() { return _settings; }
    TextStyles& textStyles() { return _textStyles; }
    // The scheme the settings name now, and the text styles.
    ScreenLook look() const { return {_settings.colorScheme(), _textStyles}; }

    // Animated charts animate only while this is on (the default); pictures taken at
    // once, where no time passes, turn it off to show the finished drawing.
    bool chartAnimations() const { return _chartAnimations; }
    void setChartAnimations(bool on) { _chartAnimations = on; }

    // Makes the frame source of each scanner page: the computer's cameras until replaced.
    FrameSourceFactory& frameSources() { return _frameSources; }

private:
    PinnedWindows _pinnedWindows;
    ScreenSettings _settings;
    TextStyles _textStyles;
    bool _chartAnimations = true;
    FrameSourceFactory _frameSources;
};

}  // namespace plexar
