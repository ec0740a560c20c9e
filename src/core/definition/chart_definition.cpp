#include "definition/chart_definition.h"

#include "definition/record_layout.h"

namespace plexar {
namespace {

constexpr RecordField<ChartDefinition> kFields[] = {
    {"id", &ChartDefinition::id},
    {"chart_name", &ChartDefinition::chartName},
    {"chart_code", &ChartDefinition::chartCode},
    {"chart_type", &ChartDefinition::chartType},
    {"default_query_code", &ChartDefinition::defaultQueryCode},
    {"icon", &ChartDefinition::icon},
    {"description", &ChartDefinition::description},
    {"chart_data", &ChartDefinition::chartData},
    {"module_api", &ChartDefinition::moduleApi},
    {"path_url", &ChartDefinition::pathUrl},
};

}  // namespace

const RecordLayout<ChartDefinition> ChartDefinition::kLayout{kFields, TableDescription::none};
template struct TableRecord<ChartDefinition>;

}  // namespace plexar
