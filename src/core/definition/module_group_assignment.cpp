#include "definition/module_group_assignment.h"

#include <array>

#include "definition/record_fields.h"
#include "definition/table_metadata.h"

namespace plexar {
namespace {

using Field = RecordField<ModuleGroupAssignment>;

constexpr std::array<Field, 4> kFields = {{
    {"id", &ModuleGroupAssignment::id},
    {"module_group_id", &ModuleGroupAssignment::moduleGroupId},
    {"module_code", &ModuleGroupAssignment::moduleCode},
    {"group_code", &ModuleGroupAssignment::groupCode},
}};

}  // namespace

ModuleGroupAssignment::ModuleGroupAssignment()
{
    setTableMetadata(*this, kTableName, columnNames());
    requiredColumnNames = {"id", "module_group_id", "module_code"};
}

const std::vector<std::string>& ModuleGroupAssignment::columnNames()
{
    static const auto names = recordColumnNames<ModuleGroupAssignment>(kFields);
    return names;
}

ModuleGroupAssignment ModuleGroupAssignment::fromMap(const Json& map)
{
    ModuleGroupAssignment record;
    readRecordFields<ModuleGroupAssignment>(record, map, kFields);
    return record;
}

}  // namespace plexar
