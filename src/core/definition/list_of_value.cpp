/*
 * Describes the list_of_value table to the shared record code by pairing column names with members
 * and joining them with the column lists into one layout.
 */
#include "definition/list_of_value.h"

#include "definition/record_layout.h"

namespace plexar {
namespace list_of_value_layout {

constexpr RecordField<ListOfValue> kFields[] = {
    {"id", &ListOfValue::id},
    {"form_field_name", &ListOfValue::formFieldName},
    {"form_field_label", &ListOfValue::formFieldLabel},
    {"description", &ListOfValue::description},
    {"db_field_name", &ListOfValue::dbFieldName},
    {"menu_path_code", &ListOfValue::menuPathCode},
    {"type", &ListOfValue::type},
    {"lov_type", &ListOfValue::lovType},
    {"entity_path", &ListOfValue::entityPath},
    {"json_values", &ListOfValue::jsonValues},
    {"fetched_at_login", &ListOfValue::fetchedAtLogin},
};
// The names in these lists are plain text spelled as in kFields, so a renamed column must be
// changed in both places.
constexpr std::string_view kCheckBoxColumns[] = {"fetched_at_login"};
constexpr std::string_view kReadOnlyColumns[] = {"id"};
constexpr std::string_view kRequiredColumns[] = {"id", "form_field_name", "lov_type"};

constexpr RecordLayout<ListOfValue> kLayout{
    kFields, TableDescription::fullTable, kCheckBoxColumns, kReadOnlyColumns, kRequiredColumns};

}  // namespace list_of_value_layout

const RecordLayout<ListOfValue> ListOfValue::kLayout = list_of_value_layout::kLayout;
// The explicit instantiation places the code of the TableRecord base for this record in this unit,
// where its layout is defined.
template struct TableRecord<ListOfValue>;

}  // namespace plexar
