/*
 * Defines how action headers map to their columns and makes that layout the class's static member.
 * The layout asks for no table description, so it names no required or check-box columns.
 */
#include "definition/action_header.h"

#include "definition/record_layout.h"

namespace plexar {
namespace action_header_layout {

constexpr RecordField<ActionHeader> kFields[] = {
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
};

// Needs just the field table, which still supplies the column names and their members.
constexpr RecordLayout<ActionHeader> kLayout{kFields, TableDescription::none};

}  // namespace action_header_layout

const RecordLayout<ActionHeader> ActionHeader::kLayout = action_header_layout::kLayout;
template struct TableRecord<ActionHeader>;

}  // namespace plexar
