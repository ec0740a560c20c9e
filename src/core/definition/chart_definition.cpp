/*
 * Ties the columns of a stored chart definition to the members that hold them. The pairs in
 * kFields form a layout, which is published as ChartDefinition::kLayout; a member without a pair
 * there is not part of the layout.
 */
#include "definition/chart_definition.h"

#include "definition/record_layout.h"

namespace plexar {
namespace chart_definition_layout {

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

constexpr RecordLayout<ChartDefinition> kLayout{kFields, TableDescription::none};

}  // namespace chart_definition_layout

const RecordLayout<ChartDefinition> ChartDefinition::kLayout = chart_definition_layout::kLayout;
// Instantiated in this file because record_layout.h is included here and not in the type's own
// header.
template struct TableRecord<ChartDefinition>;

}  // namespace plexar
