#pragma once
// Links between generated tables of one module: when a field of one table names the key
// of another, each is offered as a child path of the other, keyed by that field, and the
// field becomes a foreign key.
#include <vector>

#include "definition/menu_path.h"

namespace plexar {

// The given paths followed, for every link, by the referenced table shown under the
// referring one and the referring table shown under the referenced one.
std::vector<MenuPath> withParentChildLinks(std::vector<MenuPath> paths);

}  // namespace plexar
