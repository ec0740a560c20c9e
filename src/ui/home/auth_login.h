#pragma once
// The page an OAuth2 instance logs in on, over the home page: the app bar "Login" over the
// desktop login panel. Once the browser login is done the instance's session is recorded
// like every other login's, and the page gives way to the instance's dashboard.
#include <QWidget>

#include "core/definition/app_instance.h"
#include "ui/common/screen_context.h"

namespace plexar {

class OAuthLoginPanel;

class AuthLogin final : public QWidget {
    Q_OBJECT
public:
    // Takes the instance directly: the session map changes only once the login succeeded.
    AuthLogin(const ScreenContext& screens, AppInstance instance, QWidget* parent = nullptr);

    OAuthLoginPanel* panel() const { return _panel; }

private:
    void completeLogin(const AppInstance& instance);

    ScreenContext _screens;
    OAuthLoginPanel* _panel;
};

}  // namespace plexar
