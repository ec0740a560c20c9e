/*
 * Names absent services and forwards installing, reading and dropping the set to the current
 * session, which holds it; nothing is stored here.
 */
#include "platform/core_services.h"

#include "session/current_session.h"
#include "session/session.h"

namespace plexar {

std::vector<std::string> CoreServices::missing() const
{
    // Names are collected to the end and not only up to the first gap, so one start-up message can
    // list several.
    std::vector<std::string> names;
    const auto need = [&names](bool present, const char* name) {
        if (!present)
            names.emplace_back(name);
    };
    // The folders count as present once the application support folder is set; the other folders
    // are not looked at.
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
    return currentSession().installServices(std::move(services));
}

const CoreServices& coreServices()
{
    return currentSession().services();
}

bool hasCoreServices()
{
    return currentSession().hasServices();
}

void uninstallCoreServices()
{
    currentSession().dropServices();
}

}  // namespace plexar
