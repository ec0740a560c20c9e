/*
 * Takes a desktop login from an open loopback port to a client kept in the session. openListener
 * must succeed before start, which draws a new state, prepares the grant and sends out the
 * browser; waitForAnswer then blocks, and finish turns the answer into a client and stores it. The
 * state awaited is shared with the listener's callback, so requests are taken only between start
 * and the end of the attempt. The listener pointer has a mutex of its own, since cancel and the
 * wait may run on different threads.
 */
#include "auth/oauth_login.h"

#include <unistd.h>

#include "auth/after_login.h"
#include "auth/local_sign_in_answer.h"
#include "auth/open_in_browser.h"
#include "auth/pkce.h"
#include "backend/backend_system.h"
#include "backend/oauth2_client.h"
#include "definition/value_list_cache.h"
#include "session/login_state.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Scopes as configured: split at every ","; each scope is kept as written.
std::vector<std::string> scopesOf(const AppInstance& instance)
{
    if (!StringExtension::isNotNull(instance.authScopes))
        return {};
    return splitText(*instance.authScopes, ",");
}

constexpr const char* kNoBrowserStarted = "No browser could be started.";

// The match is exact, and an answer without a state does not pass. Both the listener's filter and
// the local branch of finish rely on it.
bool carriesState(const QueryParams& answer, const std::string& state)
{
    const auto found = answer.find("state");
    return found != answer.end() && found->second == state;
}

}  // namespace

// Held by shared_ptr from the login and from the listener's callback, so the callback never reads
// a destroyed object, whichever of the two goes first. It has its own mutex, apart from the one
// for the listener.
struct OAuthLogin::AwaitedState {
    void await(std::string state)
    {
        std::lock_guard lock(mutex);
        text = std::move(state);
    }
    void stop()
    {
        std::lock_guard lock(mutex);
        text.reset();
    }
    // Whether the answer is the one of the attempt waiting: it carries the attempt's state
    // back (with a code, or with the authorization server's refusal).
    bool takes(const QueryParams& answer) const
    {
        std::lock_guard lock(mutex);
        return text && carriesState(answer, *text);
    }

    mutable std::mutex mutex;
    std::optional<std::string> text;  // none while no attempt waits
};

// _redirect reads _instance and _context, so both must stay declared before it in the class. This
// first redirect tells openListener its port and path; start replaces it with one that has a fresh
// nonce.
OAuthLogin::OAuthLogin(AppInstance instance, OAuthLoginContext context)
    : _instance(std::move(instance)),
      _context(std::move(context)),
      _redirect(OAuthRedirect::forInstance(_instance, makeCodeVerifier(), _context.localListenerPort)),
      _awaited(std::make_shared<AwaitedState>())
{
}

bool OAuthLogin::openListener()
{
    // An earlier listener has to be closed first, as it may hold the very port that is bound
    // below.
    cancel();
    const auto failed = [this](std::string reason) {
        std::lock_guard lock(_listenerMutex);
        _listenerFailure = std::move(reason);
        return false;
    };
    std::optional<ListenerTls> tls;
    if (_redirect.tls) {
        // An unset tlsFiles becomes an ordinary failure here; calling an empty std::function would
        // throw.
        auto files = _context.tlsFiles ? _context.tlsFiles() : Result<ListenerTls>(Error{"No listener certificate"});
        if (!files)
            return failed(files.error());
        tls = std::move(*files);
    }
    // The callback captures the shared state and not `this`. Until start sets a state, it turns
    // down every request, so the port may be open before the browser is launched.
    auto opened = RedirectListener::open(_redirect.port, _redirect.path, tls,
        [awaited = _awaited](const QueryParams& answer) { return awaited->takes(answer); }, _redirect.listenOn);
    if (!opened)
        return failed(opened.error());
    // Locked only from here on: `failed` takes the same mutex, so holding it during the steps
    // above would deadlock on their error paths.
    std::lock_guard lock(_listenerMutex);
    _listener = std::move(*opened);
    _listenerFailure.clear();
    return true;
}

bool OAuthLogin::hasListener() const
{
    std::lock_guard lock(_listenerMutex);
    return _listener != nullptr;
}

std::string OAuthLogin::listenerFailure() const
{
    const std::string port = std::to_string(_redirect.port);
    std::string text = "The sign-in cannot hear the browser's answer: another program may be using port " + port
                       + " of this computer. Close that program and press the button again";
    // The local variant always answers at the default port.
    if (_instance.authorizationType != AuthorizationType::OAuth2Local)
        text += ", or give the instance another port in its Desktop Redirect Url and register that address with "
                "the identity provider";
    std::lock_guard lock(_listenerMutex);
    return text + " (" + (_listenerFailure.empty() ? "port " + port + " is not listened at" : _listenerFailure) + ")";
}

