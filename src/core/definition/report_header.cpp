/*
 * Describes the report table once, as column and member pairs, and compiles the shared record base
 * against that description.
 */
#include "definition/report_header.h"

#include "definition/record_layout.h"

namespace plexar {
namespace report_header_layout {

constexpr RecordField<ReportHeader> kFields[] = {
    {"id", &ReportHeader::id},
    {"report_name", &ReportHeader::reportName},
    {"report_code", &ReportHeader::reportCode},
    {"description", &ReportHeader::description},
    {"icon", &ReportHeader::icon},
    {"header_entity_type", &ReportHeader::headerEntityType},
    {"header_entity_code", &ReportHeader::headerEntityCode},
    {"module_name", &ReportHeader::moduleName},
    {"application_code", &ReportHeader::applicationCode},
};
constexpr std::string_view kRequiredColumns[] = {"id", "report_name", "report_code"};

// The lists go by position: the two empty ones are the check-box and read-only columns, the last
// the required ones.
constexpr RecordLayout<ReportHeader> kLayout{
    kFields, TableDescription::tableNameAndColumns, {}, {}, kRequiredColumns};

}  // namespace report_header_layout

const RecordLayout<ReportHeader> ReportHeader::kLayout = report_header_layout::kLayout;
// The header only declares the base's members, so other sources link to the bodies compiled here.
template struct TableRecord<ReportHeader>;

}  // namespace plexar
