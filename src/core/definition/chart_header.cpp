/*
 * Maps chart header rows to their members and back. Most columns are tied straight to a member,
 * but the chart type goes through text in both directions: chartTypeText supplies it for writing,
 * and fromMap parses it after the inherited read has dealt with the other columns.
 */
#include "definition/chart_header.h"

#include "definition/record_layout.h"
#include "util/common_utils.h"
#include "util/value_text.h"

namespace plexar {
namespace chart_header_layout {

using R = ChartHeader;

// chart_type is read by hand, and written as the type's name ("HorizontalBar" when none).
std::optional<RowValue> chartTypeText(const ChartHeader& header)
{
    return CommonUtils::getChartTypeAsString(header.chartType);
}

constexpr RecordField<R> kFields[] = {
    {"id", &R::id},
    {"chart_name", &R::chartName},
    {"chart_code", &R::chartCode},
    {"chart_type", &chartTypeText},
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
};
constexpr std::string_view kCheckBoxColumns[] = {"show_in_dashboard", "show_in_all_dashboards", "show_in_all_navigators"};
constexpr std::string_view kRequiredColumns[] = {"id", "chart_name", "chart_code", "chart_type"};

constexpr RecordLayout<ChartHeader> kLayout{
    kFields, TableDescription::tableNameAndColumns, kCheckBoxColumns, {}, kRequiredColumns};

}  // namespace chart_header_layout

const RecordLayout<ChartHeader> ChartHeader::kLayout = chart_header_layout::kLayout;
template struct TableRecord<ChartHeader>;
template struct SavedTableRecord<ChartHeader>;

ChartHeader ChartHeader::fromMap(const Json& map)
{
    // The qualified name calls the inherited read; a bare fromMap would call this method again
    // without end.
    ChartHeader record = TableRecord::fromMap(map);
    // Anything but an object has no keys to look up, so the type stays empty.
    if (!map.is_object())
        return record;
    // The first key present decides, even when its value is null: a null chart_type still keeps
    // chartType from being looked at.
    auto typeValue = map.find("chart_type");
    if (typeValue == map.end())
        typeValue = map.find("chartType");
    if (typeValue != map.end())
        record.chartType = CommonUtils::getChartTypeFromString(textForm(*typeValue));
    return record;
}

}  // namespace plexar
