/*
 * Ties the report definition record to its columns through one table, used both for the column
 * list and for reading a record from a map.
 */
#include "output/report_definition.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = ReportDefinition;

constexpr std::array<RecordField<R>, 9> kFields = {{
    {"id", &R::id},
    {"report_name", &R::reportName},
    {"report_code", &R::reportCode},
    {"sequence", &R::sequence},
    {"icon", &R::icon},
    {"description", &R::description},
    {"report_sources", &R::reportSources},
    {"report_fields", &R::reportFields},
    {"report_clauses", &R::reportClauses},
}};

}  // namespace

ReportDefinition::ReportDefinition()
{
    entityTableName = std::string(kTableName);
    entityColumnNames = columnNames();
}

const std::vector<std::string>& ReportDefinition::columnNames()
{
    // Built once on the first call; later calls share the same list.
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

ReportDefinition ReportDefinition::fromMap(const Json& map)
{
    ReportDefinition record;
    readRecordFields<R>(record, map, kFields);
    // Checked after the read, so the default fills only a sequence the map did not supply. A
    // record that is merely constructed does not pass through this step.
    if (!record.sequence)
        record.sequence = kDefaultSequence;
    return record;
}

}  // namespace plexar
