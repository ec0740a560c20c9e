#pragma once
// One desktop OAuth2 login of an instance (authorization types OAuth2 and OAuth2Local):
// the loopback listener, the authorization URL in the system browser, the answer, the
// client, and what the login leaves in the session. `start` and `finish` run on the core
// worker; the long wait for the browser (`waitForAnswer`) and `cancel` may run on any
// thread, so that the worker stays free while the user is in the browser.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "auth/authorization_code_grant.h"
#include "auth/launch_page.h"
#include "auth/loopback_listeners.h"
#include "auth/oauth_redirect.h"
#include "auth/redirect_listener.h"
#include "services/url_launcher.h"
#include "definition/app_instance.h"

namespace plexar {

class LoginState;
class ValueListCache;

// How a login started: the address the user signs in at, and whether the system browser
// opened it. Where none could be launched the user opens the address elsewhere, and the
// listener waits all the same.
struct LoginStart {
    std::string authorizationUrl;
    bool browserOpened = false;
    // Why no browser was opened, as a sentence for the user; empty when one was.
    std::string notOpened{};
    // Whether the browser was handed the local variant's page (LaunchPage) rather than the
    // address: a browser that may not read the program's files shows no sign-in then.
    bool throughPage = false;
};

struct OAuthLoginContext {
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<UrlLauncher> launcher;
    // The certificate of a TLS listener; asked only when the redirect address is https.
    std::function<Result<ListenerTls>()> tlsFiles;
    std::chrono::milliseconds timeLimit = std::chrono::minutes(5);
    std::shared_ptr<const Log> log;  // of the session, for the client the login leaves
    OAuth2TokenClient::Clock clock = std::chrono::system_clock::now;  // dates the tokens' expiry
    // Where the local variant writes the page that leads the browser to the authorization
    // URL (LaunchPage): a folder of this user alone. Without one no browser is opened for
    // it, and the user opens the address shown.
    std::filesystem::path pageFolder{};
    // The port the local variant listens at (OAuthRedirect::forInstance).
    int localListenerPort = OAuthRedirect::kDefaultPort;
    // Who listens at this machine's ports: the local variant sends the browser to a sign-in
    // server on this machine only while its port is held by a program of the user's own.
    ListeningSockets listeningSockets = listeningSocketsOfThisMachine;
};

class OAuthLogin {
public:
    OAuthLogin(AppInstance instance, OAuthLoginContext context);

    const OAuthRedirect& redirect() const { return _redirect; }
    // Binds the listener (closing an earlier one); false when the port is taken on one of
    // the loopback addresses it holds.
    bool openListener();
    bool hasListener() const;
    // Why the last openListener failed, for the "Invalid Port" dialog: what is wrong and what
    // the user can do, then the system's own words in parentheses.
    std::string listenerFailure() const;

    // The client secret typed at login, for an instance whose secret no store keeps.
    void useClientSecret(std::string secret);
    // Opens the authorization URL in the browser, with a state and a code verifier drawn
    // for this attempt alone. Fails without a listener, without client id or secret, and
    // for an authorization URL that is no web address. For the local variant, whose answer
    // is the login itself, the browser is handed a page only this user can read that leads
    // to the URL, so that its state stands on no command line another user can read; and
    // where its sign-in server (the authorization end point, the redirect URL) is on this
    // machine, it fails unless a program of this user's own listens at its port.
    Result<LoginStart> start();
    // Waits at the listener for the answer of the attempt: a request that carries its
    // state. Any other request (none, or another attempt's state) is answered and dropped
    // meanwhile, and the wait goes on. None after the time limit, after `cancel`, or
    // without a listener.
    std::optional<QueryParams> waitForAnswer();
    // Ends the attempt, makes the client from the answer and closes the listener (it serves
    // one login). An answer that does not carry the state of the attempt back is refused;
    // from here on no answer is taken until the next `start`. On success the
    // client is kept in the session's logins under the instance's id, the loaded instances
    // of that id receive the tokens and the answer's parameters, and the instance joins
    // the active sessions (or replaces its entry there, on a sign-in again).
    // The answer of a local login is taken only once the instance's service accepted its
    // token (confirmTokenWithService); it also fills `valueLists` (AfterLogin).
    Result<std::shared_ptr<OAuth2Client>> finish(LoginState& logins, ValueListCache& valueLists,
                                                 const std::optional<QueryParams>& answer);
    // The three steps in one go (the wait also when no browser opened).
    Result<std::shared_ptr<OAuth2Client>> run(LoginState& logins, ValueListCache& valueLists);
    // Closes the listener and takes no answer any more; a waiting run ends with an error.
    void cancel();

    // The local variant: the "code" parameter holds the Base64 of a JSON login answer
    // (readLocalSignInAnswer), whose token `transport` confirms with the instance's service
    // before anything of the answer is kept.
    static Result<std::shared_ptr<OAuth2Client>> clientFromLocalAnswer(LoginState& logins, ValueListCache& valueLists,
                                                                       const QueryParams& answer,
                                                                       AppInstance& instance,
                                                                       HttpTransport& transport);

private:
    struct AwaitedState;  // the state of the attempt waiting for its answer, also read by the listener's thread

    // The local variant's sign-in server, where it is on this machine, is the user's own.
    Result<> checkOwnSignInServer() const;
    std::shared_ptr<RedirectListener> currentListener() const;
    void dropListener();
    void storeLogin(LoginState& logins, const std::shared_ptr<OAuth2Client>& client, const QueryParams& answer);

    AppInstance _instance;
    OAuthLoginContext _context;
    OAuthRedirect _redirect;
    std::shared_ptr<AwaitedState> _awaited;
    std::optional<AuthorizationCodeGrant> _grant;  // from `start`
    std::optional<LaunchPage> _page;               // of the local variant's attempt, until it ends
    mutable std::mutex _listenerMutex;
    std::shared_ptr<RedirectListener> _listener;
    std::string _listenerFailure;  // of the last openListener that failed
};

}  // namespace plexar
