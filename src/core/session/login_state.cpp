#include "session/login_state.h"

namespace plexar {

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

const LoginSession* LoginState::activeLogin(EntityType entityType) const
{
    const auto found = _activeSessionsMap.find(entityType);
    return found == _activeSessionsMap.end() ? nullptr : &found->second;
}

std::optional<AppInstance> LoginState::getAppInstance(std::optional<EntityType> entityType,
                                                      std::optional<std::string_view> instanceCode) const
{
    if (activeSessions.empty())
        return std::nullopt;
    if (instanceCode) {
        for (const auto& entry : activeSessions)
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
    if (appInstance)
        return appInstance->hostName;
    if (!entityType)
        return std::nullopt;
    const LoginSession* login = activeLogin(*entityType);
    if (!login || !login->instance)
        return std::nullopt;
    const AppInstance& instance = *login->instance;
    if (!instance.hostName || !instance.hostPort)
        return instance.hostName;
    return *instance.hostName + ":" + std::to_string(*instance.hostPort);
}

}  // namespace plexar
