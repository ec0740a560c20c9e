#include "definition/menu_form_field.h"

#include <array>
#include <map>
#include <string_view>

#include "definition/menu_form_field_integrator.h"
#include "definition/record_fields.h"
#include "definition/record_text.h"
#include "util/common_utils.h"
#include "util/json_text.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

using Flag = std::optional<bool> MenuFormFieldAttributes::*;

// Columns read and written as they are: ids by the numeric rule, texts unchanged.
constexpr std::array<RecordField<MenuFormField>, 20> kPlainFields = {{
    {"id", &MenuFormField::id},
    {"menu_path_id", &MenuFormField::menuPathId},
    {"parent_field_name", &MenuFormField::parentFieldName},
    {"application_code", &MenuFormField::applicationCode},
    {"label", &MenuFormField::label},
    {"title", &MenuFormField::title},
    {"field_group", &MenuFormField::fieldGroup},
    {"description", &MenuFormField::description},
    {"default_value", &MenuFormField::defaultValue},
    {"field_formula", &MenuFormField::fieldFormula},
    {"validation_formula", &MenuFormField::validationFormula},
    {"java_script_function", &MenuFormField::javaScriptFunction},
    {"button_path", &MenuFormField::buttonPath},
    {"button_function_name", &MenuFormField::buttonFunctionName},
    {"source_field_name", &MenuFormField::sourceFieldName},
    {"select_path_code", &MenuFormField::selectPathCode},
    {"select_path_code_field_name", &MenuFormField::selectPathCodeFieldName},
    {"lov_href_path", &MenuFormField::lovHrefPath},
    {"select_path_code_field_label", &MenuFormField::selectPathCodeFieldLabel},
    {"db_column_name", &MenuFormField::dbColumnName},
}};

constexpr std::array<std::pair<std::string_view, Flag>, 16> kFlags = {{
    {"is_readonly", &MenuFormFieldAttributes::isReadonly},
    {"is_hidden", &MenuFormFieldAttributes::isHidden},
    {"is_primary_key", &MenuFormFieldAttributes::isPrimaryKey},
    {"is_intransient", &MenuFormFieldAttributes::isIntransient},
    {"is_foreign_key", &MenuFormFieldAttributes::isForeignKey},
    {"is_readonly_after_insert", &MenuFormFieldAttributes::isReadonlyAfterInsert},
    {"is_printable", &MenuFormFieldAttributes::isPrintable},
    {"is_disabled", &MenuFormFieldAttributes::isDisabled},
    {"is_not_selectable", &MenuFormFieldAttributes::isNotSelectable},
    {"is_unique_key", &MenuFormFieldAttributes::isUniqueKey},
    {"is_required", &MenuFormFieldAttributes::isRequired},
    {"is_not_posted", &MenuFormFieldAttributes::isNotPosted},
    {"is_posted_on_patch", &MenuFormFieldAttributes::isPostedOnPatch},
    {"is_not_copied", &MenuFormFieldAttributes::isNotCopied},
    {"is_confirmation_required", &MenuFormFieldAttributes::isConfirmationRequired},
    {"is_required_in_search", &MenuFormFieldAttributes::isRequiredInSearch},
}};

// The row map's keys in order. The select maps are left out when empty.
constexpr std::array<std::string_view, 43> kRowColumns = {
    "id", "input_type", "select_list", "select_other_field_mappings", "menu_path_id", "name",
    "parent_field_name", "application_code", "label", "title", "field_group", "description",
    "default_value", "max_length", "is_readonly", "is_hidden", "is_primary_key", "is_intransient",
    "is_foreign_key", "field_formula", "is_readonly_after_insert", "is_printable", "is_disabled",
    "validation_formula", "java_script_function", "is_not_selectable", "is_unique_key",
    "is_required", "is_not_posted", "is_posted_on_patch", "is_not_copied",
    "is_confirmation_required", "is_required_in_search", "button_path", "button_function",
    "button_function_name", "db_column_name", "source_field_name", "select_path_code",
    "select_path_code_field_name", "lov_href_path", "select_path_code_field_label", "sequence"};

