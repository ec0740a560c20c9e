#pragma once
// Read-only access to the files shipped with the program ("assets/init/...").
#include <filesystem>
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

class AssetReader {
public:
    virtual ~AssetReader() = default;
    // The bytes of the asset named by its path as the program names it, for
    // example "assets/init/qorvane_erp.txt"; an error when it is missing, which names
    // the asset and where it was looked for.
    virtual Result<std::string> read(std::string_view assetPath) const = 0;
};

// Reads assets from a folder that holds the "assets" tree.
class FolderAssetReader final : public AssetReader {
public:
    explicit FolderAssetReader(std::filesystem::path root) : _root(std::move(root)) {}
    Result<std::string> read(std::string_view assetPath) const override;
    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;  // the folder that contains "assets/"
};

}  // namespace plexar
