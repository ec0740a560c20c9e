#pragma once
// The administration form services of the configuration tables whose forms need
// nothing beyond their record's column lists.
#include "admin/record_form_service.h"
#include "dashboard/dashboard_tab.h"
#include "dashboard/message_box.h"
#include "dashboard/tab_header.h"
#include "dashboard/tab_line.h"
#include "dashboard/user_dashboard.h"
#include "dashboard/user_dashboard_service.h"
#include "definition/app_default.h"
#include "definition/app_instance.h"
#include "definition/menu_form_field_v.h"
#include "definition/module_group.h"
#include "definition/module_group_assignment.h"
#include "output/chart_definition.h"
#include "output/chart_definition_service.h"
#include "output/chart_field.h"
#include "output/chart_header.h"
#include "output/report_definition.h"
#include "output/report_form_services.h"
#include "output/report_header.h"
#include "output/report_line.h"
#include "search/saved_search_result.h"

namespace plexar {

using AppInstanceService = RecordFormService<AppInstance>;
using AppDefaultService = RecordFormService<AppDefault>;
using ModuleGroupService = RecordFormService<ModuleGroup>;
using ModuleGroupAssignmentService = RecordFormService<ModuleGroupAssignment>;
using MenuFormFieldVService = RecordFormService<MenuFormFieldV>;

using SavedSearchResultService = RecordFormService<SavedSearchResult>;

using MessageBoxService = RecordFormService<MessageBox>;
using TabHeaderService = RecordFormService<TabHeader>;
using TabLineService = RecordFormService<TabLine>;

using ChartHeaderService = RecordFormService<ChartHeader>;
using ChartFieldService = RecordFormService<ChartField>;
using ReportHeaderService = RecordFormService<ReportHeader>;

}  // namespace plexar