// The columns of the form kept in a stored entity definition, in order, each written under
// its camelCase name; "buttonFunction" follows them.
constexpr std::array<std::string_view, 38> kDefinitionColumns = {
    "name", "parent_field_name", "application_code", "label", "title", "field_group",
    "description", "input_type", "default_value", "select_list", "select_other_field_mappings",
    "is_readonly", "is_hidden", "is_primary_key", "is_intransient", "is_not_selectable",
    "is_foreign_key", "field_formula", "is_readonly_after_insert", "is_disabled", "is_printable",
    "validation_formula", "java_script_function", "is_unique_key", "is_required", "is_not_posted",
    "is_posted_on_patch", "is_not_copied", "is_confirmation_required", "is_required_in_search",
    "source_field_name", "select_path_code", "select_path_code_field_name", "lov_href_path",
    "select_path_code_field_label", "button_path", "max_length", "sequence"};

const std::map<std::string, Flag, std::less<>>& flagsByKey()
{
    static const auto flags = [] {
        std::map<std::string, Flag, std::less<>> byKey;
        for (const auto& [column, flag] : kFlags) {
            byKey.emplace(column, flag);
            byKey.emplace(*StringExtension::snakeToCamelCase(column), flag);
        }
        return byKey;
    }();
    return flags;
}

bool isKey(std::string_view key, std::string_view column, std::string_view camelCase)
{
    return key == column || key == camelCase;
}

// A NULL column (or any value that is not text) reads as a plain text field.
InputType inputTypeOf(const Json& value)
{
    const std::string_view text = value.is_string() ? std::string_view(value.get_ref<const std::string&>()) : "";
    return MenuFormFieldIntegrator::getInputTypeFromString(text);
}

// A number, or none for a set text that is no number; `unset` for null and empty values.
std::optional<std::int64_t> integerOr(const Json& value, std::optional<std::int64_t> unset)
{
    return StringExtension::isNotNull(value) ? CommonUtils::getInt(value) : unset;
}

// The lenient stored form "{A:Alpha, B:Beta}": pairs split at "," and ":", untrimmed.
Json lenientMap(std::string_view text)
{
    std::string unbraced;
    for (char c : text) {
        if (c != '{' && c != '}')
            unbraced += c;
    }
    Json map = Json::object();
    for (const std::string& part : splitText(trimText(unbraced), ",")) {
        if (part.find(':') == std::string::npos)
            continue;
        const std::vector<std::string> pair = splitText(part, ":");
        map[pair[0]] = pair[1];
    }
    return map;
}

void readSelectMap(const Json& value, std::optional<Json>& field)
{
    if (value.is_object()) {
        field = value;
        return;
    }
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        return;
    const std::string& text = value.get_ref<const std::string&>();
    Json decoded = Json::parse(text, nullptr, false);
    field = decoded.is_object() ? std::move(decoded) : lenientMap(text);
}

Json selectMapText(const std::optional<Json>& map)
{
    return map && !map->empty() ? Json(jsonText(*map)) : Json();
}

// What the maps hold for an attached button action, which itself cannot be stored.
constexpr const char* kAttachedAction = "function";

template <class T>
Json optionalJson(const std::optional<T>& value)
{
    return value ? Json(*value) : Json();
}

// Every column the two map forms write, under its column name; absent select maps are left out.
Json columnValues(const MenuFormField& field)
{
    Json values = writeRecordFields<MenuFormField>(field, kPlainFields);
    values["id"] = field.id.value_or(-1);
    values["name"] = field.name;
    values["input_type"] = MenuFormFieldIntegrator::getInputTypeAsString(field.inputType);
    values["max_length"] = optionalJson(field.maxLength);
    values["sequence"] = optionalJson(field.sequence);
    values["button_function"] = field.buttonFunction ? Json(kAttachedAction) : Json();
    for (const auto& [column, flag] : kFlags)
        values[std::string(column)] = optionalJson(field.*flag);
    if (Json text = selectMapText(field.selectList); !text.is_null())
        values["select_list"] = text;
    if (Json text = selectMapText(field.selectOtherFieldMappings); !text.is_null())
        values["select_other_field_mappings"] = text;
    return values;
}

}  // namespace

