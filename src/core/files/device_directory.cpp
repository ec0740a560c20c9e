/*
 * Fills four cached folders from the platform's and returns the first one known. The order of the
 * lookups differs from the order of preference: downloads is looked up first, temporary is
 * preferred.
 */
#include "files/device_directory.h"

#include <memory>

#include "util/log.h"

namespace plexar {

DeviceDirectory::DeviceDirectory(PlatformDirs dirs, std::shared_ptr<const Log> log)
    : _platform(std::move(dirs)), _log(std::move(log))
{
}

std::optional<std::filesystem::path> DeviceDirectory::getInitialFileDirectory()
{
    // The references let the loop write straight into the cached members.
    const struct {
        std::optional<std::filesystem::path>& cached;
        const std::filesystem::path& platform;
        const char* name;
    } lookups[] = {{_downloads, _platform.downloads, "downloads"},
                   {_temporary, _platform.temporary, "temporary"},
                   {_documents, _platform.documents, "documents"},
                   {_applicationSupport, _platform.applicationSupport, "application support"}};
    for (const auto& lookup : lookups) {
        if (lookup.cached)
            continue;
        if (lookup.platform.empty()) {
            _log->write(std::string("The platform names no ") + lookup.name + " folder");
            // Folders later in the list stay unknown for this call: without a downloads folder, a
            // fresh object returns none even if the platform names a temporary one.
            break;
        }
        lookup.cached = lookup.platform;
    }
    for (const auto* known : {&_temporary, &_downloads, &_applicationSupport, &_documents}) {
        if (*known)
            return *known;
    }
    return std::nullopt;
}

}  // namespace plexar
