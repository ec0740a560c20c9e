#pragma once
// Files that come back from a record link: telling a file reply from a data reply,
// naming the file from its "content-disposition" header, and writing it into the
// download folder without touching any existing file.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "services/http_transport.h"
#include "util/file_utils.h"
#include "util/result.h"

namespace plexar {


class LinkFiles final {
public:
    LinkFiles() = delete;

    // A "content-type" holding "file_download", or a "content-disposition" holding
    // "attachment".
    static bool checkIfFileData(const HttpResponse& response);

    // The file-name parameter of the disposition (the text after its last ";" and its
    // "=", blanks and double quotes trimmed), reduced to its last path component. None
    // when there is no such parameter, or when what is left is "", "." or ".." or holds
    // a control character: a server never chooses where a file lands.
    static std::optional<std::string> fileNameOf(std::optional<std::string_view> contentDisposition);

    // "qorvane_" and the microseconds since the epoch at `now`.
    static std::string fallbackFileName(std::chrono::system_clock::time_point now);

    // Writes the bytes to a new file of the download folder of `files` named `fileName`. An existing
    // file is never overwritten: "name (1).ext", "name (2).ext", ... are tried instead.
    // Gives the path written.
    static Result<std::filesystem::path> downLoadFile(FileUtils& files, std::string_view bytes,
                                                      const std::string& fileName);
};

}  // namespace plexar
