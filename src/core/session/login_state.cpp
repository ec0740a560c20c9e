/*
 * Holds what logins leave behind, in two records that are not synchronised here: _activeSessions,
 * a list in login order, and _activeSessionsMap, with one session per back-end type. A change to
 * one leaves the other as it was, so a caller that needs both current must update both. Lookups by
 * instance code read the list, while lookups by type go through activeLogin to the map. Setters
 * move their values in and replace what was there; the take methods remove an entry and hand it to
 * the caller.
 */
#include "session/login_state.h"

#include <algorithm>

#include "util/text_basics.h"

namespace plexar {

void LoginState::offerInstances(std::optional<std::vector<AppInstance>> instances)
{
    _loadedAppInstanceList = std::move(instances);
}

void LoginState::keepCatalogue(std::optional<std::vector<QorvaneApplication>> applications)
{
    _allAplications = std::move(applications);
}

void LoginState::addActiveSession(ActiveSession entry)
{
    _activeSessions.push_back(std::move(entry));
}

std::optional<ActiveSession> LoginState::takeActiveSessionAt(std::size_t index)
{
    if (index >= _activeSessions.size())
        return std::nullopt;
    // The range check has to come first, since stepping past the end of the vector is undefined.
    const auto entry = _activeSessions.begin() + static_cast<std::ptrdiff_t>(index);
    // Moved out before the erase, which shifts later entries down: taking index 1 of three leaves
    // the old index 2 at 1.
    ActiveSession taken = std::move(*entry);
    _activeSessions.erase(entry);
    return taken;
}

std::optional<AppInstance> LoginState::takeActiveSessionOf(std::optional<std::int64_t> instanceId)
{
    // Text entries give a null pointer here and are passed over, so the std::get below cannot
    // throw.
    const auto entry = std::find_if(_activeSessions.begin(), _activeSessions.end(), [&](const ActiveSession& active) {
        const auto* listed = std::get_if<AppInstance>(&active);
        return listed && listed->id == instanceId;
    });
    if (entry == _activeSessions.end())
        return std::nullopt;
    AppInstance taken = std::get<AppInstance>(std::move(*entry));
    _activeSessions.erase(entry);
    return taken;
}

void LoginState::dropActiveSessionsOfType(EntityType entityType)
{
    // Text entries carry no type and stay in the list, whichever type is dropped.
    std::erase_if(_activeSessions, [&](const ActiveSession& active) {
        const auto* instance = std::get_if<AppInstance>(&active);
        return instance && instance->type == entityType;
    });
}

void LoginState::keepOAuthSignIn(const AppInstance& instance)
{
    if (_loadedAppInstanceList) {
        for (AppInstance& loaded : *_loadedAppInstanceList) {
            if (loaded.id != instance.id)
                continue;
            // Only the token fields are copied, so the rest of the offered instance stays as it
            // was read. The loop runs on after a match and updates further instances with the same
            // id.
            loaded.token = instance.token;
            loaded.idToken = instance.idToken;
            loaded.oauthResponseParameters = instance.oauthResponseParameters;
        }
    }
    const auto listed = std::find_if(_activeSessions.begin(), _activeSessions.end(), [&](const ActiveSession& active) {
        const auto* entry = std::get_if<AppInstance>(&active);
        return entry && entry->id == instance.id;
    });
    // Unlike the offered copy, the listed entry is replaced whole. It keeps its position, so
    // signing in again does not change the login order.
    if (listed == _activeSessions.end())
        _activeSessions.emplace_back(instance);
    else
        *listed = instance;
}

void LoginState::keepJwsToken(const std::string& instanceCode, std::string token)
{
    _jwsToken[instanceCode] = std::move(token);
}

void LoginState::forgetJwsToken(const std::string& instanceCode)
{
    _jwsToken.erase(instanceCode);
}

void LoginState::keepOAuthClient(std::int64_t instanceId, std::shared_ptr<OAuth2Client> client)
{
    _oAuthValues[instanceId] = std::move(client);
}

void LoginState::forgetOAuthClient(std::int64_t instanceId)
{
    _oAuthValues.erase(instanceId);
}

void LoginState::keepCSRFToken(std::string token)
{
    _currentCSRFToken = std::move(token);
}

void LoginState::keepUserDetails(const std::string& instanceCode, Json details)
{
    _userDetailsFormServer[instanceCode] = std::move(details);
}

void LoginState::rememberRoles(std::optional<Json> roleAccess, std::optional<Json> roleDetails, bool securityDisabled)
{
    if (roleAccess)
        _roleAccess = std::move(*roleAccess);
    if (roleDetails)
        _roleDetails = std::move(*roleDetails);
    // The flag is set afresh on each call, then raised again by the scan below. That scan covers
    // retained details too: after an answer with a role "Admin", a later one without role details
    // and with securityDisabled false still ends with true.
    _qorvaneDisableClientSecurity = securityDisabled;
    for (const auto& role : _roleDetails.items())
        if (toLowerText(role.key()) == "admin")
            _qorvaneDisableClientSecurity = true;
}

const std::vector<std::string>& LoginState::allowedPathsForAllUsers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The {{id}} marks are literal text that is not filled in here.
    static const std::vector<std::string> paths = {"QvSecUser(id={{id}})", "QvSecUser/{{id}}"};
    return paths;
}

