#include "definition/tab_line.h"

#include "definition/record_layout.h"

namespace plexar {
namespace {

constexpr RecordField<TabLine> kFields[] = {
    {"id", &TabLine::id},
    {"tab_header_id", &TabLine::tabHeaderId},
    {"sequence", &TabLine::sequence},
    {"description", &TabLine::description},
    {"icon", &TabLine::icon},
    {"line_code", &TabLine::lineCode},
    {"line_type", &TabLine::lineType},
    {"display_region", &TabLine::displayRegion},
    {"chart_code", &TabLine::chartCode},
    {"message_code", &TabLine::messageCode},
    {"group_code", &TabLine::groupCode},
    {"report_code", &TabLine::reportCode},
    {"query_code", &TabLine::queryCode},
    {"instance_code", &TabLine::instanceCode},
    {"application_code", &TabLine::applicationCode},
};
constexpr std::string_view kRequiredColumns[] = {"id", "tab_header_id", "sequence", "line_code"};

}  // namespace

const RecordLayout<TabLine> TabLine::kLayout{
    kFields, TableDescription::columnNames, {}, {}, kRequiredColumns};
template struct TableRecord<TabLine>;

}  // namespace plexar
