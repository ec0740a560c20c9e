#pragma once
// What the menu lists (quick search hits and module navigators) share: the label a menu
// path is listed with, and reading menu paths with a statement while telling a failed
// read apart from an empty one.
#include <string>
#include <string_view>
#include <vector>

#include "definition/menu_path.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

// The menu path's label; a label reading "List of Values" (trimmed) becomes "LOV : " and
// the path URL in capital words, so the many value lists can be told apart.
std::string menuEntryLabel(const MenuPath& menuPath);

// The menu paths the statement selects in the session's store, its values bound; the
// reason when it fails.
Result<std::vector<MenuPath>> menuPathsFromSql(const LocalDataRepository& data, std::string_view sql,
                                               const std::vector<Json>& args);

}  // namespace plexar