MenuFormField::MenuFormField(std::string name, MenuFormFieldAttributes attributes)
    : MenuFormFieldAttributes(std::move(attributes)), name(std::move(name))
{
    entityTableName = kTableName;
    entityColumnNames = columnNames();
    requiredColumnNames = {"id", "menu_path_id"};
}

const std::vector<std::string>& MenuFormField::columnNames()
{
    static const std::vector<std::string> names = {
        "id", "menu_path_id", "name", "parent_field_name", "application_code", "label", "title",
        "field_group", "description", "input_type", "default_value", "max_length", "is_readonly",
        "is_hidden", "is_primary_key", "is_intransient", "is_foreign_key", "field_formula",
        "is_readonly_after_insert", "is_printable", "is_disabled", "validation_formula",
        "java_script_function", "is_not_selectable", "is_unique_key", "is_required", "is_not_posted",
        "is_posted_on_patch", "is_not_copied", "is_confirmation_required", "is_required_in_search",
        "button_path", "button_function", "button_function_name", "source_field_name",
        "select_path_code", "select_path_code_field_name", "lov_href_path",
        "select_path_code_field_label", "sequence", "select_list", "select_other_field_mappings",
        "control_field", "control_field", "db_column_name"};
    return names;
}

MenuFormField MenuFormField::fromMap(const Json& map)
{
    MenuFormField record("");
    for (const auto& [column, flag] : kFlags)
        record.*flag = false;
    record.isPrintable = true;
    readRecordFields<MenuFormField>(record, map, kPlainFields);
    if (map.is_object()) {
        for (const auto& [key, value] : map.items()) {
            if (key == "name")
                record.name = value.get<std::string>();
            else if (isKey(key, "input_type", "inputType"))
                record.inputType = inputTypeOf(value);
            else if (isKey(key, "max_length", "maxLength"))
                record.maxLength = integerOr(value, record.maxLength);
            else if (key == "sequence")
                record.sequence = integerOr(value, 1000);
            else if (isKey(key, "select_list", "selectList"))
                readSelectMap(value, record.selectList);
            else if (isKey(key, "select_other_field_mappings", "selectOtherFieldMappings"))
                readSelectMap(value, record.selectOtherFieldMappings);
            else if (const auto flag = flagsByKey().find(key); flag != flagsByKey().end())
                record.*(flag->second) = CommonUtils::isTrue(value);
        }
    }
    record.textEditingController = record.defaultValue.value_or("");
    return record;
}

MenuFormField MenuFormField::withCopy(const MenuFormField& other)
{
    MenuFormField copy(other.name, other);
    copy.id.reset();
    copy.buttonFunctionName.reset();
    copy.controlField.reset();
    copy.textEditingController = other.textEditingController.value_or("");
    return copy;
}

Json MenuFormField::toMapFromEntity() const
{
    Json values = columnValues(*this);
    Json row = Json::object();
    for (std::string_view column : kRowColumns) {
        if (const auto found = values.find(column); found != values.end())
            appendNewEntry(row, std::string(column), std::move(*found));
    }
    return row;
}

Json MenuFormField::toMapForDb() const
{
    const Json values = columnValues(*this);
    Json map = Json::object();
    for (std::string_view column : kDefinitionColumns) {
        if (const auto found = values.find(column); found != values.end())
            map[*StringExtension::snakeToCamelCase(column)] = *found;
    }
    map["buttonFunction"] = buttonFunction ? kAttachedAction : "null";
    return map;
}

std::string MenuFormField::toStringForDbInArray() const
{
    return jsonText(toMapForDb());
}

std::string MenuFormField::toString() const
{
    Json columns = toMapFromEntity();
    columns["control_field"] = optionalJson(controlField);
    return recordText(kClassName, columns, *this);
}

}  // namespace plexar
