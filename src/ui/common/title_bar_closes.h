#pragma once
// The close button of a main window's title bar works while a modal dialog is open over
// the window: the window system's request to close reaches the window, which decides (the
// main window asks first about typed work, in the dialog too), where Qt would drop it for
// a window a modal dialog blocks. Dialogs are left as Qt treats them. Every platform hands
// its close requests on through the same queue, which this watches for its life; one
// watch at a time.
#include <memory>

class QWindowSystemEventHandler;

namespace plexar {

class TitleBarCloses final {
public:
    TitleBarCloses();
    ~TitleBarCloses();
    TitleBarCloses(const TitleBarCloses&) = delete;
    TitleBarCloses& operator=(const TitleBarCloses&) = delete;

private:
    std::unique_ptr<QWindowSystemEventHandler> _watch;
};

}  // namespace plexar
