/*
 * Routes an address by its scheme: http and https go to the launcher unchanged, while anything
 * else must become a local path, then pass the folder test and the type test before the launcher
 * gets it. The first step that fails ends the call with its own error text. Both the notice and
 * the opening rely on the same web test, so they agree on the route.
 */
#include "auth/open_in_browser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <system_error>

#include "util/text_basics.h"

namespace plexar {
namespace {

// A file address or a plain path; none for an address of another scheme.
std::optional<std::filesystem::path> localPath(const std::string& address)
{
    const std::string lower = toLowerText(address);
    if (lower.starts_with("file://"))
        return std::filesystem::path(address.substr(7));
    const auto colon = address.find(':');
    // A colon at index 1 is read as a drive, so "C:\a.pdf" is a path, while "mailto:x" has it at
    // index 6 and yields none.
    const bool driveLetter = colon == 1;  // C:\...
    if (colon != std::string::npos && !driveLetter)
        return std::nullopt;
    return std::filesystem::path(address);
}

bool liesInside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    std::error_code error;
    // Resolves ".." and symbolic links in the part that exists, so the comparison uses where the
    // path leads, not how it is spelled.
    const auto realFile = std::filesystem::weakly_canonical(file, error);
    if (error)
        return false;
    const auto realFolder = std::filesystem::weakly_canonical(folder, error);
    if (error || realFolder.empty())
        return false;
    // Compares whole path components: "/dl-old/x" is not inside "/dl". The folder itself does not
    // count either, since nothing of the file's path is left over.
    auto [folderEnd, fileIt] = std::mismatch(realFolder.begin(), realFolder.end(), realFile.begin(), realFile.end());
    return folderEnd == realFolder.end() && fileIt != realFile.end();
}

}  // namespace

std::string OpenInBrowser::notice(const std::string& address)
{
    if (isWebAddress(address))
        return "Opening " + address + " in your web browser.";
    return "Opening " + address + " with the program your system opens such files with.";
}

bool OpenInBrowser::isWebAddress(const std::string& address)
{
    const std::string lower = toLowerText(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

bool OpenInBrowser::isExecutableType(const std::filesystem::path& file)
{
    static constexpr std::array<std::string_view, 32> kRunnable = {".exe", ".com", ".bat", ".cmd", ".msi", ".msp",
        ".scr", ".pif", ".cpl", ".dll", ".lnk", ".url", ".ps1", ".psm1", ".vbs", ".vbe", ".js", ".jse", ".wsf", ".wsh",
        ".hta", ".jar", ".sh", ".bash", ".zsh", ".command", ".app", ".py", ".pl", ".rb", ".desktop", ".appimage"};
    // Just the last suffix counts, in lower case: "report.pdf.EXE" gives ".exe".
    const std::string extension = toLowerText(file.extension().string());
    if (extension.empty())
        return true;  // a file without a type may be a program
    return std::find(kRunnable.begin(), kRunnable.end(), extension) != kRunnable.end();
}

Result<> OpenInBrowser::open(
    const std::string& address, UrlLauncher& launcher, const std::filesystem::path& downloadFolder)
{
    if (isWebAddress(address)) {
        if (!launcher.canLaunch(address) || !launcher.launch(address))
            return Error{"Could not launch " + address};
        return {};
    }
    const auto file = localPath(address);
    if (!file)
        return Error{"Only web addresses and downloaded files can be opened: " + address};
    if (!liesInside(*file, downloadFolder))
        return Error{"Only files in the download folder can be opened: " + address};
    if (isExecutableType(*file))
        return Error{"Programs and scripts are not opened: " + address};
    if (!launcher.openFile(*file))
        return Error{"Could not open " + address};
    return {};
}

}  // namespace plexar
