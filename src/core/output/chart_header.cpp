/*
 * Converts a chart_header row between its JSON map and the record. The plain columns go through
 * one shared field table, while the chart type is an enum that needs its own conversion in each
 * direction. The column list puts that type back among the table's columns, and writing walks the
 * same list, so a new plain column needs only a new table entry.
 */
#include "output/chart_header.h"

#include <array>

#include "definition/record_fields.h"
#include "util/common_utils.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using R = ChartHeader;

constexpr std::string_view kChartTypeColumn = "chart_type";
// Counted from 0: id, chart_name and chart_code take 0 to 2, so chart_type goes in front of
// chart_data. A column added before it in kFields has to raise this number.
constexpr std::size_t kChartTypePosition = 3;

// Every column but chart_type, which is read and written by hand.
constexpr std::array<RecordField<R>, 21> kFields = {{
    {"id", &R::id},
    {"chart_name", &R::chartName},
    {"chart_code", &R::chartCode},
    {"chart_data", &R::chartData},
    {"default_query_code", &R::defaultQueryCode},
    {"path_url", &R::pathUrl},
    {"path_code", &R::pathCode},
    {"description", &R::description},
    {"icon", &R::icon},
    {"application_code", &R::applicationCode},
    {"module_name", &R::moduleName},
    {"module_api", &R::moduleApi},
    {"width", &R::width},
    {"height", &R::height},
    {"show_in_dashboard", &R::showInDashboard},
    {"show_in_navigator", &R::showInNavigator},
    {"sequence", &R::sequence},
    {"rest_data_key", &R::restDataKey},
    {"type", &R::type},
    {"show_in_all_dashboards", &R::showInAllDashboards},
    {"show_in_all_navigators", &R::showInAllNavigators},
}};

}  // namespace

ChartHeader::ChartHeader()
{
    entityTableName = std::string(kTableName);
    entityColumnNames = columnNames();
    checkBoxColumnNames = {"show_in_dashboard", "show_in_all_dashboards", "show_in_all_navigators"};
    requiredColumnNames = {"id", "chart_name", "chart_code", "chart_type"};
}

const std::vector<std::string>& ChartHeader::columnNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> columns = recordColumnNames<R>(kFields);
        columns.emplace(columns.begin() + kChartTypePosition, kChartTypeColumn);
        return columns;
    }();
    return names;
}

ChartHeader ChartHeader::fromMap(const Json& map)
{
    ChartHeader record;
    readRecordFields<R>(record, map, kFields);
    if (!map.is_object())
        return record;
    auto typeValue = map.find(kChartTypeColumn);
    // Only an absent chart_type lets chartType be tried; one that is present with a null value
    // still wins.
    if (typeValue == map.end())
        typeValue = map.find("chartType");
    if (typeValue != map.end())
        record.chartType = CommonUtils::getChartTypeFromString(textForm(*typeValue));
    return record;
}

Json ChartHeader::toMapFromEntity() const
{
    // Built from kFields, so it holds no chart_type; the choice in the loop keeps that key from
    // being looked up in it.
    const Json plain = writeRecordFields<R>(*this, kFields);
    Json row = Json::object();
    for (const std::string& column : columnNames())
        row[column] = column == kChartTypeColumn ? Json(CommonUtils::getChartTypeAsString(chartType))
                                                 : plain[column];
    // Has to follow the loop, which has already set id from the plain value.
    row["id"] = id.value_or(-1);
    return row;
}

}  // namespace plexar
