/*
 * Selects the charts of a module or of a module group with a query over chart_header, then reads
 * the rows of the charts found. selectModuleCharts checks the request and picks one of two
 * queries, a set group type winning over a module code. loadModuleCharts builds on it and resolves
 * a chart's menu path before reading its rows, because the read needs that path. Failures travel
 * upwards as Error results, while an incomplete request gives an empty list.
 */
#include "output/module_charts.h"

#include "definition/entity_definition.h"
#include "definition/local_data_repository.h"
#include "definition/module_group_integrator.h"
#include "search/search_parts.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// A flag column counts as set when it holds 1 or the text "true".
std::string isSet(std::string_view column)
{
    // The column goes into the SQL text itself and is not bound, so it must be a fixed column
    // name, never request data.
    return "(" + std::string(column) + " = 1 OR " + std::string(column) + " = 'true')";
}

Result<std::vector<ChartHeader>> moduleViewCharts(const LocalDataRepository& local, const std::string& applicationCode,
                                                  const std::string& moduleCode)
{
    // A chart with show_in_all_navigators = 1 meets both bracketed conditions by itself, so it is
    // listed for module B even when its module is A and show_in_navigator is 0.
    const std::string sql = "SELECT * FROM chart_header WHERE application_code = ? AND (module_name = ? OR " +
                            isSet("show_in_all_navigators") + ") AND (" + isSet("show_in_navigator") + " OR " +
                            isSet("show_in_all_navigators") + ") ORDER BY sequence DESC";
    return local.getRecordsAsObjectsFromSQL<ChartHeader>(sql, {applicationCode, moduleCode});
}

Result<std::vector<ChartHeader>> groupViewCharts(const LocalDataRepository& local, const std::string& applicationCode,
                                                 ModuleGroupType groupType, const std::string& backEndType)
{
    // The inner joins drop a chart whose module has no group assignment, even one shown in all
    // dashboards. Selecting chart_header.* keeps the columns of the joined tables out of the
    // records.
    const std::string sql =
        "SELECT chart_header.* FROM chart_header"
        " JOIN module_group_assignment ON module_group_assignment.module_code = chart_header.module_name"
        " JOIN module_group ON module_group.id = module_group_assignment.module_group_id"
        " WHERE chart_header.application_code = ? AND (module_group.module_group_type = ? OR " +
        isSet("chart_header.show_in_all_dashboards") + ") AND module_group.type = ? AND (" +
        isSet("chart_header.show_in_dashboard") + " OR " + isSet("chart_header.show_in_all_dashboards") +
        ") ORDER BY chart_header.sequence DESC";
    // The values must stay in the order of the question marks: application, group type, back-end
    // type.
    return local.getRecordsAsObjectsFromSQL<ChartHeader>(
        sql, {applicationCode, ModuleGroupIntegrator::getModuleGroupTypeAsString(groupType), backEndType});
}

}  // namespace

Result<std::vector<ChartHeader>> selectModuleCharts(const LocalDataRepository& local, const ModuleChartsRequest& request)
{
    if (!StringExtension::isNotNull(request.moduleCode) && !request.groupType)
        return std::vector<ChartHeader>{};
    if (!request.instance || !request.instance->applicationCode)
        return std::vector<ChartHeader>{};
    const std::string& applicationCode = *request.instance->applicationCode;
    // Without a group type the first check has already required a module code, so it can be
    // dereferenced here.
    if (!request.groupType)
        return moduleViewCharts(local, applicationCode, *request.moduleCode);
    return groupViewCharts(local, applicationCode, *request.groupType,
                           EntityDefinition::getEntityTypeAsString(request.instance->type).value_or(""));
}

Result<std::vector<ChartHeaderWithData>> loadModuleCharts(const SearchParts& parts, const ModuleChartsRequest& request)
{
    const LocalDataRepository local = parts.localTables();
    auto headers = selectModuleCharts(local, request);
    if (!headers)
        return Error{headers.error()};
    std::vector<ChartHeaderWithData> charts;
    for (ChartHeader& header : *headers) {
        auto menuPath = chartMenuPathOf(local, header);
        if (!menuPath)
            return Error{menuPath.error()};
        // The outer result tells whether the lookup worked, the inner optional whether a path was
        // found; a missing path skips this chart and keeps the others.
        if (!*menuPath)
            continue;
        Result<ChartRows> read = readChartRows(parts, **menuPath, header, request.instance);
        if (!read)
            return Error{read.error()};
        // The header and the menu path are moved from here, so this must stay after readChartRows,
        // which uses both. An errorMessage that comes with a successful read is handed on with the
        // chart instead of ending the load.
        charts.push_back({std::move(header), std::move(read->rows), std::move(**menuPath), std::move(read->errorMessage)});
    }
    return charts;
}

Result<> hideModuleChart(const LocalDataRepository& local, ChartHeader chartHeader)
{
    // The flags change on the by-value parameter, so the caller's header keeps its old ones.
    chartHeader.showInDashboard = 0;
    chartHeader.showInNavigator = 0;
    auto saved = local.save(chartHeader);
    if (!saved)
        return Error{saved.error()};
    return {};
}

}  // namespace plexar
