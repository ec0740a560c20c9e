/*
 * Ties the columns of the module table to the members of Module and instantiates the record
 * template for it.
 */
#include "definition/module.h"

#include "definition/record_layout.h"

namespace plexar {
namespace module_layout {

constexpr RecordField<Module> kFields[] = {
    {"id", &Module::id},
    {"module_name", &Module::moduleName},
    {"module_code", &Module::moduleCode},
    {"module_type", &Module::moduleType},
    {"path", &Module::path},
    {"description", &Module::description},
    {"icon", &Module::icon},
};

// No check box or required columns are passed, so those parts of the layout keep their defaults.
constexpr RecordLayout<Module> kLayout{kFields, TableDescription::fullTable};

}  // namespace module_layout

const RecordLayout<Module> Module::kLayout = module_layout::kLayout;
template struct TableRecord<Module>;

}  // namespace plexar
