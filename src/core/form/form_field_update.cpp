#include "form/form_field_update.h"

#include <stdexcept>

#include "definition/backend_profile.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The map the value goes into: the first row of "items", or formData itself.
Json& dataRowOf(FormHeader& document)
{
    const auto refuse = [] { return std::invalid_argument("Unable to update form data"); };
    if (!document.formData || !document.formData->is_object())
        throw refuse();
    Json& data = *document.formData;
    if (!data.contains("items"))
        return data;
    Json& items = data["items"];
    if (!items.is_array() || items.empty() || !items[0].is_object())
        throw refuse();
    return items[0];
}

}  // namespace

void FormFieldUpdate::updateOnChangedData(GlobalCaches& caches, const std::string& fieldName, const Json& value,
                                          const std::string& formName, FormHeader& document, const Json& rowIndex)
{
    dataRowOf(document)[fieldName] = value;
    caches.changedFormData[fieldName] = value;

    if (!document.changedData)
        document.changedData = std::make_shared<Json>(Json::object());
    Json& changes = *document.changedData;
    if (document.entityDefinition && backendProfileOf(document.entityDefinition->entityType).address.localTable)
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
}

}  // namespace plexar
