#pragma once
// The caches of the definition model that a session keeps (session/session_state.h holds
// them with the rest of the session's caches). Never bounded in size.
#include <map>
#include <string>

#include "definition/menu_path.h"
#include "util/json.h"

namespace plexar {

struct DefinitionCaches {
    std::map<std::string, MenuPath> cachedMenuPaths;  // "<entity type>_<path code>"
    std::map<std::string, Json> lovMapValues;         // list of values name -> its values
};

}  // namespace plexar
