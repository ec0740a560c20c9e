#include "definition/dashboard_tab.h"

#include "definition/record_layout.h"

namespace plexar {
namespace {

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

}  // namespace

const RecordLayout<DashboardTab> DashboardTab::kLayout{kFields, TableDescription::tableName};
template struct TableRecord<DashboardTab>;

}  // namespace plexar
