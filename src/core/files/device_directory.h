#pragma once
// The folder the file browser opens in, from the platform's folders: the first known of
// temporary, downloads, application support and documents. The platform's folders are those
// of the installed services, which stay as they are while installed, so a look-up made
// again finds what the first found.
#include <filesystem>
#include <memory>
#include <optional>

#include "util/platform_dirs.h"

namespace plexar {

class Log;

class DeviceDirectory {
public:
    // A failed lookup is written to `log`.
    DeviceDirectory(PlatformDirs dirs, std::shared_ptr<const Log> log);

    // Looks up downloads, temporary, documents and application support, each while not
    // yet found; a failed lookup is logged and ends the lookups. None when no folder is
    // known.
    std::optional<std::filesystem::path> getInitialFileDirectory();

private:
    PlatformDirs _platform;
    std::shared_ptr<const Log> _log;
    std::optional<std::filesystem::path> _temporary;
    std::optional<std::filesystem::path> _downloads;
    std::optional<std::filesystem::path> _applicationSupport;
    std::optional<std::filesystem::path> _documents;
};

}  // namespace plexar
