/*
 * Builds listing entries and turns them into text, for display or for a full dump without the
 * content.
 */
#include "files/file_details.h"

namespace plexar {

FileDetails FileDetails::entry(const std::string& path, bool isDirectory, std::int64_t size)
{
    return {.fileName = path,
            .filePath = path,
            .isDirectory = isDirectory,
            .iconData = isDirectory ? kFolderIcon : kFileIcon,
            .size = size};
}

std::string FileDetails::toString() const
{
    return "FileDetails{fileName: " + fileName + ", filePath: " + filePath +
           ", isDirectory: " + (isDirectory ? "true" : "false") + ", iconData: " + iconData +
           ", size: " + std::to_string(size) + "}";
}

std::string entryLabel(const FileDetails& entry)
{
    // "C:\Data\a.txt" gives "a.txt"; a path ending in a backslash gives an empty name, and one
    // with forward slashes only is shown whole.
    const std::size_t slash = entry.filePath.rfind('\\');
    std::string label = slash == std::string::npos ? entry.filePath : entry.filePath.substr(slash + 1);
    if (entry.linkTarget)
        label += " \u2192 " + *entry.linkTarget;
    return label;
}

}  // namespace plexar