// The state goes first, so that an answer arriving while the listener closes is no longer taken.
// The pointer is copied under the lock and closed outside it: the copy keeps the listener alive if
// dropListener runs meanwhile, and other threads need not wait for the close.
void OAuthLogin::cancel()
{
    _awaited->stop();
    std::shared_ptr<RedirectListener> listener;
    {
        std::lock_guard lock(_listenerMutex);
        listener = _listener;
    }
    if (listener)
        listener->close();
}

std::shared_ptr<RedirectListener> OAuthLogin::currentListener() const
{
    std::lock_guard lock(_listenerMutex);
    return _listener;
}

void OAuthLogin::dropListener()
{
    std::lock_guard lock(_listenerMutex);
    _listener.reset();  // a listener serves one login
}

Result<std::shared_ptr<OAuth2Client>> OAuthLogin::run(LoginState& logins, ValueListCache& valueLists)
{
    // finish drops the listener on the normal path; a start that fails never gets there, so it is
    // dropped here.
    if (auto started = start(); !started) {
        dropListener();
        return Error{started.error()};
    }
    return finish(logins, valueLists, waitForAnswer());
}

// Takes effect only when called before start, which copies the secret into the grant's settings.
void OAuthLogin::useClientSecret(std::string secret)
{
    _instance.secret = std::move(secret);
}

Result<LoginStart> OAuthLogin::start()
{
    if (!currentListener())
        return Error{listenerFailure()};
    if (!StringExtension::isNotNull(_instance.identifier) || !StringExtension::isNotNull(_instance.secret))
        return Error{"ClientId and ClientSecret must be not empty. "};

    // Each attempt sends a state of its own: an answer to an earlier one is not taken.
    _redirect = OAuthRedirect::forInstance(_instance, makeCodeVerifier(), _context.localListenerPort);
    GrantSettings settings;
    // Missing end points become empty strings here; an authorization URL that is unusable for that
    // reason is caught by the checks below. The last value selects Basic authentication at the
    // token end point.
    settings.identity = {*_instance.identifier, *_instance.secret, _instance.tokenEndPoint.value_or(""), true};
    settings.authorizationEndpoint = _instance.authorizationEndPoint.value_or("");
    settings.redirectUri = _redirect.redirectUri;
    settings.state = _redirect.state;
    settings.scopes = scopesOf(_instance);
    settings.sendCodeVerifier = backendSystemOf(_instance.type).sendsCodeVerifier(_instance);
    settings.clock = _context.clock;
    // The verifier is a second draw, separate from the nonce: the nonce travels in the state
    // through the browser, while PKCE relies on the verifier staying unknown until the token
    // request.
    _grant.emplace(settings, _context.transport, _context.log, makeCodeVerifier());

    auto url = _grant->authorizationUrl();
    if (!url)
        return Error{url.error()};
    if (!OpenInBrowser::isWebAddress(*url))
        return Error{"Could not launch " + *url};
    if (_instance.authorizationType == AuthorizationType::OAuth2Local)
        if (auto own = checkOwnSignInServer(); !own)
            return Error{own.error()};
    // Must come before the browser is launched. A user already signed in may be sent back at once,
    // and the listener would drop that answer if no state were awaited yet.
    _awaited->await(_redirect.state);
    _page.reset();
    if (_instance.authorizationType != AuthorizationType::OAuth2Local) {
        const bool opened = _context.launcher->canLaunch(*url) && _context.launcher->launch(*url);
        return LoginStart{*url, opened, opened ? "" : kNoBrowserStarted};
    }
    // Its answer is the login itself: the state goes to the browser in a page only this
    // user can read. Without one the user opens the address shown.
    if (_context.pageFolder.empty())
        return LoginStart{*url, false, "The program has no data folder for the sign-in page, so no browser was started."};
    auto page = LaunchPage::write(_context.pageFolder, *url);
    if (!page)
        return LoginStart{*url, false, "No browser was started: the sign-in page could not be written. " + page.error()
                                           + "."};
    // Kept in a member because the browser may read the file after start has returned; it is held
    // until finish or the next start.
    _page.emplace(std::move(*page));
    const bool opened = _context.launcher->openFile(_page->path());
    return LoginStart{*url, opened, opened ? "" : kNoBrowserStarted, true};
}

