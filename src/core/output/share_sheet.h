#pragma once
// Hands a text, and files where the platform can attach them, to the user's way of
// sharing. The desktop implements it; neither call waits for the user.
#include <filesystem>
#include <string>
#include <vector>

namespace plexar {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // False where files cannot be attached (the Windows and Linux desktops).
    virtual bool canAttachFiles() const = 0;
    virtual void shareText(const std::string& text, const std::string& subject) = 0;
    virtual void shareFiles(const std::vector<std::filesystem::path>& files, const std::string& text,
                            const std::string& subject) = 0;
};

}  // namespace plexar
