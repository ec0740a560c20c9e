/*
 * Builds the path for an output file in two steps: first the name, then the first folder that
 * proves usable. getFileName settles the name from the caller or the purpose's prefix, then walks
 * kFolderKinds, noting the outcome of each folder it tries in _folderLookups and stopping at the
 * first success. The lookups and the last path live in the object and are overwritten by later
 * calls; looking for a folder may create it on disk.
 */
#include "util/file_utils.h"

#include <array>
#include <chrono>
#include <system_error>
#include <utility>

#include "util/result.h"

namespace plexar {
namespace {

namespace fs = std::filesystem;

// The folder kinds in the order they are tried.
struct FolderKind {
    // Pointers to members tie a folder's path to the text that records its lookup, so one loop
    // serves all the kinds.
    fs::path PlatformDirs::*folder;
    std::string FileUtils::FolderLookups::*lookup;
    std::string_view failure;
};

// The order is the preference: a later folder is tried only when those before it are unusable.
constexpr std::array<FolderKind, 4> kFolderKinds{{
    {&PlatformDirs::downloads, &FileUtils::FolderLookups::downloads,
     "Failed to get downloads directory: "},
    {&PlatformDirs::temporary, &FileUtils::FolderLookups::temporary,
     "Failed to get temp directory: "},
    {&PlatformDirs::documents, &FileUtils::FolderLookups::documents,
     "Failed to get documents directory: "},
    {&PlatformDirs::applicationSupport, &FileUtils::FolderLookups::applicationSupport,
     "Failed to get app support directory: "},
}};

// Gives the folder back if it exists or could be created, otherwise the reason as an Error. An
// empty path means the platform reported none and is refused before the disk is touched.
Result<fs::path> usableFolder(const fs::path& folder)
{
    if (folder.empty())
        return Error{"the platform reported no folder"};
    std::error_code error;
    if (fs::is_directory(folder, error))
        return folder;
    fs::create_directories(folder, error);
    if (error)
        return Error{error.message()};
    if (!fs::is_directory(folder, error))
        return Error{"not a folder"};
    return folder;
}

std::string millisecondsSinceEpoch()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

FileUtils::FileUtils(PlatformDirs dirs) : _dirs(std::move(dirs)) {}

std::optional<std::filesystem::path> FileUtils::getFileName(std::optional<FilePurpose> purpose,
                                                            std::optional<std::string> fileName)
{
    // Must be worked out before the next line moves the text out of fileName. It stays false for a
    // prefix, so such names get ".txt".
    const bool hasExtension = fileName && fileName->find('.') != std::string::npos;
    std::string name = fileName ? std::move(*fileName) : std::string(_getFilePreFix(purpose));
    // The stamp goes in before the extension, as the test looks at the end of the name: "scan_"
    // becomes "scan_1700000000000.txt", while "a.b_" gets the stamp but no ".txt".
    if (name.ends_with('_'))
        name += millisecondsSinceEpoch();
    if (!hasExtension)
        name += ".txt";

    // Cleared first, so that a call finding no usable folder returns none instead of the previous
    // path.
    _lastFileName.reset();
    for (const FolderKind& kind : kFolderKinds) {
        const Result<fs::path> folder = usableFolder(_dirs.*kind.folder);
        if (!folder) {
            _folderLookups.*kind.lookup = std::string(kind.failure) + folder.error();
            continue;
        }
        // The loop ends after this success, so the folder kinds further down keep the texts of
        // earlier calls.
        _folderLookups.*kind.lookup = folder->string();
        // Appended as text, so a name is never read as a path of its own.
        fs::path file = *folder;
        // Appending an empty path only adds the separator: "/home/u" becomes "/home/u/", and +=
        // then joins the name. With /= an absolute name would replace the folder.
        file /= "";
        file += name;
        _lastFileName = std::move(file);
        break;
    }
    return _lastFileName;
}

// A prefix ending in "_" makes getFileName add a time stamp; the config prefixes have none, so
// repeated exports of one kind get the same name within a folder.
std::string_view FileUtils::_getFilePreFix(std::optional<FilePurpose> purpose)
{
    if (!purpose)
        return "qorvane_generic_";
    switch (*purpose) {
    case FilePurpose::Export:
        return "qorvane_export_";
    case FilePurpose::ExportConfig:
        return "qorvane_export_config";
    case FilePurpose::ExportConfigLocal:
        return "qorvane_export_local_config";
    case FilePurpose::ExportConfigOracle:
        return "qorvane_export_oracle_config";
    case FilePurpose::ExportConfigSAP:
        return "qorvane_export_sap_config";
    case FilePurpose::ExportConfigEbs:
        return "qorvane_export_ebs_config";
    case FilePurpose::ExportConfigD365:
        return "qorvane_export_d365_config";
    case FilePurpose::ExportConfigD365BC:
        return "qorvane_export_d365bc_config";
    case FilePurpose::ExportConfigServiceNow:
        return "qorvane_export_snow_config";
    case FilePurpose::WriteLog:
        return "qorvane_log_";
    case FilePurpose::SaveFile:
        return "f_";
    }
    // Reached only by a number outside the declared values, since the switch has a case for each
    // of them.
    return "qorvane_generic_";
}

}  // namespace plexar
