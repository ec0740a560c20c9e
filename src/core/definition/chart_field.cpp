/*
 * Describes the six columns of a chart field row, four of them required, and publishes them as
 * ChartField::kLayout.
 */
#include "definition/chart_field.h"

#include "definition/record_layout.h"

namespace plexar {
namespace chart_field_layout {

constexpr RecordField<ChartField> kFields[] = {
    {"id", &ChartField::id},
    {"chart_definition_id", &ChartField::chartDefinitionId},
    {"field_name", &ChartField::fieldName},
    {"field_type", &ChartField::fieldType},
    {"description", &ChartField::description},
    {"icon", &ChartField::icon},
};
// These names repeat entries of kFields as plain text, so renaming a column means changing both
// lists.
constexpr std::string_view kRequiredColumns[] = {"id", "chart_definition_id", "field_name", "field_type"};

constexpr RecordLayout<ChartField> kLayout{
    kFields, TableDescription::columnNames, {}, {}, kRequiredColumns};

}  // namespace chart_field_layout

const RecordLayout<ChartField> ChartField::kLayout = chart_field_layout::kLayout;
template struct TableRecord<ChartField>;

}  // namespace plexar
