#pragma once
// The entries of a result row's menu and which of them may be chosen: copying, fetching
// and deleting follow the menu path's allow flags (without a menu path, only rows of a
// local entity allow them); "Navigate" and "Sync Server" only on menu_path rows; "Post"
// and the selection entry only when the entity posts somewhere.
#include <optional>
#include <string>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "util/enums.h"

namespace plexar {

struct ResultRowMenuEntry {
    std::string label;
    FormAction action;
    bool enabled = true;
    bool operator==(const ResultRowMenuEntry&) const = default;
};

std::vector<ResultRowMenuEntry> resultRowMenuEntries(const EntityDefinition& definition,
                                                     const MenuPath* menuPath, bool rowSelected);

}  // namespace plexar