void LoginState::logBusinessError(const std::string& key, Json error)
{
    _sessionLog[key] = std::move(error);
}

void LoginState::storeLoginSession(EntityType entityType, LoginSession login)
{
    _activeSessionsMap[entityType] = std::move(login);
}

void LoginState::removeLoginSession(EntityType entityType)
{
    _activeSessionsMap.erase(entityType);
}

std::optional<LoginSession> LoginState::getLoginSession(EntityType entityType) const
{
    if (const LoginSession* login = activeLogin(entityType))
        return *login;
    return std::nullopt;
}

// The pointer leads into the map: storing the type again changes the session behind it, and
// removing the type leaves it dangling. Sessions of other types don't affect it.
const LoginSession* LoginState::activeLogin(EntityType entityType) const
{
    const auto found = _activeSessionsMap.find(entityType);
    return found == _activeSessionsMap.end() ? nullptr : &found->second;
}

std::optional<AppInstance> LoginState::getAppInstance(std::optional<EntityType> entityType,
                                                      std::optional<std::string_view> instanceCode) const
{
    // An empty list ends the lookup for types as well, even if the map still holds a session of
    // the type.
    if (_activeSessions.empty())
        return std::nullopt;
    // A code takes precedence over the type, and a code that matches no entry gives nothing
    // instead of falling back to the type's session.
    if (instanceCode) {
        for (const auto& entry : _activeSessions)
            if (const auto* instance = std::get_if<AppInstance>(&entry); instance && instance->instanceCode == *instanceCode)
                return *instance;
        return std::nullopt;
    }
    if (!entityType)
        return std::nullopt;
    const LoginSession* login = activeLogin(*entityType);
    return login ? login->instance : std::nullopt;
}

std::optional<std::string> LoginState::getHostDetails(std::optional<EntityType> entityType,
                                                      const AppInstance* appInstance) const
{
    // A given instance yields its bare host name, without its port, and no session is consulted.
    if (appInstance)
        return appInstance->hostName;
    if (!entityType)
        return std::nullopt;
    const LoginSession* login = activeLogin(*entityType);
    if (!login || !login->instance)
        return std::nullopt;
    const AppInstance& instance = *login->instance;
    // The port is added only when both parts are known: host "erp" with port 443 gives "erp:443",
    // "erp" alone stays "erp", and a port alone gives nothing.
    if (!instance.hostName || !instance.hostPort)
        return instance.hostName;
    return *instance.hostName + ":" + std::to_string(*instance.hostPort);
}

}  // namespace plexar
