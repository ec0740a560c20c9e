/*
 * Picks the message boxes of a dashboard with one SQL statement and clears the show flags of a
 * single box. The repository comes from the caller and no state is kept between calls.
 */
#include "dashboard/dashboard_messages.h"

#include "definition/entity_definition.h"
#include "definition/local_data_repository.h"
#include "definition/module_group_integrator.h"

namespace plexar {
namespace {

// A box whose module sits in two matching groups is listed once.
constexpr std::string_view kDashboardMessagesSql =
    "SELECT DISTINCT message_box.* FROM message_box"
    " JOIN module_group_assignment ON module_group_assignment.module_code = message_box.module_code"
    " JOIN module_group ON module_group.id = module_group_assignment.module_group_id"
    " WHERE message_box.application_code = ?"
    " AND (module_group.module_group_type = ?"
    " OR message_box.show_in_all_dashboards = '1' OR message_box.show_in_all_dashboards = 'true')"
    " AND module_group.type = ?"
    " AND (message_box.show_in_dashboard = '1' OR message_box.show_in_dashboard = 'true'"
    " OR message_box.show_in_all_dashboards = '1' OR message_box.show_in_all_dashboards = 'true')"
    " ORDER BY message_box.sequence DESC";

}  // namespace

// Success with an empty list means nothing matched or an input was absent.
Result<std::vector<MessageBox>> dashboardMessageBoxes(const LocalDataRepository& data,
                                                      const std::optional<AppInstance>& appInstance,
                                                      std::optional<ModuleGroupType> moduleGroupType)
{
    // This guard makes the dereferences below valid, and it runs before any SQL.
    if (!moduleGroupType || !appInstance || !appInstance->applicationCode)
        return std::vector<MessageBox>{};
    // The values bind to the question marks by position: application code, group type, instance
    // type. Reordering the conditions in the statement means reordering this list too.
    return data.getRecordsAsObjectsFromSQL<MessageBox>(
        kDashboardMessagesSql,
        {*appInstance->applicationCode, ModuleGroupIntegrator::getModuleGroupTypeAsString(*moduleGroupType),
         EntityDefinition::getEntityTypeAsString(appInstance->type).value_or("")});
}

// The box is taken by value, so the caller's own object keeps its old flags.
Result<> hideMessageBox(const LocalDataRepository& data, MessageBox box)
{
    box.showInDashboard = 0;
    box.showInNavigator = 0;
    auto saved = data.save(box);
    if (!saved)
        return Error{saved.error()};
    return {};
}

}  // namespace plexar
