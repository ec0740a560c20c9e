/*
 * Reads and replaces whole files, handing I/O failures back as Error text. A write that fails
 * after the temporary file was opened tries to remove that file and leaves the target with its
 * former content.
 */
#include "util/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace plexar {

Result<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Error{"cannot read " + path.string() + ": " + std::strerror(errno)};
    std::ostringstream out;
    out << in.rdbuf();
    // Asks the input stream, not `out`: inserting an empty file's buffer sets failbit on `out`,
    // yet an empty file is a valid read that gives an empty string.
    if (in.bad())
        return Error{"cannot read " + path.string()};
    return out.str();
}

Result<> writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    // "a.json" becomes "a.json.part" in the same folder, which keeps the rename within one file
    // system.
    auto temp = path;
    temp += ".part";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return Error{"cannot write " + temp.string() + ": " + std::strerror(errno)};
    // The order matters: fflush hands the stdio buffer to the system and fsync pushes it to the
    // disk, both before the rename makes the new content visible under the target's name.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()
        && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // Saved at once, since fclose and remove may overwrite errno before the message is built.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Error{"cannot write " + temp.string() + ": " + std::strerror(writeErrno)};
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return Error{"cannot replace " + path.string() + ": " + ec.message()};
    }
    return {};
}

}  // namespace plexar
