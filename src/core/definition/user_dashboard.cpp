/*
 * Ties the columns of the dashboard table to the members of UserDashboard and publishes the result
 * as the record's static layout. The explicit instantiation at the end then generates the shared
 * TableRecord members for this type here.
 */
#include "definition/user_dashboard.h"

#include "definition/record_layout.h"

namespace plexar {
namespace user_dashboard_layout {

// Each entry pairs a column name with a pointer to member, so a new struct member stays unknown to
// the layout until it is listed here.
constexpr RecordField<UserDashboard> kFields[] = {
    {"id", &UserDashboard::id},
    {"dashboard_name", &UserDashboard::dashboardName},
    {"description", &UserDashboard::description},
    {"sequence", &UserDashboard::sequence},
    {"icon", &UserDashboard::icon},
    {"application_code", &UserDashboard::applicationCode},
    {"instance_code", &UserDashboard::instanceCode},
    {"show_name_flag", &UserDashboard::showNameFlag},
    {"show_description_flag", &UserDashboard::showDescriptionFlag},
    {"show_search_flag", &UserDashboard::showSearchFlag},
    {"show_default_after_login", &UserDashboard::showDefaultAfterLogin},
    {"tab1", &UserDashboard::tab1},
    {"tab2", &UserDashboard::tab2},
    {"tab3", &UserDashboard::tab3},
    {"tab4", &UserDashboard::tab4},
    {"tab5", &UserDashboard::tab5},
    {"tab6", &UserDashboard::tab6},
    {"tab7", &UserDashboard::tab7},
    {"tab8", &UserDashboard::tab8},
};

constexpr RecordLayout<UserDashboard> kLayout{kFields, TableDescription::none};

}  // namespace user_dashboard_layout

const RecordLayout<UserDashboard> UserDashboard::kLayout = user_dashboard_layout::kLayout;
template struct TableRecord<UserDashboard>;

}  // namespace plexar
