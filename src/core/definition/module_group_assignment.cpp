#include "definition/module_group_assignment.h"

#include "definition/record_layout.h"

namespace plexar {
namespace {

constexpr RecordField<ModuleGroupAssignment> kFields[] = {
    {"id", &ModuleGroupAssignment::id},
    {"module_group_id", &ModuleGroupAssignment::moduleGroupId},
    {"module_code", &ModuleGroupAssignment::moduleCode},
    {"group_code", &ModuleGroupAssignment::groupCode},
};
constexpr std::string_view kRequiredColumns[] = {"id", "module_group_id", "module_code"};

}  // namespace

const RecordLayout<ModuleGroupAssignment> ModuleGroupAssignment::kLayout{
    kFields, TableDescription::fullTable, {}, {}, kRequiredColumns};
template struct TableRecord<ModuleGroupAssignment>;

}  // namespace plexar
