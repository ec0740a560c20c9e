#include "definition/action_assignment.h"

#include "definition/record_layout.h"

namespace plexar {
namespace {

constexpr RecordField<ActionAssignment> kFields[] = {
    {"id", &ActionAssignment::id},
    {"action_header_id", &ActionAssignment::actionHeaderId},
    {"menu_path_code", &ActionAssignment::menuPathCode},
    {"menu_path_id", &ActionAssignment::menuPathId},
    {"description", &ActionAssignment::description},
    {"icon", &ActionAssignment::icon},
};
constexpr std::string_view kRequiredColumns[] = {"id", "action_header_id", "menu_path_code"};

}  // namespace

const RecordLayout<ActionAssignment> ActionAssignment::kLayout{
    kFields, TableDescription::fullTable, {}, {}, kRequiredColumns};
template struct TableRecord<ActionAssignment>;

}  // namespace plexar
