#pragma once
// One entry of a folder listing, and what the upload panel hands its caller: the entry's
// full path (as both name and path), its kind and size, and the bytes once the user
// picked it and pressed upload. Listing never reads content.
#include <cstdint>
#include <optional>
#include <string>

namespace plexar {

struct FileDetails {
    static constexpr const char* kFolderIcon = "folder";
    static constexpr const char* kFileIcon = "insert_drive_file";

    std::string fileName;
    std::string filePath;
    bool isDirectory = false;
    std::string iconData;
    std::int64_t size = 0;
    std::optional<std::string> content{};
    // For a symbolic link: the path it resolves to. The browser shows it beside the
    // entry's name and opens or hands on that path, never the link unseen.
    std::optional<std::string> linkTarget{};

    // An entry of a listing: the full path as name and path, the icon of its kind.
    static FileDetails entry(const std::string& path, bool isDirectory, std::int64_t size);

    // The path the entry opens or uploads: the link's target for a link.
    const std::string& openedPath() const { return linkTarget ? *linkTarget : filePath; }

    // "FileDetails{fileName: ..., filePath: ..., isDirectory: ..., iconData: ..., size: ...}";
    // the content is left out.
    std::string toString() const;

    bool operator==(const FileDetails&) const = default;
};

// The name a listing shows for a path: the part after the last backslash, the whole path
// when it holds none; a link adds an arrow and where it goes.
std::string entryLabel(const FileDetails& entry);

}  // namespace plexar
