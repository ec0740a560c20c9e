#pragma once
// What the module-group dashboard of a back-end type reads: its module groups, one tab
// each, and the modules of a group's type, one button each. Read anew at every build.
#include <optional>
#include <vector>

#include "definition/app_instance.h"
#include "definition/module.h"
#include "definition/module_group.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

// The given type, else the instance's, else that of the system whose module groups show
// when none is given (SystemRoles::groupsUntypedModules, backend/default_systems.h).
EntityType effectiveEntityType(std::optional<EntityType> given, const std::optional<AppInstance>& instance);

// The module groups of the back-end type, in the store's order.
Result<std::vector<ModuleGroup>> dashboardModuleGroups(const LocalDataRepository& data, EntityType entityType);

// The modules of the group type assigned to a module group of that type and back-end
// type, once per such assignment, in the store's order.
Result<std::vector<Module>> moduleGroupModules(const LocalDataRepository& data, EntityType entityType, ModuleGroupType groupType);

}  // namespace plexar
