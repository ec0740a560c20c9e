/*
 * Checks a set of core services and lists all absent ones, so that one report can name them
 * together.
 */
#include "services/core_services.h"

namespace plexar {

std::vector<std::string> CoreServices::missing() const
{
    std::vector<std::string> names;
    const auto need = [&names](bool present, const char* name) {
        if (!present)
            names.emplace_back(name);
    };
    // The folders count as present once applicationSupport is set; nothing else in dirs is looked
    // at.
    need(!dirs.applicationSupport.empty(), "folders");
    need(database != nullptr, "database");
    need(transport != nullptr, "transport");
    need(assets != nullptr, "assets");
    need(secrets != nullptr, "secrets");
    need(outputActions != nullptr, "outputActions");
    need(bool(javaScript), "javaScript");
    need(urlLauncher != nullptr, "urlLauncher");
    need(tableForms != nullptr, "tableForms");
    need(log != nullptr, "log");
    return names;
}

}  // namespace plexar
