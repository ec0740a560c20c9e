/*
 * Pairs the columns of a dashboard tab with their members and publishes the result as
 * DashboardTab::kLayout.
 */
#include "definition/dashboard_tab.h"

#include "definition/record_layout.h"

namespace plexar {
namespace dashboard_tab_layout {

// The text on the left is the column's name, so renaming a member leaves the stored rows readable,
// while renaming a column does not.
constexpr RecordField<DashboardTab> kFields[] = {
    {"id", &DashboardTab::id},
    {"tab_name", &DashboardTab::tabName},
    {"tab_code", &DashboardTab::tabCode},
    {"description", &DashboardTab::description},
    {"sequence", &DashboardTab::sequence},
    {"content_type", &DashboardTab::contentType},
    {"icon", &DashboardTab::icon},
    {"tab_content", &DashboardTab::tabContent},
};

constexpr RecordLayout<DashboardTab> kLayout{kFields, TableDescription::tableName};

}  // namespace dashboard_tab_layout

const RecordLayout<DashboardTab> DashboardTab::kLayout = dashboard_tab_layout::kLayout;
template struct TableRecord<DashboardTab>;

}  // namespace plexar
