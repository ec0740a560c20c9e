#pragma once
// The desktop's standard folders, as QStandardPaths reports them.
#include "core/util/platform_dirs.h"

namespace plexar {

// Application support, downloads, temporary and documents folders; a folder Qt
// cannot name stays empty. Call after the application's organisation and name are
// set, since the application-support folder is derived from them.
PlatformDirs qtPlatformDirs();

}  // namespace plexar
