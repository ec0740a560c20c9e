/*
 * Saves a form to the local data, either as a list of lines or as a single row. The shape of the
 * form data decides: a filled "items" array goes out as lines, anything else as one row. Both ways
 * work on a copy into which the changed fields are merged, so the document stays as it was.
 */
#include "form/form_header_save.h"

namespace plexar {
namespace {

// The text typed into every changed field goes into the row under the field's name.
void putChangedValues(const DocumentFields& fields, Json& row)
{
    if (!fields)
        return;
    // Unchanged fields keep the row's value; a changed field without a controller writes null over
    // it.
    for (const auto& field : *fields)
        if (field.isValueChanged)
            row[field.name] = field.textEditingController ? Json(*field.textEditingController) : Json();
}

bool holdsLines(const Json& data) { return data.contains("items") && data["items"].is_array(); }

}  // namespace

Result<Json> saveWithFormHeader(const LocalDataRepository& local, const FormHeader& formHeader, bool isNewEntity,
                                std::string_view className)
{
    // Create mode overrides a false from the caller, but no mode turns a true into false.
    if (formHeader.formViewMode == FormViewMode::create)
        isNewEntity = true;
    const auto& data = formHeader.formData;
    const bool isObject = data && data->is_object();
    if (isObject && holdsLines(*data) && !(*data)["items"].empty()) {
        Json lines = (*data)["items"];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Lines pair with items by index: with three items and two form lines, the third item
            // is saved as it stands.
            if (lines[i].is_object() && formHeader.formLines && i < formHeader.formLines->size() &&
                (*formHeader.formLines)[i])
                putChangedValues((*formHeader.formLines)[i]->formFields, lines[i]);
        }
        return local.saveLinesOf(className, std::move(lines), isNewEntity);
    }
    // Data such as {"items": []} starts from an empty object, so the list wrapper never becomes
    // part of the row.
    Json row = isObject && !holdsLines(*data) ? *data : Json::object();
    putChangedValues(formHeader.formFields, row);
    return local.saveRowOf(className, std::move(row), isNewEntity);
}

}  // namespace plexar
