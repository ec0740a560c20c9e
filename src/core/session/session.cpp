#include "session/session.h"

#include <stdexcept>

#include "util/file_utils.h"
#include "util/text_basics.h"

namespace plexar {

Result<> Session::installServices(CoreServices services)
{
    if (const auto absent = services.missing(); !absent.empty())
        return Error{"Missing core services: " + joinText(absent, ", ")};
    _madeFromServices.clear();
    FileUtils::setShared(services.dirs);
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
    FileUtils::setShared(PlatformDirs{});
}

}  // namespace plexar
