/*
 * Maps a tab page record to and from its table row. One field table drives reading, writing and
 * the column list, so a new column needs a member and an entry there.
 */
#include "dashboard/tab_header.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using R = TabHeader;

// The order here is the column order. Keep the array size equal to the number of entries: a larger
// size would leave blank entries at the end.
constexpr std::array<RecordField<R>, 10> kFields = {{
    {"id", &R::id},
    {"tab_name", &R::tabName},
    {"tab_code", &R::tabCode},
    {"content_type", &R::contentType},
    {"sequence", &R::sequence},
    {"tab_content", &R::tabContent},
    {"description", &R::description},
    {"icon", &R::icon},
    {"instance_code", &R::instanceCode},
    {"application_code", &R::applicationCode},
}};

}  // namespace

TabHeader::TabHeader()
{
    entityColumnNames = columnNames();
    requiredColumnNames = {"id", "tab_name", "tab_code", "content_type", "sequence"};
}

const std::vector<std::string>& TabHeader::columnNames()
{
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

TabHeader TabHeader::fromMap(const Json& map)
{
    TabHeader record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

Json TabHeader::toMapFromEntity() const
{
    return writeRecordRow<R>(*this, kFields);
}

}  // namespace plexar
