/*
 * Ties the report line record to its columns through one table, and states which of them a form
 * requires or locks.
 */
#include "output/report_line.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = ReportLine;

constexpr std::array<RecordField<R>, 6> kFields = {{
    {"id", &R::id},
    {"report_header_id", &R::reportHeaderId},
    {"line_entity_type", &R::lineEntityType},
    {"line_entity_code", &R::lineEntityCode},
    {"description", &R::description},
    {"icon", &R::icon},
}};

}  // namespace

ReportLine::ReportLine()
{
    entityTableName = std::string(kTableName);
    entityColumnNames = columnNames();
    // This column is also required below, so a form must carry its value although it is not edited
    // there.
    readOnlyColumnNames = {"line_entity_code"};
    requiredColumnNames = {"id", "report_header_id", "line_entity_type", "line_entity_code"};
}

const std::vector<std::string>& ReportLine::columnNames()
{
    // Built once and shared by every record's constructor.
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

ReportLine ReportLine::fromMap(const Json& map)
{
    ReportLine record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

}  // namespace plexar
