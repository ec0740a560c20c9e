#pragma once
// The folders the platform offers the program. An empty path means the platform
// could not tell (the lookup failed); callers move on to the next folder kind.
#include <filesystem>
#include <string>

namespace plexar {

struct PlatformDirs {
    std::filesystem::path applicationSupport;
    std::filesystem::path downloads{};
    std::filesystem::path temporary{};
    std::filesystem::path documents{};

    // All four folders below one root, for tests and portable installs.
    static PlatformDirs under(const std::filesystem::path& root);
};

}  // namespace plexar
