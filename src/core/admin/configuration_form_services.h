#pragma once
// The administration form services of the configuration tables whose forms need
// nothing beyond their record's column lists.
#include "admin/record_form_service.h"
#include "dashboard/user_dashboard_service.h"
#include "definition/app_default.h"
#include "definition/chart_definition.h"
#include "definition/chart_field.h"
#include "definition/chart_header.h"
#include "definition/dashboard_tab.h"
#include "definition/menu_form_field_v.h"
#include "definition/message_box.h"
#include "definition/module_group.h"
#include "definition/module_group_assignment.h"
#include "definition/report_definition.h"
#include "definition/report_header.h"
#include "definition/report_line.h"
#include "definition/rest_type.h"
#include "definition/saved_search_result.h"
#include "definition/tab_header.h"
#include "definition/tab_line.h"
#include "definition/user_dashboard.h"
#include "output/chart_definition_service.h"
#include "output/report_form_services.h"

namespace plexar {

using AppDefaultService = RecordFormService<AppDefault>;
using ModuleGroupService = RecordFormService<ModuleGroup>;
using ModuleGroupAssignmentService = RecordFormService<ModuleGroupAssignment>;
using MenuFormFieldVService = RecordFormService<MenuFormFieldV>;
using RestTypeService = RecordFormService<RestType>;

using SavedSearchResultService = RecordFormService<SavedSearchResult>;

using MessageBoxService = RecordFormService<MessageBox>;
using TabHeaderService = RecordFormService<TabHeader>;
using TabLineService = RecordFormService<TabLine>;

using ChartHeaderService = RecordFormService<ChartHeader>;
using ChartFieldService = RecordFormService<ChartField>;
using ReportHeaderService = RecordFormService<ReportHeader>;

}  // namespace plexar
