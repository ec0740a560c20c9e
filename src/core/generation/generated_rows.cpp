/*
 * Turns generated records into one multi-row INSERT with bound values. Each table has a static
 * list pairing a column name with a function that reads its value from a record, and rowsInsert
 * walks that list for the names, the placeholders and the values alike. That shared order is what
 * keeps every value under its own column. Small converters decide how texts, numbers, flags and
 * maps are stored, including what stands for an absent value. Record texts are borrowed while
 * converted ones are owned, so the records have to stay alive and unchanged until the statement
 * has run.
 */
#include "generation/generated_rows.h"

#include <optional>
#include <string_view>

#include "util/enum_traits.h"
#include "util/json_text.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// One column of an insert: its name and how to read it. The reader is a plain function pointer, so
// the lambdas in the lists below cannot capture anything and must work from the record alone.
template <class Record>
struct RowColumn {
    std::string_view name;
    RowValue (*value)(const Record&);
};

// The text an absent value is stored as.
constexpr std::string_view kAbsent = "null";

// A record's texts are borrowed: the records outlive the insert that binds them.
RowValue text(const std::optional<std::string>& value) { return value ? std::string_view(*value) : kAbsent; }
// The digits are built here, so the row value has to own a string; a view of the temporary would
// dangle.
RowValue number(const std::optional<std::int64_t>& value)
{
    return value ? RowValue(std::to_string(*value)) : RowValue(kAbsent);
}
// Only exactly 1 counts as set: 0, 2 and an absent value all give "0". Unlike text and number, a
// flag therefore never stores "null". The literals are static, so borrowing them is fine.
RowValue flag(const std::optional<std::int64_t>& value) { return std::string_view(value && *value == 1 ? "1" : "0"); }
RowValue flag(const std::optional<bool>& value) { return std::string_view(value.value_or(false) ? "1" : "0"); }

// Whether a key or value comes back as it is from the plain map form: no separator, brace
// or quote in it, no blanks around it.
bool isPlainPart(std::string_view text)
{
    // Rejects "a:b" and "x, y" for their separators and " x" for its leading blank. An empty text
    // passes.
    return text.find_first_of(",:{}\"") == std::string_view::npos && trimText(text).size() == text.size();
}

// A select map as the form fields keep it: the plain form "{key: value, ...}", which the
// reader of MenuFormField accepts besides JSON, when every entry reads back from it as it
// was; the JSON text otherwise. A value that is no map keeps its text form.
RowValue storedMap(const std::optional<Json>& map)
{
    // An absent map and a JSON null are stored alike, as the absent text.
    if (!map || map->is_null())
        return kAbsent;
    if (!map->is_object())
        return textForm(*map);
    // One unsuitable entry sends the whole map to JSON, since the two forms cannot be mixed. {"A":
    // "Active"} stays plain, {"A": "On, off"} becomes JSON because of the comma, and {"A": 1} does
    // too because a number would come back as text. An empty map has nothing to reject and stays
    // plain.
    for (const auto& [key, value] : map->items())
        if (!value.is_string() || !isPlainPart(key) || !isPlainPart(value.get_ref<const std::string&>()))
            return jsonText(*map);
    return textForm(*map);
}

