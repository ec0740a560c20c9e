/*
 * Wraps the browser login panel in a page and finishes the login. When the panel reports success,
 * the instance is recorded on the worker, and only the worker's answer closes the page and opens
 * the dashboard.
 */
#include "ui/home/auth_login.h"

#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/startup/instance_login.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard_screens/dashboard_opener.h"
#include "ui/home/oauth_login_context.h"
#include "ui/login/oauth_login_panel.h"

namespace plexar {

AuthLogin::AuthLogin(const ScreenContext& screens, AppInstance instance, QWidget* parent)
    : QWidget(parent), _screens(screens),
      _panel(new OAuthLoginPanel(screens, std::move(instance), desktopOAuthLoginContext))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBar(_screens.look(), tr("Login")));
    layout->addWidget(_panel, 1);
    connect(_panel, &OAuthLoginPanel::loggedIn, this, &AuthLogin::completeLogin);
}

void AuthLogin::completeLogin(const AppInstance& instance)
{
    _screens.worker().call<AppInstance>(
        [instance](Session& session) { return InstanceLogin::recordOAuthSession(session.logins(), instance); }, this,
        [this](AppInstance recorded) {
            // Looked up only now, when the worker has answered; outside a navigator the session
            // stays recorded and no dashboard opens.
            ScreenNavigator* navigator = ScreenNavigator::of(this);
            if (!navigator)
                return;
            // The dashboard goes where a login from the home page puts it.
            QWidget* context = navigator->pop() ? navigator->top() : this;
            // After a pop this page is no longer on top, so the page below it serves as the
            // context.
            openDashboard(_screens, recorded, context);
        });
}

}  // namespace plexar
