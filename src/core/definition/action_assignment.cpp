/*
 * Defines how action assignments map to their table: the columns with their members, the full
 * table description and the columns that must be filled. The constants are gathered into one
 * layout, which becomes the class's static member for the record template to work with.
 */
#include "definition/action_assignment.h"

#include "definition/record_layout.h"

namespace plexar {
namespace action_assignment_layout {

constexpr RecordField<ActionAssignment> kFields[] = {
    {"id", &ActionAssignment::id},
    {"action_header_id", &ActionAssignment::actionHeaderId},
    {"menu_path_code", &ActionAssignment::menuPathCode},
    {"menu_path_id", &ActionAssignment::menuPathId},
    {"description", &ActionAssignment::description},
    {"icon", &ActionAssignment::icon},
};
constexpr std::string_view kRequiredColumns[] = {"id", "action_header_id", "menu_path_code"};

constexpr RecordLayout<ActionAssignment> kLayout{
    kFields, TableDescription::fullTable, {}, {}, kRequiredColumns};

}  // namespace action_assignment_layout

const RecordLayout<ActionAssignment> ActionAssignment::kLayout = action_assignment_layout::kLayout;
// Emits the template's member functions for this record in this source file.
template struct TableRecord<ActionAssignment>;

}  // namespace plexar
