#pragma once
// Opens an address outside the program: web addresses in the system browser, a
// downloaded file with its associated program. Only http and https addresses reach the
// browser, and only a file inside the download folder that is not a program or script
// is opened, so a crafted link cannot start anything.
#include <filesystem>
#include <string>

#include "services/url_launcher.h"
#include "util/result.h"

namespace plexar {

class OpenInBrowser {
public:
    // What the desktop shows while the address opens elsewhere: where it opens.
    static std::string notice(const std::string& address);

    static bool isWebAddress(const std::string& address);
    // Whether the file's type runs code when opened (programs, scripts, installers, links).
    static bool isExecutableType(const std::filesystem::path& file);

    // Fails with a text for the user when the address is refused or cannot be opened.
    static Result<> open(const std::string& address, UrlLauncher& launcher,
                         const std::filesystem::path& downloadFolder);

    OpenInBrowser() = delete;
};

}  // namespace plexar
