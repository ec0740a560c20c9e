/*
 * Reads shipped assets below one root folder, refusing absolute paths and paths that climb above
 * it.
 */
#include "services/asset_reader.h"

#include "util/file_io.h"

namespace plexar {

Result<std::string> FolderAssetReader::read(std::string_view assetPath) const
{
    const std::filesystem::path relative{std::string(assetPath)};
    // Normalised first: "assets/../x" becomes "x" and passes, while "assets/../../x" becomes
    // "../x" and is refused.
    if (relative.is_absolute() || relative.lexically_normal().string().starts_with(".."))
        return Error{"Asset path outside the asset folder: " + std::string(assetPath)};
    auto bytes = readFile(_root / relative);
    if (!bytes)
        return Error{"The program's file " + std::string(assetPath) + " could not be loaded from its folder "
                     + _root.string() + ": " + bytes.error()};
    return bytes;
}

}  // namespace plexar
