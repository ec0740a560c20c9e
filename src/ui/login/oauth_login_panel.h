#pragma once
// The desktop login of an OAuth2 instance: the browser does the login, this panel binds
// the loopback listener, starts the login on the core worker and shows how it goes.
// While it waits it shows the address the browser was sent to, selectable and with a copy
// button: a desktop's opener may start and still show no browser, and the program cannot
// tell, so it says only that it asked the system to open the page; where no browser could
// be launched at all it says so. The listener waits all the
// same. An instance without a kept client secret (no credential store) asks for it in a
// masked field. The listener takes only the answer of the attempt under way
// (core/auth/oauth_login.h); after a failed attempt it is bound again, and the button
// serves again once it is. A press while the port is taken tries to bind it again first,
// so a port freed meanwhile serves. Closing the panel closes the listener, which ends a
// login still waiting.
#include <QWidget>
#include <functional>
#include <memory>

#include "core/auth/oauth_login.h"
#include "ui/common/screen_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace plexar {

class Session;

class OAuthLoginPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kExplanation =
        "Press the button below to sign in with your web browser. Once you have signed in there, "
        "come back to this window: the login completes here.";
    static constexpr const char* kInProgress =
        "Login in progress. \nThis message will be removed after the login process is complete.";
    // What is known once the system took the request: not that a browser shows the page.
    static constexpr const char* kAskedForTheBrowser =
        "The program asked the system to open the sign-in page in your web browser. Sign in there; "
        "the login completes here.";

    static constexpr const char* kTypeTheSecret = "Type the client secret: no credential store keeps it.";
    // After the reason no browser was started (LoginStart::notOpened).
    static constexpr const char* kOpenTheAddress =
        "Open this address in a browser yourself; the login completes here once you have signed in:";
    static constexpr const char* kIfNoBrowserShows =
        "If no page appeared, open this address in a browser yourself; the login completes here once you "
        "have signed in:";
    // The browser was handed a page of the program's data folder, which a browser kept from
    // the user's files cannot open.
    static constexpr const char* kIfNoSignInPageShows =
        "If no sign-in page appeared, or the browser says it cannot find or open the file, open this address "
        "in a browser yourself; the login completes here once you have signed in:";

    // Gives the login's transport, launcher and certificate from the worker's session.
    using MakeContext = std::function<OAuthLoginContext(Session&)>;

    // The login is made on the core worker, which then binds its listener.
    OAuthLoginPanel(const ScreenContext& screens, AppInstance instance, MakeContext context, QWidget* parent = nullptr);
    ~OAuthLoginPanel() override;

    // The masked field of the client secret; null when the instance has its secret.
    QLineEdit* secretField() const { return _secret; }
    // The address to open by hand, shown while the login waits for the browser.
    QLineEdit* addressField() const { return _address; }

signals:
    // The login is complete; the instance's client is kept in the session's logins.
    void loggedIn(const plexar::AppInstance& instance);

private:
    void makeLogin(MakeContext context);
    void openListener();
    void startLogin();
    void listenThenStart();
    void showAddress(const LoginStart& started);
    void waitForBrowser();
    void finishLogin(std::optional<QueryParams> answer);
    void showOutcome(const Result<std::shared_ptr<OAuth2Client>>& client);
    void showStatus(const QString& text);

    ScreenContext _screens;
    AppInstance _instance;
    std::shared_ptr<OAuthLogin> _login;  // none until the worker made it; its listener closes from here
    bool _listening = false;
    bool _running = false;
    QLabel* _status;
    QPushButton* _button;
    QLineEdit* _secret = nullptr;
    QWidget* _addressRow;
    QLabel* _addressHint;
    QLineEdit* _address;
};

}  // namespace plexar
