#pragma once
// The entries of a row's action menu in the data table, from the entity definition of
// the rows and the menu path they were opened from.
#include <string>
#include <vector>

#include "core/definition/entity_definition.h"
#include "core/definition/menu_path.h"
#include "core/util/enums.h"

namespace plexar {

struct RowMenuEntry {
    std::string label;
    FormAction action;
    bool enabled;

    bool operator==(const RowMenuEntry&) const = default;
};

// The shown entries, in menu order. With a menu path, fetch, copy and delete follow its
// allow flags; without one they are offered for local entities only.
std::vector<RowMenuEntry> rowMenuEntries(const EntityDefinition& entityDefinition, const MenuPath* menuPath);

}  // namespace plexar
