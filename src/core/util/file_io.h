#pragma once
// Whole-file reads and writes. Writes go to a temporary file beside the target
// and are renamed over it, so a reader never sees half a file.
#include <filesystem>
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

Result<std::string> readFile(const std::filesystem::path& path);
Result<> writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace plexar
