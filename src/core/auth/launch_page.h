#pragma once
// A page that sends the browser on to an address, in a folder only this user may enter:
// the browser is handed the page's path, not the address, so the address (and the state of
// a sign-in it carries) stands on no command line that another user of the machine can
// read. The page is removed when the object goes; one a program ended mid-sign-in left is
// removed at its next start (removeLeftovers).
#include <filesystem>
#include <string>

#include "util/result.h"

namespace plexar {

class LaunchPage {
public:
    // Writes the page into `folder`, which is made for this user alone (mode 0700) when
    // missing. Fails when the folder is another user's, a link, or open to others, and when
    // the page cannot be written (mode 0600, a new file of a name drawn at random).
    static Result<LaunchPage> write(const std::filesystem::path& folder, const std::string& address);
    // The folder of the pages in the program's data folder.
    static std::filesystem::path folderIn(const std::filesystem::path& dataFolder);
    // Removes the pages left in `folder`, and nothing else there; a folder that is missing
    // holds none. Fails, saying why, when the folder is not this user's alone or a page
    // cannot be removed.
    static Result<> removeLeftovers(const std::filesystem::path& folder);

    ~LaunchPage();
    LaunchPage(LaunchPage&& other) noexcept;
    LaunchPage& operator=(LaunchPage&& other) noexcept;
    LaunchPage(const LaunchPage&) = delete;
    LaunchPage& operator=(const LaunchPage&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    explicit LaunchPage(std::filesystem::path path) : _path(std::move(path)) {}
    void remove();

    std::filesystem::path _path;  // empty once moved from
};

}  // namespace plexar
