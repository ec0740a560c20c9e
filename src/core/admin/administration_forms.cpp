#include "admin/administration_forms.h"

#include <utility>

#include "admin/configuration_form_services.h"
#include "admin/menu_form_field_service.h"
#include "admin/navigation_group_service.h"
#include "admin/qorvane_application_service.h"
#include "backend/rest_type_service.h"
#include "definition/menu_path_service.h"
#include "session/current_session.h"
#include "session/session.h"

namespace plexar {
namespace {

struct TableForm {
    std::string_view table;
    Result<FormFields> (*build)();
};

constexpr TableForm kTableForms[] = {
    {"user_dashboard", &UserDashboardService::getEntityDefinitionFormFields},
    {"dashboard_tab", &DashboardTabService::getEntityDefinitionFormFields},
    {"saved_search_result", &SavedSearchResultService::getEntityDefinitionFormFields},
    {"chart_definition", &ChartDefinitionService::getEntityDefinitionFormFields},
    {"menu_path", [] { return MenuPathService::getEntityDefinitionFormFields(currentSession().logins); }},
    {"menu_form_field", &MenuFormFieldService::getEntityDefinitionFormFields},
    {"app_default", &AppDefaultService::getEntityDefinitionFormFields},
    {"rest_type", &RestTypeService::getEntityDefinitionFormFields},
    {"menu_form_field_v", &MenuFormFieldVService::getEntityDefinitionFormFields},
    {"navigation_group", &NavigationGroupService::getEntityDefinitionFormFields},
    {"app_instance", &AppInstanceService::getEntityDefinitionFormFields},
    {"report_definition", &ReportDefinitionService::getEntityDefinitionFormFields},
    {"report_header", &ReportHeaderService::getEntityDefinitionFormFields},
    {"report_line", &ReportLineService::getEntityDefinitionFormFields},
    {"qorvane_application", &QorvaneApplicationService::getEntityDefinitionFormFields},
    {"chart_header", &ChartHeaderService::getEntityDefinitionFormFields},
    {"chart_field", &ChartFieldService::getEntityDefinitionFormFields},
    {"module_group", &ModuleGroupService::getEntityDefinitionFormFields},
    {"module_group_assignment", &ModuleGroupAssignmentService::getEntityDefinitionFormFields},
    {"message_box", &MessageBoxService::getEntityDefinitionFormFields},
    {"tab_header", &TabHeaderService::getEntityDefinitionFormFields},
    {"tab_line", &TabLineService::getEntityDefinitionFormFields},
};

}  // namespace

Result<std::optional<FormFields>> administrationFormFields(std::string_view tableName)
{
    for (const TableForm& form : kTableForms) {
        if (form.table != tableName)
            continue;
        auto fields = form.build();
        if (!fields)
            return Error{fields.error()};
        return std::optional<FormFields>(std::move(*fields));
    }
    return std::optional<FormFields>();
}

}  // namespace plexar
