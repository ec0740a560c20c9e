#pragma once
// Writes the text of an error into a new log file ("qorvane_log_" + milliseconds + ".txt")
// in the first usable output folder. Runs on the core worker, like every file write.
#include <filesystem>
#include <optional>
#include <string_view>

namespace plexar {

class FileUtils;

// The path of the file written, or none when no folder is usable or the write failed.
// A file of the same name is never overwritten: the milliseconds count on to a free name.
std::optional<std::filesystem::path> writeErrorLog(FileUtils& files, std::string_view message);

}  // namespace plexar
