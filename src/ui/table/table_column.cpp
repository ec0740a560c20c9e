/*
 * Turns the keys of the first row into table columns. Each key that is not bookkeeping gets a
 * field, copied from the form header or else made up as plain text; label and width are then
 * derived from it. The entity definition supplies no field here: it serves to size columns and,
 * without a form header, to pick the back-end.
 */
#include "ui/table/table_column.h"

#include "core/backend/backend_system.h"
#include "core/session/session.h"
#include "core/util/identifier_labels.h"
#include "ui/table/column_width.h"

namespace plexar {
namespace {

const MenuFormField* fieldNamed(const SharedList<MenuFormField>& fields, const std::string& name)
{
    if (!fields)
        return nullptr;
    for (const auto& field : *fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

// The field the form header gives the column, if any.
const MenuFormField* describedField(const FormHeader* formHeader, const std::string& key)
{
    if (!formHeader)
        return nullptr;
    // A first line form is the sole source once it exists: a key missing from its fields gives
    // null, and the header's own fields are not searched.
    if (formHeader->formLines && !formHeader->formLines->empty() && formHeader->formLines->front())
        return fieldNamed(formHeader->formLines->front()->formFields, key);
    return fieldNamed(formHeader->formFields, key);
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

MenuFormField plainTextField(const std::string& key)
{
    // Only the label loses the prefix: "vvStatus" is shown as "Status" while the field keeps the
    // name "vvStatus".
    const std::string label = key.starts_with("vv") ? key.substr(2) : key;
    return MenuFormField(trimmed(key), {.label = label, .inputType = InputType::text});
}

int widthOf(const TableColumn& column, const ColumnSources& sources)
{
    if (sources.type == QorvaneTableType::form)
        return columnWidth(&column.field, column.key, sources.type);
    const auto* definition = sources.entityDefinition;
    // With a non-empty field list, a key that is not in it still goes to columnWidth, with a null
    // field. Only a missing or empty list leads to sizing by name.
    if (definition && definition->formFields && !definition->formFields->empty()) {
        const auto* field = fieldNamed(definition->formFields, column.key);
        return columnWidth(field, column.key, sources.type);
    }
    return columnWidthByName(column.key);
}

}  // namespace

std::optional<EntityType> ColumnSources::entityType() const
{
    if (formHeader)
        return formHeader->entityType();
    return entityDefinition ? entityDefinition->entityType : std::nullopt;
}

std::vector<TableColumn> tableColumns(const Json& firstRow, const ColumnSources& sources)
{
    std::vector<TableColumn> columns;
    if (!firstRow.is_object())
        return columns;
    const BackendSystem& system = backendSystemOf(sources.entityType());
    for (const auto& [key, value] : firstRow.items()) {
        if (system.isBookkeeping(key, value))
            continue;
        const auto* described = describedField(sources.formHeader, key);
        // Label and width start blank because both are computed from the finished field; widthOf
        // must not run before it is set.
        TableColumn column{key, described ? MenuFormField::withCopy(*described) : plainTextField(key), {}, 0};
        const auto& labelSource = column.field.label && !column.field.label->empty() ? *column.field.label : key;
        column.label = QString::fromStdString(getCapitalWords(labelSource).value_or(key)).trimmed();
        column.width = widthOf(column, sources);
        columns.push_back(std::move(column));
    }
    return columns;
}

}  // namespace plexar
