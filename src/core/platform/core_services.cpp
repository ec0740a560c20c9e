#include "platform/core_services.h"

#include <optional>
#include <stdexcept>

#include "util/file_utils.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

std::optional<CoreServices>& installed()
{
    static std::optional<CoreServices> services;
    return services;
}

std::uint64_t& generation()
{
    static std::uint64_t count = 0;
    return count;
}

}  // namespace

std::vector<std::string> CoreServices::missing() const
{
    std::vector<std::string> names;
    const auto need = [&names](bool present, const char* name) {
        if (!present)
            names.emplace_back(name);
    };
    need(!dirs.applicationSupport.empty(), "folders");
    need(database != nullptr, "database");
    need(transport != nullptr, "transport");
    need(assets != nullptr, "assets");
    need(secrets != nullptr, "secrets");
    need(poster != nullptr, "poster");
    need(outputActions != nullptr, "outputActions");
    need(bool(javaScript), "javaScript");
    need(urlLauncher != nullptr, "urlLauncher");
    return names;
}

Result<> installCoreServices(CoreServices services)
{
    if (const auto absent = services.missing(); !absent.empty())
        return Error{"Missing core services: " + joinText(absent, ", ")};
    ++generation();
    FileUtils::setShared(services.dirs);
    installed() = std::move(services);
    return {};
}

const CoreServices& coreServices()
{
    if (!installed())
        throw std::logic_error("The core services are used before they are installed");
    return *installed();
}

bool hasCoreServices()
{
    return installed().has_value();
}

void uninstallCoreServices()
{
    ++generation();
    installed().reset();
    FileUtils::setShared(PlatformDirs{});
}

std::uint64_t coreServicesGeneration()
{
    return generation();
}

}  // namespace plexar
