#include "definition/action_assignment.h"

#include <array>

#include "definition/record_fields.h"
#include "definition/record_text.h"
#include "definition/table_metadata.h"

namespace plexar {
namespace {

using Field = RecordField<ActionAssignment>;

constexpr std::array<Field, 6> kFields = {{
    {"id", &ActionAssignment::id},
    {"action_header_id", &ActionAssignment::actionHeaderId},
    {"menu_path_code", &ActionAssignment::menuPathCode},
    {"menu_path_id", &ActionAssignment::menuPathId},
    {"description", &ActionAssignment::description},
    {"icon", &ActionAssignment::icon},
}};

}  // namespace

ActionAssignment::ActionAssignment()
{
    setTableMetadata(*this, kTableName, columnNames());
    requiredColumnNames = {"id", "action_header_id", "menu_path_code"};
}

const std::vector<std::string>& ActionAssignment::columnNames()
{
    static const auto names = recordColumnNames<ActionAssignment>(kFields);
    return names;
}

ActionAssignment ActionAssignment::fromMap(const Json& map)
{
    ActionAssignment record;
    readRecordFields<ActionAssignment>(record, map, kFields);
    return record;
}

std::string ActionAssignment::toString() const
{
    return recordText(kClassName, writeRecordFields<ActionAssignment>(*this, kFields), *this);
}

}  // namespace plexar
