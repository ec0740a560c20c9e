#pragma once
// Hands addresses and files to the operating system: the system browser for web
// addresses, the associated program for files. The desktop build implements it with Qt.
#include <filesystem>
#include <string>

namespace plexar {

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Whether the address can be handed to the system browser.
    virtual bool canLaunch(const std::string& url) = 0;
    virtual bool launch(const std::string& url) = 0;
    // Opens a local file with the program the system associates with it.
    virtual bool openFile(const std::filesystem::path& file) = 0;
};

}  // namespace plexar
