/*
 * Converts form fields between the record in memory and its stored forms: the table row, the
 * camelCase map kept in an entity definition, and text. kColumns serves both directions: fromMap
 * uses it for the columns that are plain members and reads the computed ones by hand, while
 * toRowValues writes the row from which the other outputs are derived. The select maps are written
 * as JSON text but are also read from a looser brace form. A new column needs an entry in kColumns
 * and columnNames, and in kDefinitionColumns if definitions are to carry it.
 */
#include "definition/menu_form_field.h"

#include <array>
#include <string_view>

#include "definition/menu_form_field_integrator.h"
#include "definition/record_fields.h"
#include "definition/record_text.h"
#include "util/bounded_json.h"
#include "util/common_utils.h"
#include "util/json_text.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

using F = MenuFormField;

// A map kept as its JSON text; none when it is missing or empty.
std::optional<RowValue> selectMapText(const std::optional<Json>& map)
{
    // For JSON, empty() is true of null as well as of {} and [], so all three count as no map.
    if (!map || map->empty())
        return std::nullopt;
    return jsonText(*map);
}

// What the maps hold for an attached button action, which itself cannot be stored.
constexpr std::string_view kAttachedAction = "function";

std::optional<RowValue> nameValue(const MenuFormField& field)
{
    return std::string_view(field.name);
}

std::optional<RowValue> inputTypeText(const MenuFormField& field)
{
    // A field without an input type still gets a text here, because the integrator answers
    // "textField" for none.
    return MenuFormFieldIntegrator::getInputTypeAsString(field.inputType);
}

std::optional<RowValue> selectListText(const MenuFormField& field)
{
    return selectMapText(field.selectList);
}

std::optional<RowValue> selectMappingsText(const MenuFormField& field)
{
    return selectMapText(field.selectOtherFieldMappings);
}

std::optional<RowValue> buttonFunctionMark(const MenuFormField& field)
{
    // The explicit null keeps the column in the row, whereas the nullopt of selectMapText leaves
    // its column out.
    return field.buttonFunction ? RowValue(kAttachedAction) : RowValue(nullptr);
}

// The columns of the row map, in its order. Ids are read by the numeric rule, texts
// unchanged and flags by CommonUtils::isTrue; the written columns are read by hand.
// The select maps are left out of the row when empty.
constexpr RecordField<F> kColumns[] = {
    {"id", &F::id},
    {"input_type", &inputTypeText},
    {"select_list", &selectListText},
    {"select_other_field_mappings", &selectMappingsText},
    {"menu_path_id", &F::menuPathId},
    {"name", &nameValue},
    {"parent_field_name", &F::parentFieldName},
    {"application_code", &F::applicationCode},
    {"label", &F::label},
    {"title", &F::title},
    {"field_group", &F::fieldGroup},
    {"description", &F::description},
    {"default_value", &F::defaultValue},
    {"max_length", &writtenAsIs<F, &F::maxLength>},
    {"is_readonly", &F::isReadonly},
    {"is_hidden", &F::isHidden},
    {"is_primary_key", &F::isPrimaryKey},
    {"is_intransient", &F::isIntransient},
    {"is_foreign_key", &F::isForeignKey},
    {"field_formula", &F::fieldFormula},
    {"is_readonly_after_insert", &F::isReadonlyAfterInsert},
    {"is_printable", &F::isPrintable},
    {"is_disabled", &F::isDisabled},
    {"validation_formula", &F::validationFormula},
    {"java_script_function", &F::javaScriptFunction},
    {"is_not_selectable", &F::isNotSelectable},
    {"is_unique_key", &F::isUniqueKey},
    {"is_required", &F::isRequired},
    {"is_not_posted", &F::isNotPosted},
    {"is_posted_on_patch", &F::isPostedOnPatch},
    {"is_not_copied", &F::isNotCopied},
    {"is_confirmation_required", &F::isConfirmationRequired},
    {"is_required_in_search", &F::isRequiredInSearch},
    {"button_path", &F::buttonPath},
    {"button_function", &buttonFunctionMark},
    {"button_function_name", &F::buttonFunctionName},
    {"db_column_name", &F::dbColumnName},
    {"source_field_name", &F::sourceFieldName},
    {"select_path_code", &F::selectPathCode},
    {"select_path_code_field_name", &F::selectPathCodeFieldName},
    {"lov_href_path", &F::lovHrefPath},
    {"select_path_code_field_label", &F::selectPathCodeFieldLabel},
    {"sequence", &writtenAsIs<F, &F::sequence>},
};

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

// Rows use the snake_case column name and definition maps the camelCase one; accepting both lets
// fromMap read either form.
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
    // For sequence, where unset is 1000, a null becomes 1000 but "abc" becomes none.
    return StringExtension::isNotNull(value) ? CommonUtils::getInt(value) : unset;
}

