/*
 * Maps a tab record to its table through one field list, from which both the column names and the
 * reading of a row are derived.
 */
#include "dashboard/dashboard_tab.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = DashboardTab;

// The count is part of the type, so adding a ninth field means raising the 8.
constexpr std::array<RecordField<R>, 8> kFields = {{
    {"id", &R::id},
    {"tab_name", &R::tabName},
    {"tab_code", &R::tabCode},
    {"description", &R::description},
    {"sequence", &R::sequence},
    {"content_type", &R::contentType},
    {"icon", &R::icon},
    {"tab_content", &R::tabContent},
}};

}  // namespace

DashboardTab::DashboardTab()
{
    entityTableName = std::string(kTableName);
}

const std::vector<std::string>& DashboardTab::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

DashboardTab DashboardTab::fromMap(const Json& map)
{
    // The constructor sets the table name before the row's fields are read.
    DashboardTab record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

}  // namespace plexar
