#pragma once
// User dashboards: the tab pages a dashboard shows, the entries of the list of all
// dashboards, and the administration forms of the user_dashboard and dashboard_tab
// tables. Runs on the core worker.
#include <optional>
#include <string>
#include <vector>

#include "definition/admin_form_fields.h"
#include "definition/app_instance.h"
#include "definition/tab_header.h"
#include "definition/user_dashboard.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class LoginState;

// The tab codes a dashboard names in tab1 … tab8, in column order, each code once.
std::vector<std::string> dashboardTabCodes(const UserDashboard& dashboard);

// The dashboard's tab pages in the order of its tab columns (rows sharing a code in the
// store's order); none when it names no code.
Result<std::vector<TabHeader>> dashboardTabHeaders(const LocalDataRepository& data, const UserDashboard& dashboard);

// One entry of the list of all dashboards: the default dashboard of a loaded instance, or
// a user dashboard with the loaded instance of its instance code.
struct DashboardListEntry {
    std::string title;
    std::optional<std::string> icon;  // a Material Design icon name; none draws no icon
    std::string pathText;             // "default_<instance code>" or "user_dashboard"
    std::optional<AppInstance> instance;
    std::optional<UserDashboard> userDashboard;  // none for a default dashboard
};

struct DashboardList {
    std::vector<DashboardListEntry> entries;
    bool noUserDashboards = false;  // the list ends with the "No menus found " card
};

inline constexpr const char* kNoDashboardMenusFound = "No menus found ";

// The default dashboards of the session's loaded instances, then the stored user dashboards.
Result<DashboardList> getAllDashboards(const LoginState& logins, const LocalDataRepository& data);

struct UserDashboardService {
    // 19 fields: dashboard_name required, id read-only, tab1 … tab8 labelled with their
    // column names and offering the tab pages by code, icon offering the icon names.
    static Result<FormFields> getEntityDefinitionFormFields(const LocalDataRepository& data);
};

struct DashboardTabService {
    // 8 fields: tab_name required; id, tab_code and tab_content read-only; icon offering
    // the icon names.
    static Result<FormFields> getEntityDefinitionFormFields();
};

}  // namespace plexar
