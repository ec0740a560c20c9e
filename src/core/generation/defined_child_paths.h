#pragma once
// Child paths that some generated tables always get, beyond what their keys give: a
// fixed table of parent paths and the child paths (with their queries or key conditions)
// shown under each.
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

// The given paths followed by a copy of every defined child under each defined parent
// among them. A child is copied from the last given path of its entity, else from the
// application's first stored path of it (with copies of its stored fields); a child
// found in neither, and a parent not given, add nothing. A failing read of the store, or
// a stored row that reads as no record, fails the pass.
Result<std::vector<MenuPath>> withDefinedChildPaths(DbConnection& database, std::vector<MenuPath> paths,
                                                    const std::string& applicationCode);

}  // namespace plexar
