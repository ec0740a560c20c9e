#pragma once
// One desktop OAuth2 login of an instance (authorization types OAuth2 and OAuth2Local):
// the loopback listener, the authorization URL in the system browser, the answer, the
// client, and what the login leaves in GlobalStates. Runs on the core worker; `cancel`
// may come from any thread (the login page closing).
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "auth/authorization_code_grant.h"
#include "auth/oauth_redirect.h"
#include "auth/redirect_listener.h"
#include "auth/url_launcher.h"
#include "definition/app_instance.h"

namespace plexar {

struct OAuthLoginContext {
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<UrlLauncher> launcher;
    // The certificate of a TLS listener; asked only when the redirect address is https.
    std::function<Result<ListenerTls>()> tlsFiles;
    std::chrono::milliseconds timeLimit = std::chrono::minutes(5);
};

class OAuthLogin {
public:
    OAuthLogin(AppInstance instance, OAuthLoginContext context);

    const OAuthRedirect& redirect() const { return _redirect; }
    // Binds the listener (closing an earlier one); false when the port is taken.
    bool openListener();
    bool hasListener() const;
    // "Invalid Port" dialog text for a listener that could not be bound.
    static std::string invalidPortMessage(int port);

    // Runs the login to its end: browser, answer, client. On success the client is kept
    // in GlobalStates under the instance's id, the loaded instances of that id receive
    // the tokens and the answer's parameters, and the instance joins the active sessions.
    Result<std::shared_ptr<OAuth2Client>> run();
    // Closes the listener; a waiting run ends with an error.
    void cancel();

    // The local variant: the "code" parameter holds the Base64 of a JSON login answer.
    static Result<std::shared_ptr<OAuth2Client>> clientFromLocalAnswer(const QueryParams& answer,
                                                                       AppInstance& instance);

private:
    Result<std::shared_ptr<OAuth2Client>> login();
    void storeLogin(const std::shared_ptr<OAuth2Client>& client, const QueryParams& answer);

    AppInstance _instance;
    OAuthLoginContext _context;
    OAuthRedirect _redirect;
    mutable std::mutex _listenerMutex;
    std::shared_ptr<RedirectListener> _listener;
};

}  // namespace plexar
