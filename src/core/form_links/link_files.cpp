/*
 * Tells a file reply from a data reply by its headers, cuts the name a server sends down to a bare
 * file name, and writes the bytes under a name not yet taken. The steps share no state. The
 * fallback name needs nothing but a clock time, so it can serve where the header yields no name.
 */
#include "form_links/link_files.h"

#include <chrono>
#include <system_error>

#include "util/enums.h"
#include "util/file_io.h"
#include "util/file_utils.h"

namespace plexar {
namespace {

constexpr int kMaxNameTries = 1000;

std::string_view trimmed(std::string_view text, std::string_view characters)
{
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    // Some character outside the set exists here, so find_last_not_of finds one too and the length
    // is at least 1.
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

bool holdsControlCharacter(std::string_view text)
{
    // The cast matters where char is signed: bytes of a UTF-8 name from 0x80 up would be negative
    // there and count as control characters.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// "report (1).pdf" for "report.pdf"; the counter goes before the last extension.
std::filesystem::path numbered(const std::filesystem::path& path, int counter)
{
    std::filesystem::path next = path.parent_path();
    next /= path.stem().string() + " (" + std::to_string(counter) + ")" + path.extension().string();
    return next;
}

}  // namespace

bool LinkFiles::checkIfFileData(const HttpResponse& response)
{
    const auto type = response.header("content-type");
    if (type && type->find("file_download") != std::string::npos)
        return true;
    const auto disposition = response.header("content-disposition");
    return disposition && disposition->find("attachment") != std::string::npos;
}

std::optional<std::string> LinkFiles::fileNameOf(std::optional<std::string_view> contentDisposition)
{
    if (!contentDisposition)
        return std::nullopt;
    // Without a ";" rfind gives npos, and npos + 1 wraps to 0, so the whole header is read as the
    // parameter.
    std::string_view parameter = contentDisposition->substr(contentDisposition->rfind(';') + 1);
    const auto equals = parameter.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view name = trimmed(parameter.substr(equals + 1), " \t\"");
    if (const auto charset = name.find("''"); charset != std::string_view::npos)
        name.remove_prefix(charset + 2);  // an extended value: charset''name
    // Both kinds of slash are cut on every platform, and only after the charset prefix is gone:
    // "..\x/a.pdf" becomes "a.pdf". A name without a slash stays whole through the same wrap to 0.
    name = name.substr(name.find_last_of("/\\") + 1);
    if (name.empty() || name == "." || name == ".." || holdsControlCharacter(name))
        return std::nullopt;
    return std::string(name);
}

std::string LinkFiles::fallbackFileName(std::chrono::system_clock::time_point now)
{
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
    return "qorvane_" + std::to_string(since.count());
}

Result<std::filesystem::path> LinkFiles::downLoadFile(FileUtils& files, std::string_view bytes,
                                                      const std::string& fileName)
{
    const auto target = files.getFileName(FilePurpose::SaveFile, fileName);
    if (!target)
        return Error{"No folder to save the file in."};
    std::filesystem::path path = *target;
    std::error_code error;
    // exists() gives false when it fails, so the error is tested as well; otherwise a folder that
    // cannot be read would look like a free name. The plain name and 1000 numbered ones are tried
    // before giving up.
    for (int counter = 1; std::filesystem::exists(path, error) || error; ++counter) {
        if (error || counter > kMaxNameTries)
            return Error{"No free name for the file " + target->string()};
        // Numbering starts from the first target each time, which gives "a (2).pdf" and not "a (1)
        // (2).pdf".
        path = numbered(*target, counter);
    }
    if (auto written = writeFileAtomically(path, bytes); !written)
        return Error{written.error()};
    return path;
}

}  // namespace plexar
