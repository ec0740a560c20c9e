/*
 * Finds the row for a table name in a constant table and calls the function stored there to build
 * the form. The services take different arguments, so three small templates wrap them into one
 * function signature, and each row names the wrapper that fits its service. The lookup keeps no
 * state and builds the fields anew on each call.
 */
#include "admin/administration_forms.h"

#include <utility>

#include "admin/app_instance_service.h"
#include "admin/configuration_form_services.h"
#include "admin/menu_form_field_service.h"
#include "admin/menu_path_service.h"
#include "admin/navigation_group_service.h"
#include "admin/qorvane_application_service.h"
#include "definition/local_data_repository.h"
#include "session/login_state.h"

namespace plexar {
namespace {

// One row: the exact table name and the function that builds its form. Names are views of string
// literals, which live as long as the program.
struct TableForm {
    std::string_view table;
    Result<FormFields> (*build)(LoginState&, const LocalDataRepository&);
};

// For a service whose form needs no stored data; both arguments are accepted only to fit the
// common signature, and ignored.
template <class Service>
Result<FormFields> fieldsOf(LoginState&, const LocalDataRepository&)
{
    return Service::getEntityDefinitionFormFields();
}

// A form that offers choices read from the stored records.
template <class Service>
Result<FormFields> storedChoicesFieldsOf(LoginState&, const LocalDataRepository& localTables)
{
    return Service::getEntityDefinitionFormFields(localTables);
}

// A form that offers choices read in the session: its stored records, the instance codes
// of the logged-in back-ends.
template <class Service>
Result<FormFields> sessionFieldsOf(LoginState& logins, const LocalDataRepository& localTables)
{
    return Service::getEntityDefinitionFormFields(logins, localTables);
}

// A new form needs a row here. Its wrapper must match the arguments the service takes, or the row
// does not compile.
constexpr TableForm kTableForms[] = {
    {"user_dashboard", &storedChoicesFieldsOf<UserDashboardService>},
    {"dashboard_tab", &fieldsOf<DashboardTabService>},
    {"saved_search_result", &fieldsOf<SavedSearchResultService>},
    {"chart_definition", &storedChoicesFieldsOf<ChartDefinitionService>},
    {"menu_path", &sessionFieldsOf<MenuPathService>},
    {"menu_form_field", &fieldsOf<MenuFormFieldService>},
    {"app_default", &fieldsOf<AppDefaultService>},
    {"rest_type", &fieldsOf<RestTypeService>},
    {"menu_form_field_v", &fieldsOf<MenuFormFieldVService>},
    {"navigation_group", &fieldsOf<NavigationGroupService>},
    {"app_instance", &storedChoicesFieldsOf<AppInstanceService>},
    {"report_definition", &fieldsOf<ReportDefinitionService>},
    {"report_header", &fieldsOf<ReportHeaderService>},
    {"report_line", &fieldsOf<ReportLineService>},
    {"qorvane_application", &fieldsOf<QorvaneApplicationService>},
    {"chart_header", &fieldsOf<ChartHeaderService>},
    {"chart_field", &fieldsOf<ChartFieldService>},
    {"module_group", &fieldsOf<ModuleGroupService>},
    {"module_group_assignment", &fieldsOf<ModuleGroupAssignmentService>},
    {"message_box", &fieldsOf<MessageBoxService>},
    {"tab_header", &fieldsOf<TabHeaderService>},
    {"tab_line", &fieldsOf<TabLineService>},
};

}  // namespace

// There are three outcomes: an error when the service fails, a filled optional when the form is
// built, and an empty optional when no row matches.
Result<std::optional<FormFields>> administrationFormFields(LoginState& logins, const LocalDataRepository& localTables,
                                                           std::string_view tableName)
{
    for (const TableForm& form : kTableForms) {
        // The comparison is case-sensitive: "menu_path" finds its row, "Menu_Path" does not.
        if (form.table != tableName)
            continue;
        auto fields = form.build(logins, localTables);
        if (!fields)
            return Error{fields.error()};
        return std::optional<FormFields>(std::move(*fields));
    }
    // An unknown table is a success without fields, so callers must test the optional as well as
    // the result.
    return std::optional<FormFields>();
}

}  // namespace plexar
