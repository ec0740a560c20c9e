/*
 * Works out what a new or copied line starts with, and which keys it takes from the record that
 * owns it. The values are made field by field, and the order of the tests decides the result: a
 * value absent from the row, then fields left empty, then the copy formula, then the row's own
 * value. Foreign keys go through a lookup supplied by the caller, and foreignKeyValueForAll reads
 * such a value from a document.
 */
#include "form_model/new_line_values.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "form_model/field_cells.h"
#include "form_model/typed_value.h"
#include "formula/formula_field.h"
#include "session/default_value_tokens.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

Json foreignKeyOrEmpty(const MenuFormField& field, const ForeignKeyLookup& foreignKey)
{
    // The lookup may be an empty function, and calling that would throw. A null result becomes
    // empty text.
    Json value = foreignKey ? foreignKey(field) : Json();
    return value.is_null() ? Json("") : value;
}

// Whether a copy of a line carries the field's value of `row`: what the new line shows and
// lets the user change, never a key of the line's own (the service gives it, or the user
// types it anew), nor a hidden, read-only or service-kept value, nor what is no value of the
// record (its id, links or version).
bool isCarriedIntoCopy(const MenuFormField& field, const Json& row, const FormHeader* lineDocument)
{
    if (field.isPrimaryKey == true)
        return false;
    const std::optional<EntityType> type = lineDocument ? lineDocument->entityType() : std::nullopt;
    // The row must be an object here, as reading a member by name throws otherwise; valueOf has
    // checked that.
    if (backendSystemOf(type).recordMember(field.name, row.value(field.name, Json()), row) != RecordMember::value)
        return false;
    return !lineDocument || FieldCells::isTypedOnNewRecord(*lineDocument, field);
}

Result<Json> valueOf(const TokenSources& tokens, const MenuFormField& field, const Json& row, FormAction action,
                     const ForeignKeyLookup& foreignKey, const FormHeaderPtr& lineDocument)
{
    const bool isForeignKey = field.isForeignKey == true;
    if (!row.is_object() || !row.contains(field.name))
        return isForeignKey ? foreignKeyOrEmpty(field, foreignKey) : Json("");
    // Adding with a row of Company "1" as foreign key and Qty 5 gives Qty "" here, while Company
    // goes on and keeps "1". A foreign key marked not copied stays empty even if the row holds
    // one.
    if (field.isNotCopied == true || (action != FormAction::duplicate && !isForeignKey))
        return Json("");
    // Comes before the carry test, so a formula also fills a field that would not be copied, such
    // as a primary key.
    if (StringExtension::isNotNull(field.fieldFormula)) {
        auto result = FormulaField{.menuFormField = field, .formHeader = lineDocument}.getValueFromFieldFormula(
            tokens, FormAction::onDuplicate);
        if (!result)
            return Error{result.error()};
        // A formula that succeeds without a result gives null, not empty text.
        return *result ? Json(**result) : Json();
    }
    if (!isForeignKey && !isCarriedIntoCopy(field, row, lineDocument.get()))
        return Json("");
    const Json& value = row[field.name];
    // A foreign key the row holds without a usable value is looked up just like one the row lacks.
    if (isForeignKey && !StringExtension::isNotNull(value))
        return foreignKeyOrEmpty(field, foreignKey);
    return value;
}

}  // namespace

Result<Json> newLineValues(const TokenSources& tokens, const std::vector<MenuFormField>& fields, const Json& row,
                           FormAction action, const ForeignKeyLookup& foreignKey, FormHeaderPtr lineDocument)
{
    Json values = Json::object();
    for (const MenuFormField& field : fields) {
        auto value = valueOf(tokens, field, row, action, foreignKey, lineDocument);
        if (!value)
            return Error{value.error()};
        values[field.name] = std::move(*value);
    }
    return values;
}

Json foreignKeyValueForAll(const std::string& name, const FormHeader* document)
{
    if (!document)
        return nullptr;
    const Json* formData = document->formData ? &*document->formData : nullptr;
    if (Json value = typedOrHeldValue(*document, name, {document->changedData.get(), formData}); !value.is_null())
        return value;
    // Serves a document whose data is a collection: {"items": [{"OrderNumber": 12}]} gives 12 for
    // OrderNumber. Only the first row is asked.
    if (document->formData && document->formData->is_object() && document->formData->contains("items")) {
        const Json& items = (*document->formData)["items"];
        if (items.is_array() && !items.empty() && items[0].is_object())
            return items[0].value(name, Json());
    }
    return nullptr;
}

bool sharesRecordKey(const MenuFormField& lineField, const FormHeader& record)
{
    // Flags must be exactly true, so an unset one counts as no. A line number that is a key of the
    // line but not of the record is not shared.
    if (lineField.isPrimaryKey != true || lineField.isRequired != true || !record.entityDefinition ||
        !record.entityDefinition->formFields)
        return false;
    return std::ranges::any_of(*record.entityDefinition->formFields, [&](const MenuFormField& own) {
        return own.name == lineField.name && own.isPrimaryKey == true;
    });
}

}  // namespace plexar
