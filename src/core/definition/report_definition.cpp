/*
 * Binds the columns of a report definition to its members and compiles the record base for it;
 * reading a map goes through that base and then fills in the sequence.
 */
#include "definition/report_definition.h"

#include "definition/record_layout.h"

namespace plexar {
namespace report_definition_layout {

using R = ReportDefinition;

constexpr RecordField<R> kFields[] = {
    {"id", &R::id},
    {"report_name", &R::reportName},
    {"report_code", &R::reportCode},
    {"sequence", &R::sequence},
    {"icon", &R::icon},
    {"description", &R::description},
    {"report_sources", &R::reportSources},
    {"report_fields", &R::reportFields},
    {"report_clauses", &R::reportClauses},
};

constexpr RecordLayout<ReportDefinition> kLayout{kFields, TableDescription::tableNameAndColumns};

}  // namespace report_definition_layout

const RecordLayout<ReportDefinition> ReportDefinition::kLayout = report_definition_layout::kLayout;
template struct TableRecord<ReportDefinition>;

ReportDefinition ReportDefinition::fromMap(const Json& map)
{
    // The qualified call reaches the base's reading; a plain fromMap would call this function
    // again.
    ReportDefinition record = TableRecord::fromMap(map);
    // Only an absent sequence becomes 10; a stored 0 is a value and stays 0.
    if (!record.sequence)
        record.sequence = kDefaultSequence;
    return record;
}

}  // namespace plexar
