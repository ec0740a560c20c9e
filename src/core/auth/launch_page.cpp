/*
 * Writes a small HTML page that redirects to an address and ties the file's life to one object.
 * write() first makes or checks the folder, then creates the file under a random name and hands
 * back a LaunchPage that owns its path; the destructor and move assignment both delete through
 * remove(). removeLeftovers() needs no object: it applies the same folder check and knows pages by
 * the prefix and suffix that write() gives them.
 */
#include "auth/launch_page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include "auth/pkce.h"

namespace plexar {
namespace {

// The text as it may stand in an HTML attribute.
std::string attributeText(const std::string& text)
{
    // One pass over the input, so the ampersand that starts each replacement is never escaped
    // itself.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Sends the browser on at once, without a script and without telling the next page where
// it came from; the link serves a browser that does not follow.
std::string pageText(const std::string& address)
{
    const std::string target = attributeText(address);
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><meta name=\"referrer\" content=\"no-referrer\">"
           "<meta http-equiv=\"refresh\" content=\"0; url=" + target + "\"><title>Sign-in</title></head>\n"
           "<body><p><a href=\"" + target + "\">Continue to the sign-in</a></p></body></html>\n";
}

// The default argument reads errno at each call, so this must directly follow the call that
// failed; a caller with other calls in between saves the code and passes it.
Error systemError(const std::string& what, const std::filesystem::path& path, int error = errno)
{
    return Error{what + " " + path.string() + ": " + std::strerror(error)};
}

constexpr std::string_view kPagePrefix = "sign-in-";
constexpr std::string_view kPageSuffix = ".html";

// Refused when the folder is a link, or when another user could enter it or replace what is
// in it.
Result<> checkOwnFolder(const std::filesystem::path& folder)
{
    struct stat status {};
    // lstat() looks at a link itself, so a link to a folder fails the S_ISDIR test below.
    if (::lstat(folder.c_str(), &status) != 0)
        return systemError("Cannot read the folder of the sign-in page", folder);
    // 0077 covers the group's and others' bits: mode 0700 passes, 0750 is refused.
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 0077) != 0)
        return Error{"The folder of the sign-in page is not this user's alone: " + folder.string()};
    return {};
}

// The folder, made for this user alone when missing.
Result<> ownFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder.parent_path(), error);
    // EEXIST is let through because checkOwnFolder() then judges the folder that was already
    // there.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return systemError("Cannot make the folder of the sign-in page", folder);
    return checkOwnFolder(folder);
}

bool isPageName(const std::string& name)
{
    // Strictly longer, so something must stand between the two: "sign-in-.html" has 13 characters,
    // 8 + 5, and does not count.
    return name.size() > kPagePrefix.size() + kPageSuffix.size() && name.starts_with(kPagePrefix)
           && name.ends_with(kPageSuffix);
}

}  // namespace

Result<LaunchPage> LaunchPage::write(const std::filesystem::path& folder, const std::string& address)
{
    if (auto owned = ownFolder(folder); !owned)
        return Error{owned.error()};
    const std::filesystem::path path
        = folder / (std::string(kPagePrefix) + makeCodeVerifier().substr(0, 24) + std::string(kPageSuffix));
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return systemError("Cannot write the sign-in page", path);
    // Made only after the exclusive open succeeded, so a file this call did not create is never
    // removed.
    LaunchPage page(path);  // removes the file should the writing fail
    const std::string text = pageText(address);
    std::size_t written = 0;
    while (written < text.size()) {
        const auto wrote = ::write(file, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write() that returns 0 sets no errno, so it is reported as a full disk; the code
            // is saved before close() can change it.
            const int error = wrote < 0 ? errno : ENOSPC;
            ::close(file);
            return systemError("Cannot write the sign-in page", path, error);
        }
        written += static_cast<std::size_t>(wrote);
    }
    if (::close(file) != 0)
        return systemError("Cannot write the sign-in page", path);
    return page;
}

std::filesystem::path LaunchPage::folderIn(const std::filesystem::path& dataFolder)
{
    return dataFolder / "sign-in";
}

Result<> LaunchPage::removeLeftovers(const std::filesystem::path& folder)
{
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 && errno == ENOENT)
        return {};
    if (auto owned = checkOwnFolder(folder); !owned)
        return owned;
    std::error_code error;
    // A failed open or increment leaves the iterator at the end with the error set, so the test
    // after the loop tells a failure from a finished listing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!isPageName(entry->path().filename().string()))
            continue;
        if (::unlink(entry->path().c_str()) != 0 && errno != ENOENT)
            return systemError("Cannot remove the sign-in page left", entry->path());
    }
    if (error)
        return Error{"Cannot read the folder of the sign-in page " + folder.string() + ": " + error.message()};
    return {};
}

LaunchPage::~LaunchPage()
{
    remove();
}

// Exchanged rather than just moved: a moved-from path has unspecified content, and the source's
// destructor must find it empty.
LaunchPage::LaunchPage(LaunchPage&& other) noexcept : _path(std::exchange(other._path, {})) {}

LaunchPage& LaunchPage::operator=(LaunchPage&& other) noexcept
{
    if (this != &other) {
        // The page held so far goes first; once its path is overwritten nothing here could remove
        // it.
        remove();
        _path = std::exchange(other._path, {});
    }
    return *this;
}

void LaunchPage::remove()
{
    if (_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(_path, ignored);
    _path.clear();
}

}  // namespace plexar
