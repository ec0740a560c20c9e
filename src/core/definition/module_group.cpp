#include "definition/module_group.h"

#include <array>

#include "definition/record_fields.h"
#include "definition/table_metadata.h"

namespace plexar {
namespace {

using Field = RecordField<ModuleGroup>;

constexpr std::array<Field, 7> kFields = {{
    {"id", &ModuleGroup::id},
    {"group_name", &ModuleGroup::groupName},
    {"group_code", &ModuleGroup::groupCode},
    {"module_group_type", &ModuleGroup::moduleGroupType},
    {"type", &ModuleGroup::type},
    {"description", &ModuleGroup::description},
    {"icon", &ModuleGroup::icon},
}};

}  // namespace

ModuleGroup::ModuleGroup()
{
    setTableMetadata(*this, kTableName, columnNames());
    requiredColumnNames = {"id", "group_name", "group_code", "module_group_type", "type"};
}

const std::vector<std::string>& ModuleGroup::columnNames()
{
    static const auto names = recordColumnNames<ModuleGroup>(kFields);
    return names;
}

ModuleGroup ModuleGroup::fromMap(const Json& map)
{
    ModuleGroup record;
    readRecordFields<ModuleGroup>(record, map, kFields);
    return record;
}

}  // namespace plexar
