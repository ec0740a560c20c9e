/*
 * Ties the columns of the module_group table to the members of ModuleGroup, names the required
 * ones and instantiates the record template for it.
 */
#include "definition/module_group.h"

#include "definition/record_layout.h"

namespace plexar {
namespace module_group_layout {

constexpr RecordField<ModuleGroup> kFields[] = {
    {"id", &ModuleGroup::id},
    {"group_name", &ModuleGroup::groupName},
    {"group_code", &ModuleGroup::groupCode},
    {"module_group_type", &ModuleGroup::moduleGroupType},
    {"type", &ModuleGroup::type},
    {"description", &ModuleGroup::description},
    {"icon", &ModuleGroup::icon},
};
// Description and icon are the two columns left optional. The names must be spelled as in kFields.
constexpr std::string_view kRequiredColumns[] = {
    "id", "group_name", "group_code", "module_group_type", "type"};

constexpr RecordLayout<ModuleGroup> kLayout{
    kFields, TableDescription::fullTable, {}, {}, kRequiredColumns};

}  // namespace module_group_layout

const RecordLayout<ModuleGroup> ModuleGroup::kLayout = module_group_layout::kLayout;
template struct TableRecord<ModuleGroup>;

}  // namespace plexar
