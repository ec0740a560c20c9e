/*
 * Ties each chart column to its member in one table, which serves both the column list and the
 * reading of a JSON record, so the two cannot drift apart.
 */
#include "output/chart_definition.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = ChartDefinition;

// The count is part of the type: an eleventh entry does not compile until the 10 is raised.
constexpr std::array<RecordField<R>, 10> kFields = {{
    {"id", &R::id},
    {"chart_name", &R::chartName},
    {"chart_code", &R::chartCode},
    {"chart_type", &R::chartType},
    {"default_query_code", &R::defaultQueryCode},
    {"icon", &R::icon},
    {"description", &R::description},
    {"chart_data", &R::chartData},
    {"module_api", &R::moduleApi},
    {"path_url", &R::pathUrl},
}};

}  // namespace

const std::vector<std::string>& ChartDefinition::columnNames()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

ChartDefinition ChartDefinition::fromMap(const Json& map)
{
    ChartDefinition record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

}  // namespace plexar