using P = MenuPath;
// The macro makes a captureless lambda per member, as a function pointer cannot take the member as
// an argument. It is undefined after the list to keep the short name out of the rest of the code.
#define PATH_TEXT(column, member) RowColumn<P>{column, [](const P& p) { return text(p.member); }}
#define PATH_FLAG(column, member) RowColumn<P>{column, [](const P& p) { return flag(p.member); }}
// The columns of menu_path, built on the first call and shared afterwards. Adding or moving an
// entry needs no change elsewhere here, because names, placeholders, values and the column count
// all come from this list; the name must exist in the table.
const std::vector<RowColumn<P>>& pathColumns()
{
    // Columns without a macro need their own conversion. single_entity_for_post goes through
    // number, so an absent value is stored as "null" there, while the neighbouring flags store
    // "0".
    static const std::vector<RowColumn<P>> columns{
        PATH_TEXT("path_url", pathUrl),
        {"type", [](const P& p) { return RowValue(p.type ? toValue(*p.type) : kAbsent); }},
        PATH_TEXT("module_name", moduleName),
        PATH_TEXT("module_api", moduleApi),
        PATH_TEXT("parent_path_url", parentPathUrl),
        PATH_TEXT("path_code", pathCode),
        PATH_TEXT("parent_path_code", parentPathCode),
        PATH_TEXT("path_url_as_child", pathUrlAsChild),
        PATH_TEXT("alternate_host", alternateHost),
        PATH_TEXT("application_code", applicationCode),
        PATH_TEXT("path_pre_fix", pathPreFix),
        PATH_TEXT("label", label),
        PATH_TEXT("icon", icon),
        PATH_TEXT("description", description),
        PATH_TEXT("instance_name", instanceName),
        PATH_TEXT("post_url", postUrl),
        PATH_TEXT("post_path_code", postPathCode),
        PATH_TEXT("default_trnx", defaultTrnx),
        PATH_TEXT("result_display", resultDisplay),
        PATH_TEXT("path_type", pathType),
        {"entity_definition", [](const P&) { return RowValue(std::string_view("")); }},
        PATH_FLAG("allow_get", allowGet),
        PATH_FLAG("allow_post", allowPost),
        PATH_FLAG("allow_patch", allowPatch),
        PATH_FLAG("allow_delete", allowDelete),
        PATH_FLAG("use_path_from_data_to_post", usePathFromDataToPost),
        PATH_FLAG("enable_single_form_submission", enableSingleFormSubmission),
        {"sequence", [](const P& p) { return number(p.sequence); }},
        PATH_TEXT("navigation_group", navigationGroup),
        PATH_TEXT("rest_table_name", restTableName),
        PATH_TEXT("base_table_name", baseTableName),
        PATH_TEXT("print_template_code", printTemplateCode),
        {"single_entity_for_post", [](const P& p) { return number(p.singleEntityForPost); }},
        PATH_FLAG("as_child_show_in_main", asChildShowInMain),
        {"post_path_codes",
         [](const P& p) { return p.postPathCodes ? RowValue(jsonText(*p.postPathCodes)) : kAbsent; }},
        PATH_TEXT("before_get", beforeGet),
        PATH_TEXT("after_get", afterGet),
        PATH_TEXT("before_patch", beforePatch),
        PATH_TEXT("after_patch", afterPatch),
        PATH_TEXT("before_post", beforePost),
        PATH_TEXT("after_post", afterPost),
        PATH_TEXT("before_delete", beforeDelete),
        PATH_TEXT("after_delete", afterDelete),
    };
    return columns;
}
#undef PATH_TEXT
#undef PATH_FLAG

