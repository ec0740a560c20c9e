#pragma once
// The application object of the screens: the one QApplication of a run, which main builds
// (the tests' main builds one too), and the owner of everything the screens share on the
// screen thread: the launchers of the screens that navigation opens, the pinned forms,
// the screens' copy of the settings, the text styles, the error boundary's reporting,
// whether charts animate, and where the barcode scanner gets its pictures. Nothing of it
// outlives the run or exists before it.
#include <QApplication>

#include "platform/frame_source.h"
#include "ui/common/error_boundary.h"
#include "ui/common/pinned_windows.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_settings.h"
#include "ui/common/text_styles.h"

namespace plexar {

class ScreenApplication : public QApplication {
    Q_OBJECT
public:
    ScreenApplication(int& argc, char** argv);
    ~ScreenApplication() override;

    // The application object of this run; there is one while the screens run.
    static ScreenApplication& instance();
    // The same, or null before it is built and once it is gone.
    static ScreenApplication* running();

    // The screens navigation opens; empty until the program registers them.
    ScreenLaunchers& launchers() { return _launchers; }
    PinnedWindows& pinnedWindows() { return _pinnedWindows; }
    ScreenSettings& screenSettings() { return _screenSettings; }
    // The styles every screen shares, first made from the unmeasured metrics.
    TextStyles& textStyles() { return _textStyles; }
    ErrorReporting& errorReporting() { return _errorReporting; }
    const ErrorReporting& errorReporting() const { return _errorReporting; }

    // Animated charts animate only while this is on (the default); pictures taken at
    // once, where no time passes, turn it off to show the finished drawing.
    bool chartAnimations() const { return _chartAnimations; }
    void setChartAnimations(bool on) { _chartAnimations = on; }

    // Makes the frame source of each scanner page: the computer's cameras until replaced.
    FrameSourceFactory& frameSources() { return _frameSources; }

private:
    ScreenLaunchers _launchers;
    PinnedWindows _pinnedWindows;
    ScreenSettings _screenSettings;
    TextStyles _textStyles;
    ErrorReporting _errorReporting;
    bool _chartAnimations = true;
    FrameSourceFactory _frameSources;
};

}  // namespace plexar
