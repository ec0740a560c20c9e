#include "definition/report_header.h"

#include "definition/record_layout.h"

namespace plexar {
namespace {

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

}  // namespace

const RecordLayout<ReportHeader> ReportHeader::kLayout{
    kFields, TableDescription::tableNameAndColumns, {}, {}, kRequiredColumns};
template struct TableRecord<ReportHeader>;

}  // namespace plexar
