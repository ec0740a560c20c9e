#pragma once
// Writes one exported configuration file into the export folder: the encoded object,
// under the given name (".txt" added) or the export prefix "qorvane_export_config",
// replacing a file of that name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class FileUtils;

inline constexpr std::string_view kNoExportFolder = "no export folder is available";

// The path written; fails with kNoExportFolder when no folder is usable.
Result<std::filesystem::path> writeExportFile(FileUtils& files, const Json& object,
                                              std::optional<std::string> fileName = std::nullopt);

}  // namespace plexar
