#pragma once
// Views and entity views among generated paths: an entity view ("_ev") may be written
// to and takes the key of its base table; a view ("_v") is read-only, takes the key of
// its base table (or its own), and without any key cannot be fetched either.
#include <vector>

#include "definition/menu_path.h"

namespace plexar {

void markViewObjects(std::vector<MenuPath>& paths);

}  // namespace plexar
