/*
 * Builds the folder paths below one root without touching the disk.
 */
#include "util/platform_dirs.h"

namespace plexar {

PlatformDirs PlatformDirs::under(const std::filesystem::path& root)
{
    return {root / "support", root / "downloads", root / "temp", root / "documents"};
}

}  // namespace plexar
