/*
 * Reads the environment on each call; a variable set to an empty text counts as unset.
 */
#include "platform/asset_location.h"

#include <QCoreApplication>

#include "platform/qt_path.h"

namespace plexar {

std::filesystem::path assetRoot()
{
    const QString overridden = qEnvironmentVariable("PLEXAR_ASSET_ROOT");
    return toPath(overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden);
}

}  // namespace plexar
