/*
 * Maps a tab line, one block of a tab page, from its table row. The field table drives both the
 * column list and the reading, so the two cannot drift apart.
 */
#include "dashboard/tab_line.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = TabLine;

// The size must match the entries, as spare places would be filled with blank ones. The order sets
// the column order.
constexpr std::array<RecordField<R>, 15> kFields = {{
    {"id", &R::id},
    {"tab_header_id", &R::tabHeaderId},
    {"sequence", &R::sequence},
    {"description", &R::description},
    {"icon", &R::icon},
    {"line_code", &R::lineCode},
    {"line_type", &R::lineType},
    {"display_region", &R::displayRegion},
    {"chart_code", &R::chartCode},
    {"message_code", &R::messageCode},
    {"group_code", &R::groupCode},
    {"report_code", &R::reportCode},
    {"query_code", &R::queryCode},
    {"instance_code", &R::instanceCode},
    {"application_code", &R::applicationCode},
}};

}  // namespace

TabLine::TabLine()
{
    entityColumnNames = columnNames();
    requiredColumnNames = {"id", "tab_header_id", "sequence", "line_code"};
}

const std::vector<std::string>& TabLine::columnNames()
{
    // Built on the first call and shared by every later one.
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

TabLine TabLine::fromMap(const Json& map)
{
    TabLine record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

}  // namespace plexar
