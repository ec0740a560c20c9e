/*
 * Ties the columns of the module_group_assignment table to the members of ModuleGroupAssignment
 * and instantiates the record template for it.
 */
#include "definition/module_group_assignment.h"

#include "definition/record_layout.h"

namespace plexar {
namespace module_group_assignment_layout {

constexpr RecordField<ModuleGroupAssignment> kFields[] = {
    {"id", &ModuleGroupAssignment::id},
    {"module_group_id", &ModuleGroupAssignment::moduleGroupId},
    {"module_code", &ModuleGroupAssignment::moduleCode},
    {"group_code", &ModuleGroupAssignment::groupCode},
};
// The group is required by its id; group_code is not listed, so an assignment may come without it.
constexpr std::string_view kRequiredColumns[] = {"id", "module_group_id", "module_code"};

constexpr RecordLayout<ModuleGroupAssignment> kLayout{
    kFields, TableDescription::fullTable, {}, {}, kRequiredColumns};

}  // namespace module_group_assignment_layout

const RecordLayout<ModuleGroupAssignment> ModuleGroupAssignment::kLayout = module_group_assignment_layout::kLayout;
template struct TableRecord<ModuleGroupAssignment>;

}  // namespace plexar
