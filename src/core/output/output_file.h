#pragma once
// Writes a print or an export into the export folder under the document's name, "_", the
// milliseconds since the epoch and the extension. The name cannot leave the folder: blanks,
// slashes, backslashes, the characters Windows forbids in names (: * ? " < > |) and
// control characters become "_" before it is joined with the folder.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

class FileUtils;

// "Order 42", ".pdf", 1700000000000 gives "Order_42_1700000000000.pdf".
std::string outputFileName(std::string_view documentName, std::string_view extension, std::int64_t epochMillis);

// The path written in the export folder of `files` with the time `at` in its name, or why
// nothing could be written.
Result<std::filesystem::path> writeOutputFile(FileUtils& files, std::chrono::system_clock::time_point at,
                                              std::string_view documentName, std::string_view extension,
                                              std::string_view bytes);

}  // namespace plexar
