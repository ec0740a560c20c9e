/*
 * Settles which back-end type a module-group dashboard is for and reads that type's module groups
 * and assigned modules from the local tables. Both queries filter on the type's text form, and
 * neither keeps anything between calls.
 */
#include "dashboard/module_group_dashboard.h"

#include "backend/default_systems.h"
#include "definition/entity_definition.h"
#include "definition/local_data_repository.h"
#include "definition/module_group_integrator.h"

namespace plexar {

EntityType effectiveEntityType(std::optional<EntityType> given, const std::optional<AppInstance>& instance)
{
    if (given)
        return *given;
    if (instance && instance->type)
        return *instance->type;
    return typePlaying(&SystemRoles::groupsUntypedModules);
}

Result<std::vector<ModuleGroup>> dashboardModuleGroups(const LocalDataRepository& data, EntityType entityType)
{
    return data.getRecordsAsObjectsFromSQL<ModuleGroup>(
        "SELECT * FROM module_group WHERE type = ?", {EntityDefinition::getEntityTypeAsString(entityType).value_or("")});
}

Result<std::vector<Module>> moduleGroupModules(const LocalDataRepository& data, EntityType entityType, ModuleGroupType groupType)
{
    // The join also compares the group's module_group_type with the module's own type, so an
    // assignment to a group of another type drops out. There is no DISTINCT: a module assigned to
    // two matching groups comes back twice.
    return data.getRecordsAsObjectsFromSQL<Module>(
        "SELECT module.* FROM module"
        " JOIN module_group_assignment ON module_group_assignment.module_code = module.module_code"
        " JOIN module_group ON module_group.id = module_group_assignment.module_group_id"
        " AND module_group.module_group_type = module.module_type"
        " WHERE module_group.type = ? AND module.module_type = ?",
        {EntityDefinition::getEntityTypeAsString(entityType).value_or(""),
         ModuleGroupIntegrator::getModuleGroupTypeAsString(groupType)});
}

}  // namespace plexar
