/*
 * Holds one constant table that ties the class name of each listed record to its table name and
 * column list. Its rows are filled from the constants of the record classes, so no name is typed
 * again here. Callers walk the whole table or look up one class name, then ask the row for its
 * columns or its creation text. That text is not kept in the row but fetched from the table
 * schemas on each request.
 */
#include "definition/entity_registry.h"

#include <algorithm>
#include <stdexcept>

#include "definition/action_assignment.h"
#include "definition/action_header.h"
#include "definition/app_default.h"
#include "definition/app_instance.h"
#include "definition/chart_definition.h"
#include "definition/chart_field.h"
#include "definition/chart_header.h"
#include "definition/dashboard_tab.h"
#include "definition/list_of_value.h"
#include "definition/menu_form_field.h"
#include "definition/menu_form_field_v.h"
#include "definition/menu_path.h"
#include "definition/message_box.h"
#include "definition/module.h"
#include "definition/module_group.h"
#include "definition/module_group_assignment.h"
#include "definition/navigation_group.h"
#include "definition/print_template.h"
#include "definition/qorvane_application.h"
#include "definition/report_definition.h"
#include "definition/report_header.h"
#include "definition/report_line.h"
#include "definition/rest_type.h"
#include "definition/saved_search_result.h"
#include "definition/tab_header.h"
#include "definition/tab_line.h"
#include "definition/user_dashboard.h"
#include "definition/user_favourite.h"
#include "store/schema/table_schemas.h"

namespace plexar {
namespace {

// Stores the address of columnNames without calling it, which lets the table be built at compile
// time.
template <class R>
constexpr RegistryEntry entry()
{
    return {R::kClassName, R::kTableName, &R::columnNames};
}

// A record class left out of this list cannot be found by name, even if its header is included
// above.
constexpr RegistryEntry kEntries[] = {
    entry<ChartDefinition>(),   entry<DashboardTab>(),          entry<AppInstance>(),
    entry<MenuPath>(),          entry<MenuFormField>(),         entry<AppDefault>(),
    entry<RestType>(),          entry<MenuFormFieldV>(),        entry<NavigationGroup>(),
    entry<ReportDefinition>(),  entry<ReportHeader>(),          entry<ReportLine>(),
    entry<ActionHeader>(),      entry<ActionAssignment>(),      entry<SavedSearchResult>(),
    entry<UserDashboard>(),     entry<UserFavourite>(),         entry<QorvaneApplication>(),
    entry<PrintTemplate>(),     entry<ChartHeader>(),           entry<ChartField>(),
    entry<MessageBox>(),        entry<TabHeader>(),             entry<TabLine>(),
    entry<ListOfValue>(),       entry<ModuleGroup>(),           entry<ModuleGroupAssignment>(),
    entry<Module>(),
};

}  // namespace

std::string_view RegistryEntry::createSql() const
{
    const auto sql = createTableSql(tableName);
    // A table without a creation text shows up only when the text is asked for, not when the
    // registry is built.
    if (!sql)
        throw std::logic_error("no creation text for table " + std::string(tableName));
    return *sql;
}

std::span<const RegistryEntry> registryEntries() { return kEntries; }

// Letter case counts: "MenuPath" gives its row, "menuPath" gives null. The row belongs to the
// constant table, so the caller must not free it.
const RegistryEntry* findRegistryEntry(std::string_view className)
{
    const auto* end = std::end(kEntries);
    const auto* it = std::find_if(std::begin(kEntries), end,
                                  [&](const RegistryEntry& e) { return e.className == className; });
    return it == end ? nullptr : it;
}

}  // namespace plexar
