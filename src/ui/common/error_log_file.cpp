/*
 * Asks for a log file name, counts its number up until the path is free, and writes the message
 * there unchanged, in binary mode.
 */
#include "ui/common/error_log_file.h"

#include <fstream>
#include <string>

#include "core/util/file_utils.h"

namespace plexar {

namespace {

constexpr int kMaxNameAttempts = 1000;

// The same name with the number after its last "_" counted on by one; none when the
// name does not end in a number.
std::optional<std::filesystem::path> nextName(const std::filesystem::path& path)
{
    const std::string stem = path.stem().string();
    const auto underscore = stem.rfind('_');
    if (underscore == std::string::npos)
        return std::nullopt;
    const std::string digits = stem.substr(underscore + 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // "log_99.txt" becomes "log_100.txt"; leading zeros are lost, so "log_007.txt" becomes
    // "log_8.txt".
    const std::string next = std::to_string(std::stoll(digits) + 1);
    return path.parent_path() / (stem.substr(0, underscore + 1) + next + path.extension().string());
}

}  // namespace

std::optional<std::filesystem::path> writeErrorLog(FileUtils& files, std::string_view message)
{
    auto path = files.getFileName(FilePurpose::WriteLog);
    // An empty path also ends the loop, when no name was given or counting on is impossible.
    for (int attempt = 0; path && std::filesystem::exists(*path); ++attempt) {
        if (attempt == kMaxNameAttempts)
            return std::nullopt;
        path = nextName(*path);
    }
    if (!path)
        return std::nullopt;
    std::ofstream file(*path, std::ios::binary);
    file.write(message.data(), static_cast<std::streamsize>(message.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    file.close();
    if (!file)
        return std::nullopt;
    return path;
}

}  // namespace plexar
