/*
 * Ties the report header record to its columns through one table, which serves the column list and
 * the reading of maps alike.
 */
#include "output/report_header.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = ReportHeader;

// A new column needs an entry here and a higher count.
constexpr std::array<RecordField<R>, 9> kFields = {{
    {"id", &R::id},
    {"report_name", &R::reportName},
    {"report_code", &R::reportCode},
    {"description", &R::description},
    {"icon", &R::icon},
    {"header_entity_type", &R::headerEntityType},
    {"header_entity_code", &R::headerEntityCode},
    {"module_name", &R::moduleName},
    {"application_code", &R::applicationCode},
}};

}  // namespace

ReportHeader::ReportHeader()
{
    entityTableName = std::string(kTableName);
    entityColumnNames = columnNames();
    requiredColumnNames = {"id", "report_name", "report_code"};
}

const std::vector<std::string>& ReportHeader::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

ReportHeader ReportHeader::fromMap(const Json& map)
{
    // The constructor has already set the table name, columns and required names; reading then
    // fills in the members listed in the table.
    ReportHeader record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

}  // namespace plexar
