#pragma once
// The entries of the "Application Defaults" list: for every loaded back-end instance,
// one entry per default of the instance's application. An entry opens the default's
// record form, in which only the value can be edited, offered as a lookup over the
// default's menu path when it names one.
#include <optional>
#include <string>
#include <vector>

#include "definition/app_default.h"
#include "definition/menu_path.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct AppDefaultEntry {
    std::string title;                // "<application code> : <field name>"
    std::optional<std::string> icon;  // the instance's icon when the icon table knows it
    std::string entityPath = "app_default";
    EntityType entityType = EntityType::local;
    MenuPath menuPath;                // the local "app_default" path with this entry's own definition
    Json formData;                    // {"items": [the default's row]}
};

class DefinitionCaches;
class LocalDataRepository;
class LoginState;

struct AppDefaultIntegrator {
    // Empty when no instance is loaded, no default exists, or the local menu path
    // "app_default" or its definition is missing. Fails when the tables cannot be read.
    static Result<std::vector<AppDefaultEntry>> getAllNavigation(DefinitionCaches& definitions, const LoginState& logins,
                                                                 const LocalDataRepository& localTables);
    // The form definition of one default: a copy of `definition` in which the value
    // field looks up the default's menu path and every other field is read-only.
    static EntityDefinition definitionFor(const EntityDefinition& definition, const AppDefault& appDefault);
};

}  // namespace plexar
