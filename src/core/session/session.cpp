#include "session/session.h"

#include <stdexcept>

#include "util/file_utils.h"
#include "util/text_basics.h"

namespace plexar {
Session::Session(std::unique_ptr<PreferenceStore> preferences) : _preferences(std::move(preferences))
{
    if (!_preferences)
        throw std::logic_error("A session needs the user's settings");
}

Result<> Session::installServices(CoreServices services)
{
    if (const auto absent = services.missing(); !absent.empty())
        return Error{"Missing core services: " + joinText(absent, ", ")};
    _madeFromServices.clear();
    _files = FileUtils(services.dirs);
    _services = std::move(services);
    return {};
}

const CoreServices& Session::services() const
{
    if (!_services)
        throw std::logic_error("The core services are used before they are installed");
    return *_services;
}

bool Session::hasServices() const
{
    return _services.has_value();
}

void Session::dropServices()
{
    _madeFromServices.clear();
    _services.reset();
    _files = FileUtils(PlatformDirs{});
}

void Session::clearAllCaches()
{
    for (auto& [type, cache] : _loginCaches)
        cache->clear();
    _definitions.clearLoginCaches();
    _replies.clearLoginCaches();
}

void Session::resetForTests()
{
    _settings = {};
    _logins = {};
    _definitions = {};
    _valueLists = {};
    _replies = {};
    for (auto& [type, cache] : _loginCaches)
        cache->clear();
    _formMessages = {};
    _ids = {};
    _clock = nullptr;
}

}  // namespace plexar