// Succeeds without reading any sockets when neither address names a loopback host. Otherwise each
// loopback address must pass, and both are judged by the same list of sockets.
Result<> OAuthLogin::checkOwnSignInServer() const
{
    std::optional<std::vector<ListeningSocket>> sockets;  // read once, and only when needed
    for (const auto& address : {_instance.authorizationEndPoint, _instance.redirectUrl}) {
        if (!address || !namesLoopbackHost(*address))
            continue;
        if (!sockets) {
            auto read = _context.listeningSockets ? _context.listeningSockets()
                                                  : Result<std::vector<ListeningSocket>>(Error{"No one to ask"});
            // Not knowing who holds the port counts as a refusal, so the browser is not sent to a
            // server whose owner could not be determined.
            if (!read)
                return Error{"The local sign-in server is on this computer, and who holds its port cannot be told ("
                             + read.error() + "): the browser is not sent there"};
            sockets = std::move(*read);
        }
        // The effective user id is the one this process acts under, and the port's holder is
        // compared with it.
        if (auto own = checkOwnLoopbackServer(*address, *sockets, ::geteuid()); !own)
            return own;
    }
    return {};
}

std::optional<QueryParams> OAuthLogin::waitForAnswer()
{
    // The local copy keeps the listener alive during the wait, and no lock is held, so cancel can
    // close it from another thread.
    const auto listener = currentListener();
    return listener ? listener->waitForAnswer(_context.timeLimit) : std::nullopt;
}

Result<std::shared_ptr<OAuth2Client>> OAuthLogin::finish(LoginState& logins, ValueListCache& valueLists,
                                                         const std::optional<QueryParams>& answer)
{
    // These three steps come before any check, so every way out of finish leaves no awaited state,
    // listener or page behind.
    _awaited->stop();
    dropListener();
    _page.reset();
    if (!answer)
        return Error{"The login was not completed in the browser"};
    // The grant exists only between start and the reset below, so a second finish with the same
    // answer ends here.
    if (!_grant)
        return Error{"The login was not started"};

    // A placeholder, because a Result must hold something; each branch below replaces it.
    Result<std::shared_ptr<OAuth2Client>> client = Error{""};
    if (_instance.authorizationType == AuthorizationType::OAuth2Local) {
        // The answer is a parameter and need not have come through the listener's filter, so its
        // state is compared again before the token in it is used.
        client = carriesState(*answer, _redirect.state)
                     ? clientFromLocalAnswer(logins, valueLists, *answer, _instance, *_context.transport)
                     : Result<std::shared_ptr<OAuth2Client>>(Error{"The answer's state is not the one this login sent"});
    } else if (auto standard = _grant->handleAnswer(*answer)) {
        client = std::shared_ptr<OAuth2Client>(std::move(*standard));
    } else {
        client = Error{standard.error()};
    }
    _grant.reset();
    if (client)
        storeLogin(logins, *client, *answer);
    return client;
}

// The order matters: the answer is decoded, its token confirmed with the service, and only then do
// the session and the value lists receive anything. The instance gets the token last, after
// AfterLogin has succeeded.
Result<std::shared_ptr<OAuth2Client>> OAuthLogin::clientFromLocalAnswer(LoginState& logins, ValueListCache& valueLists,
                                                                       const QueryParams& answer,
                                                                       AppInstance& instance,
                                                                       HttpTransport& transport)
{
    const auto read = readLocalSignInAnswer(answer);
    if (!read)
        return Error{read.error()};
    if (auto confirmed = confirmTokenWithService(transport, instance, read->token); !confirmed)
        return Error{confirmed.error()};
    auto processed = AfterLogin::updatesAfterLogin(logins, valueLists, read->loginAnswer, instance);
    if (!processed)
        return Error{processed.error()};
    instance.token = read->token;
    return std::shared_ptr<OAuth2Client>(std::make_shared<FixedTokenClient>(read->token));
}

void OAuthLogin::storeLogin(LoginState& logins, const std::shared_ptr<OAuth2Client>& client,
                            const QueryParams& answer)
{
    // An instance without an id is kept under 0.
    const std::int64_t id = _instance.id.value_or(0);
    logins.keepOAuthClient(id, client);

    // Starts as an object so that an answer without parameters is stored as {} and not as null.
    Json parameters = Json::object();
    for (const auto& [name, value] : answer)
        parameters[name] = value;
    std::optional<std::string> idToken;
    // Only an OAuth2TokenClient holds an ID token; for another client, such as the local
    // variant's, the cast gives null and the field stays empty.
    if (const auto* tokens = dynamic_cast<OAuth2TokenClient*>(client.get()))
        idToken = tokens->credentials().idToken;
    std::optional<std::string> accessToken;
    // This may renew the token first if it is already due, which means a network request. A
    // failure leaves the token empty but does not undo the login.
    if (auto token = client->accessToken())
        accessToken = std::move(*token);

    _instance.token = accessToken;
    _instance.idToken = idToken;
    _instance.oauthResponseParameters = parameters;
    // The instance is handed over last, once it carries the tokens and the answer's parameters.
    logins.keepOAuthSignIn(_instance);
}

}  // namespace plexar
