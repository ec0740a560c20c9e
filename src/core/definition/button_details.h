#pragma once
// One tile of the dashboards: it opens a module or a local configuration table. The
// dashboards turn it into a navigation element (icon, name, path, module, entity type,
// tap action, cloud flag), its index being the tile's position in its set.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "definition/tab_data.h"
#include "util/enums.h"

namespace plexar {

struct ButtonDetails : TabData {
    // Run on a tap with the tile's code; a tile without one is opened by the dashboard's
    // own handling of its code and entity type.
    using Action = std::function<void(const std::string& code)>;

    ButtonDetails(std::string icon, std::string code, std::string label, EntityType entityType,
                  Action onPressed = {}, std::optional<std::string> moduleCode = {},
                  std::optional<bool> isCloud = {})
        : icon(std::move(icon)), code(std::move(code)), label(std::move(label)),
          onPressed(std::move(onPressed)), entityType(entityType), moduleCode(std::move(moduleCode)),
          isCloud(isCloud)
    {}

    std::string icon;   // a name of the Material Design icon set
    std::string code;   // module code or the path code of a local table
    std::string label;
    Action onPressed;
    EntityType entityType;
    std::optional<std::string> moduleCode;  // only for the tile that opens a module
    std::optional<bool> isCloud;            // handed through to the tap unchanged
};

}  // namespace plexar
