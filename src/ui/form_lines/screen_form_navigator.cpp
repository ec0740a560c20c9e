/*
 * Carries each request of the form commands to the screen's thread as a job. Requests that need no
 * answer go through onScreen, which hands them to runOnScreen and returns, while confirmAction
 * waits for its job and brings the user's choice back.
 */
#include "ui/form_lines/screen_form_navigator.h"

#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/message_sheet.h"
#include "ui/common/on_screen.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {

ScreenFormNavigator::ScreenFormNavigator(const ScreenContext& screens, QWidget* screen, std::function<void()> pinToDock)
    : _screens(screens), _screen(screen), _pinToDock(std::move(pinToDock))
{
}

// Jobs may run after the calling method has returned, so the ones passed here hold copies and
// never refer to arguments or members.
void ScreenFormNavigator::onScreen(std::function<void(QWidget*)> job)
{
    runOnScreen(_screen, [job = std::move(job)](QWidget& screen) { job(&screen); });
}

UserAction ScreenFormNavigator::confirmAction(const std::string& title, const std::string& message,
                                              const std::string& yesLabel, const std::string& noLabel)
{
    // This is the answer that stands if the question is never put.
    UserAction answer = UserAction::No;
    // Capturing by reference is sound here only because the call waits for the job.
    runOnScreenAndWait(_screen, [&](QWidget& screen) {
        answer = QorDialog::confirmAction(&screen, QString::fromStdString(title), QString::fromStdString(message),
                                          QString::fromStdString(yesLabel), QString::fromStdString(noLabel));
    });
    return answer;
}

void ScreenFormNavigator::showBottomSheet(const std::string& message, std::optional<Argb> color, bool loading)
{
    onScreen([screens = _screens, message, color, loading](QWidget* screen) {
        BottomSheetOptions options;
        if (color)
            options.color = toQColor(*color);
        options.showLoading = loading;
        // Qualified because the method of the same name hides the free function.
        plexar::showBottomSheet(screens.look(), screen, QString::fromStdString(message), options);
    });
}

void ScreenFormNavigator::showSnackBar(const std::string& message, Argb color)
{
    onScreen([screens = _screens, message, color](QWidget* screen) {
        customSnackBar(screens.textStyles(), screen, QString::fromStdString(message), toQColor(color));
    });
}

void ScreenFormNavigator::closeTopPage()
{
    onScreen([](QWidget* screen) {
        // The search starts at the window, so sheets outside this screen's own widget are found
        // too.
        const auto sheets = screen->window()->findChildren<MessageSheet*>();
        if (!sheets.isEmpty())
            emit sheets.last()->closeRequested();
    });
}

void ScreenFormNavigator::showDelete(const std::optional<AppInstance>& appInstance, const std::string& link)
{
    onScreen([screens = _screens, appInstance, link](QWidget* screen) {
        QorDialog::showDelete(screens, appInstance, screen, link);
    });
}

void ScreenFormNavigator::pinToDock()
{
    // An empty callback is skipped. EntityFormScreen passes one that refers to the screen itself,
    // so it must run only while that screen exists.
    onScreen([pin = _pinToDock](QWidget*) {
        if (pin)
            pin();
    });
}

}  // namespace plexar
