#pragma once
// The record links' way to the screen. Link presses run on the core worker; every call
// here is carried to the window's thread. The dialogs block the worker (never the window)
// until the user closes them; sheets are queued. A progress pop-up is closed only through
// the handle its opening gave, so a late close can never take the form page with it. The
// sheets and dialogs take their look from `screens` on the window's thread.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/form_links/link_navigator.h"
#include "ui/common/screen_context.h"

namespace plexar {

class ScreenLinkNavigator final : public LinkNavigator {
public:
    ScreenLinkNavigator(const ScreenContext& screens, QWidget* screen);

    std::unique_ptr<ProgressPopup> openProgress() override;
    void showFileSaved(const std::filesystem::path& path) override;
    void showListMessage(const Json& values) override;
    void showBottomSheet(const std::string& message, Argb color) override;
    void showDialogMessage(const std::string& title, const std::string& message) override;

private:
    // Runs `job` on the window's thread and returns once it has run; nothing for a gone screen.
    void onScreenAndWait(const std::function<void(QWidget*)>& job);

    ScreenContext _screens;
    QPointer<QWidget> _screen;
};

}  // namespace plexar
