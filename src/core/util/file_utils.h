#pragma once
// The full path of every file the program writes for the user (error logs, prints,
// exports, saved files): a name from the file's purpose or the caller, a time stamp and
// ".txt" where due, in the first usable folder of downloads, temporary, documents and
// application support. Writes nothing itself; callers write at the returned path.
// Not thread-safe: the session keeps one, on the folders of its services.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "util/enums.h"
#include "util/platform_dirs.h"

namespace plexar {

class FileUtils final {
public:
    // Per folder kind, the text of its last lookup: the folder's path or why it failed
    // ("Failed to get downloads directory: ..."). Kept for diagnosis.
    struct FolderLookups {
        std::string downloads;
        std::string temporary;
        std::string documents;
        std::string applicationSupport;
    };

    explicit FileUtils(PlatformDirs dirs);

    // The path to write a file for `purpose` at. The name is `fileName` or the purpose's
    // prefix; a name ending in "_" gets the milliseconds since the epoch; ".txt" is added
    // unless a given name has a "." in it. None when no folder is usable. A folder is
    // usable when the platform reported it and it exists or can be created.
    std::optional<std::filesystem::path> getFileName(std::optional<FilePurpose> purpose,
                                                     std::optional<std::string> fileName = {});

    const FolderLookups& folderLookups() const { return _folderLookups; }
    const std::optional<std::filesystem::path>& lastFileName() const { return _lastFileName; }

private:
    static std::string_view _getFilePreFix(std::optional<FilePurpose> purpose);

    PlatformDirs _dirs;
    FolderLookups _folderLookups;
    std::optional<std::filesystem::path> _lastFileName;
};

}  // namespace plexar
