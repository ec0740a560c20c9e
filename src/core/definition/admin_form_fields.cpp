/*
 * Builds form fields from column names. Each field starts with a label and description derived
 * from its column, then takes its marks either from a record's own lists or from names passed by
 * the caller. The two builders differ when a column qualifies for several marks: one applies them
 * all, the other just the first that fits.
 */
#include "definition/admin_form_fields.h"

#include <algorithm>
#include <exception>

#include "definition/icon_name_map.h"
#include "util/identifier_labels.h"

namespace plexar {
namespace {

bool listed(const std::vector<std::string>& names, std::string_view column)
{
    return std::find(names.begin(), names.end(), column) != names.end();
}

}  // namespace

MenuFormField columnFormField(std::string_view column)
{
    MenuFormField field{std::string(column)};
    field.label = getCapitalWords(column);
    field.description = field.label;
    return field;
}

FormFields recordFormFields(const std::vector<std::string>& columns, const GenericEntity& record)
{
    FormFields fields;
    fields.reserve(columns.size());
    for (const std::string& column : columns) {
        MenuFormField field = columnFormField(column);
        // Separate tests, so a column in both lists becomes required and read-only.
        if (listed(record.requiredColumnNames, column))
            field.isRequired = true;
        if (listed(record.readOnlyColumnNames, column))
            field.isReadonly = true;
        if (listed(record.checkBoxColumnNames, column))
            field.inputType = InputType::checkBox;
        // Comes after the check-box test, so for "icon" the select kind wins even if the record
        // lists it as a check box.
        if (column == "icon") {
            field.selectList = iconNameMap();
            field.inputType = InputType::select;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

FormFields markedFormFields(const std::vector<std::string>& columns, std::string_view required,
                            std::initializer_list<std::string_view> readOnly)
{
    FormFields fields;
    for (const std::string& column : columns) {
        MenuFormField field = columnFormField(column);
        // The first match ends the chain: a column named as required and read-only is just
        // required, and an "icon" column that is either gets no icon list.
        if (column == required)
            field.isRequired = true;
        else if (std::find(readOnly.begin(), readOnly.end(), column) != readOnly.end())
            field.isReadonly = true;
        else if (column == "icon")
            field.selectList = iconNameMap();
        fields.push_back(std::move(field));
    }
    return fields;
}

Result<FormFields> guardedForm(const std::function<FormFields()>& build)
{
    // Catches what derives from std::exception, including the error of calling an empty builder;
    // anything else thrown passes through to the caller.
    try {
        return build();
    } catch (const std::exception& error) {
        return Error{error.what()};
    }
}

}  // namespace plexar
