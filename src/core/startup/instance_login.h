#pragma once
// The rules of logging in to a configured back-end instance and of the login sessions of
// the run. The session map and the session list change only once a login has succeeded:
// a refused, failed or abandoned login leaves every earlier session as it was.
// Runs on the core worker: it reads and writes the session's logins and may send the JWT
// login.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "definition/app_instance.h"

namespace plexar {

class LoginState;
class Session;

inline constexpr std::string_view kEnterCredentialsMessage = "Enter login credentials for the selected instance";
inline constexpr std::string_view kWrongCredentials = "Wrong Credentials";
inline constexpr std::string_view kConnectionErrorMessage = "Connection Error : Make sure you are online";
inline constexpr std::string_view kUnableToLoginJwt = "Unable to login  : ";
inline constexpr std::string_view kUnableToLogin = "Unable to Login : ";

// What the login form sends. An empty password means the instance's stored one, which the
// form never shows.
struct LoginCredentials {
    std::string userName;
    std::string password;
};

// How a login of an instance proceeds.
enum class LoginRoute {
    oauth,   // the OAuth login page completes it
    jwt,     // the credentials are posted to the instance's login URL
    direct,  // no request: the credentials serve the later requests
};

// The end of a login attempt, for the form to show.
struct LoginOutcome {
    bool loggedIn = false;
    AppInstance instance;                    // as logged in (with the token of a JWT login)
    std::optional<std::string> messageLine;  // the form's message line, when it changes
    std::optional<std::string> bottomSheet;  // a message the user closes
    std::optional<std::string> notice;       // a message that goes by itself
};

class InstanceLogin final {
public:
    InstanceLogin() = delete;

    // "QORVANE_WEB" shows as "Qorvane Web"; any other instance by its name.
    static std::string displayName(const AppInstance& instance);
    // True with no instance; false for an instance with an API key or an OAuth2 kind.
    static bool credentialsRequired(const AppInstance* instance);
    // True when the user name is given and so is a password, typed or stored.
    static bool hasCredentials(const AppInstance& instance, const LoginCredentials& credentials);
    static LoginRoute routeFor(const AppInstance& instance);

    // The loaded instance of that id.
    static std::optional<AppInstance> loadedInstance(const LoginState& logins, std::int64_t id);
    static bool hasActiveSession(const LoginState& logins, const AppInstance& instance);
    // Where the instance stands in the session list; none while it has no session.
    static std::optional<std::size_t> activeSessionOf(const LoginState& logins, const AppInstance& instance);

    // Where the instance holds a session already, whatever its authorization type: that
    // session is resumed (resumeSession) and the notice says so; nothing is sent, no
    // credentials are looked at, no browser sign-in starts. None while it has no session.
    static std::optional<LoginOutcome> resumeListedSession(Session& session, const AppInstance& instance);

    // A login that is not an OAuth one. An instance that holds a session already resumes it
    // (resumeListedSession). Refused for an authorization type its back-end type cannot serve
    // (authorizationRefusal, backend/backend_system.h), and without a user name and a
    // password (typed or stored) where credentials are required; a JWT instance posts the
    // credentials and must get a token back (a host that cannot be reached is named, 401
    // and 403 are wrong credentials, another refusal shows the service's words); the others
    // succeed at once. On success the caches are emptied and the session is recorded, its
    // instance holding the credentials of this login.
    static LoginOutcome login(Session& session, AppInstance instance, const LoginCredentials& credentials);

    // Records the session of a successful login: sapHana, sapHanaCloud and oracleCloud
    // keep one session, so earlier sessions of such a type end first; then the type's
    // session holds the credentials and the instance, appended to the session list.
    // An instance without type logs in as oracleCloud.
    static void recordSession(LoginState& logins, AppInstance instance, const LoginCredentials& credentials);

    // Records the session of a completed OAuth login (OAuthLogin::finish has kept its
    // client and put the instance, tokens included, on the session list): that entry gives
    // way to the session recorded the way every login records one (the type's session, the
    // one-session rule), so it is not doubled; the type's session holds only the instance,
    // which is returned as recorded.
    static AppInstance recordOAuthSession(LoginState& logins, AppInstance instance);

    // Makes the listed session at `index` the session of its type again, as its login
    // left it (the credentials its instance carries; an OAuth one none), so that the
    // requests of its dashboard go to it; the caches are emptied, as a login empties them,
    // when another instance of the type held the session. Gives the instance; none for an
    // entry that is no instance, or out of range.
    static std::optional<AppInstance> resumeSession(Session& session, std::size_t index);

    // Takes the entry out of the session list together with what its login left: the
    // bearer token of its code, its OAuth2 client and, when it holds the session of its
    // type, that session and its headers. Out of range does nothing.
    static void removeActiveSession(LoginState& logins, std::size_t index);
};

}  // namespace plexar
