/*
 * Takes a login from the typed credentials to a recorded session and keeps two records in step:
 * the list of active sessions and the login session held for each type. A login first tries to
 * resume a listed session, then settles the type, checks for refusals and credentials, and posts
 * only for JWT. The caches are emptied and the session recorded after the last of these checks has
 * passed. Resuming and removing work by list index and touch the type's login session only as far
 * as the listed instance concerns it.
 */
#include "startup/instance_login.h"

#include <algorithm>

#include "auth/after_login.h"
#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "backend/transfer_failure.h"
#include "backend/backend_system.h"
#include "backend/default_systems.h"
#include "session/session.h"
#include "util/bounded_json.h"
#include "util/string_extension.h"

namespace plexar {

namespace {

// Ids decide when both sides have one; otherwise the names do, so an instance with an id can match
// one without. Two instances lacking both id and name compare equal.
bool sameInstance(const AppInstance& a, const AppInstance& b)
{
    if (a.id && b.id)
        return *a.id == *b.id;
    return a.instanceName == b.instanceName;
}

// What the login form shows of a JWT login that did not succeed.
struct Refusal {
    std::optional<std::string> bottomSheet;
    std::string messageLine;
};

Refusal failedWith(std::string error)
{
    // Braces evaluate from left to right, so `error` is copied into the sheet's text before it is
    // moved into the message line.
    return {std::string(kUnableToLoginJwt) + error, std::move(error)};
}

// Posts the credentials to the instance's login URL; the decoded answer goes to
// AfterLogin. None when its token was taken, else why not: a host that cannot be reached
// is named, 401 and 403 are wrong credentials, any other refusal shows the service's words.
std::optional<Refusal> loginUser(Session& session, AppInstance& instance, const LoginCredentials& credentials)
{
    // A missing URL is passed on as an empty text; it is not refused here.
    const std::string loginUrl = instance.loginUrl.value_or("");
    const Json body = {{"username", credentials.userName}, {"password", credentials.password}};
    const auto answer = RestClients::of(session).clientOf(instance)->postLogin(loginUrl, body);
    if (!answer) {
        // Only a network failure replaces the message line with the fixed connection text; the
        // sheet shows the error itself in both cases.
        if (!isNetworkFailure(answer.error()))
            return failedWith(answer.error());
        return Refusal{std::string(kUnableToLoginJwt) + answer.error(), std::string(kConnectionErrorMessage)};
    }
    // Tested before the general refusal, so these two codes show the fixed text and not the
    // service's own words. Neither kind opens a sheet.
    if (answer->statusCode == 401 || answer->statusCode == 403)
        return Refusal{std::nullopt, std::string(kWrongCredentials)};
    if (!answer->isSuccess())
        return Refusal{std::nullopt, refusalMessage(answer->statusCode, answer->body)};
    const std::string notAnObject = "The login answer is not a JSON object";
    const auto decoded = parseBoundedJson(answer->body);
    // The parser's detail goes to the sheet only, which keeps the message line short.
    if (!decoded)
        return Refusal{std::string(kUnableToLoginJwt) + notAnObject + ": " + decoded.error(), notAnObject};
    if (!decoded->is_object())
        return failedWith(notAnObject);
    // The answer has two layers: an error is a failed login with its reason, while false means
    // wrong credentials. `instance` is the caller's own object, so what is written to it here
    // appears in the login's outcome.
    const auto accepted = AfterLogin::updatesAfterLogin(session.logins(), session.valueLists(), *decoded, instance);
    if (!accepted)
        return failedWith(accepted.error());
    if (!*accepted)
        return Refusal{std::nullopt, std::string(kWrongCredentials)};
    return std::nullopt;
}

LoginCredentials withStoredPassword(const AppInstance& instance, LoginCredentials credentials)
{
    if (credentials.password.empty() && instance.password)
        credentials.password = *instance.password;
    return credentials;
}

}  // namespace

std::string InstanceLogin::displayName(const AppInstance& instance)
{
    const std::string name = instance.instanceName.value_or("");
    return name == "QORVANE_WEB" ? "Qorvane Web" : name;
}

bool InstanceLogin::credentialsRequired(const AppInstance* instance)
{
    if (!instance)
        return true;
    // An empty key counts as no key.
    if (instance->loginKey && !instance->loginKey->empty())
        return false;
    // An absent authorization type equals neither OAuth2 kind, so such an instance needs
    // credentials.
    return instance->authorizationType != AuthorizationType::OAuth2
           && instance->authorizationType != AuthorizationType::OAuth2Local;
}

bool InstanceLogin::hasCredentials(const AppInstance& instance, const LoginCredentials& credentials)
{
    // The text "null" counts as not given, so a user name of "null" is turned down like an empty
    // one.
    const auto given = [](std::string_view text) { return !text.empty() && text != "null"; };
    const std::string password = withStoredPassword(instance, credentials).password;
    return given(credentials.userName) && given(password);
}

LoginRoute InstanceLogin::routeFor(const AppInstance& instance)
{
    // An absent type is treated as noAuth and so takes the direct route.
    switch (instance.authorizationType.value_or(AuthorizationType::noAuth)) {
    case AuthorizationType::OAuth2:
    case AuthorizationType::OAuth2Local:
        return LoginRoute::oauth;
    case AuthorizationType::JWT:
        return LoginRoute::jwt;
    default:
        return LoginRoute::direct;
    }
}

std::optional<AppInstance> InstanceLogin::loadedInstance(const LoginState& logins, std::int64_t id)
{
    const auto& loaded = logins.loadedAppInstanceList();
    if (!loaded)
        return std::nullopt;
    // An instance without an id never matches, as an empty optional differs from any number.
    const auto found = std::find_if(loaded->begin(), loaded->end(),
                                    [&](const AppInstance& instance) { return instance.id == id; });
    if (found == loaded->end())
        return std::nullopt;
    return *found;
}

std::optional<std::size_t> InstanceLogin::activeSessionOf(const LoginState& logins, const AppInstance& instance)
{
    // Entries that hold something other than an instance are skipped but still counted, so the
    // index fits the whole list, as resumeSession and removeActiveSession expect. The first match
    // wins.
    const auto& sessions = logins.activeSessions();
    const auto found = std::find_if(sessions.begin(), sessions.end(), [&](const ActiveSession& session) {
        const auto* active = std::get_if<AppInstance>(&session);
        return active && sameInstance(*active, instance);
    });
    if (found == sessions.end())
        return std::nullopt;
    return std::size_t(found - sessions.begin());
}

bool InstanceLogin::hasActiveSession(const LoginState& logins, const AppInstance& instance)
{
    return activeSessionOf(logins, instance).has_value();
}

std::optional<LoginOutcome> InstanceLogin::resumeListedSession(Session& session, const AppInstance& instance)
{
    const auto listed = activeSessionOf(session.logins(), instance);
    if (!listed)
        return std::nullopt;
    // Signed in already: back to work in that session, as its row on the Sessions page
    // leads back, rather than a second sign-in.
    LoginOutcome outcome;
    outcome.instance = instance;
    if (auto resumed = resumeSession(session, *listed)) {
        outcome.instance = std::move(*resumed);
        outcome.loggedIn = true;
    }
    outcome.notice = displayName(instance) + " is signed in already: its dashboard opens. To sign in again, end its "
                     "session on the Sessions page first.";
    return outcome;
}

LoginOutcome InstanceLogin::login(Session& session, AppInstance instance, const LoginCredentials& typed)
{
    if (auto resumed = resumeListedSession(session, instance))
        return std::move(*resumed);
    LoginOutcome outcome;
    // Settled before the next check, which judges the authorization type against the back-end
    // type.
    if (!instance.type)
        instance.type = typePlaying(&SystemRoles::signsInUntypedInstances);
    if (auto refusal = authorizationRefusal(instance)) {
        outcome.bottomSheet = std::move(refusal);
        outcome.instance = std::move(instance);
        return outcome;
    }
    const LoginCredentials credentials = withStoredPassword(instance, typed);
    // hasCredentials adds the stored password itself, so it is given the typed ones.
    if (credentialsRequired(&instance) && !hasCredentials(instance, typed)) {
        outcome.bottomSheet = std::string(kEnterCredentialsMessage);
        outcome.instance = std::move(instance);
        return outcome;
    }
    // The session's requests carry the credentials of this login: those typed win over
    // those stored, and are the only ones where no credential store keeps a password.
    if (!credentials.userName.empty())
        instance.userName = credentials.userName;
    // Nothing is overwritten with an empty text: a login that leaves a field blank keeps the value
    // the instance already carries.
    if (!credentials.password.empty())
        instance.password = credentials.password;

    if (routeFor(instance) == LoginRoute::jwt) {
        const auto refused = resultOf([&] { return loginUser(session, instance, credentials); });
        if (!refused || *refused) {
            // An outer failure carries only an error text, which failedWith turns into a Refusal;
            // otherwise the inner optional holds the Refusal that loginUser gave.
            const Refusal shown = refused ? **refused : failedWith(refused.error());
            outcome.bottomSheet = shown.bottomSheet;
            outcome.messageLine = shown.messageLine;
            outcome.instance = std::move(instance);
            return outcome;
        }
    }
    session.clearAllCaches();
    // Works on a copy, as the instance is still needed for the outcome.
    recordSession(session.logins(), instance, credentials);
    outcome.loggedIn = true;
    // An empty text, unlike an unset one, tells the form to wipe its earlier message.
    outcome.messageLine = "";
    outcome.instance = std::move(instance);
    return outcome;
}

void InstanceLogin::recordSession(LoginState& logins, AppInstance instance, const LoginCredentials& credentials)
{
    const EntityType type = instance.type.value_or(typePlaying(&SystemRoles::signsInUntypedInstances));
    instance.type = type;
    // Earlier sessions have to go before the new one is stored, or the new one would be removed
    // with them. The type's login session and the list are both cleared, so neither keeps an entry
    // the other has lost.
    if (backendSystemOf(type).profile().session.keepsOneSession) {
        logins.removeLoginSession(type);
        logins.dropActiveSessionsOfType(type);
    }
    // The instance is copied here and moved only into the list below, so these two steps cannot
    // change places.
    logins.storeLoginSession(type, LoginSession{credentials.userName, credentials.password, instance});
    // Made in place: moved in as a variant, GCC 12 sees an uninitialised text (a false alarm).
    logins.addActiveSession(ActiveSession(std::in_place_type<AppInstance>, std::move(instance)));
}

AppInstance InstanceLogin::recordOAuthSession(LoginState& logins, AppInstance instance)
{
    // Taken out before recordSession appends, which leaves one entry for the instance. The listed
    // copy replaces the argument because it carries the tokens; when none is listed, the argument
    // itself is recorded.
    if (auto listed = logins.takeActiveSessionOf(instance.id))
        instance = std::move(*listed);
    if (!instance.type)
        instance.type = typePlaying(&SystemRoles::signsInUntypedInstances);
    // This stores empty texts as the credentials; the next store replaces that session with one
    // that has no credentials set. The order matters, as the later store for a type is the one
    // that stays.
    recordSession(logins, instance, {});
    logins.storeLoginSession(*instance.type, LoginSession{.instance = instance});  // no credentials
    return instance;
}

std::optional<AppInstance> InstanceLogin::resumeSession(Session& session, std::size_t index)
{
    LoginState& logins = session.logins();
    const auto& listed = logins.activeSessions();
    // An index out of range and an entry of another kind both end as a null pointer.
    const auto* instance = index < listed.size() ? std::get_if<AppInstance>(&listed[index]) : nullptr;
    if (!instance)
        return std::nullopt;
    AppInstance resumed = *instance;
    const EntityType type = resumed.type.value_or(typePlaying(&SystemRoles::signsInUntypedInstances));
    const auto current = logins.getLoginSession(type);
    // The instance already holds its type's session, so caches and session stay untouched. With
    // instances A and B of one type and B current, resuming A goes on to the lines below; so does
    // a type with no login session at all.
    if (current && current->instance && sameInstance(*current->instance, resumed))
        return resumed;
    session.clearAllCaches();
    logins.storeLoginSession(type, routeFor(resumed) == LoginRoute::oauth
                                       ? LoginSession{.instance = resumed}
                                       : LoginSession{resumed.userName, resumed.password, resumed});
    return resumed;
}

void InstanceLogin::removeActiveSession(LoginState& logins, std::size_t index)
{
    // The entry is held by value, so `instance` stays valid after the list has changed. An entry
    // of another kind leaves the list too, but has nothing further to forget.
    const std::optional<ActiveSession> removed = logins.takeActiveSessionAt(index);
    const auto* instance = removed ? std::get_if<AppInstance>(&*removed) : nullptr;
    if (!instance)
        return;
    if (instance->instanceCode)
        logins.forgetJwsToken(*instance->instanceCode);
    if (instance->id)
        logins.forgetOAuthClient(*instance->id);
    if (instance->type) {
        const auto login = logins.getLoginSession(*instance->type);
        // The type's session may belong to another instance by now: with A and B of one type and B
        // current, removing A leaves B signed in.
        if (login && login->instance && sameInstance(*login->instance, *instance))
            logins.removeLoginSession(*instance->type);
    }
}

}  // namespace plexar
