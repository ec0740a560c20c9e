/*
 * Reads a chart_field row from a JSON map into a record, using one table of column and member
 * pairs for both the reading and the column list.
 */
#include "output/chart_field.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = ChartField;

// Feeds columnNames() and fromMap() alike, so a column left out here is neither listed nor read.
constexpr std::array<RecordField<R>, 6> kFields = {{
    {"id", &R::id},
    {"chart_definition_id", &R::chartDefinitionId},
    {"field_name", &R::fieldName},
    {"field_type", &R::fieldType},
    {"description", &R::description},
    {"icon", &R::icon},
}};

}  // namespace

ChartField::ChartField()
{
    entityColumnNames = columnNames();
    requiredColumnNames = {"id", "chart_definition_id", "field_name", "field_type"};
}

const std::vector<std::string>& ChartField::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

ChartField ChartField::fromMap(const Json& map)
{
    ChartField record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

}  // namespace plexar
