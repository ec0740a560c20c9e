/*
 * Describes to the shared record code how MenuFormFieldV maps to its columns, with a table pairing
 * column names with members and a layout that adds the required columns. There is no conversion
 * code here: the layout is handed to the class as its static kLayout, and TableRecord is
 * instantiated for it.
 */
#include "definition/menu_form_field_v.h"

#include "definition/record_layout.h"

namespace plexar {
namespace menu_form_field_v_layout {

// Compared with the columns of MenuFormField, application_code and db_column_name are absent,
// while path_code, path_url, type and instance_name are added. Here input_type, the select maps
// and button_function are plain members, without the computed writers used there.
constexpr RecordField<MenuFormFieldV> kFields[] = {
    {"id", &MenuFormFieldV::id},
    {"menu_path_id", &MenuFormFieldV::menuPathId},
    {"name", &MenuFormFieldV::name},
    {"parent_field_name", &MenuFormFieldV::parentFieldName},
    {"label", &MenuFormFieldV::label},
    {"title", &MenuFormFieldV::title},
    {"field_group", &MenuFormFieldV::fieldGroup},
    {"description", &MenuFormFieldV::description},
    {"input_type", &MenuFormFieldV::inputType},
    {"default_value", &MenuFormFieldV::defaultValue},
    {"max_length", &MenuFormFieldV::maxLength},
    {"is_readonly", &MenuFormFieldV::isReadonly},
    {"is_hidden", &MenuFormFieldV::isHidden},
    {"is_primary_key", &MenuFormFieldV::isPrimaryKey},
    {"is_intransient", &MenuFormFieldV::isIntransient},
    {"is_foreign_key", &MenuFormFieldV::isForeignKey},
    {"field_formula", &MenuFormFieldV::fieldFormula},
    {"is_readonly_after_insert", &MenuFormFieldV::isReadonlyAfterInsert},
    {"is_printable", &MenuFormFieldV::isPrintable},
    {"is_disabled", &MenuFormFieldV::isDisabled},
    {"validation_formula", &MenuFormFieldV::validationFormula},
    {"java_script_function", &MenuFormFieldV::javaScriptFunction},
    {"is_not_selectable", &MenuFormFieldV::isNotSelectable},
    {"is_unique_key", &MenuFormFieldV::isUniqueKey},
    {"is_required", &MenuFormFieldV::isRequired},
    {"is_not_posted", &MenuFormFieldV::isNotPosted},
    {"is_posted_on_patch", &MenuFormFieldV::isPostedOnPatch},
    {"is_not_copied", &MenuFormFieldV::isNotCopied},
    {"is_confirmation_required", &MenuFormFieldV::isConfirmationRequired},
    {"is_required_in_search", &MenuFormFieldV::isRequiredInSearch},
    {"button_path", &MenuFormFieldV::buttonPath},
    {"button_function", &MenuFormFieldV::buttonFunction},
    {"button_function_name", &MenuFormFieldV::buttonFunctionName},
    {"source_field_name", &MenuFormFieldV::sourceFieldName},
    {"select_path_code", &MenuFormFieldV::selectPathCode},
    {"select_path_code_field_name", &MenuFormFieldV::selectPathCodeFieldName},
    {"lov_href_path", &MenuFormFieldV::lovHrefPath},
    {"select_path_code_field_label", &MenuFormFieldV::selectPathCodeFieldLabel},
    {"sequence", &MenuFormFieldV::sequence},
    {"select_list", &MenuFormFieldV::selectList},
    {"select_other_field_mappings", &MenuFormFieldV::selectOtherFieldMappings},
    {"control_field", &MenuFormFieldV::controlField},
    {"path_code", &MenuFormFieldV::pathCode},
    {"path_url", &MenuFormFieldV::pathUrl},
    {"type", &MenuFormFieldV::type},
    {"instance_name", &MenuFormFieldV::instanceName},
};
// The same two columns that MenuFormField requires.
constexpr std::string_view kRequiredColumns[] = {"id", "menu_path_id"};

// The two empty arguments hold their positions so that kRequiredColumns lands in the fifth. The
// arrays are at namespace scope and live as long as the program, so the layout may refer to them.
constexpr RecordLayout<MenuFormFieldV> kLayout{
    kFields, TableDescription::columnNames, {}, {}, kRequiredColumns};

}  // namespace menu_form_field_v_layout

// Stands outside the inner namespace because a static member must be defined in a namespace that
// encloses its class.
const RecordLayout<MenuFormFieldV> MenuFormFieldV::kLayout = menu_form_field_v_layout::kLayout;
// Generates the members of TableRecord for this record in this file; code that sees only their
// declarations would not link without it.
template struct TableRecord<MenuFormFieldV>;

}  // namespace plexar
