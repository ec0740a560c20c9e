#pragma once
// What the program knows of the back-ends of a run: the logins, their request headers and
// the instances and tokens learnt on the way.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "definition/app_instance.h"
#include "definition/qorvane_application.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

class OAuth2Client;

// One login of a back-end type. Credentials stay in memory, serve only to build request
// headers and are never logged or written anywhere. An OAuth2 login holds only the instance.
// The instance is a copy: a login that learns tokens later stores the session again.
struct LoginSession {
    std::optional<std::string> username{};
    std::optional<std::string> password{};
    std::optional<AppInstance> instance{};
};

// An entry of the instances logged in during the run: the instance, or a text marking a
// login made without choosing one.
using ActiveSession = std::variant<AppInstance, std::string>;

// The logins of the run: the session of each back-end type as it was given, the instances
// signed in, the tokens and clients their logins left and what the login answers said of the
// user. The headers of their requests are made from them when asked (backend/login_headers.h).
class LoginState {
public:
    // --- What is offered for login ---

    // The instances offered for login, and the whole catalogue of applications, as last read.
    const std::optional<std::vector<AppInstance>>& loadedAppInstanceList() const { return _loadedAppInstanceList; }
    const std::optional<std::vector<QorvaneApplication>>& allAplications() const { return _allAplications; }
    void offerInstances(std::optional<std::vector<AppInstance>> instances);
    void keepCatalogue(std::optional<std::vector<QorvaneApplication>> applications);

    // --- Sign-ins ---

    // The instances logged in during the run, in the order of their logins.
    const std::vector<ActiveSession>& activeSessions() const { return _activeSessions; }
    void addActiveSession(ActiveSession entry);
    // Takes the entry at `index` out of the list; out of range takes nothing.
    std::optional<ActiveSession> takeActiveSessionAt(std::size_t index);
    // Takes the first instance of the id out of the list (instances without an id match one
    // another).
    std::optional<AppInstance> takeActiveSessionOf(std::optional<std::int64_t> instanceId);
    // Takes every instance of the type out of the list.
    void dropActiveSessionsOfType(EntityType entityType);
    // An OAuth2 sign-in of the instance, which holds the tokens it got: the offered instance
    // of its id takes those tokens, and the instance takes the place of its entry in the list
    // (a sign-in again, after the earlier one ended) or joins it.
    void keepOAuthSignIn(const AppInstance& instance);

    // The bearer token of a JWT login, by instance code, and the OAuth2 client, by instance id.
    const std::map<std::string, std::string>& jwsToken() const { return _jwsToken; }
    const std::map<std::int64_t, std::shared_ptr<OAuth2Client>>& oAuthValues() const { return _oAuthValues; }
    void keepJwsToken(const std::string& instanceCode, std::string token);
    void forgetJwsToken(const std::string& instanceCode);
    void keepOAuthClient(std::int64_t instanceId, std::shared_ptr<OAuth2Client> client);
    void forgetOAuthClient(std::int64_t instanceId);

    // The last CSRF token SAP cloud handed out.
    const std::optional<std::string>& currentCSRFToken() const { return _currentCSRFToken; }
    void keepCSRFToken(std::string token);

    // --- What the login answers said of the user ---

    // The user details of each instance's login, by instance code.
    const std::map<std::string, Json>& userDetailsFormServer() const { return _userDetailsFormServer; }
    void keepUserDetails(const std::string& instanceCode, Json details);
    // The entity paths each role may reach; the client-side role check is off when the answer
    // said so, for an admin user, and once a role named admin was reported.
    const Json& roleAccess() const { return _roleAccess; }
    bool qorvaneDisableClientSecurity() const { return _qorvaneDisableClientSecurity; }
    // Remembers what a login answer said: the role access and role details it holds (an
    // absent one leaves the earlier), and whether it turned the client-side check off.
    void rememberRoles(std::optional<Json> roleAccess, std::optional<Json> roleDetails, bool securityDisabled);
    // Entity paths the client-side role check always allows.
    static const std::vector<std::string>& allowedPathsForAllUsers();

    // Business errors of the run, keyed by getSessionLogKey.
    const Json& sessionLog() const { return _sessionLog; }
    void logBusinessError(const std::string& key, Json error);

    // --- Login sessions (login_state.cpp) ---

    // Stores or removes the session of a back-end type.
    void storeLoginSession(EntityType entityType, LoginSession login);
    void removeLoginSession(EntityType entityType);
    std::optional<LoginSession> getLoginSession(EntityType entityType) const;
    // With a code: the active instance of that code. Else the instance of the type's session.
    std::optional<AppInstance> getAppInstance(std::optional<EntityType> entityType,
                                              std::optional<std::string_view> instanceCode = std::nullopt) const;
    // The host of the given instance as stored, else of the type's session with ":port".
    std::optional<std::string> getHostDetails(std::optional<EntityType> entityType,
                                              const AppInstance* appInstance = nullptr) const;

private:
    // The session of the type, if one is stored.
    const LoginSession* activeLogin(EntityType entityType) const;

    std::optional<std::vector<AppInstance>> _loadedAppInstanceList;
    std::optional<std::vector<QorvaneApplication>> _allAplications;
    std::vector<ActiveSession> _activeSessions;
    std::map<std::string, std::string> _jwsToken;
    std::map<std::int64_t, std::shared_ptr<OAuth2Client>> _oAuthValues;
    std::optional<std::string> _currentCSRFToken;
    std::map<std::string, Json> _userDetailsFormServer;
    Json _roleDetails = Json::object();
    Json _roleAccess = Json::object();
    bool _qorvaneDisableClientSecurity = false;
    Json _sessionLog = Json::object();
    std::map<EntityType, LoginSession> _activeSessionsMap;
};

}  // namespace plexar
