#pragma once
// The form commands' way to the screen: they run on the core worker, and every call here
// is carried to the window's thread. A question blocks the worker (never the window)
// until the user answers; everything else is queued. Calls for a screen that is gone do
// nothing, and a question is then answered "No".
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/form_model/form_navigator.h"
#include "ui/common/screen_context.h"

namespace plexar {

class ScreenFormNavigator final : public FormNavigator {
public:
    ScreenFormNavigator(const ScreenContext& screens, QWidget* screen, std::function<void()> pinToDock);

    UserAction confirmAction(const std::string& title, const std::string& message, const std::string& yesLabel,
                             const std::string& noLabel) override;
    void showBottomSheet(const std::string& message, std::optional<Argb> color, bool loading) override;
    void showSnackBar(const std::string& message, Argb color) override;
    void closeTopPage() override;
    void showDelete(const std::optional<AppInstance>& appInstance, const std::string& link) override;
    void pinToDock() override;

private:
    void onScreen(std::function<void(QWidget*)> job);

    ScreenContext _screens;
    QPointer<QWidget> _screen;
    std::function<void()> _pinToDock;
};

}  // namespace plexar
