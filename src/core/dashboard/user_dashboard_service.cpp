/*
 * Turns stored dashboards and the session's loaded instances into list entries, tab pages and
 * administration forms. The list starts with one default entry per loaded instance and continues
 * with the stored rows, each joined to an instance by code. Tab pages are found in two steps: the
 * tab columns are reduced to distinct codes, then one query fetches the matching headers, which
 * are put back in code order. Store errors are passed on to the caller unchanged, and nothing is
 * kept between calls.
 */
#include "dashboard/user_dashboard_service.h"

#include <algorithm>

#include "definition/dashboard_tab.h"
#include "definition/icon_name_map.h"
#include "definition/local_data_repository.h"
#include "session/login_state.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

bool knownIcon(const std::optional<std::string>& name)
{
    return name && iconNameMap().contains(*name);
}

// Only a missing icon falls back to "dashboard". A name that is set but absent from the icon map
// gives no icon, unlike the default dashboards, where an unknown name also becomes "dashboard".
std::optional<std::string> userDashboardIcon(const UserDashboard& dashboard)
{
    const std::string name = StringExtension::isNotNull(dashboard.icon) ? *dashboard.icon : "dashboard";
    return knownIcon(name) ? std::optional(name) : std::nullopt;
}

std::optional<AppInstance> loadedInstanceOfCode(const LoginState& logins, const std::optional<std::string>& instanceCode)
{
    // The code is checked first because two empty optionals compare equal: without this, a
    // dashboard with no instance code would match the first instance that has none either.
    if (!instanceCode || !logins.loadedAppInstanceList())
        return std::nullopt;
    for (const AppInstance& instance : *logins.loadedAppInstanceList()) {
        if (instance.instanceCode == instanceCode)
            return instance;
    }
    return std::nullopt;
}

void addDefaultDashboards(const LoginState& logins, std::vector<DashboardListEntry>& entries)
{
    if (!logins.loadedAppInstanceList())
        return;
    // Code "erp1" with name "Sales" gives the title "Default Sales" and the path "default_erp1". A
    // missing name or code puts the word "null" in its place.
    for (const AppInstance& instance : *logins.loadedAppInstanceList())
        entries.push_back({.title = "Default " + instance.instanceName.value_or("null"),
                           .icon = knownIcon(instance.icon) ? instance.icon : std::optional<std::string>("dashboard"),
                           .pathText = "default_" + instance.instanceCode.value_or("null"),
                           .instance = instance,
                           .userDashboard = std::nullopt});
}

// Tab code -> tab name of every tab page; a later row with the same code wins.
Result<Json> tabPageChoices(const LocalDataRepository& data)
{
    const auto headers = data.getAllRecordsAsObjects<TabHeader>();
    if (!headers)
        return Error{headers.error()};
    Json choices = Json::object();
    for (const TabHeader& header : *headers) {
        // Rows without a code cannot be chosen and are left out; a row without a name stays, with
        // a null label.
        if (header.tabCode)
            choices[*header.tabCode] = header.tabName ? Json(*header.tabName) : Json();
    }
    return choices;
}

bool isTabColumn(std::string_view column)
{
    // The length test comes first, so that reading the fourth character is valid: "tab1" and
    // "tab8" pass, "tab9" and "tab_name" do not.
    return column.size() == 4 && column.starts_with("tab") && column[3] >= '1' && column[3] <= '8';
}

}  // namespace

std::vector<std::string> dashboardTabCodes(const UserDashboard& dashboard)
{
    std::vector<std::string> codes;
    for (const auto* tab : {&dashboard.tab1, &dashboard.tab2, &dashboard.tab3, &dashboard.tab4, &dashboard.tab5,
                            &dashboard.tab6, &dashboard.tab7, &dashboard.tab8}) {
        // With tab1 = "A", tab2 = "B" and tab3 = "A" the result is A, B. Since dashboardTabHeaders
        // loops over these codes, a repeated one would add its headers twice.
        if (StringExtension::isNotNull(*tab) && std::find(codes.begin(), codes.end(), **tab) == codes.end())
            codes.push_back(**tab);
    }
    return codes;
}

Result<std::vector<TabHeader>> dashboardTabHeaders(const LocalDataRepository& data, const UserDashboard& dashboard)
{
    const std::vector<std::string> codes = dashboardTabCodes(dashboard);
    // Leaving here ensures that the IN list below holds at least one placeholder.
    if (codes.empty())
        return std::vector<TabHeader>{};
    std::string sql = "SELECT * FROM tab_header WHERE tab_code IN (";
    std::vector<Json> args;
    for (const std::string& code : codes) {
        // Must run before the code is added to args, as the empty list marks the first
        // placeholder: three codes give "IN (?, ?, ?)". The codes themselves are bound as
        // arguments and never become part of the SQL text.
        sql += args.empty() ? "?" : ", ?";
        args.emplace_back(code);
    }
    sql += ")";
    const auto found = data.getRecordsAsObjectsFromSQL<TabHeader>(sql, args);
    if (!found)
        return Error{found.error()};
    std::vector<TabHeader> ordered;
    // The query has no ORDER BY, so the outer loop over the codes sets the page order. A code
    // without a stored header adds nothing.
    for (const std::string& code : codes) {
        for (const TabHeader& header : *found) {
            if (header.tabCode == code)
                ordered.push_back(header);
        }
    }
    return ordered;
}

Result<DashboardList> getAllDashboards(const LoginState& logins, const LocalDataRepository& data)
{
    const auto dashboards = data.getAllRecordsAsObjects<UserDashboard>();
    if (!dashboards)
        return Error{dashboards.error()};
    DashboardList list;
    addDefaultDashboards(logins, list.entries);
    for (const UserDashboard& dashboard : *dashboards)
        list.entries.push_back({.title = dashboard.dashboardName.value_or(""),
                                .icon = userDashboardIcon(dashboard),
                                .pathText = "user_dashboard",
                                .instance = loadedInstanceOfCode(logins, dashboard.instanceCode),
                                .userDashboard = dashboard});
    // Looks at the stored rows alone, so it can be true while the list still holds default
    // entries.
    list.noUserDashboards = dashboards->empty();
    return list;
}

Result<FormFields> UserDashboardService::getEntityDefinitionFormFields(const LocalDataRepository& data)
{
    const auto choices = tabPageChoices(data);
    if (!choices)
        return Error{choices.error()};
    // The choices are captured by reference, which holds because guardedForm runs the builder
    // before it returns; each tab field then takes its own copy.
    return guardedForm([&tabPages = *choices] {
        FormFields fields = markedFormFields(UserDashboard::columnNames(), "dashboard_name", {"id"});
        for (MenuFormField& field : fields) {
            if (!isTabColumn(field.name))
                continue;
            field.label = field.name;
            field.description = field.name;
            field.selectList = tabPages;
        }
        return fields;
    });
}

Result<FormFields> DashboardTabService::getEntityDefinitionFormFields()
{
    return guardedForm(
        [] { return markedFormFields(DashboardTab::columnNames(), "tab_name", {"id", "tab_code", "tab_content"}); });
}

}  // namespace plexar
