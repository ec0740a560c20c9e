#include "definition/module.h"

#include <array>

#include "definition/record_fields.h"
#include "definition/table_metadata.h"

namespace plexar {
namespace {

using Field = RecordField<Module>;

constexpr std::array<Field, 7> kFields = {{
    {"id", &Module::id},
    {"module_name", &Module::moduleName},
    {"module_code", &Module::moduleCode},
    {"module_type", &Module::moduleType},
    {"path", &Module::path},
    {"description", &Module::description},
    {"icon", &Module::icon},
}};

}  // namespace

Module::Module()
{
    setTableMetadata(*this, kTableName, columnNames());
}

const std::vector<std::string>& Module::columnNames()
{
    static const auto names = recordColumnNames<Module>(kFields);
    return names;
}

Module Module::fromMap(const Json& map)
{
    Module record;
    readRecordFields<Module>(record, map, kFields);
    return record;
}

}  // namespace plexar
