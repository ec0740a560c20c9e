/*
 * Describes a tab line's columns, from which its column list, row reading and table metadata are
 * made.
 */
#include "definition/tab_line.h"

#include "definition/record_layout.h"

namespace plexar {
namespace tab_line_layout {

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
// None of the columns from chart_code to query_code is required, as a line names only the one
// thing it shows.
constexpr std::string_view kRequiredColumns[] = {"id", "tab_header_id", "sequence", "line_code"};

constexpr RecordLayout<TabLine> kLayout{
    kFields, TableDescription::columnNames, {}, {}, kRequiredColumns};

}  // namespace tab_line_layout

const RecordLayout<TabLine> TabLine::kLayout = tab_line_layout::kLayout;
// Only this base is compiled: the record does not derive from SavedTableRecord and so has no
// toRowValues.
template struct TableRecord<TabLine>;

}  // namespace plexar
