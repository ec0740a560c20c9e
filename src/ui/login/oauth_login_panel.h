#pragma once
// The desktop login of an OAuth2 instance: the browser does the login, this panel binds
// the loopback listener, starts the login on the core worker and shows how it goes.
// Closing the panel closes the listener, which ends a login still waiting.
#include <QWidget>
#include <memory>

#include "core/auth/oauth_login.h"

class QLabel;
class QPushButton;

namespace plexar {

class CoreWorker;

class OAuthLoginPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kExplanation =
        "WebLogin is not available on this platform. Click on below button to login using a browser";
    static constexpr const char* kInProgress =
        "Login in progress. Follow the steps on the popup screen. \n"
        "This message will be removed after the login process is complete.";

    OAuthLoginPanel(CoreWorker& worker, AppInstance instance, OAuthLoginContext context, QWidget* parent = nullptr);
    ~OAuthLoginPanel() override;

signals:
    // The login is complete; the instance's client is kept in GlobalStates.
    void loggedIn(const plexar::AppInstance& instance);

private:
    void openListener();
    void startLogin();
    void waitForBrowser();
    void finishLogin(std::optional<QueryParams> answer);
    void showOutcome(const Result<std::shared_ptr<OAuth2Client>>& client);
    void showStatus(const QString& text);

    CoreWorker& _worker;
    AppInstance _instance;
    std::shared_ptr<OAuthLogin> _login;
    bool _listening = false;
    bool _running = false;
    QLabel* _status;
    QPushButton* _button;
};

}  // namespace plexar
