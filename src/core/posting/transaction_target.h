#pragma once
// The menu path of the transaction that a "Select Action" entry of a result list starts:
// found by the post path code or post URL of the searched entity among the local menu
// paths, and kept in the session's definitions() for the rest of the run.
#include <optional>
#include <string>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "util/result.h"

namespace plexar {

class DefinitionCaches;
class LocalDataRepository;

// The path code of the target: the search menu path's when it holds one code, else the
// one the post action chose (never for an Oracle Cloud search); a list of codes
// (joined by ",") is never used.
std::optional<std::string> targetPostPathCode(const EntityDefinition& searchDefinition,
                                              const MenuPath* searchMenuPath);
// The cache key of the target: "<type>_<path code>", else "<type><post URL>".
std::string targetCacheKey(const EntityDefinition& searchDefinition, const MenuPath* searchMenuPath);

// Reads the menu path's form fields and sets them on it and on its definition.
Result<> loadMenuFields(const LocalDataRepository& data, MenuPath& menuPath);

// The target menu path with its form fields loaded (its definition is the cached object);
// none when nothing names a target or no menu path matches. The last matching row wins.
// A miss is not kept, so a menu path installed later is found.
Result<std::optional<MenuPath>> getPostMenuPathDetails(DefinitionCaches& definitions, const LocalDataRepository& data, const EntityDefinition& searchDefinition,
                                                       const MenuPath* searchMenuPath);

}  // namespace plexar
