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

// The logins of the run: the session of each back-end type as it was given. The headers of
// their requests are made from them when asked (backend/login_headers.h).
struct LoginState {
    std::optional<std::vector<AppInstance>> loadedAppInstanceList;  // offered for login
    std::optional<std::vector<QorvaneApplication>> allAplications;  // the whole catalogue
    std::vector<ActiveSession> activeSessions;
    std::map<std::string, std::string> jwsToken;       // instance code -> bearer token of a JWT login
    std::map<std::int64_t, std::shared_ptr<OAuth2Client>> oAuthValues;  // instance id -> client
    std::optional<std::string> currentCSRFToken;       // the last token SAP cloud handed out
    std::map<std::string, Json> userDetailsFormServer;  // instance code -> user details of its login
    std::optional<std::string> cloudAppUserName;       // typed in the login form
    std::optional<std::string> cloudAppPassWord;
    std::optional<AppInstance> cloudSelectedInstance;
    std::optional<std::string> userName;               // of the last JWT login
    // What the login answer said of the user's roles: each role's details, and the
    // entity paths each role may reach.
    Json roleDetails = Json::object();
    Json roleAccess = Json::object();
    // Entity paths the client-side role check always allows.
    std::vector<std::string> allowedPathsForAllUsers = {"QvSecUser(id={{id}})", "QvSecUser/{{id}}"};
    bool qorvaneDisableClientSecurity = false;
    Json sessionLog = Json::object();                  // business errors, keyed by getSessionLogKey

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

    std::map<EntityType, LoginSession> _activeSessionsMap;
};

}  // namespace plexar
