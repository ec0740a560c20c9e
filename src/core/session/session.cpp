#include "session/session.h"

#include <stdexcept>

#include "util/file_utils.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The list of issued ids is trimmed once it holds more than this many.
constexpr std::size_t kUniqueIdListLimit = 1000;

}  // namespace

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

std::int64_t Session::getNextUniqueId(std::optional<std::int64_t> startingUniqueId)
{
    std::int64_t candidate = 0;
    if (startingUniqueId)
        candidate = *startingUniqueId + 1;
    else if (!qvUniqueIds.empty())
        candidate = qvUniqueIds.back() + 1;
    else
        candidate = std::chrono::duration_cast<std::chrono::microseconds>(now().time_since_epoch()).count();
    // Every id ever issued counts, not only those still in the trimmed list.
    while (_issuedUniqueIds.contains(candidate))
        ++candidate;
    if (qvUniqueIds.size() > kUniqueIdListLimit)
        qvUniqueIds.clear();
    qvUniqueIds.push_back(candidate);
    _issuedUniqueIds.insert(candidate);
    return candidate;
}

}  // namespace plexar
