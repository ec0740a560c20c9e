/*
 * Ties the columns of a report line to its members, marks which are required or read-only, and
 * compiles the record base from the result.
 */
#include "definition/report_line.h"

#include "definition/record_layout.h"

namespace plexar {
namespace report_line_layout {

constexpr RecordField<ReportLine> kFields[] = {
    {"id", &ReportLine::id},
    {"report_header_id", &ReportLine::reportHeaderId},
    {"line_entity_type", &ReportLine::lineEntityType},
    {"line_entity_code", &ReportLine::lineEntityCode},
    {"description", &ReportLine::description},
    {"icon", &ReportLine::icon},
};
constexpr std::string_view kReadOnlyColumns[] = {"line_entity_code"};
constexpr std::string_view kRequiredColumns[] = {
    "id", "report_header_id", "line_entity_type", "line_entity_code"};

// The fourth place is the read-only list; the empty third is the check-box list, as this record
// has no such column.
constexpr RecordLayout<ReportLine> kLayout{
    kFields, TableDescription::tableNameAndColumns, {}, kReadOnlyColumns, kRequiredColumns};

}  // namespace report_line_layout

const RecordLayout<ReportLine> ReportLine::kLayout = report_line_layout::kLayout;
template struct TableRecord<ReportLine>;

}  // namespace plexar
