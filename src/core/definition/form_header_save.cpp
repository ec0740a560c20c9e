// Saving a local form document through its table repository.
#include "definition/db_repository.h"
#include "form/form_header.h"
#include "store/transaction.h"

namespace plexar {
namespace {

// The text typed into every changed field goes into the row under the field's name.
void putChangedValues(const SharedList<MenuFormField>& fields, Json& row)
{
    if (!fields)
        return;
    // Unchanged fields leave the row's value alone; a changed field without a text controller
    // writes null over it.
    for (const auto& field : *fields)
        if (field.isValueChanged)
            row[field.name] = field.textEditingController ? Json(*field.textEditingController) : Json();
}

}  // namespace

// A document with lines saves each line as its own row, all in one transaction; one without lines
// saves a single row made of its data and the changed header fields.
Json DbRepository::saveWithFormHeader(const FormHeader& formHeader, bool isNewEntity)
{
    // Create mode overrides the caller's flag; in other modes the flag stands as passed.
    if (formHeader.formViewMode == FormViewMode::create)
        isNewEntity = true;
    Json row = Json::object();
    const auto& data = formHeader.formData;
    if (data && data->is_object() && data->contains("items") && (*data)["items"].is_array()) {
        const Json& items = (*data)["items"];
        // An empty items array falls through to the single-row save with an empty row, so only the
        // changed header fields reach it.
        if (!items.empty()) {
            auto transaction = Transaction::begin(_dbConnection);
            if (!transaction)
                return Json{{"error", transaction.error()}};
            Json saved = Json::array();
            for (std::size_t i = 0; i < items.size(); ++i) {
                Json item = items[i];
                if (!item.is_object())
                    return Json{{"error", "A line of the document is not a row"}};
                // Items and form lines are matched by position. With three items and two form
                // lines, the third item is saved as it came, as is one whose form line is null.
                if (formHeader.formLines && i < formHeader.formLines->size() && (*formHeader.formLines)[i])
                    putChangedValues((*formHeader.formLines)[i]->formFields, item);
                Json result = saveEntity(std::move(item), isNewEntity);
                if (result.contains("error"))
                    return result;  // the guard rolls every line back
                saved.push_back(std::move(result));
            }
            if (auto committed = transaction->commit(); !committed)
                return Json{{"error", committed.error()}};
            return Json{{"items", std::move(saved)}};
        }
    } else if (data && data->is_object()) {
        row = *data;
    }
    putChangedValues(formHeader.formFields, row);
    return saveEntity(std::move(row), isNewEntity);
}

}  // namespace plexar