// The lenient stored form "{A: Alpha, B: Beta}" (as the menu generator writes it): pairs
// split at "," and ":", keys and values without the blanks around them.
Json lenientMap(std::string_view text)
{
    std::string unbraced;
    // Braces are dropped wherever they stand, not just at the ends, so this form cannot hold
    // nested maps or values containing braces.
    for (char c : text) {
        if (c != '{' && c != '}')
            unbraced += c;
    }
    Json map = Json::object();
    // "{A: Alpha, B: Beta}" is split into "A: Alpha" and " B: Beta", and trimming each half gives
    // {"A": "Alpha", "B": "Beta"}. When a key is repeated, its last value stays.
    for (const std::string& part : splitText(trimText(unbraced), ",")) {
        // A part without a colon has no value half, and pair[1] below relies on such parts being
        // skipped.
        if (part.find(':') == std::string::npos)
            continue;
        const std::vector<std::string> pair = splitText(part, ":");
        map[std::string(trimText(pair[0]))] = std::string(trimText(pair[1]));
    }
    return map;
}

void readSelectMap(const Json& value, std::optional<Json>& field)
{
    // A map that arrives already decoded is taken as it is; only text needs the two parsing
    // attempts below.
    if (value.is_object()) {
        field = value;
        return;
    }
    // Null, numbers, other non-text values and empty text leave the field untouched, so it stays
    // none unless the other spelling of the key has set it.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        return;
    const std::string& text = value.get_ref<const std::string&>();
    Json decoded = boundedJsonOrDiscarded(text);
    // Strict JSON is tried first, and the lenient reading covers text that does not decode to an
    // object. Text such as "[1]" is valid JSON but has no colon, so it ends as an empty map, which
    // selectMapText later writes as none.
    field = decoded.is_object() ? std::move(decoded) : lenientMap(text);
}

}  // namespace

MenuFormField::MenuFormField(std::string name, MenuFormFieldAttributes attributes)
    : MenuFormFieldAttributes(std::move(attributes)), name(std::move(name))
{
    // These three are inherited members, so they are set in the body instead of the initializer
    // list, and they are the same for every field.
    entityTableName = kTableName;
    entityColumnNames = columnNames();
    requiredColumnNames = {"id", "menu_path_id"};
}

const std::vector<std::string>& MenuFormField::columnNames()
{
    // Built on the first call and shared by reference afterwards, so callers must not expect a
    // list of their own.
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
    // The constructor leaves flags null, so they are set to false here, before the map is read,
    // and values from the map can still replace them. Taking the flags from kColumns means a new
    // flag column is covered without a change here.
    for (const auto& column : kColumns) {
        if (const auto* flag = std::get_if<RecordField<F>::Flag>(&column.member))
            record.*(*flag) = false;
    }
    // This has to follow the loop, which has just set isPrintable to false along with the other
    // flags.
    record.isPrintable = true;
    readRecordFields<MenuFormField>(record, map, kColumns);
    if (map.is_object()) {
        // Handles what kColumns can only write. A key that is absent leaves the constructor's
        // value: a map without "sequence" gives none, while "sequence": null gives 1000. Where
        // both spellings of a select map are present, the one visited later replaces the earlier
        // if it holds a usable value.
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
        }
    }
    // Needs the default value read above. A field made from a map therefore has a control text
    // from the start, empty when there is no default.
    record.textEditingController = record.defaultValue.value_or("");
    return record;
}

MenuFormField MenuFormField::withCopy(const MenuFormField& other)
{
    // Only the name and the attributes part of other are passed on, so isValueChanged starts as
    // false and the inherited members are set anew by the constructor. An attached button action
    // is copied with the attributes.
    MenuFormField copy(other.name, other);
    // Without an id the copy counts as never stored, so saving it does not address the row of the
    // original.
    copy.id.reset();
    copy.buttonFunctionName.reset();
    copy.controlField.reset();
    // A source without a control text gives the copy an empty one, not none.
    copy.textEditingController = other.textEditingController.value_or("");
    return copy;
}

RowValues MenuFormField::toRowValues() const
{
    return newRecordRowValues<MenuFormField>(*this, kColumns);
}

Json MenuFormField::toMapFromEntity() const
{
    return toRowMap(toRowValues());
}

Json MenuFormField::toMapForDb() const
{
    const RowValues values = toRowValues();
    Json map = Json::object();
    for (std::string_view column : kDefinitionColumns) {
        // Columns missing from the row, such as an empty select_list, are skipped and get no key.
        // The others are renamed, so "max_length" is written as "maxLength".
        if (const RowValue* value = findRowValue(values, column))
            map[*StringExtension::snakeToCamelCase(column)] = toJson(*value);
    }
    // This is the text "null", not a JSON null. fromMap does not read the key back, so an attached
    // action does not survive storing and loading a definition.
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
    // The row leaves control_field out, so it is added here to make the text show the whole
    // record.
    columns["control_field"] = controlField ? Json(*controlField) : Json();
    return recordText(kClassName, columns, *this);
}

std::optional<std::string> MenuFormField::memberIn(const Json& record) const
{
    if (!record.is_object())
        return std::nullopt;
    // Only the presence of the key counts: with the name "order_date", a null under that key is
    // still chosen over a value under "orderDate".
    if (record.contains(name))
        return name;
    if (!StringExtension::isNotNull(name))
        return std::nullopt;
    // The conversion can give no result, so it is checked before it is dereferenced.
    auto camel = StringExtension::snakeToCamelCase(name);
    if (camel && record.contains(*camel))
        return camel;
    return std::nullopt;
}

}  // namespace plexar
