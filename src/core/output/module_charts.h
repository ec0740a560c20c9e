#pragma once
// The charts a module or a module group shows on its dashboard, each with the rows read
// for it, and hiding one of them from there.
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "output/chart_header_integrator.h"
#include "util/enums.h"

namespace plexar {

struct ModuleChartsRequest {
    std::optional<std::string> moduleCode{};
    std::optional<AppInstance> instance{};
    std::optional<ModuleGroupType> groupType{};  // set: the charts of the group's dashboards
};

// The charts selected for the request, highest sequence first. Without a group type:
// the instance application's charts of the module, or shown in all navigators, that are
// shown in a navigator. With one: the application's charts of every module assigned to a
// group of that type (or to any group, for charts shown in all dashboards) whose type is
// the instance's back-end type, that are shown on a dashboard; once per such assignment.
// None without a module code or group type, or without an instance application code.
Result<std::vector<ChartHeader>> selectModuleCharts(const LocalDataRepository& local, const ModuleChartsRequest& request);

// The selected charts with their rows, leaving out those whose menu path cannot be found;
// an error when a read fails.
Result<std::vector<ChartHeaderWithData>> loadModuleCharts(const SearchParts& parts, const ModuleChartsRequest& request);

// Keeps the chart off every dashboard and navigator: both show flags saved as 0.
Result<> hideModuleChart(const LocalDataRepository& local, ChartHeader chartHeader);

}  // namespace plexar
