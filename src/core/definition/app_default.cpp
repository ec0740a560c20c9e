/*
 * Defines how application defaults map to their table, with a full description that marks two
 * columns as check boxes and three as required. The layout becomes the class's static member,
 * which the record templates instantiated below rely on.
 */
#include "definition/app_default.h"

#include "definition/record_layout.h"

namespace plexar {
namespace app_default_layout {

constexpr RecordField<AppDefault> kFields[] = {
    {"id", &AppDefault::id},
    {"application_code", &AppDefault::applicationCode},
    {"field_name", &AppDefault::fieldName},
    {"field_value", &AppDefault::fieldValue},
    {"is_required", &AppDefault::isRequired},
    {"show_after_login", &AppDefault::showAfterLogin},
    {"menu_path_code", &AppDefault::menuPathCode},
    {"form_field_name", &AppDefault::formFieldName},
    {"description", &AppDefault::description},
    {"rest_field_name", &AppDefault::restFieldName},
    {"rest_field_label", &AppDefault::restFieldLabel},
};
// Both columns are held as optional integers, so a flag can also be unset. The names must match
// those in kFields.
constexpr std::string_view kCheckBoxColumns[] = {"is_required", "show_after_login"};
constexpr std::string_view kRequiredColumns[] = {"id", "application_code", "field_name"};

constexpr RecordLayout<AppDefault> kLayout{
    kFields, TableDescription::fullTable, kCheckBoxColumns, {}, kRequiredColumns};

}  // namespace app_default_layout

const RecordLayout<AppDefault> AppDefault::kLayout = app_default_layout::kLayout;
template struct TableRecord<AppDefault>;
// Needs its own line, since instantiating one class template does not emit the members of another.
template struct SavedTableRecord<AppDefault>;

}  // namespace plexar
