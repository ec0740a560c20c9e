#include "definition/action_header.h"

#include <array>

#include "definition/record_fields.h"

namespace plexar {
namespace {

using Field = RecordField<ActionHeader>;

constexpr std::array<Field, 10> kFields = {{
    {"id", &ActionHeader::id},
    {"action_name", &ActionHeader::actionName},
    {"action_code", &ActionHeader::actionCode},
    {"action_path", &ActionHeader::actionPath},
    {"action_type", &ActionHeader::actionType},
    {"action_method", &ActionHeader::actionMethod},
    {"email", &ActionHeader::email},
    {"description", &ActionHeader::description},
    {"local_var_name", &ActionHeader::localVarName},
    {"icon", &ActionHeader::icon},
}};

}  // namespace

const std::vector<std::string>& ActionHeader::columnNames()
{
    static const auto names = recordColumnNames<ActionHeader>(kFields);
    return names;
}

ActionHeader ActionHeader::fromMap(const Json& map)
{
    ActionHeader record;
    readRecordFields<ActionHeader>(record, map, kFields);
    return record;
}

}  // namespace plexar
