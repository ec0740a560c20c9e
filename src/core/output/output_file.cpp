/*
 * Builds a file name from a document name and a time, and writes the given bytes under it in the
 * export folder. writeOutputFile turns the time into milliseconds, lets outputFileName compose the
 * name, asks FileUtils for the full path and then writes; a failure at either of the last two
 * steps comes back as an Error.
 */
#include "output/output_file.h"

#include <chrono>

#include "util/file_io.h"
#include "util/file_utils.h"

namespace plexar {
namespace {

// Taking an unsigned char matters: bytes of 0x80 and above, as in UTF-8 letters, would be negative
// in a signed char and fall below 0x20. Here they are kept.
bool replacedInNames(unsigned char c)
{
    constexpr std::string_view kForbidden = " /\\:*?\"<>|";
    return c < 0x20 || c == 0x7F || kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string outputFileName(std::string_view documentName, std::string_view extension, std::int64_t epochMillis)
{
    std::string name(documentName);
    for (char& c : name) {
        if (replacedInNames(static_cast<unsigned char>(c)))
            c = '_';
    }
    // The extension is appended as given, without replacement, so callers pass it with its dot and
    // free of separators.
    return name + "_" + std::to_string(epochMillis) + std::string(extension);
}

Result<std::filesystem::path> writeOutputFile(FileUtils& files, std::chrono::system_clock::time_point at,
                                              std::string_view documentName, std::string_view extension,
                                              std::string_view bytes)
{
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    const auto path = files.getFileName(FilePurpose::Export, outputFileName(documentName, extension, millis));
    if (!path)
        return Error{"No folder to write " + std::string(documentName) + std::string(extension) + " in"};
    if (auto written = writeFileAtomically(*path, bytes); !written)
        return Error{written.error()};
    return *path;
}

}  // namespace plexar
