#pragma once
// Hands web addresses to the system browser and files to their associated program,
// through the desktop's services. Needs Qt Gui; calls from the core worker are carried
// over to the application's thread.
#include "core/services/url_launcher.h"

namespace plexar {

class QtUrlLauncher final : public UrlLauncher {
public:
    // Only well-formed http and https addresses.
    bool canLaunch(const std::string& url) override;
    bool launch(const std::string& url) override;
    bool openFile(const std::filesystem::path& file) override;
};

}  // namespace plexar
