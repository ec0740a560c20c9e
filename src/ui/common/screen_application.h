#pragma once
// The application object of the screens: the one QApplication of a run, which main builds
// (the tests' main builds one too), and the owner of the launchers of the screens, of
// everything the screens share on the screen thread (SharedScreenParts) and of the error
// boundary's reporting, of the ring that shows which control has the focus and of the rules
// of the keyboard, the wheel and the window system: the focus comes back after a dialog,
// Return presses a button, a page's scroll area passes the focus to what it holds, the
// wheel changes a value only in the control with the focus, and the title bar's close
// reaches a window under a modal dialog. Nothing of it outlives the run or exists before it.
#include <QApplication>
#include <memory>

#include "ui/common/error_boundary.h"
#include "ui/common/focus_after_dialogs.h"
#include "ui/common/focus_ring.h"
#include "ui/common/return_presses_buttons.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/scroll_areas_pass_focus.h"
#include "ui/common/shared_screen_parts.h"
#include "ui/common/title_bar_closes.h"
#include "ui/common/wheel_needs_focus.h"

namespace plexar {

class ScreenApplication : public QApplication {
    Q_OBJECT
public:
    ScreenApplication(int& argc, char** argv, std::unique_ptr<const ScreenLaunchers> launchers);
    ~ScreenApplication() override;

    // The application object of this run; there is one while the screens run.
    static ScreenApplication& instance();
    // The same, or null before it is built and once it is gone.
    static ScreenApplication* running();

    // What the screens are built with that run their calls on `worker`.
    ScreenContext screensOn(CoreWorker& worker) { return {worker, *_launchers, _screenParts}; }

    // The error boundary's reporting: where reports go, the boundary installed now.
    ErrorReporting& errorReporting() { return _errorReporting; }
    const ErrorReporting& errorReporting() const { return _errorReporting; }

private:
    std::unique_ptr<const ScreenLaunchers> _launchers;
    SharedScreenParts _screenParts;
    ErrorReporting _errorReporting;
    FocusRing _focusRing;
    FocusAfterDialogs _focusAfterDialogs;
    ReturnPressesButtons _returnPressesButtons;
    ScrollAreasPassFocus _scrollAreasPassFocus;
    WheelNeedsFocus _wheelNeedsFocus;
    TitleBarCloses _titleBarCloses;
};

}  // namespace plexar
