#include "definition/module.h"

#include "definition/record_layout.h"

namespace plexar {
namespace {

constexpr RecordField<Module> kFields[] = {
    {"id", &Module::id},
    {"module_name", &Module::moduleName},
    {"module_code", &Module::moduleCode},
    {"module_type", &Module::moduleType},
    {"path", &Module::path},
    {"description", &Module::description},
    {"icon", &Module::icon},
};

}  // namespace

const RecordLayout<Module> Module::kLayout{kFields, TableDescription::fullTable};
template struct TableRecord<Module>;

}  // namespace plexar