using F = MenuFormField;
#define FIELD_TEXT(column, member) RowColumn<F>{column, [](const F& f) { return text(f.member); }}
#define FIELD_FLAG(column, member) RowColumn<F>{column, [](const F& f) { return flag(f.member); }}
// The columns of menu_form_field, under the same rule as pathColumns: the position in the list
// ties name and value together.
const std::vector<RowColumn<F>>& fieldColumns()
{
    // The name is not optional and is borrowed directly, without a fallback. menu_path_id is read
    // from the field itself, so it has to be set before the insert is built, or "null" is stored.
    // The two select maps go through storedMap, and button_function is written as absent for every
    // field.
    static const std::vector<RowColumn<F>> columns{
        {"menu_path_id", [](const F& f) { return number(f.menuPathId); }},
        {"name", [](const F& f) { return RowValue(std::string_view(f.name)); }},
        FIELD_TEXT("parent_field_name", parentFieldName),
        FIELD_TEXT("application_code", applicationCode),
        FIELD_TEXT("label", label),
        FIELD_TEXT("title", title),
        FIELD_TEXT("field_group", fieldGroup),
        FIELD_TEXT("description", description),
        {"input_type", [](const F& f) { return f.inputType ? RowValue(toText(*f.inputType)) : kAbsent; }},
        FIELD_TEXT("default_value", defaultValue),
        {"max_length", [](const F& f) { return number(f.maxLength); }},
        FIELD_FLAG("is_readonly", isReadonly),
        FIELD_FLAG("is_hidden", isHidden),
        FIELD_FLAG("is_primary_key", isPrimaryKey),
        FIELD_FLAG("is_intransient", isIntransient),
        FIELD_FLAG("is_foreign_key", isForeignKey),
        FIELD_TEXT("field_formula", fieldFormula),
        FIELD_FLAG("is_readonly_after_insert", isReadonlyAfterInsert),
        FIELD_FLAG("is_printable", isPrintable),
        FIELD_FLAG("is_disabled", isDisabled),
        FIELD_TEXT("validation_formula", validationFormula),
        FIELD_TEXT("java_script_function", javaScriptFunction),
        FIELD_FLAG("is_not_selectable", isNotSelectable),
        FIELD_FLAG("is_unique_key", isUniqueKey),
        FIELD_FLAG("is_required", isRequired),
        FIELD_FLAG("is_not_posted", isNotPosted),
        FIELD_FLAG("is_posted_on_patch", isPostedOnPatch),
        FIELD_FLAG("is_not_copied", isNotCopied),
        FIELD_FLAG("is_confirmation_required", isConfirmationRequired),
        FIELD_FLAG("is_required_in_search", isRequiredInSearch),
        FIELD_TEXT("button_path", buttonPath),
        {"button_function", [](const F&) { return RowValue(kAbsent); }},
        FIELD_TEXT("button_function_name", buttonFunctionName),
        FIELD_TEXT("source_field_name", sourceFieldName),
        FIELD_TEXT("select_path_code", selectPathCode),
        FIELD_TEXT("select_path_code_field_name", selectPathCodeFieldName),
        FIELD_TEXT("lov_href_path", lovHrefPath),
        FIELD_TEXT("select_path_code_field_label", selectPathCodeFieldLabel),
        {"sequence", [](const F& f) { return number(f.sequence); }},
        {"select_list", [](const F& f) { return storedMap(f.selectList); }},
        {"select_other_field_mappings", [](const F& f) { return storedMap(f.selectOtherFieldMappings); }},
        FIELD_TEXT("control_field", controlField),
        FIELD_TEXT("db_column_name", dbColumnName),
    };
    return columns;
}
#undef FIELD_TEXT
#undef FIELD_FLAG

// Builds the statement and its values in one pass over the columns and one over the records. Two
// columns a and b with three records give "(a, b) VALUES (?, ?), (?, ?), (?, ?)" and six values.
// There must be at least one record, as the text would otherwise end after VALUES, and no pointer
// may be null, since each is dereferenced.
template <class Record>
RowsInsert rowsInsert(std::string_view table, const std::vector<RowColumn<Record>>& columns,
                      const std::vector<const Record*>& records)
{
    RowsInsert insert;
    std::string names;
    std::string placeholders = "(";
    for (const auto& column : columns) {
        names += (names.empty() ? "" : ", ") + std::string(column.name);
        // The text already holds the opening bracket, so a size above 1 means a placeholder
        // precedes this one.
        placeholders += placeholders.size() > 1 ? ", ?" : "?";
    }
    placeholders += ")";
    insert.sql = "INSERT INTO " + std::string(table) + " (" + names + ") VALUES ";
    insert.values.reserve(records.size() * columns.size());
    for (std::size_t row = 0; row < records.size(); ++row) {
        insert.sql += (row ? ", " : "") + placeholders;
        // Values are appended row by row in column order, matching the order in which the question
        // marks are bound.
        for (const auto& column : columns)
            insert.values.push_back(column.value(*records[row]));
    }
    return insert;
}

}  // namespace

RowsInsert menuPathRowsInsert(const std::vector<const MenuPath*>& paths)
{
    return rowsInsert<MenuPath>("menu_path", pathColumns(), paths);
}

RowsInsert menuFormFieldRowsInsert(const std::vector<const MenuFormField*>& fields)
{
    return rowsInsert<MenuFormField>("menu_form_field", fieldColumns(), fields);
}

// Read from the list itself, so it follows any change to the columns. It lets a caller work out
// how many values a batch binds: with 43 columns, ten paths make 430.
std::size_t menuPathColumnCount() { return pathColumns().size(); }
std::size_t menuFormFieldColumnCount() { return fieldColumns().size(); }

}  // namespace plexar
