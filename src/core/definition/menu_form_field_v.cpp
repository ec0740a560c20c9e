#include "definition/menu_form_field_v.h"

#include <array>

#include "definition/record_fields.h"
#include "definition/record_text.h"

namespace plexar {
namespace {

using V = MenuFormFieldV;

constexpr std::array<RecordField<V>, 46> kFields = {{
    {"id", &V::id},
    {"menu_path_id", &V::menuPathId},
    {"name", &V::name},
    {"parent_field_name", &V::parentFieldName},
    {"label", &V::label},
    {"title", &V::title},
    {"field_group", &V::fieldGroup},
    {"description", &V::description},
    {"input_type", &V::inputType},
    {"default_value", &V::defaultValue},
    {"max_length", &V::maxLength},
    {"is_readonly", &V::isReadonly},
    {"is_hidden", &V::isHidden},
    {"is_primary_key", &V::isPrimaryKey},
    {"is_intransient", &V::isIntransient},
    {"is_foreign_key", &V::isForeignKey},
    {"field_formula", &V::fieldFormula},
    {"is_readonly_after_insert", &V::isReadonlyAfterInsert},
    {"is_printable", &V::isPrintable},
    {"is_disabled", &V::isDisabled},
    {"validation_formula", &V::validationFormula},
    {"java_script_function", &V::javaScriptFunction},
    {"is_not_selectable", &V::isNotSelectable},
    {"is_unique_key", &V::isUniqueKey},
    {"is_required", &V::isRequired},
    {"is_not_posted", &V::isNotPosted},
    {"is_posted_on_patch", &V::isPostedOnPatch},
    {"is_not_copied", &V::isNotCopied},
    {"is_confirmation_required", &V::isConfirmationRequired},
    {"is_required_in_search", &V::isRequiredInSearch},
    {"button_path", &V::buttonPath},
    {"button_function", &V::buttonFunction},
    {"button_function_name", &V::buttonFunctionName},
    {"source_field_name", &V::sourceFieldName},
    {"select_path_code", &V::selectPathCode},
    {"select_path_code_field_name", &V::selectPathCodeFieldName},
    {"lov_href_path", &V::lovHrefPath},
    {"select_path_code_field_label", &V::selectPathCodeFieldLabel},
    {"sequence", &V::sequence},
    {"select_list", &V::selectList},
    {"select_other_field_mappings", &V::selectOtherFieldMappings},
    {"control_field", &V::controlField},
    {"path_code", &V::pathCode},
    {"path_url", &V::pathUrl},
    {"type", &V::type},
    {"instance_name", &V::instanceName},
}};

}  // namespace

MenuFormFieldV::MenuFormFieldV()
{
    entityColumnNames = columnNames();
    requiredColumnNames = {"id", "menu_path_id"};
}

const std::vector<std::string>& MenuFormFieldV::columnNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> columns;
        for (const auto& field : kFields)
            columns.emplace_back(field.column);
        return columns;
    }();
    return names;
}

MenuFormFieldV MenuFormFieldV::fromMap(const Json& map)
{
    MenuFormFieldV record;
    readRecordFields<V>(record, map, kFields);
    return record;
}

std::string MenuFormFieldV::toString() const
{
    return recordText(kClassName, writeRecordFields<V>(*this, kFields), *this);
}

}  // namespace plexar
