/*
 * Asks QStandardPaths for four writable locations, converts each with toPath, and fills
 * PlatformDirs by position, so the order of the initialiser must follow its members.
 */
#include "platform/qt_platform_dirs.h"

#include <QStandardPaths>

#include "platform/qt_path.h"

namespace plexar {

PlatformDirs qtPlatformDirs()
{
    const auto location = [](QStandardPaths::StandardLocation kind) {
        return toPath(QStandardPaths::writableLocation(kind));
    };
    return {location(QStandardPaths::AppDataLocation), location(QStandardPaths::DownloadLocation),
            location(QStandardPaths::TempLocation), location(QStandardPaths::DocumentsLocation)};
}

}  // namespace plexar
