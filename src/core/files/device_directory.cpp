#include "files/device_directory.h"

#include <cstdint>
#include <memory>

#include "platform/core_services.h"
#include "util/log.h"

namespace plexar {

DeviceDirectory::DeviceDirectory(PlatformDirs dirs) : _platform(std::move(dirs)) {}

DeviceDirectory& DeviceDirectory::instance()
{
    static std::unique_ptr<DeviceDirectory> shared;
    static std::uint64_t madeIn = 0;
    if (!shared || madeIn != coreServicesGeneration()) {
        shared = std::make_unique<DeviceDirectory>(coreServices().dirs);
        madeIn = coreServicesGeneration();
    }
    return *shared;
}

std::optional<std::filesystem::path> DeviceDirectory::getInitialFileDirectory()
{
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
            qorLog(std::string("The platform names no ") + lookup.name + " folder");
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
