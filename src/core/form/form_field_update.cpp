#include "form/form_field_update.h"

#include "backend/backend_system.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The map the value goes into: the first row of "items", or formData itself; none when
// the data holds neither.
Json* dataRowOf(FormHeader& document)
{
    if (!document.formData || !document.formData->is_object())
        return nullptr;
    Json& data = *document.formData;
    if (!data.contains("items"))
        return &data;
    Json& items = data["items"];
    if (!items.is_array() || items.empty() || !items[0].is_object())
        return nullptr;
    return &items[0];
}

}  // namespace

Result<> FormFieldUpdate::updateOnChangedData(const std::string& fieldName, const Json& value,
                                              const std::string& formName, FormHeader& document, const Json& rowIndex)
{
    Json* dataRow = dataRowOf(document);
    if (!dataRow)
        return Error{"Unable to update form data"};
    (*dataRow)[fieldName] = value;
    document.changedFields[fieldName] = value;

    if (!document.changedData)
        document.changedData = std::make_shared<Json>(Json::object());
    Json& changes = *document.changedData;
    if (document.entityDefinition && backendSystemOf(document.entityDefinition->entityType).profile().address.localTable)
        changes[fieldName] = value;

    // Form and row entries are created when missing and never replaced; the row key is
    // a text ("3"), whatever the index's type.
    Json& form = changes[formName];
    if (form.is_null())
        form = Json::object();
    Json& row = form[textForm(rowIndex)];
    if (row.is_null())
        row = Json::object();
    row[fieldName] = value;
    return {};
}

}  // namespace plexar
