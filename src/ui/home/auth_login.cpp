#include "ui/home/auth_login.h"

#include <QVBoxLayout>

#include <algorithm>

#include "core/session/session.h"
#include "core/startup/instance_login.h"
#include "core/state/global_states.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard/dashboard_opener.h"
#include "ui/home/oauth_login_context.h"
#include "ui/login/oauth_login_panel.h"

namespace plexar {
namespace {

// Runs on the core worker once the login has kept its client and put the instance, tokens
// included, on the session list. That entry gives way to the session recorded the way
// every login records one (the type's session, the one-session rule), so it is not doubled;
// the type's session holds only the instance.
AppInstance recordOAuthSession(Session& core, AppInstance instance)
{
    auto& sessions = core.logins.activeSessions;
    const auto entry = std::find_if(sessions.begin(), sessions.end(), [&](const ActiveSession& session) {
        const auto* active = std::get_if<AppInstance>(&session);
        return active && active->id == instance.id;
    });
    if (entry != sessions.end()) {
        instance = std::get<AppInstance>(*entry);
        sessions.erase(entry);
    }
    if (!instance.type)
        instance.type = EntityType::oracleCloud;
    InstanceLogin::recordSession(core, instance, {});
    GlobalStates::storeLoginSession(core, *instance.type, LoginSession{.instance = instance});  // no credentials
    return instance;
}

}  // namespace

AuthLogin::AuthLogin(CoreWorker& worker, AppInstance instance, QWidget* parent)
    : QWidget(parent), _worker(worker),
      _panel(new OAuthLoginPanel(worker, std::move(instance), desktopOAuthLoginContext))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBar(tr("Login")));
    layout->addWidget(_panel, 1);
    connect(_panel, &OAuthLoginPanel::loggedIn, this, &AuthLogin::completeLogin);
}

void AuthLogin::completeLogin(const AppInstance& instance)
{
    _worker.call<AppInstance>([instance](Session& session) { return recordOAuthSession(session, instance); }, this,
                              [this](AppInstance recorded) {
                                  ScreenNavigator* navigator = ScreenNavigator::of(this);
                                  if (!navigator)
                                      return;
                                  // The dashboard goes where a login from the home page puts it.
                                  QWidget* context = navigator->pop() ? navigator->top() : this;
                                  openDashboard(_worker, recorded, context);
                              });
}

}  // namespace plexar
