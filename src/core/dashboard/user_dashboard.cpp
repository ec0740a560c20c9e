/*
 * Reads a dashboard row from JSON through one table that pairs each column name with the member
 * holding its value. The column list and the reader both walk that table, so a column added or
 * renamed there changes both together.
 */
#include "dashboard/user_dashboard.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = UserDashboard;

// The size must equal the number of rows: a larger one would leave empty entries at the end, a
// smaller one does not compile.
constexpr std::array<RecordField<R>, 19> kFields = {{
    {"id", &R::id},
    {"dashboard_name", &R::dashboardName},
    {"description", &R::description},
    {"sequence", &R::sequence},
    {"icon", &R::icon},
    {"application_code", &R::applicationCode},
    {"instance_code", &R::instanceCode},
    {"show_name_flag", &R::showNameFlag},
    {"show_description_flag", &R::showDescriptionFlag},
    {"show_search_flag", &R::showSearchFlag},
    {"show_default_after_login", &R::showDefaultAfterLogin},
    {"tab1", &R::tab1},
    {"tab2", &R::tab2},
    {"tab3", &R::tab3},
    {"tab4", &R::tab4},
    {"tab5", &R::tab5},
    {"tab6", &R::tab6},
    {"tab7", &R::tab7},
    {"tab8", &R::tab8},
}};

}  // namespace

const std::vector<std::string>& UserDashboard::columnNames()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

UserDashboard UserDashboard::fromMap(const Json& map)
{
    UserDashboard record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

}  // namespace plexar
